#include "reports/document/ReportPages.h"

#include <QPageLayout>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <thread>
#include <utility>

namespace {

// Rows of one table measured on several threads when the table holds at least this many cells.
constexpr int ParallelCells = 20000;

void measureRows(const ReportLayout &own, const ReportTable &table, ReportLayout::TableGeometry &g)
{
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
    const int chunk = (rows + threads - 1) / threads;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&table, &g, t, chunk, rows] {
            const ReportLayout layout;   // fonts are not shared between threads
            for (int r = t * chunk; r < std::min(rows, (t + 1) * chunk); ++r)
                g.rowHeight[size_t(r)] = layout.rowHeight(table, g, r);
        });
    }
    for (std::thread &w : workers)
        w.join();
}

}

ReportPageSetup ReportPageSetup::fromPageLayout(const QPageLayout &layout)
{
    const QSizeF points = layout.fullRectPoints().size();
    ReportPageSetup setup;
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
    const auto it = std::lower_bound(m_tables.begin(), m_tables.end(), item,
                                     [](const auto &entry, int i) { return entry.first < i; });
    return it != m_tables.end() && it->first == item ? &it->second : nullptr;
}

void ReportPages::paginate()
{
    const int width = m_setup.printArea().width();
    const auto &items = m_document->body.items;
    for (int i = 0; i < int(items.size()); ++i) {
        const ReportItem &item = items[size_t(i)];
        if (item.kind != ReportItem::Kind::Table) {
            place(i, -1, m_layout.itemHeight(item, width), item.pageBreakBefore);
            continue;
        }
        ReportLayout::TableGeometry g = m_layout.tableColumns(*item.table, width);
        measureRows(m_layout, *item.table, g);
        const int rows = item.table->rowCount();
        auto piece = [&g, rows](int r) {
            return (r == 0 ? g.top : 0) + g.rowHeight[size_t(r)] + (r == rows - 1 ? g.bottom : g.spacing);
        };
        const int header = std::clamp(item.table->headerRows, 0, rows);
        int headerHeight = 0;
        for (int r = 0; r < header; ++r)
            headerHeight += piece(r);
        for (int r = 0; r < rows; ++r) {
            const int h = piece(r);
            bool pageBreak = r == 0 && item.pageBreakBefore;
            // The headings stay with the first row below them.
            if (r == 0 && header > 0 && header < rows && !fits(headerHeight + piece(header))
                && headerHeight + piece(header) <= pageHeight())
                pageBreak = true;
            if (r >= header && header > 0 && !fits(h) && headerHeight + h <= pageHeight()) {
                // The table runs on to a new page: its headings come first there.
                newPage();
                for (int k = 0; k < header; ++k)
                    place(i, k, piece(k), false);
            }
            place(i, r, h, pageBreak);
        }
        m_tables.emplace_back(i, std::move(g));
    }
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
    m_pageStarts.push_back(int(m_placements.size()));
    m_y = 0;
}

void ReportPages::place(int item, int row, int height, bool pageBreak)
{
    const int pageHeight = this->pageHeight();
    if (m_pageStarts.empty() || (pageBreak && m_y > 0) || !fits(height))
        newPage();
    m_placements.push_back({item, row, m_y, 0, height});
    int shown = pageHeight - m_y;
    if (height <= shown) {
        m_y += height;
        return;
    }
    // Taller than a page: cut across as many pages as it needs.
    while (shown < height) {
        newPage();
        m_placements.push_back({item, row, 0, shown, height});
        shown += pageHeight;
    }
    m_y = height - (shown - pageHeight);
}

std::vector<ReportPages::Placement> ReportPages::placements(int page) const
{
    if (page < 0 || page >= pageCount())
        return {};
    const int end = page + 1 < pageCount() ? m_pageStarts[size_t(page) + 1] : int(m_placements.size());
    return {m_placements.begin() + m_pageStarts[size_t(page)], m_placements.begin() + end};
}

int ReportPages::pageOf(int item, int row) const
{
    const auto it = std::find_if(m_placements.begin(), m_placements.end(), [item, row](const Placement &p) {
        return p.item == item && p.row == row;
    });
    if (it == m_placements.end())
        return -1;
    const int index = int(it - m_placements.begin());
    return int(std::upper_bound(m_pageStarts.begin(), m_pageStarts.end(), index) - m_pageStarts.begin()) - 1;
}

void ReportPages::paintContent(QPainter &painter, int page) const
{
    const QRect area = m_setup.printArea();
    painter.save();
    painter.setClipRect(area);
    painter.translate(area.topLeft());
    const auto &items = m_document->body.items;
    for (const Placement &p : placements(page)) {
        const ReportItem &item = items[size_t(p.item)];
        const int top = p.y - p.offset;
        if (p.row < 0) {
            m_layout.paintItem(painter, item, 0, top, area.width());
            continue;
        }
        const ReportLayout::TableGeometry *g = geometry(p.item);
        const int left = m_layout.tableOffset(item, *g, area.width());
        m_layout.paintRow(painter, *item.table, *g, p.row, left, top + (p.row == 0 ? g->top : 0));
    }
    painter.restore();
}

void ReportPages::paintPage(QPainter &painter, int page) const
{
    paintContent(painter, page);
    ReportFooter::paint(painter, m_setup.printArea(), page + 1, pageCount());
}
