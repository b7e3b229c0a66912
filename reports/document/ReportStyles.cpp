#include "reports/document/ReportStyles.h"

#include <QImage>

#include <utility>

namespace {

ReportStyleSheet buildStandard()
{
    using A = ReportParagraphStyle::Align;
    const QString tahoma = QStringLiteral("Tahoma");
    const QString arial = QStringLiteral("Arial");
    ReportStyleSheet s;
    auto text = [&](const char *name, const QString &family, int size, bool bold, bool italic, bool underline,
                    QColor color = Qt::black) {
        s.text.push_back({QString::fromUtf8(name), family, size, bold, italic, underline, color});
    };
    text("Normal text", tahoma, 8, false, false, false);
    text("Nazwa", tahoma, 10, true, false, false);
    text("naglowek", tahoma, 8, true, false, true);
    text("stopka", tahoma, 8, false, false, false);
    text("naglowek_bold", tahoma, 9, true, false, false);
    text("Heading", arial, 10, true, false, false, Qt::blue);
    text("Subheading", arial, 10, true, false, false, QColor(0, 0, 128));
    text("Keywords", arial, 10, false, true, false, QColor(128, 0, 0));
    text("Jump 1", arial, 10, false, false, true, Qt::darkGreen);
    text("Jump 2", arial, 10, false, false, true, Qt::darkGreen);
    text("NormalBold", tahoma, 8, true, false, false);

    auto para = [&](const char *name, A align, int before, int after, int indent = 0, bool border = false,
                    int borderOffset = 0, bool keepWithNext = false) {
        s.paragraph.push_back({QString::fromUtf8(name), align, before, after, indent, border, borderOffset,
                               keepWithNext});
    };
    para("Paragraph Style", A::Left, 0, 0);
    para("Centered", A::Center, 0, 0);
    para("Left", A::Left, 4, 0);
    para("Right", A::Right, 4, 0);
    para("Srodek", A::Justify, 10, 0, 10);
    para("Stopka", A::Left, 20, 0, 0, true, 3);
    // Its bottom border side is marked visible but the border style is none: no line.
    para("LEFT_NAGLOWEK", A::Left, 10, 3, 0, false, 0, true);
    para("LEFT BEZ OBNIZENIA", A::Left, 0, 0);
    para("RIGHT_BEZOBNIZENIA", A::Right, 0, 0);
    para("LEFT_OBNIZENIE_TYTUL", A::Left, 20, 10, 0, false, 0, true);
    return s;
}

}

const ReportStyleSheet &ReportStyleSheet::standard()
{
    static const ReportStyleSheet sheet = buildStandard();
    return sheet;
}

const ReportTextStyle &ReportStyleSheet::textStyle(int index) const
{
    return index >= 0 && size_t(index) < text.size() ? text[size_t(index)] : text.front();
}

const ReportParagraphStyle &ReportStyleSheet::paragraphStyle(int index) const
{
    return index >= 0 && size_t(index) < paragraph.size() ? paragraph[size_t(index)] : paragraph.front();
}

namespace ReportFonts {

QString substitute(const QString &family)
{
    // Faces of the reports that Linux lacks, and the installed faces closest to them in shape and width
    // (fonts-dejavu-core and fonts-liberation, installed by scripts/setup).
    static const std::pair<QString, QString> table[] = {
        {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed")},
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
    };
    for (const auto &[windows, installed] : table) {
        if (family.compare(windows, Qt::CaseInsensitive) == 0)
            return installed;
    }
    return family;
}

QFont font(const ReportTextStyle &style)
{
    QFont f(substitute(style.family));
    f.setPointSize(style.pointSize);
    f.setBold(style.bold);
    f.setItalic(style.italic);
    f.setUnderline(style.underline);
    // Unhinted outlines keep the widths equal on the screen, on paper and in the PDF.
    f.setHintingPreference(QFont::PreferNoHinting);
    // Letters are drawn one by one, as they are measured: no "fi" ligature, so that the text read back from a
    // printed or exported PDF is the text printed.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

QPaintDevice *layoutDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        const int dotsPerMeter = qRound(96 / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return &device;
}

}
