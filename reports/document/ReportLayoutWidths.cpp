// Widths: how wide the columns of a table are, and how narrow a cell's content may get.

#include "reports/document/ReportLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// A date, an amount, a number, an ISBN: digits with their separators only. Such a token is never broken.
bool isNumberLike(QStringView token)
{
    bool digit = false;
    for (QChar c : token) {
        if (c.isDigit()) {
            digit = true;
            continue;
        }
        switch (c.unicode()) {
        case u'.': case u',': case u':': case u';': case u'-': case u'/': case u'+': case u'%': case u'(':
        case u')': case u'\'': case u' ': case 0x00A0: case 0x2013:
            continue;
        default:
            return false;
        }
    }
    return digit;
}

// A blank where a line may break: not one between a number's thousands.
bool isBreakingBlank(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    return (c == u' ' && !isThousandsBlank(text, i)) || c == u'\n' || c == u'\r' || c == u'\t';
}

}

void ReportMinimumWidth::include(const ReportMinimumWidth &other)
{
    hard = std::max(hard, other.hard);
    soft = std::max(soft, other.soft);
}

int ReportLayout::TableGeometry::scaledWidth() const
{
    return scale < 1.0 ? int(std::ceil(width * scale)) : width;
}

int ReportLayout::TableGeometry::scaled(int own) const
{
    return scale < 1.0 ? int(std::ceil(own * scale)) : own;
}

int ReportLayout::lineWidth(QStringView line, size_t style) const
{
    qreal used = 0;
    for (QChar ch : line) {
        const float a = advance(ch.unicode(), style);
        if (a < 0)
            return int(std::ceil(m_metrics[style].horizontalAdvance(line.toString())));
        used += a;
    }
    return int(std::ceil(used));
}

int ReportLayout::widestLine(const ReportFlow &flow) const
{
    int widest = 0;
    for (const ReportItem &item : flow.items) {
        if (item.kind != ReportItem::Kind::Paragraph || item.text.isEmpty())
            continue;
        const size_t style = item.textStyle >= 0 && size_t(item.textStyle) < m_fonts.size() ? size_t(item.textStyle) : 0;
        const int indent = m_styles.paragraphStyle(item.paragraphStyle).leftIndent;
        for (QStringView line : QStringView(item.text).split(u'\n')) {
            if (line.endsWith(u'\r'))
                line.chop(1);
            widest = std::max(widest, indent + lineWidth(line, style));
        }
    }
    return widest;
}

ReportMinimumWidth ReportLayout::textMinimum(const QString &text, size_t style) const
{
    ReportMinimumWidth m;
    const QStringView all(text);
    qsizetype start = 0;
    for (qsizetype i = 0; i <= all.size(); ++i) {
        if (i < all.size() && !isBreakingBlank(all, i))
            continue;
        if (i > start) {
            const QStringView token = all.mid(start, i - start);
            int &widest = isNumberLike(token) ? m.hard : m.soft;
            widest = std::max(widest, lineWidth(token, style));
        }
        start = i + 1;
    }
    return m;
}

ReportMinimumWidth ReportLayout::flowMinimum(const ReportFlow &flow) const
{
    ReportMinimumWidth m;
    for (const ReportItem &item : flow.items) {
        if (item.kind == ReportItem::Kind::Paragraph && !item.text.isEmpty()) {
            const size_t style = item.textStyle >= 0 && size_t(item.textStyle) < m_fonts.size() ? size_t(item.textStyle) : 0;
            ReportMinimumWidth text = textMinimum(item.text, style);
            const int indent = m_styles.paragraphStyle(item.paragraphStyle).leftIndent;
            text.hard += text.hard > 0 ? indent : 0;
            text.soft += text.soft > 0 ? indent : 0;
            m.include(text);
        } else if (item.kind == ReportItem::Kind::Table && item.table) {
            // a nested table as narrow as its columns allow
            m.hard = std::max(m.hard, tableColumns(*item.table, 1).width);
        }
    }
    return m;
}

std::vector<ReportMinimumWidth> ReportLayout::columnMinimums(const ReportTable &table, int first, int last) const
{
    std::vector<ReportMinimumWidth> minimums(size_t(table.columnCount()));
    for (int r = first; r < last; ++r) {
        for (int c = 0; c < table.columnCount(); ++c) {
            const ReportCell &cell = table.cell(r, c);
            if (cell.content.isEmpty())
                continue;
            ReportMinimumWidth m = flowMinimum(cell.content);
            if (cell.noWrap)
                m.hard = std::max(m.hard, widestLine(cell.content));
            minimums[size_t(c)].include(m);
        }
    }
    return minimums;
}

ReportLayout::TableGeometry ReportLayout::tableColumns(const ReportTable &table, int width,
                                                       const std::vector<ReportMinimumWidth> *given) const
{
    TableGeometry g;
    const int columns = table.columnCount();
    const int s = table.cellSpacing;
    const int chrome = table.paddingLeft + table.paddingRight + 2 * table.cellBorderWidth;
    g.spacing = s;
    g.top = g.bottom = table.borderWidth + std::max(s, 0);
    if (columns == 0)
        return g;

    const std::vector<ReportMinimumWidth> measured = given ? std::vector<ReportMinimumWidth>()
                                                           : columnMinimums(table, 0, table.rowCount());
    const std::vector<ReportMinimumWidth> &least = given ? *given : measured;
    std::vector<int> content(size_t(columns), 0);
    for (int r = 0; r < table.rowCount(); ++r) {
        for (int c = 0; c < columns; ++c)
            content[size_t(c)] = std::max(content[size_t(c)], table.cell(r, c).bestWidth);
    }
    const int fixed = 2 * table.borderWidth + (s >= 0 ? s * (columns + 1) : s * (columns - 1)) + chrome * columns;
    int best = 0;
    int unset = 0;
    for (int w : content) {
        best += w;
        unset += w == 0;
    }
    if (unset > 0) {
        // columns without a best width share what the others leave
        const int share = std::max(0, width - fixed - best) / unset;
        for (int &w : content) {
            if (w == 0)
                w = std::max(share, 1);
        }
    }
    // A word is broken only when it alone is wider than the column's best width; a number never is.
    std::vector<int> minimum(size_t(columns), 0);
    for (int c = 0; c < columns; ++c) {
        const ReportMinimumWidth &m = least[size_t(c)];
        minimum[size_t(c)] = std::max(m.hard, std::min(m.soft, std::max(content[size_t(c)], m.hard)));
        content[size_t(c)] = std::max(content[size_t(c)], minimum[size_t(c)]);
    }
    int total = fixed;
    for (int w : content)
        total += w;
    if (total > width && width > 0) {
        narrow(content, minimum, width - fixed);
        total = fixed;
        for (int w : content)
            total += w;
        // Not even the least widths fit: the table keeps them and is drawn smaller.
        if (total > width)
            g.scale = double(width) / total;
    }

    int x = table.borderWidth + std::max(s, 0);
    for (int c = 0; c < columns; ++c) {
        const int outer = content[size_t(c)] + chrome;
        g.columnX.push_back(x);
        g.columnWidth.push_back(outer);
        x += outer + s;
    }
    g.width = x - s + std::max(s, 0) + table.borderWidth;
    return g;
}

void ReportLayout::narrow(std::vector<int> &content, const std::vector<int> &minimum, int room)
{
    // Too wide for the room: the columns narrow in proportion; one that would fall below its minimum keeps
    // the minimum and the others share what is left.
    const size_t columns = content.size();
    std::vector<bool> pinned(columns, false);
    std::vector<int> narrowed(content);
    for (size_t round = 0; round <= columns; ++round) {
        int left = room;
        int flexible = 0;
        int count = 0;
        for (size_t c = 0; c < columns; ++c) {
            if (pinned[c]) {
                left -= minimum[c];
            } else {
                flexible += content[c];
                ++count;
            }
        }
        if (flexible == 0)
            break;
        const double factor = std::min(1.0, double(std::max(left, count)) / flexible);
        bool again = false;
        for (size_t c = 0; c < columns; ++c) {
            if (pinned[c])
                continue;
            narrowed[c] = std::max(1, int(content[c] * factor));
            if (narrowed[c] < minimum[c]) {
                pinned[c] = true;
                again = true;
            }
        }
        if (!again)
            break;
    }
    for (size_t c = 0; c < columns; ++c)
        content[c] = pinned[c] ? minimum[c] : narrowed[c];
}
