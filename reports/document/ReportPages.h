#pragma once

#include "reports/document/ReportDocument.h"
#include "reports/document/ReportLayout.h"

#include <QMargins>
#include <QRect>
#include <QSize>

#include <memory>
#include <vector>

class QPageLayout;
class QPainter;

// A page in document pixels (96 per inch): its size and margins.
struct ReportPageSetup {
    QSize pageSize{794, 1123};             // A4 portrait
    QMargins margins{76, 76, 76, 76};      // 20 mm

    QRect printArea() const { return QRect(QPoint(0, 0), pageSize).marginsRemoved(margins); }
    // The paper of a printer or PDF writer, with 20 mm margins.
    static ReportPageSetup fromPageLayout(const QPageLayout &layout);
};

// The footer drawn on every page: the page text right-aligned below the print area, the program's text at
// the left, and a line along the print area's bottom edge.
namespace ReportFooter {

QString pageText(int pageNumber, int pageCount);   // "-- Strona 2 z 5 --"
QString programText();                               // "Wydruk z programu Shelvio [...]"
void paint(QPainter &painter, const QRect &printArea, int pageNumber, int pageCount);

}

// A report document laid out in pages. A paragraph that does not fit on what is left of a page goes on on
// the next one, broken between its lines. The document's tables are paginated row by row: a row moves whole
// to the next page when it does not fit, and only a row taller than a page is cut across pages, between its
// lines. A table's header rows are repeated at the top of every further page it runs on. A table too wide
// for the page even at its columns' least widths is drawn smaller as a whole. Only the position of each
// paragraph, picture and row is kept; a page is laid out again when it is painted, so holding and paging a
// report of 100,000 rows costs little.
//
//   ReportPages pages(document, ReportPageSetup::fromPageLayout(printer.pageLayout()));
//   for (int i = 0; i < pages.pageCount(); ++i) { painter.scale(...); pages.paintPage(painter, i); }
class ReportPages
{
public:
    // One paragraph, picture or table row on a page, or the part of it that the page shows. Heights are in
    // the piece's own units: those of a table drawn smaller are scaled on the page.
    struct Placement {
        int item = 0;                      // index in the document's body
        int row = -1;                      // table row, -1 for a paragraph or picture
        int y = 0;                         // top of the placed part, from the print area's top
        int offset = 0;                    // part of the piece above this page (a cut row or paragraph)
        int height = 0;                    // whole height of the piece
        int length = 0;                    // part of the piece on this page
    };

    ReportPages(std::shared_ptr<const ReportDocument> document, const ReportPageSetup &setup);

    int pageCount() const { return int(m_pageStarts.size()); }
    const ReportPageSetup &setup() const { return m_setup; }
    const ReportDocument &document() const { return *m_document; }
    const std::shared_ptr<const ReportDocument> &sharedDocument() const { return m_document; }

    // The page (from 0) where a paragraph, picture or table row begins, or where the part of it that far
    // below its top stands; -1 when no page holds it.
    int pageOf(int item, int row = -1, int offset = 0) const;

    // What page (from 0) holds, top to bottom.
    std::vector<Placement> placements(int page) const;

    // Paints page (from 0) with its footer, the page's top-left corner at the painter's origin, in document
    // pixels: scale the painter by the device's dots per inch / 96 first.
    void paintPage(QPainter &painter, int page) const;
    // The page without the footer.
    void paintContent(QPainter &painter, int page) const;

private:
    struct TableRun;

    void paginate();
    void paginateTable(int item, ReportLayout::TableGeometry &g);
    // Places a paragraph or picture, broken between its lines when it does not fit; on a new page when it
    // and the first piece of what follows (next, 0 for nothing to keep with) do not fit together.
    void placeFlowItem(int item, int height, bool pageBreak, int next = 0);
    // The least height an item needs on a page to begin there: a paragraph's first line, a picture, a table's
    // headings and first row (or that row's first line when it is taller than a page).
    int leadHeight(int item, const ReportLayout::TableGeometry *g) const;
    // Places a piece of a table on the current page; the page's height grows by its scaled length.
    void placeInRun(TableRun &run, int row, int offset, int height, int length);
    void newPage();
    int pageHeight() const;
    // True when a piece of that height fits below what the current page holds (always on an empty page).
    bool fits(int height) const;
    // The largest place in (from, limit] where a piece of those blocks may be cut; -1 when there is none.
    static int cutBefore(const ReportBlocks &blocks, int from, int limit);
    const ReportLayout::TableGeometry *geometry(int item) const;

    std::shared_ptr<const ReportDocument> m_document;
    ReportPageSetup m_setup;
    ReportLayout m_layout;
    std::vector<Placement> m_placements;
    std::vector<int> m_pageStarts;         // index of each page's first placement
    std::vector<std::pair<int, ReportLayout::TableGeometry>> m_tables;   // top-level tables by item
    int m_y = 0;
};
