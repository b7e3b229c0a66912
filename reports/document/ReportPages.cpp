/*
 * Splits a document's body items into pieces placed on pages of the print area's height, then
 * paints them page by page with a footer. The constructor runs paginate. It measures paragraphs,
 * pictures and small tables on worker threads, each worker with its own ReportLayout. Large tables
 * are measured on the calling thread, with their rows spread over workers. It then walks the items
 * in order, appending Placements and recording in m_pageStarts where each page's placements begin.
 * Table geometries are kept in m_tables in item order. paintContent replays one page's placements,
 * and the painter scales tables that are drawn smaller.
 */
#include "reports/document/ReportPages.h"

#include "platform/WorkerThreads.h"

#include <QPageLayout>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

namespace {

// Rows of one table measured on several threads when the table holds at least this many cells.
constexpr int ParallelCells = 20000;
// The items of a document measured on several threads when it holds at least this many.
constexpr int ParallelItems = 2000;

void measureRows(const ReportLayout &own, const ReportTable &table, ReportLayout::TableGeometry &g)
{
    // Sized before any worker starts. Each worker then writes only its own rows, so no locking is
    // needed.
    g.rowHeight.assign(size_t(table.rowCount()), 0);
    const int rows = table.rowCount();
    const int threads = rows * table.columnCount() >= ParallelCells
        ? int(std::clamp(std::thread::hardware_concurrency(), 1u, 16u)) : 1;
    if (threads == 1) {
        for (int r = 0; r < rows; ++r)
            g.rowHeight[size_t(r)] = own.rowHeight(table, g, r);
        return;
    }
    std::vector<std::thread> workers;
    // chunk rounds up: 10001 rows over 16 threads gives 626 per thread and 611 for the last. With
    // few rows and many columns, the later threads get empty ranges.
    const int chunk = (rows + threads - 1) / threads;
    for (int t = 0; t < threads; ++t) {
        workers.push_back(startWorker([&table, &g, t, chunk, rows] {
            const ReportLayout layout;   // fonts are not shared between threads
            for (int r = t * chunk; r < std::min(rows, (t + 1) * chunk); ++r)
                g.rowHeight[size_t(r)] = layout.rowHeight(table, g, r);
        }));
    }
    for (std::thread &w : workers)
        w.join();
}

// The least widths of the columns, measured on several threads for a large table as the rows are.
std::vector<ReportMinimumWidth> measureMinimums(const ReportLayout &own, const ReportTable &table)
{
    const int rows = table.rowCount();
    const int threads = rows * table.columnCount() >= ParallelCells
        ? int(std::clamp(std::thread::hardware_concurrency(), 1u, 16u)) : 1;
    if (threads == 1)
        return own.columnMinimums(table, 0, rows);
    std::vector<std::vector<ReportMinimumWidth>> parts(static_cast<size_t>(threads));
    std::vector<std::thread> workers;
    const int chunk = (rows + threads - 1) / threads;
    for (int t = 0; t < threads; ++t) {
        workers.push_back(startWorker([&table, &parts, t, chunk, rows] {
            const ReportLayout layout;   // fonts are not shared between threads
            // Both ends are clamped to rows, so a thread past the end gets an empty range and
            // returns zero minimums, which include leaves unchanged.
            parts[size_t(t)] = layout.columnMinimums(table, std::min(rows, t * chunk), std::min(rows, (t + 1) * chunk));
        }));
    }
    for (std::thread &w : workers)
        w.join();
    std::vector<ReportMinimumWidth> minimums = std::move(parts.front());
    for (size_t t = 1; t < parts.size(); ++t) {
        for (size_t c = 0; c < minimums.size(); ++c)
            minimums[c].include(parts[t][c]);
    }
    return minimums;
}

// Own units of a table drawn at that scale that a page height holds.
int ownUnits(int pageUnits, double scale)
{
    // Example: 1000 page units at scale 0.8 hold 1250 own units. The epsilon keeps a quotient a
    // rounding error below a whole number from losing a unit.
    return scale < 1.0 ? int(std::floor(pageUnits / scale + 1e-9)) : pageUnits;
}

}

ReportPageSetup ReportPageSetup::fromPageLayout(const QPageLayout &layout)
{
    const QSizeF points = layout.fullRectPoints().size();
    ReportPageSetup setup;
    // Points at 72 per inch become 96-dpi pixels: 595 points give 793.3, rounded to 793. Only
    // pageSize is set.
    setup.pageSize = QSize(qRound(points.width() * 96 / 72), qRound(points.height() * 96 / 72));
    return setup;
}

namespace ReportFooter {

QString pageText(int pageNumber, int pageCount)
{
    return QStringLiteral("-- Strona %1 z %2 --").arg(pageNumber).arg(pageCount);
}

QString programText()
{
    return QStringLiteral("Wydruk z programu Shelvio [www.shelvio.example]");
}

void paint(QPainter &painter, const QRect &printArea, int pageNumber, int pageCount)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::black);
    // Laid out on the 96 dpi device like the report's text, so that it scales with the painter on any device.
    const QFont font(ReportFonts::font(ReportStyleSheet::standard().textStyle(0)), ReportFonts::layoutDevice());
    // Each footer line's top is placed at bottom, the first pixel below the print area, so the
    // footer sits under it.
    const int bottom = printArea.bottom() + 1;
    auto line = [&](const QString &text, bool right) {
        QTextLayout layout(text, font, ReportFonts::layoutDevice());
        layout.beginLayout();
        QTextLine l = layout.createLine();
        l.setPosition(QPointF(0, 0));
        layout.endLayout();
        const qreal x = right ? printArea.right() + 1 - l.naturalTextWidth() : printArea.left();
        layout.draw(&painter, QPointF(x, bottom));
    };
    line(pageText(pageNumber, pageCount), true);
    line(programText(), false);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.drawLine(printArea.left(), bottom, printArea.right() + 1, bottom);
    painter.restore();
}

}

ReportPages::ReportPages(std::shared_ptr<const ReportDocument> document, const ReportPageSetup &setup)
    : m_document(std::move(document)), m_setup(setup)
{
    paginate();
}

const ReportLayout::TableGeometry *ReportPages::geometry(int item) const
{
    // paginate appends to m_tables in item order, which makes a binary search possible. Items that
    // are not tables give nullptr.
    const auto it = std::lower_bound(m_tables.begin(), m_tables.end(), item,
                                     [](const auto &entry, int i) { return entry.first < i; });
    return it != m_tables.end() && it->first == item ? &it->second : nullptr;
}

struct ReportPages::TableRun {
    int item = 0;
    double scale = 1.0;
    int start = 0;                         // page height above the table's first piece on this page
    int used = 0;                          // own units of the table's pieces on this page
};

void ReportPages::paginate()
{
    const int width = m_setup.printArea().width();
    const int narrowSide = std::min(width, m_setup.printArea().height());
    const auto &items = m_document->body.items;
    // Heights of the paragraphs and pictures and geometries of the small tables, measured first on every
    // core (a detailed report is 100,000 small tables); large tables measure their own rows on every core.
    const int count = int(items.size());
    std::vector<int> heights(items.size(), 0);
    std::vector<ReportLayout::TableGeometry> small(items.size());
    // Workers skip large tables, because their row and width measuring starts threads of its own.
    const auto isLarge = [](const ReportItem &item) {
        return item.kind == ReportItem::Kind::Table
            && item.table->rowCount() * item.table->columnCount() >= ParallelCells;
    };
    const auto measureItem = [&](const ReportLayout &layout, int i) {
        const ReportItem &item = items[size_t(i)];
        if (item.kind != ReportItem::Kind::Table) {
            heights[size_t(i)] = layout.itemHeight(item, width);
        } else if (!isLarge(item)) {
            const std::vector<ReportMinimumWidth> minimums = measureMinimums(layout, *item.table);
            small[size_t(i)] = layout.tableColumns(*item.table, width, &minimums, narrowSide);
            measureRows(layout, *item.table, small[size_t(i)]);
        }
    };
    // Items are split by index: 2000 items on 16 threads gives 125 per thread, and each worker
    // writes only its own entries.
    const int threads = count >= ParallelItems ? int(std::clamp(std::thread::hardware_concurrency(), 1u, 16u)) : 1;
    if (threads == 1) {
        for (int i = 0; i < count; ++i)
            measureItem(m_layout, i);
    } else {
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.push_back(startWorker([&, t] {
                const ReportLayout layout;   // fonts are not shared between threads
                for (int i = count * t / threads; i < count * (t + 1) / threads; ++i)
                    measureItem(layout, i);
            }));
        }
        for (std::thread &w : workers)
            w.join();
    }
    std::vector<bool> measuredLarge(items.size(), false);
    // Measures a large table once, on its first request. That request comes either from a
    // heading's look-ahead or from the table's own turn, and measuredLarge stops the second
    // request from measuring again.
    const auto tableAt = [&](int i) -> ReportLayout::TableGeometry & {
        const ReportItem &item = items[size_t(i)];
        if (isLarge(item) && !measuredLarge[size_t(i)]) {
            const std::vector<ReportMinimumWidth> minimums = measureMinimums(m_layout, *item.table);
            small[size_t(i)] = m_layout.tableColumns(*item.table, width, &minimums, narrowSide);
            measureRows(m_layout, *item.table, small[size_t(i)]);
            measuredLarge[size_t(i)] = true;
        }
        return small[size_t(i)];
    };
    for (int i = 0; i < count; ++i) {
        const ReportItem &item = items[size_t(i)];
        if (item.kind != ReportItem::Kind::Table) {
            int next = 0;
            // A keepWithNext paragraph needs the height of what must come with it, unless the next
            // item starts its own page anyway.
            if (item.kind == ReportItem::Kind::Paragraph && i + 1 < count && !items[size_t(i) + 1].pageBreakBefore
                && m_layout.styles().paragraphStyle(item.paragraphStyle).keepWithNext) {
                const bool table = items[size_t(i) + 1].kind == ReportItem::Kind::Table;
                next = table ? leadHeight(i + 1, &tableAt(i + 1)) : leadHeight(i + 1, nullptr);
            }
            placeFlowItem(i, heights[size_t(i)], item.pageBreakBefore, next);
            continue;
        }
        // Moved out of small. The look-ahead reads only item i+1, before its turn, so nothing
        // reads small[i] after this.
        ReportLayout::TableGeometry g = std::move(tableAt(i));
        paginateTable(i, g);
        m_tables.emplace_back(i, std::move(g));
    }
}

int ReportPages::leadHeight(int item, const ReportLayout::TableGeometry *g) const
{
    const ReportItem &next = m_document->body.items[size_t(item)];
    const int width = m_setup.printArea().width();
    if (next.kind == ReportItem::Kind::Picture)
        return m_layout.itemHeight(next, width);
    if (next.kind == ReportItem::Kind::Paragraph) {
        ReportBlocks blocks;
        m_layout.itemBlocks(next, 0, width, blocks);
        // A paragraph leads with its first unbreakable block, or with its whole height when it has
        // no blocks.
        return blocks.empty() ? m_layout.itemHeight(next, width) : blocks.front().second;
    }
    const ReportTable &table = *next.table;
    const int rows = table.rowCount();
    if (!g || rows == 0)
        return 0;
    // the headings go with the first row below them
    const int header = std::clamp(table.headerRows, 0, rows);
    const int first = header < rows ? header : 0;
    int lead = g->top;
    for (int r = 0; r < first; ++r)
        lead += g->rowHeight[size_t(r)] + g->spacing;
    // Example: top 2, one 20-high heading row, spacing 1 and a 30-high first body row give 2 + 21
    // + 31 = 54 own units, which are then scaled.
    const int row = g->rowHeight[size_t(first)] + (first == rows - 1 ? g->bottom : g->spacing);
    if (lead + row <= ownUnits(pageHeight(), g->scale)) {
        lead += row;
    } else {
        const ReportBlocks blocks = m_layout.rowBlocks(table, *g, first);
        // A first row taller than a page leads with only its first block.
        lead += blocks.empty() ? row : blocks.front().second;
    }
    return g->scaled(lead);
}

void ReportPages::placeFlowItem(int item, int height, bool pageBreak, int next)
{
    if (m_pageStarts.empty() || (pageBreak && m_y > 0))
        newPage();
    // A heading stands on the page of what follows it, unless the two are taller than a page.
    if (next > 0 && m_y > 0 && m_y + height + next > pageHeight() && height + next <= pageHeight())
        newPage();
    // fits is true at a page's top whatever the height, so only an item starting below other
    // content is cut here.
    if (fits(height)) {
        m_placements.push_back({item, -1, m_y, 0, height, height});
        m_y += height;
        return;
    }
    ReportBlocks blocks;
    m_layout.itemBlocks(m_document->body.items[size_t(item)], 0, m_setup.printArea().width(), blocks);
    int offset = 0;
    while (offset < height) {
        const int limit = offset + pageHeight() - m_y;
        int cut = limit >= height ? height : cutBefore(blocks, offset, limit);
        // With no cut that respects the blocks, a partly used page is given up first. On an
        // otherwise empty page, the item is cut at the page's end.
        if (cut < 0) {
            if (m_y > 0) {
                newPage();
                continue;
            }
            cut = limit;   // nowhere to cut within a whole page: at the page's end
        }
        // Holds the y on the page, the offset into the item, the item's full height and the
        // piece's length. A row of -1 marks a flow item.
        m_placements.push_back({item, -1, m_y, offset, height, cut - offset});
        m_y += cut - offset;
        offset = cut;
        if (offset < height)
            newPage();
    }
}

void ReportPages::paginateTable(int item, ReportLayout::TableGeometry &g)
{
    const ReportTable &table = *m_document->body.items[size_t(item)].table;
    const int rows = table.rowCount();
    // The first row's piece also carries the table's top, and the last row's carries its bottom
    // instead of spacing.
    auto piece = [&g, rows](int r) {
        return (r == 0 ? g.top : 0) + g.rowHeight[size_t(r)] + (r == rows - 1 ? g.bottom : g.spacing);
    };
    const int header = std::clamp(table.headerRows, 0, rows);
    int headerHeight = 0;
    for (int r = 0; r < header; ++r)
        headerHeight += piece(r);

    TableRun run{item, g.scale, 0, 0};
    bool bare = true;   // the page holds nothing but the table's repeated headings
    // Measured in own units: the page height below run.start, unscaled, minus what the run has
    // already used.
    auto room = [&] { return ownUnits(pageHeight() - run.start, run.scale) - run.used; };
    auto startPage = [&](bool headings) {
        newPage();
        run.start = 0;
        run.used = 0;
        for (int k = 0; headings && k < header; ++k)
            placeInRun(run, k, 0, piece(k), piece(k));
        bare = true;
    };
    if (m_pageStarts.empty() || (m_document->body.items[size_t(item)].pageBreakBefore && m_y > 0))
        newPage();
    run.start = m_y;
    bare = m_y == 0;
    // The headings stay with the first row below them.
    if (header > 0 && header < rows && !bare && headerHeight + piece(header) > room()
        && headerHeight + piece(header) <= ownUnits(pageHeight(), run.scale))
        startPage(false);

    for (int r = 0; r < rows; ++r) {
        const int h = piece(r);
        const bool continuing = header > 0 && r >= header;   // a new page starts with the headings
        if (h <= room() || (bare && !continuing && run.used == 0 && h <= ownUnits(pageHeight(), run.scale))) {
            placeInRun(run, r, 0, h, h);
            bare = false;
            continue;
        }
        // Otherwise the row moves to a fresh page, provided it fits there below the repeated
        // headings.
        if (h <= ownUnits(pageHeight(), run.scale) - (continuing ? headerHeight : 0)) {
            startPage(continuing);
            placeInRun(run, r, 0, h, h);
            bare = false;
            continue;
        }
        // Taller than a page: cut between its lines, starting on this page.
        ReportBlocks blocks = m_layout.rowBlocks(table, g, r);
        if (r == 0) {
            for (auto &[top, bottom] : blocks) {
                // Row blocks are measured from the row's top, but the first row's piece starts at
                // the table's top.
                top += g.top;
                bottom += g.top;
            }
        }
        int offset = 0;
        while (offset < h) {
            const int limit = offset + room();
            int cut = limit >= h ? h : cutBefore(blocks, offset, limit);
            if (cut < 0) {
                if (!bare) {
                    startPage(continuing);
                    continue;
                }
                // Even with no room, as when repeated headings fill a page, the cut advances by at
                // least one unit, so the loop ends.
                cut = std::max(limit, offset + 1);   // nowhere to cut within a whole page
            }
            placeInRun(run, r, offset, h, cut - offset);
            bare = false;
            offset = cut;
            if (offset < h)
                startPage(continuing);
        }
    }
}

void ReportPages::placeInRun(TableRun &run, int row, int offset, int height, int length)
{
    const auto scaled = [&run](int own, bool up) {
        if (run.scale >= 1.0)
            return own;
        // Pieces start at the floor of the scaled units used, and m_y moves to the ceiling.
        // Example: used 101 at scale 0.75 is 75.75, so m_y becomes start + 76 and the next item
        // starts below the drawn table.
        return int(up ? std::ceil(own * run.scale - 1e-9) : std::floor(own * run.scale));
    };
    m_placements.push_back({run.item, row, run.start + scaled(run.used, false), offset, height, length});
    run.used += length;
    m_y = run.start + scaled(run.used, true);
}

int ReportPages::cutBefore(const ReportBlocks &blocks, int from, int limit)
{
    if (limit <= from)
        return -1;
    // the last block that begins above the limit
    auto it = std::lower_bound(blocks.begin(), blocks.end(), limit,
                               [](const std::pair<int, int> &block, int y) { return block.first < y; });
    int cut = limit;
    if (it != blocks.begin() && std::prev(it)->second > limit) {
        --it;
        cut = it->first;
    }
    // at least one whole line above the cut: a page does not take only the space before one
    const bool shows = it != blocks.begin() && std::prev(it)->first >= from;
    return cut > from && shows ? cut : -1;
}

int ReportPages::pageHeight() const
{
    return std::max(1, m_setup.printArea().height());
}

bool ReportPages::fits(int height) const
{
    return m_y == 0 || m_y + height <= pageHeight();
}

void ReportPages::newPage()
{
    // A page is the index of its first placement. An empty page has the same start as the next
    // page.
    m_pageStarts.push_back(int(m_placements.size()));
    m_y = 0;
}

std::vector<ReportPages::Placement> ReportPages::placements(int page) const
{
    if (page < 0 || page >= pageCount())
        return {};
    const int end = page + 1 < pageCount() ? m_pageStarts[size_t(page) + 1] : int(m_placements.size());
    return {m_placements.begin() + m_pageStarts[size_t(page)], m_placements.begin() + end};
}

int ReportPages::pageOf(int item, int row, int offset) const
{
    const auto it = std::find_if(m_placements.begin(), m_placements.end(), [item, row, offset](const Placement &p) {
        // Takes the first piece holding the offset, or one reaching the item's end, so an offset
        // past the end still finds a page.
        return p.item == item && p.row == row && (offset < p.offset + p.length || p.offset + p.length >= p.height);
    });
    if (it == m_placements.end())
        return -1;
    const int index = int(it - m_placements.begin());
    // upper_bound skips empty pages: with starts {0, 3, 3, 7}, placement 3 is on page 2.
    return int(std::upper_bound(m_pageStarts.begin(), m_pageStarts.end(), index) - m_pageStarts.begin()) - 1;
}

void ReportPages::paintContent(QPainter &painter, int page) const
{
    const QRect area = m_setup.printArea();
    painter.save();
    painter.setClipRect(area);
    painter.translate(area.topLeft());
    const auto &items = m_document->body.items;
    int runItem = -1;                      // the table whose rows are being painted
    int runY = 0;
    int runUsed = 0;
    for (const Placement &p : placements(page)) {
        const ReportItem &item = items[size_t(p.item)];
        // of a piece cut across pages only the lines this page shows
        const bool cut = p.offset > 0 || p.length < p.height;
        if (p.row < 0) {
            ReportWindow window;
            if (cut)
                window = {p.y, p.y + p.length};
            // Painted from p.y - p.offset so that the piece's part lands at p.y. The window, in
            // page coordinates, limits painting to that part.
            m_layout.paintItem(painter, item, 0, p.y - p.offset, area.width(), window);
            runItem = -1;
            continue;
        }
        const ReportLayout::TableGeometry *g = geometry(p.item);
        // Consecutive pieces of one table share runY, where the run begins in page units, and
        // advance runUsed in own units, just as placeInRun laid them out.
        if (runItem != p.item) {
            runItem = p.item;
            runY = p.y;
            runUsed = 0;
        }
        painter.save();
        painter.translate(m_layout.tableOffset(item, *g, area.width()), runY);
        // Translating before scaling keeps the offset and runY in page units, while the row is
        // painted in own units.
        if (g->scale < 1.0)
            painter.scale(g->scale, g->scale);
        ReportWindow window;
        if (cut)
            window = {runUsed, runUsed + p.length};
        // The first row's top lies g.top below its piece's top. Shifting up by offset puts the
        // part after it into the window.
        m_layout.paintRow(painter, *item.table, *g, p.row, 0, runUsed - p.offset + (p.row == 0 ? g->top : 0), window);
        painter.restore();
        runUsed += p.length;
    }
    painter.restore();
}

void ReportPages::paintPage(QPainter &painter, int page) const
{
    paintContent(painter, page);
    // Painted after paintContent restores the painter, so the print area's clip does not cut off
    // the footer.
    ReportFooter::paint(painter, m_setup.printArea(), page + 1, pageCount());
}
