/*
 * Builds the list report window over 14 fixture books, switches it to the CSV tab and clicks its
 * save button. The test then reads the Windows-1250 file back to check the default header and the
 * rows written.
 */
#include "core/Zmienneglobalne.h"
#include "platform/Codec.h"
#include "reports/TFormRaportListaObiektow.h"
#include "support/CatalogueFixtures.h"
#include "support/ScriptedPrompts.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

// The list report's CSV tab end to end: the default column set, the filter scope, the file.
class CsvExportTabTest : public QObject
{
    Q_OBJECT

private slots:
    void savesTheDefaultColumnsOfTheBooksInScope()
    {
        TObiektyQZ &k = *Ksiegozbior.Kolekcja;
        k.WyczyscObiekty();
        TestSupport::wypelnij(k, 14, true);
        QTemporaryDir katalog;
        const QString sciezka = katalog.filePath(QStringLiteral("lista.csv"));

        TFormRaportListaObiektow okno;
        okno.PrzygotujRaport(0, QString());
        okno.show();
        okno.RadioButtonZbiorczeZPodzialem->setChecked(true);
        okno.PageControl1->setCurrentWidget(okno.TabSheetCSV);
        // The column list holds LP plus one row per attribute.
        QCOMPARE(okno.ListViewPola->topLevelItemCount(), 1 + k.LiczbaAtrybutow());

        ScriptedPrompts prompts;
        prompts.expectSaveFile(sciezka).expectMessage(QStringLiteral("Plik został utworzony"));
        okno.BitBtnCSV->click();

        QFile plik(sciezka);
        QVERIFY(plik.open(QIODevice::ReadOnly));
        const QStringList linie = Cp1250::decode(plik.readAll()).split(QStringLiteral("\r\n"));
        QCOMPARE(linie.size(), 1 + 13 + 1);   // header, the visible books, the empty text after the last CR LF
        QVERIFY(linie[0].startsWith(QStringLiteral("\"LP\";\"Własne ID\";\"Tytuł\";")));
        // One semicolon fewer than the fields, so the header has LP plus every attribute.
        QCOMPARE(linie[0].count(QLatin1Char(';')), k.LiczbaAtrybutow());
        // Of the 14 books, the 13th fails the filter, so the 13th row is the 14th book, Tytuł 13,
        // with an empty Własne ID.
        QVERIFY(linie[13].startsWith(QStringLiteral("\"13\";\"\";\"Tytuł 13\";")));
    }
};

SHELVIO_TEST_MAIN_GUI(CsvExportTabTest)
#include "csv_export_tab_test.moc"
