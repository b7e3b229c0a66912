#include "reports/document/RtfWriter.h"

#include "platform/Codec.h"
#include "reports/document/ReportLayout.h"
#include "platform/ZapisPliku.h"

#include <QHash>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int TwipsPerPixel = 15;   // 1440 per inch, 96 pixels per inch

// The Windows-1250 byte of each character above ASCII that the code page holds.
const QHash<char16_t, char> &cp1250Bytes()
{
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> t;
        for (int b = 0x80; b <= 0xFF; ++b) {
            const QString c = Cp1250::decode(QByteArray(1, char(b)));
            if (c.size() == 1 && c[0] != QChar::ReplacementCharacter)
                t.insert(c[0].unicode(), char(b));
        }
        return t;
    }();
    return table;
}

// A blank where the printed report may break a line.
bool isBreakingBlank(QStringView text, qsizetype i)
{
    const char16_t c = text[i].unicode();
    return (c == u' ' && !isThousandsBlank(text, i)) || c == u'\n' || c == u'\r' || c == u'\t'
        || c == QChar::LineSeparator;
}

// Marks beside which word processors break a line where the line-breaking rules of Unicode do not: after a
// slash or a question mark before letters, before a per cent sign after letters (LibreOffice).
bool breaksAfter(char16_t c)
{
    switch (c) {
    case u'/': case u'\\': case u'?': case u'!': case u'|': case 0x2010: case 0x2012: case 0x2013: case 0x2014:
    case 0x2026:
        return true;
    default:
        return false;
    }
}

bool breaksBefore(char16_t c)
{
    return c == u'%' || c == 0x2030;
}

// Where the text would be broken by a word processor but not by the printed report, which breaks lines at
// blanks only: the positions a word joiner goes before.
std::vector<qsizetype> joinsNeeded(const QString &text)
{
    std::vector<qsizetype> joins;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    qsizetype next = lines.toNextBoundary();
    for (qsizetype i = 1; i < text.size(); ++i) {
        while (next >= 0 && next < i)
            next = lines.toNextBoundary();
        const char16_t before = text[i - 1].unicode();
        const char16_t at = text[i].unicode();
        if (isBreakingBlank(text, i - 1) || isBreakingBlank(text, i) || before == u'-' || at == u'-')
            continue;   // a break the report makes too, or a hyphen, written non-breaking
        if (before < 0x20 || at < 0x20 || !(text[i - 1].isLetterOrNumber() || text[i].isLetterOrNumber()))
            continue;   // not inside a word
        if (next == i || breaksAfter(before) || (breaksBefore(at) && text[i - 1].isLetter()))
            joins.push_back(i);
    }
    return joins;
}

void appendNumber(QByteArray &out, const char *control, long long value)
{
    out += control;
    out += QByteArray::number(value);
}

class Writer
{
public:
    Writer(const ReportDocument &document, const ReportPageSetup &page)
        : m_document(document), m_page(page)
    {
    }

    QByteArray run()
    {
        header();
        const int width = m_page.printArea().width();
        const std::vector<ReportItem> &items = m_document.body.items;
        for (size_t i = 0; i < items.size(); ++i) {
            const ReportItem &item = items[i];
            if (item.pageBreakBefore && item.kind != ReportItem::Kind::Paragraph)
                m_out += "\\pard\\plain\\page\\par\n";
            if (item.kind == ReportItem::Kind::Table)
                table(item, width, 1, i > 0 && keepsWithNext(i - 1) ? rowsBeforeFirst(*item.table) : 0);
            else
                writeItem(item, width, 0, item.pageBreakBefore, keepsWithNext(i));
        }
        m_out += "}\n";
        return std::move(m_out);
    }

private:
    void header()
    {
        const ReportStyleSheet &styles = ReportStyleSheet::standard();
        m_out += "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1\n{\\fonttbl";
        for (const ReportTextStyle &t : styles.text) {
            if (!m_fonts.contains(t.family)) {
                // The face whose measures gave the cell widths, with the face the report asks for as its
                // alternative: a reader that substitutes a wider face would break numbers in their cells.
                const QString measured = ReportFonts::substitute(t.family);
                m_out += "{\\f" + QByteArray::number(m_fonts.size()) + "\\fswiss\\fcharset238 "
                    + RtfWriter::escapeName(measured);
                if (measured != t.family)
                    m_out += "{\\*\\falt " + RtfWriter::escapeName(t.family) + "}";
                m_out += ";}";
                m_fonts << t.family;
            }
            if (!m_colors.contains(t.color))
                m_colors << t.color;
        }
        m_out += "}\n{\\colortbl;";
        for (const QColor &c : m_colors)
            m_out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue"
                + QByteArray::number(c.blue()) + ";";
        m_out += "}\n{\\stylesheet";
        for (size_t i = 0; i < styles.paragraph.size(); ++i)
            m_out += "{\\s" + QByteArray::number(qulonglong(i)) + paragraphControls(int(i)) + " "
                + RtfWriter::escapeName(styles.paragraph[i].name) + ";}";
        m_out += "}\n";
        appendNumber(m_out, "\\paperw", qlonglong(m_page.pageSize.width()) * TwipsPerPixel);
        appendNumber(m_out, "\\paperh", qlonglong(m_page.pageSize.height()) * TwipsPerPixel);
        appendNumber(m_out, "\\margl", qlonglong(m_page.margins.left()) * TwipsPerPixel);
        appendNumber(m_out, "\\margr", qlonglong(m_page.margins.right()) * TwipsPerPixel);
        appendNumber(m_out, "\\margt", qlonglong(m_page.margins.top()) * TwipsPerPixel);
        appendNumber(m_out, "\\margb", qlonglong(m_page.margins.bottom()) * TwipsPerPixel);
        if (m_page.pageSize.width() > m_page.pageSize.height())
            m_out += "\\landscape";
        m_out += "\n";
    }

    QByteArray paragraphControls(int index) const
    {
        if (index < 0)
            return QByteArray();
        const ReportParagraphStyle &p = ReportStyleSheet::standard().paragraphStyle(index);
        QByteArray c;
        switch (p.align) {
        case ReportParagraphStyle::Align::Left: c += "\\ql"; break;
        case ReportParagraphStyle::Align::Center: c += "\\qc"; break;
        case ReportParagraphStyle::Align::Right: c += "\\qr"; break;
        case ReportParagraphStyle::Align::Justify: c += "\\qj"; break;
        }
        if (p.spaceBefore)
            appendNumber(c, "\\sb", p.spaceBefore * TwipsPerPixel);
        if (p.spaceAfter)
            appendNumber(c, "\\sa", p.spaceAfter * TwipsPerPixel);
        if (p.leftIndent)
            appendNumber(c, "\\li", p.leftIndent * TwipsPerPixel);
        if (p.topBorder)
            c += "\\brdrt\\brdrs\\brdrw15\\brsp" + QByteArray::number(p.topBorderOffset * TwipsPerPixel);
        return c;
    }

    QByteArray textControls(int index) const
    {
        const ReportTextStyle &t = ReportStyleSheet::standard().textStyle(index);
        // in a table drawn smaller, the letters too, rounded down to the half points RTF has
        const int halfPoints = std::max(1, int(std::floor(t.pointSize * 2 * m_scale)));
        QByteArray c = "\\f" + QByteArray::number(m_fonts.indexOf(t.family)) + "\\fs"
            + QByteArray::number(halfPoints) + "\\cf" + QByteArray::number(m_colors.indexOf(t.color) + 1);
        if (t.bold)
            c += "\\b";
        if (t.italic)
            c += "\\i";
        if (t.underline)
            c += "\\ul";
        return c;
    }

    // A heading of the body stays on the page of what follows it, as the report pages it: not before an item
    // that starts a page of its own, and not inside a table.
    bool keepsWithNext(size_t index) const
    {
        const std::vector<ReportItem> &items = m_document.body.items;
        const ReportItem &item = items[index];
        return item.kind == ReportItem::Kind::Paragraph && index + 1 < items.size()
            && !items[index + 1].pageBreakBefore
            && ReportStyleSheet::standard().paragraphStyle(item.paragraphStyle).keepWithNext;
    }

    // The heading rows above a table's first row, which go with it and with a heading above the table.
    static int rowsBeforeFirst(const ReportTable &table)
    {
        return table.headerRows < table.rowCount() ? std::max(table.headerRows, 0) : 0;
    }

    // Paragraph properties: \pard, the style and, inside a table, the nesting depth.
    void startParagraph(int style, int depth, bool pageBreak, bool keepWithNext)
    {
        m_out += "\\pard\\plain";
        if (style >= 0)
            appendNumber(m_out, "\\s", style);
        m_out += paragraphControls(style);
        if (depth > 0) {
            m_out += "\\intbl";
            appendNumber(m_out, "\\itap", depth);
        }
        if (pageBreak)
            m_out += "\\pagebb";
        if (keepWithNext)
            m_out += "\\keepn";
        m_out += ' ';
    }

    void writeItem(const ReportItem &item, int width, int depth, bool pageBreak, bool keepWithNext)
    {
        switch (item.kind) {
        case ReportItem::Kind::Paragraph:
            startParagraph(item.paragraphStyle, depth, pageBreak, keepWithNext);
            m_out += '{' + textControls(item.textStyle) + ' ' + RtfWriter::escape(item.text) + '}';
            m_out += "\\par\n";
            return;
        case ReportItem::Kind::Picture:
            startParagraph(item.paragraphStyle, depth, pageBreak, keepWithNext);
            picture(item, width);
            m_out += "\\par\n";
            return;
        case ReportItem::Kind::Table:
            table(item, width, depth + 1, 0);
            return;
        }
    }

    void picture(const ReportItem &item, int width)
    {
        if (!item.picture || item.picture->jpeg.isEmpty())
            return;
        const QSize image = item.picture->size;
        const int w = std::min(image.width(), std::max(width, 1));
        const int h = image.width() ? image.height() * w / image.width() : 0;
        m_out += "{\\pict\\jpegblip";
        appendNumber(m_out, "\\picw", image.width());
        appendNumber(m_out, "\\pich", image.height());
        appendNumber(m_out, "\\picwgoal", qlonglong(w) * TwipsPerPixel);
        appendNumber(m_out, "\\pichgoal", qlonglong(h) * TwipsPerPixel);
        m_out += '\n';
        const QByteArray hex = item.picture->jpeg.toHex();
        for (qsizetype i = 0; i < hex.size(); i += 128) {
            m_out += hex.mid(i, 128);
            m_out += '\n';
        }
        m_out += '}';
    }

    QByteArray rowDefinition(const ReportTable &t, const ReportLayout::TableGeometry &g, int row) const
    {
        QByteArray d = "\\trowd";
        if (row < t.headerRows)
            d += "\\trhdr";   // repeated at the top of every page by Word; LibreOffice 7.4 reads no \trhdr
        appendNumber(d, "\\trgaph", twips(t.paddingLeft));
        appendNumber(d, "\\trleft", 0);
        for (int c = 0; c < t.columnCount(); ++c) {
            const ReportCell &cell = t.cell(row, c);
            if (t.cellBorderWidth > 0) {
                const QByteArray border = "\\brdrs\\brdrw" + QByteArray::number(t.cellBorderWidth * TwipsPerPixel);
                if (!(cell.hiddenBorders & ReportCell::TopSide))
                    d += "\\clbrdrt" + border;
                if (!(cell.hiddenBorders & ReportCell::LeftSide))
                    d += "\\clbrdrl" + border;
                if (!(cell.hiddenBorders & ReportCell::BottomSide))
                    d += "\\clbrdrb" + border;
                if (!(cell.hiddenBorders & ReportCell::RightSide))
                    d += "\\clbrdrr" + border;
            }
            d += cell.valign == ReportCell::VAlign::Top ? "\\clvertalt"
                : cell.valign == ReportCell::VAlign::Middle ? "\\clvertalc" : "\\clvertalb";
            appendNumber(d, "\\cellx", twips(g.columnX[size_t(c)] + g.columnWidth[size_t(c)]));
        }
        return d;
    }

    // Twips of document pixels, in a table drawn smaller scaled as it is drawn.
    qlonglong twips(int pixels) const
    {
        return qlonglong(std::floor(pixels * TwipsPerPixel * m_scale));
    }

    // keptRows: the rows at the top kept with the row below them (every paragraph of theirs kept with the next).
    void table(const ReportItem &item, int width, int depth, int keptRows)
    {
        const ReportTable &t = *item.table;
        const ReportLayout::TableGeometry g = m_layout.tableColumns(t, width);
        // A table too wide for the page even at its columns' least widths is written smaller, as it prints.
        const double outerScale = m_scale;
        m_scale *= g.scale;
        const bool nested = depth > 1;
        for (int r = 0; r < t.rowCount(); ++r) {
            const QByteArray definition = rowDefinition(t, g, r);
            if (!nested)
                m_out += definition + '\n';
            bool holdsTable = false;
            for (int c = 0; c < t.columnCount(); ++c) {
                const ReportFlow &content = t.cell(r, c).content;
                for (const ReportItem &part : content.items)
                    holdsTable = holdsTable || part.kind == ReportItem::Kind::Table;
                const int inner = g.columnWidth[size_t(c)] - t.paddingLeft - t.paddingRight - 2 * t.cellBorderWidth;
                // Every paragraph but the last ends with \par; the last ends the cell.
                const bool endsWithText = !content.items.empty()
                    && content.items.back().kind != ReportItem::Kind::Table;
                for (size_t i = 0; i < content.items.size(); ++i) {
                    writeItem(content.items[i], inner, depth, false, r < keptRows);
                    if (i + 1 == content.items.size() && endsWithText)
                        m_out.chop(5);   // the "\par\n" of the cell's last paragraph
                }
                if (!endsWithText)
                    startParagraph(-1, depth, false, r < keptRows);
                m_out += nested ? "\\nestcell\n" : "\\cell\n";
            }
            if (nested)
                m_out += "{\\*\\nesttableprops" + definition + "\\nestrow}{\\nonesttables\\par}\n";
            else if (holdsTable)
                m_out += definition + "\\row\n";   // a nested table's \trowd came in between: say it again
            else
                m_out += "\\row\n";
        }
        if (!nested)
            m_out += "\\pard\\plain\n";
        m_scale = outerScale;
    }

    const ReportDocument &m_document;
    const ReportPageSetup m_page;
    const ReportLayout m_layout;
    QByteArray m_out;
    double m_scale = 1.0;                  // of the table being written
    QStringList m_fonts;
    QList<QColor> m_colors;
};

}

namespace RtfWriter {

namespace {

QByteArray escaped(const QString &text, bool keepWhole)
{
    const QHash<char16_t, char> &bytes = cp1250Bytes();
    const std::vector<qsizetype> joins = keepWhole ? joinsNeeded(text) : std::vector<qsizetype>();
    auto join = joins.begin();
    QByteArray out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (join != joins.end() && *join == i) {
            out += "{\\uc0\\u8288}";   // word joiner
            ++join;
        }
        const char16_t c = text[i].unicode();
        if (keepWhole && isThousandsBlank(text, i)) {
            out += "\\~";   // a number is not broken between its thousands
        } else if (keepWhole && c == u'-') {
            out += "\\_";   // nor a date or an ISBN at its hyphens
        } else if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += char(c);
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (c == u'\n' || c == QChar::LineSeparator) {
            out += "\\line ";
        } else if (c < 0x20 || c == 0x7F) {
            // Other control characters (CR included) carry nothing printable.
        } else if (c < 0x80) {
            out += char(c);
        } else if (const auto it = bytes.constFind(c); it != bytes.constEnd()) {
            out += "\\'";
            out += QByteArray(1, it.value()).toHex();
        } else {
            out += "\\u" + QByteArray::number(qint16(c)) + '?';
        }
    }
    return out;
}

}

QByteArray escape(const QString &text)
{
    return escaped(text, true);
}

QByteArray escapeName(const QString &text)
{
    return escaped(text, false);
}

QByteArray toRtf(const ReportDocument &document, const ReportPageSetup &page)
{
    return Writer(document, page).run();
}

bool save(const ReportDocument &document, const QString &path, QString *error, const ReportPageSetup &page)
{
    return ZapiszAtomowo(path, toRtf(document, page), error);
}

}
