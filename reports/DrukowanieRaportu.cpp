#include "reports/DrukowanieRaportu.h"

#include "reports/document/ReportPages.h"

#include <QPainter>
#include <QPrinter>

bool DrukujRaport(const ReportPages &strony, QPrinter &drukarka, const QString &tytul, int od, int do_)
{
    if (od <= 0 && do_ <= 0) {
        od = 1;
        do_ = strony.pageCount();
    }
    od = std::max(od, 1);
    do_ = std::min(do_, strony.pageCount());
    if (od > do_)
        return false;
    drukarka.setDocName(tytul);
    drukarka.setCopyCount(1);
    drukarka.setCollateCopies(false);
    drukarka.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&drukarka))
        return false;
    const qreal skala = drukarka.resolution() / 96.0;
    for (int strona = od; strona <= do_; ++strona) {
        if (strona > od && !drukarka.newPage())
            return false;
        painter.save();
        painter.scale(skala, skala);
        strony.paintPage(painter, strona - 1);
        painter.restore();
    }
    return painter.end();
}
