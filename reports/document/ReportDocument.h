#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

// The report document: a flow of items (paragraphs, pictures, tables) whose table cells hold items of
// their own, nested tables included. Sizes are document pixels, 96 per inch; styles are indexes into
// ReportStyleSheet::standard(). Built by the report builders, laid out in pages by ReportPages, written
// by the RTF and PDF writers.

class ReportTable;

// A picture as the document holds it: its JPEG bytes and size. It is decoded when a page showing it is
// painted, so a report of thousands of pictures stays small.
struct ReportPicture {
    QByteArray jpeg;
    QSize size;

    // From JPEG bytes; an empty size when they are not a readable JPEG.
    static std::shared_ptr<const ReportPicture> fromJpeg(const QByteArray &jpeg);
    QImage image() const;
};

struct ReportItem {
    enum class Kind : unsigned char { Paragraph, Picture, Table };

    Kind kind = Kind::Paragraph;
    bool pageBreakBefore = false;
    int textStyle = 0;
    // Paragraph style of the item; -1 on a picture continues the paragraph before it (its alignment).
    int paragraphStyle = 0;
    QString text;                          // a paragraph's text, a table's item name ("ss")
    std::shared_ptr<const ReportPicture> picture;
    std::shared_ptr<ReportTable> table;
};

// A flow of items: the document body or the content of one cell.
class ReportFlow
{
public:
    std::vector<ReportItem> items;

    // One paragraph (line breaks in the text stay inside it).
    void addParagraph(const QString &text, int textStyle, int paragraphStyle);
    // One paragraph per line of the text (CR LF, LF or CR); the first gets firstStyle, the others otherStyle.
    void addLines(const QString &text, int textStyle, int firstStyle, int otherStyle);
    void addPicture(std::shared_ptr<const ReportPicture> picture, int paragraphStyle);
    void addTable(std::shared_ptr<ReportTable> table, const QString &name = QStringLiteral("ss"));
    void setParagraphStyleToAll(int paragraphStyle);
    void clear() { items.clear(); }
    bool isEmpty() const { return items.empty(); }
    int count() const { return int(items.size()); }
};

// One table cell: its content and how it is placed.
struct ReportCell {
    enum class VAlign : unsigned char { Top, Middle, Bottom };
    // Border sides, for hiddenBorders.
    enum Side : unsigned char { LeftSide = 1, TopSide = 2, RightSide = 4, BottomSide = 8, AllSides = 15 };

    ReportFlow content;
    int bestWidth = 0;                     // 0: none, the column takes a share of what is left
    VAlign valign = VAlign::Top;
    unsigned char hiddenBorders = 0;
    // The lines are never broken (numbers): the column is at least as wide as the widest of them.
    bool noWrap = false;
};

// A table of rows x columns cells. A column's width is the best width of its cells (the widest); a table
// wider than the room it gets narrows its columns in proportion.
class ReportTable
{
public:
    ReportTable(int rows, int columns);

    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }
    ReportCell &cell(int row, int column) { return m_cells[size_t(row * m_columns + column)]; }
    const ReportCell &cell(int row, int column) const { return m_cells[size_t(row * m_columns + column)]; }

    // Inserts empty rows before row at (at == rowCount() appends).
    void insertRows(int at, int count);
    // Removes columns; the table narrows by them.
    void deleteColumns(int at, int count);

    int paddingLeft = 1;
    int paddingRight = 1;
    int paddingTop = 1;
    int paddingBottom = 1;
    int cellSpacing = 2;                   // between cells and the border; -1: neighbouring borders on one line
    int borderWidth = 0;
    int cellBorderWidth = 0;
    // Rows at the top (the column headings) repeated at the top of every further page the table runs on.
    int headerRows = 0;

    void setHorizontalPadding(int padding) { paddingLeft = paddingRight = padding; }

private:
    int m_rows;
    int m_columns;
    std::vector<ReportCell> m_cells;
};

// The whole report: its body and its title (print-job title).
struct ReportDocument {
    ReportFlow body;
    QString title;

    void clear() { body.clear(); }
    // Puts a page break before the item at that index of the body.
    void setPageBreakBefore(int index, bool on = true) { body.items.at(size_t(index)).pageBreakBefore = on; }
};

// The blank at i separates the thousands of a number ("1 299,00"): a digit before it and a group of exactly
// three digits after it. A line is never broken there.
bool isThousandsBlank(QStringView text, qsizetype i);
