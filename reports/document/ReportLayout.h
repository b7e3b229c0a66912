#pragma once

#include "reports/document/ReportDocument.h"
#include "reports/document/ReportStyles.h"

#include <QFont>
#include <QFontMetricsF>

#include <limits>
#include <utility>
#include <vector>

class QPainter;

// The part of a laid-out piece that a page shows, from top to bottom in the painter's coordinates: only the
// lines and pictures that reach into it are painted.
struct ReportWindow {
    int top = std::numeric_limits<int>::min();
    int bottom = std::numeric_limits<int>::max();
    bool reaches(int from, int to) const { return from < bottom && to > top; }
};

// The least width a flow can be laid out at: hard for what is never broken (numbers, dates, amounts,
// nested tables), soft for the widest word; and the width it needs to show every line unbroken.
struct ReportMinimumWidth {
    int hard = 0;
    int soft = 0;
    int natural = 0;
    void include(const ReportMinimumWidth &other);
};

// Vertical extents [top, bottom) of what may not be cut between pages (a line, a picture), merged where they
// overlap and sorted: a page may end anywhere outside them.
using ReportBlocks = std::vector<std::pair<int, int>>;

// Measuring and painting of report items at given widths, in document pixels. One object per thread:
// fonts and metrics are not shared between threads.
class ReportLayout
{
public:
    explicit ReportLayout(const ReportStyleSheet &styles = ReportStyleSheet::standard());

    // Where the columns and rows of a table fall when it gets that width.
    struct TableGeometry {
        std::vector<int> columnX;          // left edge of each cell's outer box
        std::vector<int> columnWidth;      // outer width of each column (padding and cell borders included)
        std::vector<int> rowHeight;        // outer height of each row
        int width = 0;
        int top = 0;                       // from the table's top to the first row
        int bottom = 0;                    // from the last row to the table's bottom
        int spacing = 0;                   // between rows; -1: neighbouring borders on one line
        // Below 1 when the columns cannot keep their least widths in the room: the table is laid out at
        // its least width and drawn smaller, as a whole.
        double scale = 1.0;
        int height() const;
        // Width and height as drawn.
        int scaledWidth() const;
        int scaled(int own) const;
        // Top of each row from the table's top.
        int rowTop(int row) const;
    };

    // Columns only; rowHeight stays empty. A column is as wide as its best width allows, never narrower than
    // its widest number nor than its widest word (a word wider than the column's best width breaks); the
    // least widths of the columns may be given (columnMinimums of every row). A table too wide for the width
    // shares it by content: a column takes no more than its content needs, and the room left goes to the
    // columns whose text still wraps. It is drawn smaller when its least widths do not fit, and also, down to
    // the scale those would need in the page's narrower side (0: the width), when that lets its wrapping
    // columns keep their best widths.
    TableGeometry tableColumns(const ReportTable &table, int width,
                               const std::vector<ReportMinimumWidth> *minimums = nullptr, int narrowSide = 0) const;
    // The least widths of the columns over rows [first, last).
    std::vector<ReportMinimumWidth> columnMinimums(const ReportTable &table, int first, int last) const;
    ReportMinimumWidth flowMinimum(const ReportFlow &flow) const;
    // Columns and every row's height.
    TableGeometry tableGeometry(const ReportTable &table, int width) const;
    int rowHeight(const ReportTable &table, const TableGeometry &columns, int row) const;

    // Height of an item or a whole flow laid out at that width.
    int itemHeight(const ReportItem &item, int width) const;
    int flowHeight(const ReportFlow &flow, int width) const;
    // Height of a paragraph's text (no spaces around it).
    int textHeight(const QString &text, int textStyle, int width) const;

    // Where a page may end inside an item laid out at that width, or inside one table row (from the row's
    // top), the piece's top at y.
    void itemBlocks(const ReportItem &item, int y, int width, ReportBlocks &blocks) const;
    ReportBlocks rowBlocks(const ReportTable &table, const TableGeometry &geometry, int row) const;

    // Paint at (x, y) the item or flow laid out at that width; of a piece cut across pages only what reaches
    // into the window.
    void paintItem(QPainter &painter, const ReportItem &item, int x, int y, int width,
                   const ReportWindow &window = {}) const;
    void paintFlow(QPainter &painter, const ReportFlow &flow, int x, int y, int width,
                   const ReportWindow &window = {}) const;
    // Paints one row of a table whose geometry is given, the row's top at y, in the table's own units (a
    // scaled table is scaled by the caller).
    void paintRow(QPainter &painter, const ReportTable &table, const TableGeometry &geometry, int row, int x,
                  int y, const ReportWindow &window = {}) const;
    // Left edge of a table of that geometry placed in the width by the item's paragraph style.
    int tableOffset(const ReportItem &item, const TableGeometry &geometry, int width) const;

    const ReportStyleSheet &styles() const { return m_styles; }
    const QFont &font(int textStyle) const;

private:
    void paintText(QPainter &painter, const ReportItem &item, int x, int y, int width,
                   const ReportWindow &window) const;
    void flowBlocks(const ReportFlow &flow, int y, int width, ReportBlocks &blocks) const;
    // Top of each line of a paragraph's text from the text's top, and the line height, as painted.
    void lineTops(const ReportItem &item, int width, std::vector<std::pair<int, int>> &lines) const;
    ReportMinimumWidth textMinimum(const QString &text, size_t style) const;
    int pictureWidth(const ReportItem &item, int width) const;
    // Widest line of the flow's paragraphs, as wrapLines measures it (a line this wide is not broken).
    int widestLine(const ReportFlow &flow) const;
    int lineWidth(QStringView line, size_t style) const;
    // Shares the room among columns too wide for it: each between its least width and what its content
    // needs (cap); room beyond the caps goes to the columns whose content is wider still (natural).
    static void narrow(std::vector<int> &content, const std::vector<int> &minimum, const std::vector<int> &cap,
                       const std::vector<int> &natural, int room);
    // Splits a paragraph's text into the lines it shows in at that width: at its line breaks, then after
    // the last blank that fits (not a blank between a number's thousands), a word wider than the line at
    // any character. Measuring and painting both
    // break here, so a cell is exactly as high as its painted text. False when a character is outside the
    // advance table (the text is then laid out by QTextLayout alone).
    bool wrapLines(const QString &text, size_t style, qreal width, std::vector<QStringView> &lines) const;
    // A character's advance in the style; -1 for a control character or one above the table.
    float advance(char16_t c, size_t style) const;

    const ReportStyleSheet &m_styles;
    std::vector<QFont> m_fonts;
    std::vector<QFontMetricsF> m_metrics;
    std::vector<int> m_lineHeights;
    // Advances of the characters below TabelaZnakow per style, filled as they are first met (-1: not yet).
    static constexpr char16_t TabelaZnakow = 0x300;
    mutable std::vector<std::vector<float>> m_advances;
};
