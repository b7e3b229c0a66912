/*
 * Drives FormRaportListaObiektow as the header describes: prepares it, sets the column ticks,
 * selects one radio button and clicks BitBtnRaportLista, so the report is generated within the
 * call.
 */
#include "support/ReportDialogs.h"

#include "reports/TFormRaportListaObiektow.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace TestSupport {

void generateListReport(bool allColumns, const QString &extraColumn)
{
    FormRaportListaObiektow->PrzygotujRaport(0, QString());
    QListWidget *columns = FormRaportListaObiektow->CheckListBoxListaKolumn;
    // Static, so it keeps the ticks from the first call's preparation; later calls restore those
    // and not what an earlier call left ticked.
    static QList<bool> defaults;
    if (defaults.isEmpty()) {
        for (int i = 0; i < columns->count(); ++i)
            defaults << (columns->item(i)->checkState() == Qt::Checked);
    }
    for (int i = 0; i < columns->count(); ++i)
        columns->item(i)->setCheckState(allColumns || defaults[i] || columns->item(i)->text() == extraColumn
                                            ? Qt::Checked : Qt::Unchecked);
    FormRaportListaObiektow->RadioButtonZbiorczyDlaWybranej->setChecked(true);
    FormRaportListaObiektow->BitBtnRaportLista->click();
}

}
