/*
 * Turns a ReportDocument into PDF bytes and writes them to a file. pageSizePoints picks the page
 * size in points. save then lays the document out in ReportPages at that size less fixed margins,
 * and paints each page, a rule and the footer texts into an in-memory QPdfWriter. Only after that
 * are the bytes copied to the target opened through ZapisZastepczy and committed with zatwierdz.
 * The target is checked and opened before any layout, and the progress callback may stop the
 * export after any page.
 */
#include "reports/document/PdfExport.h"

#include "reports/document/ReportPages.h"
#include "platform/ZapisPliku.h"
#include "platform/ZapisZastepczy.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace {

// a * b / c rounded to the nearest integer, halves away from zero.
int mulDiv(long long a, long long b, long long c)
{
    // Computed in double so a * b cannot overflow; std::llround rounds halves away from zero, e.g.
    // mulDiv(20, 360, 127) = 7200 / 127 = 56.69 → 57.
    return int(std::llround(double(a) * double(b) / double(c)));
}

int pointsToPixels(int points)
{
    // Points are 1/72 inch and the layout works at 96 per inch, so 595 points become 793.33 → 793
    // pixels and 842 become 1122.67 → 1123.
    return int(std::lround(points * 96.0 / 72.0));
}

// Applied on all four sides of the page, both in the point sums and in the pixel sums below.
constexpr int MarginMillimetres = 20;

}

namespace PdfExport {

QSize pageSizePoints(int reportWidth, bool printerLandscape)
{
    // 360/127 is 72/25.4, points per millimetre, so 20 mm gives 57 points; 480/127 is 96/25.4,
    // pixels per millimetre, so 20 mm gives 75.59 → 76 pixels.
    const int marginPoints = mulDiv(MarginMillimetres, 360, 127);
    const int marginPixels = mulDiv(MarginMillimetres, 5 * 96, 127);
    const double widthMm = reportWidth / 96.0 * 25.4;
    // The cast drops the fraction of a millimetre before converting: a 1000-pixel report is 264.58
    // mm, taken as 264, which gives 748 points.
    const int widthPoints = mulDiv((long long)(widthMm), 360, 127);
    // The right margin counts twice here, as the page was always sized.
    const int needPoints = marginPoints + widthPoints + 2 * marginPoints;
    const int needPixels = reportWidth + 2 * marginPixels;

    QSize page(595, 842);
    if (printerLandscape)
        page.transpose();
    // Trace for a 1000-pixel report on a portrait printer: it needs 1000 + 152 = 1152 pixels, A4
    // is 793 wide and 1123 high, both short, so the page is 1191 x 842 because the 919 points
    // needed are fewer. An 800-pixel report needs 952, which the 1123 height meets, so it gets A4
    // landscape; a width of 0 needs 152 and keeps A4 as turned.
    if (pointsToPixels(page.width()) < needPixels) {
        if (pointsToPixels(page.height()) >= needPixels)
            page = QSize(842, 595);
        else
            page = QSize(std::max(1191, needPoints), 842);
    }
    return page;
}

bool save(std::shared_ptr<const ReportDocument> document, int reportWidth, bool printerLandscape,
          const QString &path, QString *error, const Progress &progress)
{
    // Stores the reason only when the caller gave a place for it; every failing path below returns
    // through here.
    auto fail = [&](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    // The target first: a device, a folder or a place that cannot be written is refused before the report
    // is laid out and drawn.
    if (!CzyMoznaZapisac(path, error))
        return false;
    ZapisZastepczy target(path);
    if (!target.otworz())
        return fail(target.powod());

    const QSize points = pageSizePoints(reportWidth, printerLandscape);
    const int margin = mulDiv(MarginMillimetres, 5 * 96, 127);
    ReportPageSetup setup;
    // The layout works in pixels, so the point size is converted the same way as in the size
    // check, and the margin is the same 76 pixels on each side.
    setup.pageSize = QSize(pointsToPixels(points.width()), pointsToPixels(points.height()));
    setup.margins = QMargins(margin, margin, margin, margin);
    const ReportPages pages(std::move(document), setup);
    // paintContent draws inside this area; the rule and the footer go into the bottom margin below
    // it.
    const QRect area = setup.printArea();

    // Built in memory and then written whole, so that a write error cannot pass unnoticed.
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    const QString notStarted = QStringLiteral("Nie udało się utworzyć dokumentu PDF.");
    {
        // The writer and the painter live only in this block, so both are gone before the buffer's
        // bytes are copied out after it.
        QPdfWriter writer(&file);
        // At 96 dots per inch painter coordinates equal document pixels, and with zero page
        // margins pixel 0 is the paper edge, so the layout's margins are the only ones.
        writer.setResolution(96);
        writer.setPageSize(QPageSize(QSizeF(points), QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (!painter.begin(&writer))
            return fail(notStarted);
        const QFont font(ReportFonts::font(ReportStyleSheet::standard().textStyle(0)), ReportFonts::layoutDevice());
        const int count = pages.pageCount();
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                writer.newPage();
            painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
            // QRect::bottom() is the last row inside the area, so +1 is its lower edge; the rule
            // runs 5 pixels below it, across the full area width.
            const int lineY = area.bottom() + 1 + 5;
            painter.drawLine(area.left(), lineY, area.right() + 1, lineY);
            pages.paintContent(painter, i);
            painter.setFont(font);
            painter.setPen(Qt::black);
            // The footer box starts 7 pixels below the area and fills the rest of the margin: 76 −
            // 7 = 69 pixels high.
            const QRect footer(area.left(), area.bottom() + 1 + 7, area.width(), margin - 7);
            // The page text is aligned right and the program text left in the same box; both wrap
            // at the box width.
            painter.drawText(footer, Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap,
                             ReportFooter::pageText(i + 1, count));
            painter.drawText(footer, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, ReportFooter::programText());
            // Called only once the page is fully drawn. A stop ends the painter and fails with an
            // empty reason, which tells a stop apart from an error.
            if (progress && !progress(i + 1, count)) {
                painter.end();
                return fail(QString());
            }
        }
        if (!painter.end())
            return fail(notStarted);
    }
    // Succeeds only when every byte is written and the target is committed; otherwise the target's
    // reason is reported.
    if (ZapiszWszystko(target.plik(), file.data().constData(), file.size()) && target.zatwierdz())
        return true;
    return fail(target.powod());
}

}
