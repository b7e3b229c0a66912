/*
 * Measures and paints report items for page layout and drawing. Each text style gets a font,
 * metrics and a line height, built once in the constructor. Paragraph text is wrapped first by a
 * fast pass over cached per-character advances, and QTextLayout wraps it only when a character
 * falls outside that table; heights, line positions and painting all take the same path, so they
 * agree. Tables are sized by tableGeometry into column widths, row heights and a scale. flowBlocks
 * and rowBlocks list the vertical spans taken by lines, pictures and rows, and the paint methods
 * draw only what reaches the given ReportWindow.
 */
#include "reports/document/ReportLayout.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// Line breaks inside one paragraph's text become line separators; CR of CR LF goes; a number's thousands
// blanks become non-breaking.
QString layoutText(const QString &text)
{
    // Blanks are made non-breaking before the checks below, so even a text without line breaks
    // comes back with its thousands blanks changed.
    QString t = text;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (isThousandsBlank(t, i))
            t[i] = QChar::Nbsp;
    }
    if (!t.contains(u'\n') && !t.contains(u'\r'))
        return t;
    // Every CR is dropped, so CR LF becomes one break and a lone CR gives none; only LF becomes a
    // line separator.
    t.remove(u'\r');
    t.replace(u'\n', QChar::LineSeparator);
    return t;
}

Qt::Alignment alignment(ReportParagraphStyle::Align align)
{
    switch (align) {
    case ReportParagraphStyle::Align::Center:
        return Qt::AlignHCenter;
    case ReportParagraphStyle::Align::Right:
        return Qt::AlignRight;
    case ReportParagraphStyle::Align::Justify:
        return Qt::AlignJustify;
    case ReportParagraphStyle::Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

QTextOption wrapOption(ReportParagraphStyle::Align align)
{
    QTextOption option(alignment(align));
    // Breaks at word boundaries, and inside a word only when the word alone does not fit the
    // width.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// Lays the text out in lines of that width, one below the other from 0; returns the height.
qreal layOut(QTextLayout &layout, qreal width)
{
    layout.beginLayout();
    qreal y = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        // Lines are stacked at their own heights with no extra spacing, so the final y is the
        // total height.
        y += line.height();
    }
    layout.endLayout();
    return y;
}

}

ReportLayout::ReportLayout(const ReportStyleSheet &styles)
    : m_styles(styles)
{
    for (const ReportTextStyle &style : styles.text) {
        // Fonts, metrics and line heights are indexed by text style; a line height is ascent plus
        // descent rounded up, with no leading.
        m_fonts.push_back(QFont(ReportFonts::font(style), ReportFonts::layoutDevice()));
        m_metrics.emplace_back(m_fonts.back(), ReportFonts::layoutDevice());
        m_lineHeights.push_back(int(std::ceil(m_metrics.back().ascent() + m_metrics.back().descent())));
    }
    // One advance cache per style, left empty until advance() first needs it.
    m_advances.resize(m_fonts.size());
}

const QFont &ReportLayout::font(int textStyle) const
{
    // An out-of-range style falls back to the first font, the same clamp the style lookups below
    // use.
    return textStyle >= 0 && size_t(textStyle) < m_fonts.size() ? m_fonts[size_t(textStyle)] : m_fonts.front();
}

int ReportLayout::TableGeometry::height() const
{
    // Rows are separated by one spacing each, n − 1 in all, plus the space above the first row and
    // below the last.
    int h = top + bottom;
    for (size_t r = 0; r < rowHeight.size(); ++r)
        h += rowHeight[r];
    if (!rowHeight.empty())
        h += int(rowHeight.size() - 1) * spacing;
    return h;
}

int ReportLayout::TableGeometry::rowTop(int row) const
{
    // Sums every earlier row and its spacing, so it costs one step per row above.
    int y = top;
    for (int r = 0; r < row; ++r)
        y += rowHeight[size_t(r)] + spacing;
    return y;
}

ReportLayout::TableGeometry ReportLayout::tableGeometry(const ReportTable &table, int width) const
{
    TableGeometry g = tableColumns(table, width);
    g.rowHeight.resize(size_t(table.rowCount()));
    for (int r = 0; r < table.rowCount(); ++r)
        g.rowHeight[size_t(r)] = rowHeight(table, g, r);
    return g;
}

int ReportLayout::rowHeight(const ReportTable &table, const TableGeometry &columns, int row) const
{
    // Borders are on both sides of a cell, so they count twice in each direction, along with the
    // paddings.
    const int horizontal = table.paddingLeft + table.paddingRight + 2 * table.cellBorderWidth;
    const int vertical = table.paddingTop + table.paddingBottom + 2 * table.cellBorderWidth;
    int h = 0;
    for (int c = 0; c < table.columnCount(); ++c) {
        const int inner = columns.columnWidth[size_t(c)] - horizontal;
        // A row is as tall as its tallest cell plus that cell's paddings and borders.
        h = std::max(h, flowHeight(table.cell(row, c).content, inner) + vertical);
    }
    return h;
}

int ReportLayout::flowHeight(const ReportFlow &flow, int width) const
{
    if (flow.items.empty())
        return m_lineHeights.front();   // an empty cell still holds one empty line
    int h = 0;
    for (const ReportItem &item : flow.items)
        h += itemHeight(item, width);
    return h;
}

float ReportLayout::advance(char16_t c, size_t style) const
{
    // Characters past the table, and control characters below 0x20, give -1, which makes wrapLines
    // hand the text to QTextLayout.
    if (c >= TabelaZnakow || c < 0x20)
        return -1;
    std::vector<float> &advances = m_advances[style];
    // Filled with -1 on first use; after that each character is measured once and kept, so
    // repeated wrapping costs one lookup per character.
    if (advances.empty())
        advances.assign(TabelaZnakow, -1.0f);
    float &a = advances[c];
    if (a < 0)
        a = float(m_metrics[style].horizontalAdvance(QChar(c)));
    return a;
}

bool ReportLayout::wrapLines(const QString &text, size_t style, qreal width, std::vector<QStringView> &lines) const
{
    lines.clear();
    const QStringView all(text);
    qsizetype start = 0;
    // The <= lets a text ending in LF, or an empty text, end with one empty line.
    while (start <= all.size()) {
        qsizetype end = all.indexOf(u'\n', start);
        if (end < 0)
            end = all.size();
        QStringView line = all.mid(start, end - start);
        if (line.endsWith(u'\r'))
            line.chop(1);
        start = end + 1;
        if (line.isEmpty()) {
            lines.push_back(line);
            continue;
        }
        qsizetype from = 0;
        while (from < line.size()) {
            qreal used = 0;
            qsizetype afterBlank = -1;
            qsizetype i = from;
            for (; i < line.size(); ++i) {
                const float a = advance(line[i].unicode(), style);
                if (a < 0)
                    return false;
                // A breaking blank is counted but never makes the line overflow, and the place
                // after it becomes the latest break point.
                if (line[i] == u' ' && !isThousandsBlank(line, i)) {
                    used += a;   // blanks hang at the end of a line
                    afterBlank = i + 1;
                    continue;
                }
                // Overflow breaks only after at least one character, so a character wider than the
                // line still gets a line of its own.
                if (used + a > width && i > from)
                    break;
                used += a;
            }
            if (i >= line.size()) {
                lines.push_back(line.mid(from));
                break;
            }
            // Cuts after the last breaking blank when the line has one, else inside the word at
            // the overflowing character. With width 50 and every character 10 wide, "ab cde"
            // overflows at e (60 > 50) and is cut after the blank, giving "ab" and then "cde".
            const qsizetype cut = afterBlank > from ? afterBlank : i;
            QStringView piece = line.mid(from, cut - from);
            // Trailing blanks are dropped from the stored line, which paintText later aligns by
            // its natural width.
            while (piece.endsWith(u' '))
                piece.chop(1);
            lines.push_back(piece);
            from = cut;
        }
    }
    return true;
}

int ReportLayout::textHeight(const QString &text, int textStyle, int width) const
{
    const size_t style = textStyle >= 0 && size_t(textStyle) < m_fonts.size() ? size_t(textStyle) : 0;
    if (text.isEmpty())
        return m_lineHeights[style];
    // Reused across calls to save allocations; the views point into text and are read only before
    // the function returns.
    thread_local std::vector<QStringView> lines;
    if (wrapLines(text, style, width, lines))
        return int(lines.size()) * m_lineHeights[style];
    // Reached only when wrapLines met a character it cannot measure.
    QTextLayout layout(layoutText(text), m_fonts[style], ReportFonts::layoutDevice());
    layout.setTextOption(wrapOption(ReportParagraphStyle::Align::Left));
    return int(std::ceil(layOut(layout, width)));
}

int ReportLayout::pictureWidth(const ReportItem &item, int width) const
{
    // A picture never grows: it is drawn at its own width or at the room given, whichever is
    // smaller, and the room counts as at least 1.
    return std::min(item.picture->size.width(), std::max(width, 1));
}

int ReportLayout::itemHeight(const ReportItem &item, int width) const
{
    switch (item.kind) {
    case ReportItem::Kind::Paragraph: {
        const ReportParagraphStyle &p = m_styles.paragraphStyle(item.paragraphStyle);
        const int border = p.topBorder ? p.topBorderOffset + 1 : 0;
        // The left indent narrows the wrapping width; a top border adds its offset plus one pixel
        // for the line itself.
        return p.spaceBefore + border + textHeight(item.text, item.textStyle, width - p.leftIndent) + p.spaceAfter;
    }
    case ReportItem::Kind::Picture: {
        if (!item.picture || item.picture->size.isEmpty())
            return 0;
        const QSize image = item.picture->size;
        // The height follows the drawn width at the picture's aspect ratio, rounded up: a 400 ×
        // 300 picture in 200 pixels is 150 high.
        return int(std::ceil(double(image.height()) * pictureWidth(item, width) / image.width()));
    }
    case ReportItem::Kind::Table: {
        const TableGeometry g = tableGeometry(*item.table, width);
        // The geometry height converted by the table's scale, which is below 1 when the table is
        // drawn smaller.
        return g.scaled(g.height());
    }
    }
    return 0;
}

void ReportLayout::lineTops(const ReportItem &item, int width, std::vector<std::pair<int, int>> &lines) const
{
    lines.clear();
    const size_t style = item.textStyle >= 0 && size_t(item.textStyle) < m_fonts.size() ? size_t(item.textStyle) : 0;
    const int lineWidth = width - m_styles.paragraphStyle(item.paragraphStyle).leftIndent;
    const int height = m_lineHeights[style];
    thread_local std::vector<QStringView> wrapped;
    // The same wrapping as in textHeight and paintText, so the line positions match the measured
    // height; an empty text still takes one line.
    if (item.text.isEmpty() || wrapLines(item.text, style, lineWidth, wrapped)) {
        const size_t count = item.text.isEmpty() ? 1 : wrapped.size();
        for (size_t i = 0; i < count; ++i)
            lines.emplace_back(int(i) * height, height);
        return;
    }
    QTextLayout layout(layoutText(item.text), m_fonts[style], ReportFonts::layoutDevice());
    layout.setTextOption(wrapOption(ReportParagraphStyle::Align::Left));
    layOut(layout, lineWidth);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const int top = int(std::floor(line.y()));
        // Line edges are rounded outward, so each span covers every pixel of its line.
        lines.emplace_back(top, int(std::ceil(line.y() + line.height())) - top);
    }
}

void ReportLayout::itemBlocks(const ReportItem &item, int y, int width, ReportBlocks &blocks) const
{
    switch (item.kind) {
    case ReportItem::Kind::Paragraph: {
        const ReportParagraphStyle &p = m_styles.paragraphStyle(item.paragraphStyle);
        // Spans start at the first line, below the space before and any top border, matching where
        // paintText draws.
        const int top = y + p.spaceBefore + (p.topBorder ? p.topBorderOffset + 1 : 0);
        std::vector<std::pair<int, int>> lines;
        lineTops(item, width, lines);
        for (const auto &[lineTop, height] : lines)
            blocks.emplace_back(top + lineTop, top + lineTop + height);
        return;
    }
    case ReportItem::Kind::Picture:
        blocks.emplace_back(y, y + itemHeight(item, width));
        return;
    case ReportItem::Kind::Table: {
        const TableGeometry g = tableGeometry(*item.table, width);
        if (g.scale < 1.0) {
            blocks.emplace_back(y, y + g.scaled(g.height()));   // drawn smaller: cut only between tables
            return;
        }
        // rowBlocks gives spans relative to the row's top, so rowTop is added; the space between
        // rows belongs to no span.
        int rowTop = y + g.top;
        for (int r = 0; r < item.table->rowCount(); ++r) {
            for (const auto &[top, bottom] : rowBlocks(*item.table, g, r))
                blocks.emplace_back(rowTop + top, rowTop + bottom);
            rowTop += g.rowHeight[size_t(r)] + g.spacing;
        }
        return;
    }
    }
}

void ReportLayout::flowBlocks(const ReportFlow &flow, int y, int width, ReportBlocks &blocks) const
{
    for (const ReportItem &item : flow.items) {
        // Each item follows the previous one by its measured height, the same stepping that
        // paintFlow uses.
        const int height = itemHeight(item, width);
        itemBlocks(item, y, width, blocks);
        y += height;
    }
}

ReportBlocks ReportLayout::rowBlocks(const ReportTable &table, const TableGeometry &geometry, int row) const
{
    ReportBlocks blocks;
    const int b = table.cellBorderWidth;
    const int h = geometry.rowHeight[size_t(row)];
    for (int c = 0; c < table.columnCount(); ++c) {
        const ReportCell &cell = table.cell(row, c);
        const int inner = geometry.columnWidth[size_t(c)] - table.paddingLeft - table.paddingRight - 2 * b;
        int top = b + table.paddingTop;
        if (cell.valign != ReportCell::VAlign::Top) {
            // Middle and bottom cells move down by the room their content leaves: 40 inner pixels
            // holding 20 pixels of content give 10 for Middle and 20 for Bottom.
            const int free = std::max(0, h - table.paddingTop - table.paddingBottom - 2 * b - flowHeight(cell.content, inner));
            top += cell.valign == ReportCell::VAlign::Middle ? free / 2 : free;
        }
        flowBlocks(cell.content, top, inner, blocks);
    }
    // Spans from different cells overlap, so they are sorted and overlapping ones merged: (0,10),
    // (5,20), (20,30) become (0,20) and (20,30), as only a strict overlap joins them.
    std::sort(blocks.begin(), blocks.end());
    ReportBlocks merged;
    for (const auto &block : blocks) {
        if (!merged.empty() && block.first < merged.back().second)
            merged.back().second = std::max(merged.back().second, block.second);
        else
            merged.push_back(block);
    }
    return merged;
}

int ReportLayout::tableOffset(const ReportItem &item, const TableGeometry &geometry, int width) const
{
    const auto align = m_styles.paragraphStyle(item.paragraphStyle).align;
    if (align == ReportParagraphStyle::Align::Center)
        return std::max(0, (width - geometry.scaledWidth()) / 2);
    if (align == ReportParagraphStyle::Align::Right)
        return std::max(0, width - geometry.scaledWidth());
    return 0;
}

void ReportLayout::paintText(QPainter &painter, const ReportItem &item, int x, int y, int width,
                             const ReportWindow &window) const
{
    const ReportParagraphStyle &p = m_styles.paragraphStyle(item.paragraphStyle);
    const ReportTextStyle &t = m_styles.textStyle(item.textStyle);
    int top = y + p.spaceBefore;
    if (p.topBorder) {
        // The top border runs across the full width, ignoring the left indent, and its offset plus
        // one pixel moves the text down.
        if (window.reaches(top, top + 1)) {
            painter.setPen(QPen(Qt::black, 1));
            painter.drawLine(x, top, x + width, top);
        }
        top += p.topBorderOffset + 1;
    }
    if (item.text.isEmpty())
        return;
    painter.setPen(t.color);
    const size_t style = item.textStyle >= 0 && size_t(item.textStyle) < m_fonts.size() ? size_t(item.textStyle) : 0;
    const int lineWidth = width - p.leftIndent;
    const int height = m_lineHeights[style];
    std::vector<QStringView> lines;
    // Each fast-path line is its own single-line layout of unlimited width, so nothing rewraps it;
    // center and right alignment are offset by its natural width, and other alignments start at
    // the indent.
    if (wrapLines(item.text, style, lineWidth, lines)) {
        int lineTop = top;
        for (QStringView line : lines) {
            // Empty lines and lines outside the window are not drawn but still step down one line
            // height.
            if (!line.isEmpty() && window.reaches(lineTop, lineTop + height)) {
                QTextLayout layout(line.toString(), m_fonts[style], ReportFonts::layoutDevice());
                layout.beginLayout();
                QTextLine l = layout.createLine();
                l.setLineWidth(1e6);
                l.setPosition(QPointF(0, 0));
                layout.endLayout();
                qreal dx = 0;
                if (p.align == ReportParagraphStyle::Align::Center)
                    dx = (lineWidth - l.naturalTextWidth()) / 2;
                else if (p.align == ReportParagraphStyle::Align::Right)
                    dx = lineWidth - l.naturalTextWidth();
                layout.draw(&painter, QPointF(x + p.leftIndent + dx, lineTop));
            }
            lineTop += height;
        }
        return;
    }
    // The fallback wraps with the paragraph's own alignment, which QTextLayout applies within the
    // line width.
    QTextLayout layout(layoutText(item.text), m_fonts[style], ReportFonts::layoutDevice());
    layout.setTextOption(wrapOption(p.align));
    layOut(layout, lineWidth);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        if (window.reaches(top + int(std::floor(line.y())), top + int(std::ceil(line.y() + line.height()))))
            line.draw(&painter, QPointF(x + p.leftIndent, top));
    }
}

void ReportLayout::paintItem(QPainter &painter, const ReportItem &item, int x, int y, int width,
                             const ReportWindow &window) const
{
    switch (item.kind) {
    case ReportItem::Kind::Paragraph:
        paintText(painter, item, x, y, width, window);
        return;
    case ReportItem::Kind::Picture: {
        if (!item.picture || item.picture->size.isEmpty())
            return;
        const int w = pictureWidth(item, width);
        const int h = itemHeight(item, width);
        // The whole picture's height is tested against the window, so the picture is drawn
        // whenever any of it is in view.
        if (!window.reaches(y, y + h))
            return;
        int left = x;
        // A style of -1 puts the picture at the flow's left edge.
        if (item.paragraphStyle >= 0) {
            const auto align = m_styles.paragraphStyle(item.paragraphStyle).align;
            if (align == ReportParagraphStyle::Align::Center)
                left += (width - w) / 2;
            else if (align == ReportParagraphStyle::Align::Right)
                left += width - w;
        }
        painter.drawImage(QRect(left, y, w, h), item.picture->image());
        return;
    }
    case ReportItem::Kind::Table: {
        const TableGeometry g = tableGeometry(*item.table, width);
        const int left = x + tableOffset(item, g, width);
        painter.save();
        // Rows are painted in the table's own unscaled units starting from x 0, with the painter
        // doing the offset and the scaling.
        painter.translate(left, y);
        if (g.scale < 1.0)
            painter.scale(g.scale, g.scale);
        // the window in the table's own units
        ReportWindow own = window;
        // A window side left at its default stays as it is; a set side is moved into table units
        // by subtracting y and dividing by the scale, rounded outward.
        if (window.top != ReportWindow().top)
            own.top = int(std::floor((double(window.top) - y) / g.scale));
        if (window.bottom != ReportWindow().bottom)
            own.bottom = int(std::ceil((double(window.bottom) - y) / g.scale));
        int top = g.top;
        for (int r = 0; r < item.table->rowCount(); ++r) {
            const int h = g.rowHeight[size_t(r)];
            if (own.reaches(top, top + h))
                paintRow(painter, *item.table, g, r, 0, top, own);
            top += h + g.spacing;
        }
        painter.restore();
        return;
    }
    }
}

void ReportLayout::paintFlow(QPainter &painter, const ReportFlow &flow, int x, int y, int width,
                             const ReportWindow &window) const
{
    for (const ReportItem &item : flow.items) {
        const int height = itemHeight(item, width);
        // A zero-height item is tested as one pixel high, so it still gets a non-empty span to
        // test against the window.
        if (window.reaches(y, y + std::max(height, 1)))
            paintItem(painter, item, x, y, width, window);
        y += height;
    }
}

void ReportLayout::paintRow(QPainter &painter, const ReportTable &table, const TableGeometry &geometry, int row,
                            int x, int y, const ReportWindow &window) const
{
    const int h = geometry.rowHeight[size_t(row)];
    const int b = table.cellBorderWidth;
    // A row cut across pages is boxed on each page where the page cuts it.
    const int boxTop = std::max(y, window.top);
    // Box lines are clipped to the window: a row cut by a page gets its top line at the page top
    // and its bottom line b above the page bottom, for the b-wide pen.
    const int boxBottom = std::min(y + h - b, window.bottom - b);
    for (int c = 0; c < table.columnCount(); ++c) {
        const ReportCell &cell = table.cell(row, c);
        const int left = x + geometry.columnX[size_t(c)];
        const int w = geometry.columnWidth[size_t(c)];
        if (b > 0 && boxBottom >= boxTop) {
            painter.setPen(QPen(Qt::black, b, Qt::SolidLine, Qt::SquareCap));
            // The right and bottom lines sit b inside the cell, so the square-capped pen stays
            // within the cell's width.
            const int r = left + w - b;
            if (!(cell.hiddenBorders & ReportCell::LeftSide))
                painter.drawLine(left, boxTop, left, boxBottom);
            if (!(cell.hiddenBorders & ReportCell::TopSide))
                painter.drawLine(left, boxTop, r, boxTop);
            if (!(cell.hiddenBorders & ReportCell::RightSide))
                painter.drawLine(r, boxTop, r, boxBottom);
            if (!(cell.hiddenBorders & ReportCell::BottomSide))
                painter.drawLine(left, boxBottom, r, boxBottom);
        }
        const int inner = w - table.paddingLeft - table.paddingRight - 2 * b;
        const int innerHeight = h - table.paddingTop - table.paddingBottom - 2 * b;
        int top = y + b + table.paddingTop;
        if (cell.valign != ReportCell::VAlign::Top) {
            const int free = std::max(0, innerHeight - flowHeight(cell.content, inner));
            top += cell.valign == ReportCell::VAlign::Middle ? free / 2 : free;
        }
        // Cell content gets the same window, so only its lines that are in view are painted.
        paintFlow(painter, cell.content, left + b + table.paddingLeft, top, inner, window);
    }
}
