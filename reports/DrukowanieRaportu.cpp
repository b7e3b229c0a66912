#include "reports/DrukowanieRaportu.h"

#include "platform/ZapisPliku.h"
#include "reports/document/ReportPages.h"

#include <QBuffer>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <optional>

namespace {

// Paints the pages in the given order; false when the device did not start or a page could not be added.
bool drukujStrony(const ReportPages &strony, QPagedPaintDevice &urzadzenie, const std::vector<int> &kolejnosc)
{
    QPainter painter;
    if (!painter.begin(&urzadzenie))
        return false;
    const qreal skala = urzadzenie.logicalDpiX() / 96.0;
    for (size_t i = 0; i < kolejnosc.size(); ++i) {
        if (i > 0 && !urzadzenie.newPage()) {
            painter.end();
            return false;
        }
        painter.save();
        painter.scale(skala, skala);
        strony.paintPage(painter, kolejnosc[i] - 1);
        painter.restore();
    }
    return painter.end();
}

// A print to a PDF file: made in memory with the printer's paper, resolution and title, then written whole.
// The printer's own PDF engine does not report a failed write and would leave a damaged file.
bool drukujDoPliku(const ReportPages &strony, const QPrinter &drukarka, const std::vector<int> &kolejnosc,
                   QString *powod)
{
    const QString sciezka = drukarka.outputFileName();
    if (!CzyMoznaZapisac(sciezka, powod))
        return false;
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&bufor);
        pdf.setResolution(drukarka.resolution());
        pdf.setPageLayout(drukarka.pageLayout());
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle(drukarka.docName());
        pdf.setCreator(drukarka.creator());
        pdf.setPdfVersion(drukarka.pdfVersion());
        if (!drukujStrony(strony, pdf, kolejnosc)) {
            if (powod)
                *powod = QStringLiteral("Nie udało się utworzyć pliku PDF.");
            return false;
        }
    }
    return ZapiszAtomowo(sciezka, bufor.data(), powod);
}

void ustawPowod(QString *powod, const QString &tekst)
{
    if (powod)
        *powod = tekst;
}

}

std::vector<int> KolejnoscStron(int od, int do_, int kopie, bool sortowane, bool odKonca)
{
    std::vector<int> strony;
    for (int s = od; s <= do_; ++s)
        strony.push_back(s);
    if (odKonca)
        std::reverse(strony.begin(), strony.end());
    kopie = std::max(kopie, 1);
    std::vector<int> kolejnosc;
    kolejnosc.reserve(strony.size() * size_t(kopie));
    for (int k = 0; k < (sortowane ? kopie : 1); ++k) {
        for (int s : strony)
            kolejnosc.insert(kolejnosc.end(), size_t(sortowane ? 1 : kopie), s);
    }
    return kolejnosc;
}

bool DrukujRaport(const ReportPages &strony, QPrinter &drukarka, const QString &tytul, int od, int do_, QString *powod)
{
    // To a file when Qt's PDF engine writes it; a printer with an engine of its own (a print queue's, or one
    // given by QPrinter::setEngines) prints through that engine.
    const bool doPliku = drukarka.outputFormat() == QPrinter::PdfFormat && drukarka.paintEngine()
                         && drukarka.paintEngine()->type() == QPaintEngine::Pdf;
    if (doPliku && drukarka.outputFileName().isEmpty()) {
        ustawPowod(powod, QStringLiteral("Nie wybrano drukarki. Drukarkę wybiera się przyciskiem „Drukarki” w oknie "
                                         "raportu."));
        return false;
    }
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
        if (drukarka.printRange() == QPrinter::PageRange && drukarka.fromPage() > 0) {
            od = drukarka.fromPage();
            do_ = std::max(drukarka.toPage(), od);
        }
    }
    od = std::max(od, 1);
    do_ = std::min(do_, wydruk.pageCount());
    if (od > do_) {
        ustawPowod(powod, QStringLiteral("Raport nie ma stron z zakresu wybranego w oknie „Drukarki”."));
        return false;
    }
    const std::vector<int> kolejnosc = KolejnoscStron(od, do_, drukarka.copyCount(), drukarka.collateCopies(),
                                                      drukarka.pageOrder() == QPrinter::LastPageFirst);
    drukarka.setDocName(tytul);
    if (doPliku)
        return drukujDoPliku(wydruk, drukarka, kolejnosc, powod);

    // The copies and the order are printed here: the printer is told one copy in order, as the pages come,
    // and keeps what was chosen for the next print.
    const int kopie = drukarka.copyCount();
    const QPrinter::PageOrder porzadek = drukarka.pageOrder();
    drukarka.setCopyCount(1);
    drukarka.setPageOrder(QPrinter::FirstPageFirst);
    drukarka.setFullPage(true);
    const bool wydrukowano = drukujStrony(wydruk, drukarka, kolejnosc);
    if (!wydrukowano) {
        // A printer that did not start may stay active, refusing every later setting and print: end it.
        if (drukarka.printerState() == QPrinter::Active && drukarka.paintEngine())
            drukarka.paintEngine()->end();
        ustawPowod(powod, QStringLiteral("Drukarka „%1” nie przyjęła wydruku.").arg(drukarka.printerName()));
    }
    drukarka.setCopyCount(kopie);
    drukarka.setPageOrder(porzadek);
    return wydrukowano;
}
