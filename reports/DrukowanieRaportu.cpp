#include "reports/DrukowanieRaportu.h"

#include "reports/document/ReportPages.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>

#include <optional>

namespace {

// Prints the pages; false when the printer did not start or a page could not be added.
bool drukujStrony(const ReportPages &strony, QPrinter &drukarka, int od, int do_)
{
    QPainter painter;
    if (!painter.begin(&drukarka))
        return false;
    const qreal skala = drukarka.resolution() / 96.0;
    for (int strona = od; strona <= do_; ++strona) {
        if (strona > od && !drukarka.newPage()) {
            drukarka.abort();
            painter.end();
            return false;
        }
        painter.save();
        painter.scale(skala, skala);
        strony.paintPage(painter, strona - 1);
        painter.restore();
    }
    return painter.end();
}

}

bool DrukujRaport(const ReportPages &strony, QPrinter &drukarka, const QString &tytul, int od, int do_)
{
    // A page goes only on the paper it was laid out for: for other paper the report is laid out anew.
    ReportPageSetup papier = ReportPageSetup::fromPageLayout(drukarka.pageLayout());
    papier.margins = strony.setup().margins;
    std::optional<ReportPages> ponownie;
    if (papier.pageSize != strony.setup().pageSize)
        ponownie.emplace(strony.sharedDocument(), papier);
    const ReportPages &wydruk = ponownie ? *ponownie : strony;

    if (od <= 0 && do_ <= 0) {
        od = 1;
        do_ = wydruk.pageCount();
    }
    od = std::max(od, 1);
    do_ = std::min(do_, wydruk.pageCount());
    if (od > do_)
        return false;
    drukarka.setDocName(tytul);
    drukarka.setCopyCount(1);
    drukarka.setCollateCopies(false);
    drukarka.setFullPage(true);
    if (drukujStrony(wydruk, drukarka, od, do_))
        return true;
    // A printer that did not start may stay active, refusing every later setting and print: end it.
    if (drukarka.printerState() == QPrinter::Active && drukarka.paintEngine())
        drukarka.paintEngine()->end();
    return false;
}
