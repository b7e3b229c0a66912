/*
 * Gives QPrinter one engine that fills both its paint and print engine roles, so printing code
 * runs through a real QPrinter without any print system. Drawing calls are discarded. begin()
 * starts a job by reading the copy count and setting the page count to one, newPage() adds a page,
 * and end() returns to idle. Page size, orientation and margins are all kept in one stored
 * QPageLayout, from which property() and metric() derive their answers. The printer owns the
 * engine and exposes its counters through small accessors.
 */
#include "support/StandInPrinter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPrintEngine>

namespace TestSupport {

class StandInPrinter::Engine : public QPaintEngine, public QPrintEngine
{
public:
    // A fresh engine starts with one copy and A4 portrait pages without margins, at 300 dpi.
    Engine() : QPaintEngine(QPaintEngine::AllFeatures)
    {
        m_properties[PPK_CopyCount] = 1;
        m_properties[PPK_CollateCopies] = false;
        m_properties[PPK_PageOrder] = int(QPrinter::FirstPageFirst);
        m_properties[PPK_Resolution] = 300;
        m_properties[PPK_FullPage] = false;
        m_properties[PPK_PrinterName] = QStringLiteral("Zastępcza");
        m_properties[PPK_QPageLayout] = QVariant::fromValue(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    }

    // the paint engine
    bool begin(QPaintDevice *) override
    {
        // When refusing, QPainter::begin on the printer returns false, and the counters keep the
        // previous job's values.
        if (refuse)
            return false;
        m_state = QPrinter::Active;
        // The copy count is read at this point, so changes made after the job begins do not show
        // in jobCopies().
        copies = m_properties.value(PPK_CopyCount).toInt();
        pages = 1;
        return true;
    }
    bool end() override
    {
        m_state = QPrinter::Idle;
        return true;
    }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawLines(const QLineF *, int) override {}
    void drawRects(const QRectF *, int) override {}
    void drawTextItem(const QPointF &, const QTextItem &) override {}
    Type type() const override { return QPaintEngine::User; }

    // the print engine
    void setProperty(PrintEnginePropertyKey key, const QVariant &value) override
    {
        // These three keys are edited into the stored layout instead of being kept separately, so
        // reading back any of them, or the layout itself, stays consistent.
        if (key == PPK_QPageSize || key == PPK_Orientation || key == PPK_QPageMargins) {
            QPageLayout layout = m_properties[PPK_QPageLayout].value<QPageLayout>();
            if (key == PPK_QPageSize)
                layout.setPageSize(value.value<QPageSize>());
            else if (key == PPK_Orientation)
                layout.setOrientation(QPageLayout::Orientation(value.toInt()));
            else
                layout.setMargins(value.value<QMarginsF>());
            m_properties[PPK_QPageLayout] = QVariant::fromValue(layout);
            return;
        }
        m_properties[key] = value;
    }
    QVariant property(PrintEnginePropertyKey key) const override
    {
        const QPageLayout layout = m_properties.value(PPK_QPageLayout).value<QPageLayout>();
        switch (key) {
        case PPK_QPageSize:
            return QVariant::fromValue(layout.pageSize());
        case PPK_Orientation:
            return int(layout.orientation());
        case PPK_QPageMargins:
            return QVariant::fromValue(layout.margins());
        case PPK_NumberOfCopies:
            return 1;   // the queue does not make copies of its own
        case PPK_SupportsMultipleCopies:
            return false;
        default:
            return m_properties.value(key);
        }
    }
    bool newPage() override
    {
        ++pages;
        return true;
    }
    bool abort() override { return false; }
    QPrinter::PrinterState printerState() const override { return m_state; }
    int metric(QPaintDevice::PaintDeviceMetric metric) const override
    {
        const QPageLayout layout = m_properties.value(PPK_QPageLayout).value<QPageLayout>();
        const int dpi = m_properties.value(PPK_Resolution).toInt();
        // Pixel sizes follow the resolution: A4 at the default 300 dpi gives about 2480 x 3508
        // pixels.
        const QRect pixels = layout.fullRectPixels(dpi);
        switch (metric) {
        case QPaintDevice::PdmWidth:
            return pixels.width();
        case QPaintDevice::PdmHeight:
            return pixels.height();
        case QPaintDevice::PdmWidthMM:
            // Millimetres come from the full page including margins, so A4 gives 210 x 297
            // whatever the margins.
            return qRound(layout.fullRect(QPageLayout::Millimeter).width());
        case QPaintDevice::PdmHeightMM:
            return qRound(layout.fullRect(QPageLayout::Millimeter).height());
        case QPaintDevice::PdmNumColors:
            return 1 << 24;
        case QPaintDevice::PdmDepth:
            return 32;
        case QPaintDevice::PdmDpiX:
        case QPaintDevice::PdmDpiY:
        case QPaintDevice::PdmPhysicalDpiX:
        case QPaintDevice::PdmPhysicalDpiY:
            return dpi;
        case QPaintDevice::PdmDevicePixelRatio:
            return 1;
        case QPaintDevice::PdmDevicePixelRatioScaled:
            // The scaled ratio is the plain ratio 1 multiplied by devicePixelRatioFScale, so the
            // two metrics agree.
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

    // Public, so StandInPrinter can read and set them; copies and pages describe the last job that
    // began.
    bool refuse = false;
    int copies = 0;
    int pages = 0;

private:
    QHash<int, QVariant> m_properties;
    QPrinter::PrinterState m_state = QPrinter::Idle;
};

// setEngines is given the same object for both roles; ownership stays with m_engine, which lives
// as long as the printer.
StandInPrinter::StandInPrinter() : QPrinter(QPrinter::HighResolution), m_engine(std::make_unique<Engine>())
{
    setEngines(m_engine.get(), m_engine.get());
}

StandInPrinter::~StandInPrinter() = default;

int StandInPrinter::jobCopies() const
{
    return m_engine->copies;
}

int StandInPrinter::jobPages() const
{
    return m_engine->pages;
}

void StandInPrinter::refuseJobs()
{
    m_engine->refuse = true;
}

}
