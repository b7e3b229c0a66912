/*
 * Builds the report document. Flows gather paragraph, picture and table items by value in their
 * items vector. Tables keep their cells in one row-major vector of rows × columns, and pictures
 * keep only their JPEG bytes and pixel size until image() decodes them. isThousandsBlank is also
 * used by the layout to keep a number's digit groups on one line.
 */
#include "reports/document/ReportDocument.h"

#include <QBuffer>
#include <QImageReader>


#include <utility>

std::shared_ptr<const ReportPicture> ReportPicture::fromJpeg(const QByteArray &jpeg)
{
    QBuffer buffer;
    buffer.setData(jpeg);
    QImageReader reader(&buffer, "jpeg");
    // Only the header is read here to get the size, without decoding the image; an unreadable or
    // zero-sized JPEG gives a null pointer.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return nullptr;
    auto picture = std::make_shared<ReportPicture>();
    picture->jpeg = jpeg;
    picture->size = size;
    return picture;
}

QImage ReportPicture::image() const
{
    // Decodes the whole JPEG on each call, with nothing cached, so each paint of a picture pays
    // for one decode.
    return QImage::fromData(jpeg, "JPEG");
}

void ReportFlow::addParagraph(const QString &text, int textStyle, int paragraphStyle)
{
    ReportItem item;
    item.text = text;
    item.textStyle = textStyle;
    item.paragraphStyle = paragraphStyle;
    items.push_back(std::move(item));
}

void ReportFlow::addLines(const QString &text, int textStyle, int firstStyle, int otherStyle)
{
    qsizetype start = 0;
    bool first = true;
    const qsizetype n = text.size();
    // Running i up to n lets the end of the text close the last line, so the text always gives at
    // least one paragraph. An empty text gives one empty paragraph, and a text ending in a break
    // gives a final empty one: "a\r\nb\n" gives "a", "b" and "".
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && text[i] != u'\r' && text[i] != u'\n')
            continue;
        addParagraph(text.mid(start, i - start), textStyle, first ? firstStyle : otherStyle);
        first = false;
        // A CR directly followed by LF is one break: i steps over the LF, so no empty paragraph
        // appears between the two.
        if (i < n && text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
}

void ReportFlow::addPicture(std::shared_ptr<const ReportPicture> picture, int paragraphStyle)
{
    ReportItem item;
    item.kind = ReportItem::Kind::Picture;
    item.paragraphStyle = paragraphStyle;
    item.picture = std::move(picture);
    items.push_back(std::move(item));
}

void ReportFlow::addTable(std::shared_ptr<ReportTable> table, const QString &name)
{
    ReportItem item;
    item.kind = ReportItem::Kind::Table;
    item.text = name;
    item.table = std::move(table);
    items.push_back(std::move(item));
}

void ReportFlow::setParagraphStyleToAll(int paragraphStyle)
{
    for (ReportItem &item : items) {
        // Tables keep their own paragraph style; only paragraphs and pictures are changed.
        if (item.kind != ReportItem::Kind::Table)
            item.paragraphStyle = paragraphStyle;
    }
}

ReportTable::ReportTable(int rows, int columns)
    : m_rows(rows), m_columns(columns), m_cells(size_t(rows) * size_t(columns))
{
}

void ReportTable::insertRows(int at, int count)
{
    // Cells are stored row after row, so row at begins at index at × columns; inserting count ×
    // columns default cells there shifts the later rows down intact.
    m_cells.insert(m_cells.begin() + ptrdiff_t(at) * m_columns, size_t(count) * size_t(m_columns), ReportCell());
    m_rows += count;
}

void ReportTable::deleteColumns(int at, int count)
{
    std::vector<ReportCell> kept;
    // The cells are rebuilt in row-major order, moving each kept cell; with 3 columns, at 1 and
    // count 1, each row keeps its columns 0 and 2.
    kept.reserve(size_t(m_rows) * size_t(m_columns - count));
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_columns; ++c) {
            if (c < at || c >= at + count)
                kept.push_back(std::move(cell(r, c)));
        }
    }
    m_cells = std::move(kept);
    m_columns -= count;
}

bool isThousandsBlank(QStringView text, qsizetype i)
{
    const auto digit = [&](qsizetype at) { return at >= 0 && at < text.size() && text[at] >= u'0' && text[at] <= u'9'; };
    // True only for a blank between a digit and exactly three digits. In "1 299,00" the blank at 1
    // has 1 before it and 299 after it, and the ',' at 5 ends the group; in "1 2990" the fourth
    // digit makes it false.
    return i > 0 && i < text.size() && text[i] == u' ' && digit(i - 1) && digit(i + 1) && digit(i + 2)
        && digit(i + 3) && !digit(i + 4);
}
