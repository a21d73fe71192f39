#pragma once
// A paint device that keeps, instead of pixels, where each run of text is
// drawn and what it says: tests check that painted texts stay inside their
// cells whatever fonts the machine has.

#include <QPaintDevice>
#include <QPaintEngine>
#include <QRectF>
#include <QTextItem>
#include <vector>

namespace reports::test {

struct TextRun {
    QString text;
    QRectF rect; // from the ascent to the descent, in device pixels
};

class TextRunEngine final : public QPaintEngine {
public:
    TextRunEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    // Lines, rectangles and paths all end here.
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF &baseline, const QTextItem &item) override
    {
        runs.push_back({item.text(), QRectF(baseline.x(), baseline.y() - item.ascent(), item.width(),
                                            item.ascent() + item.descent())});
    }
    Type type() const override { return User; }

    std::vector<TextRun> runs;
};

class TextRunRecorder final : public QPaintDevice {
public:
    TextRunRecorder(QSize size, int dotsPerInch) : m_size(size), m_dpi(dotsPerInch) {}

    QPaintEngine *paintEngine() const override { return &m_engine; }
    const std::vector<TextRun> &runs() const { return m_engine.runs; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmWidthMM: return qRound(m_size.width() * 25.4 / m_dpi);
        case PdmHeightMM: return qRound(m_size.height() * 25.4 / m_dpi);
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return m_dpi;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return QPaintDevice::metric(metric);
        }
    }

private:
    QSize m_size;
    int m_dpi;
    mutable TextRunEngine m_engine;
};

} // namespace reports::test
