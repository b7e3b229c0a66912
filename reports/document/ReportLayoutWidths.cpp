// Widths: how wide the columns of a table are, and how narrow a cell's content may get.

#include "reports/document/ReportLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// A date, an amount, a number, an ISBN: digits with their separators only. Such a token is never broken.
bool isNumberLike(QStringView token)
{
    // Needs at least one digit: a token of separators alone, such as "-" or "/", is not
    // number-like, and neither is "A4".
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
    // Newlines, carriage returns and tabs always break. A space breaks unless isThousandsBlank
    // holds at i, in which case the grouped number stays one token.
    const QChar c = text[i];
    return (c == u' ' && !isThousandsBlank(text, i)) || c == u'\n' || c == u'\r' || c == u'\t';
}

}

void ReportMinimumWidth::include(const ReportMinimumWidth &other)
{
    // Each part is the larger of the two on its own, so merging cells or rows keeps the widest
    // hard, soft and natural widths seen.
    hard = std::max(hard, other.hard);
    soft = std::max(soft, other.soft);
    natural = std::max(natural, other.natural);
}

int ReportLayout::TableGeometry::scaledWidth() const
{
    // Rounded up, so the drawn width is never reported below what is painted: 801 at scale 0.75 is
    // 600.75, giving 601.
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
        // Uses the cached advances. The first character without one (advance below zero) sends the
        // whole line to the font metrics instead, so a line is never measured half one way and
        // half the other.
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
        // A text style outside the font table falls back to style 0.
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
    int line = 0;   // the line so far, its blanks included
    // Runs one step past the end so that the last token is closed at i == size. Number-like tokens
    // raise hard, other tokens raise soft, and both add to the current line.
    for (qsizetype i = 0; i <= all.size(); ++i) {
        if (i < all.size() && !isBreakingBlank(all, i))
            continue;
        if (i > start) {
            const QStringView token = all.mid(start, i - start);
            const int w = lineWidth(token, style);
            int &widest = isNumberLike(token) ? m.hard : m.soft;
            widest = std::max(widest, w);
            line += w;
        }
        // natural is the widest line including its spaces. A space adds its advance and continues
        // the line; a newline, return, tab or the end starts a new one. Example: tokens 30 and 20
        // wide with a 4-wide space give natural 54 and soft 30; with a tab between them, natural
        // is 30.
        m.natural = std::max(m.natural, line);
        if (i < all.size() && all[i] == u' ')
            line += int(std::ceil(std::max(0.0f, advance(u' ', style))));
        else
            line = 0;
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
            // The indent is added only to parts the text has, so a paragraph of numbers alone
            // keeps soft at 0.
            text.hard += text.hard > 0 ? indent : 0;
            text.soft += text.soft > 0 ? indent : 0;
            text.natural += text.natural > 0 ? indent : 0;
            m.include(text);
        } else if (item.kind == ReportItem::Kind::Table && item.table) {
            // a nested table as narrow as its columns allow; unhindered, at its best widths
            const std::vector<ReportMinimumWidth> own = columnMinimums(*item.table, 0, item.table->rowCount());
            // At width 1, narrow leaves every column at its least width, and that undrawn width
            // becomes hard. At width 0 nothing is narrowed, and the best-width layout gives
            // natural.
            m.hard = std::max(m.hard, tableColumns(*item.table, 1, &own).width);
            m.natural = std::max(m.natural, tableColumns(*item.table, 0, &own).width);
        } else if (item.kind == ReportItem::Kind::Picture && item.picture) {
            // A picture raises only natural, so it never forces a column's least width.
            m.natural = std::max(m.natural, item.picture->size.width());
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
            // A noWrap cell's widest line cannot break, so it counts as hard width whatever its
            // words.
            if (cell.noWrap)
                m.hard = std::max(m.hard, widestLine(cell.content));
            minimums[size_t(c)].include(m);
        }
    }
    return minimums;
}

ReportLayout::TableGeometry ReportLayout::tableColumns(const ReportTable &table, int width,
                                                       const std::vector<ReportMinimumWidth> *given,
                                                       int narrowSide) const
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
    // Everything but content: two outer borders, plus s before, between and after the columns when
    // s is not negative, or |s| taken back at each of the columns-1 overlapping joins when it is,
    // plus each column's chrome. Example: 3 columns, borders 1, s 2 and chrome 10 give 2 + 8 + 30
    // = 40; with s -1 they give 30.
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
    std::vector<int> cap(size_t(columns), 0);
    std::vector<int> natural(size_t(columns), 0);
    int leastSum = 0;
    int cappedSum = 0;
    for (int c = 0; c < columns; ++c) {
        const ReportMinimumWidth &m = least[size_t(c)];
        // hard always counts, but the widest word counts only up to the best width. Example: hard
        // 40, soft 120 and best 80 give 80, and the word breaks; best 150 gives 120.
        minimum[size_t(c)] = std::max(m.hard, std::min(m.soft, std::max(content[size_t(c)], m.hard)));
        content[size_t(c)] = std::max(content[size_t(c)], minimum[size_t(c)]);
        natural[size_t(c)] = std::max({m.natural, minimum[size_t(c)], 1});
        // cap is the best width, but no more than the content's unbroken width.
        cap[size_t(c)] = std::min(content[size_t(c)], natural[size_t(c)]);
        leastSum += minimum[size_t(c)];
        cappedSum += cap[size_t(c)];
    }
    int total = fixed;
    for (int w : content)
        total += w;
    if (total > width && width > 0) {
        // Drawn smaller when the least widths do not fit; also, down to the scale they would need in the
        // narrower side, when that leaves the columns their best widths.
        const int side = narrowSide > 0 ? std::min(narrowSide, width) : width;
        // Example: width 600, fixed 40, least widths 760 and caps 900 give scale 0.75 and room
        // 800. narrow gets 760 and keeps the minimums, and the table is drawn at 600/800. With
        // least widths of 500 the scale stays 1, and 560 is shared between the minimums and the
        // caps.
        double scale = std::min(1.0, double(side) / (leastSum + fixed));
        // When the caps do not fit either, the scale goes no lower than the caps need. On a wide
        // page the columns then keep their caps instead of shrinking to what the narrower side
        // would need.
        if (cappedSum + fixed > width)
            scale = std::max(scale, double(width) / (cappedSum + fixed));
        const int room = scale < 1.0 ? int(std::floor(width / scale)) : width;
        narrow(content, minimum, cap, natural, room - fixed);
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
    // Drops the last step of s, then adds the trailing spacing (none when s is negative) and the
    // right border.
    g.width = x - s + std::max(s, 0) + table.borderWidth;
    return g;
}

void ReportLayout::narrow(std::vector<int> &content, const std::vector<int> &minimum, const std::vector<int> &cap,
                          const std::vector<int> &natural, int room)
{
    const size_t columns = content.size();
    long long least = 0;
    long long capped = 0;
    for (size_t c = 0; c < columns; ++c) {
        least += minimum[c];
        capped += cap[c];
    }
    // At or below the least widths every column gets its minimum, even past room; the caller then
    // scales the table.
    if (room <= least) {
        content = minimum;
        return;
    }
    if (room < capped) {
        // between the least widths and the caps, in proportion to what each column can give up
        const double factor = double(room - least) / double(capped - least);
        for (size_t c = 0; c < columns; ++c)
            content[c] = minimum[c] + int(std::floor((cap[c] - minimum[c]) * factor));
        return;
    }
    // every column at its cap; what is left to the columns whose content still wraps, by how much more it needs
    long long wanted = 0;
    for (size_t c = 0; c < columns; ++c)
        wanted += natural[c] - cap[c];
    const long long spare = room - capped;
    for (size_t c = 0; c < columns; ++c) {
        const long long more = natural[c] - cap[c];
        // Each column gets natural - cap in full when the spare covers all of them, otherwise its
        // share of the spare: natural 300, cap 150 and spare 50 give 200. When no column wants
        // more, wanted is 0 and the first branch runs, so there is no division.
        content[c] = cap[c] + int(wanted <= spare ? more : more * spare / wanted);
    }
}
