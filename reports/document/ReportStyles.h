#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <vector>

class QPaintDevice;

// One text style of a report: face, size in points, weight and decoration, colour.
struct ReportTextStyle {
    QString name;
    QString family;
    int pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;
};

// One paragraph style of a report; spaces and indents in document pixels (96 per inch).
struct ReportParagraphStyle {
    enum class Align { Left, Center, Right, Justify };
    QString name;
    Align align = Align::Left;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int leftIndent = 0;
    bool topBorder = false;   // a single line above the paragraph
    int topBorderOffset = 0;
    // A heading: on the page of the first line, picture or row that follows it.
    bool keepWithNext = false;
};

// The report style sheet. Builders address the styles by index, so the order of both lists is fixed.
struct ReportStyleSheet {
    std::vector<ReportTextStyle> text;
    std::vector<ReportParagraphStyle> paragraph;

    // The eleven text styles and ten paragraph styles of the program's reports.
    static const ReportStyleSheet &standard();

    const ReportTextStyle &textStyle(int index) const;
    const ReportParagraphStyle &paragraphStyle(int index) const;
};

namespace ReportFonts {

// The installed face that stands in for a Windows face (Tahoma, Arial); other names are kept.
QString substitute(const QString &family);

// The font of a text style, its face substituted.
QFont font(const ReportTextStyle &style);

// The paint device all report layout is measured on: 96 dots per inch, so one unit is one document pixel.
QPaintDevice *layoutDevice();

}
