/*
 * Paints laid-out pages with a QPainter: millimetre coordinates are multiplied by pixelsPerMm,
 * each band paints its background and then its items in order, and font sizes are converted so
 * text keeps step with the scaled geometry. renderPage builds a white image of the whole sheet at
 * a given resolution and paints one page into it.
 */
#include "PainterRenderer.h"

#include "TextMeasurer.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

namespace reports {

namespace {

class PageRenderer {
public:
    PageRenderer(QPainter &painter, qreal pixelsPerMm) : m_painter(painter), m_scale(pixelsPerMm)
    {
        const QPaintDevice *device = painter.device();
        // Without a device the DPI falls back to 72.
        m_deviceDpi = device ? device->logicalDpiY() : 72;
    }

    void paint(const Page &page)
    {
        m_painter.save();
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const PlacedBand &band : page.bands) {
            if (band.background.isValid())
                m_painter.fillRect(scaled(band.rect), band.background);
            for (const Item &item : band.items)
                paintItem(item);
        }
        m_painter.restore();
    }

private:
    QRectF scaled(const QRectF &r) const
    {
        return QRectF(r.x() * m_scale, r.y() * m_scale, r.width() * m_scale, r.height() * m_scale);
    }
    QPointF scaled(const QPointF &p) const { return p * m_scale; }

    QPen pen(const QColor &colour, qreal widthMm) const
    {
        // The pen is at least one device pixel wide, so hairlines stay visible at low resolutions.
        QPen p(colour, std::max<qreal>(widthMm * m_scale, 1.0));
        p.setCapStyle(Qt::SquareCap);
        return p;
    }

    void paintItem(const Item &item)
    {
        switch (item.kind) {
        // Fill, then text, then frame, so the border lies over the text and the background.
        case ItemKind::Text:
            paintFill(item);
            paintText(item);
            paintFrame(item);
            break;
        case ItemKind::Box:
            paintFill(item);
            paintFrame(item);
            break;
        case ItemKind::Line:
            m_painter.setPen(pen(item.color, item.penWidth));
            m_painter.drawLine(scaled(item.line.p1()), scaled(item.line.p2()));
            break;
        case ItemKind::Image:
            paintImage(item);
            break;
        }
    }

    void paintFill(const Item &item)
    {
        if (item.fill.isValid())
            m_painter.fillRect(scaled(item.rect), item.fill);
    }

    void paintText(const Item &item)
    {
        if (item.text.isEmpty())
            return;
        // Text size follows the drawing scale: with 7.56 px/mm (192 dpi) on a 96 dpi device, 9 pt
        // becomes 18 pt, matching the doubled geometry.
        const qreal points = item.font.pointSize * m_scale * 25.4 / m_deviceDpi;
        m_painter.setFont(qtFont(item.font, points));
        m_painter.setPen(item.color);
        const qreal p = item.padding;
        const QRectF box = scaled(item.rect.adjusted(p, p, -p, -p));
        // A non-wrapping text is elided line by line to the box width using the painter's font
        // metrics; a wrapping one is left to drawText.
        const QString text =
            item.wordWrap ? item.text
                          : elidedLines(item.text, QFontMetricsF(m_painter.font(), m_painter.device()), box.width());
        m_painter.drawText(box, text, textOption(item.alignment, item.wordWrap));
    }

    void paintFrame(const Item &item)
    {
        if (!item.frame)
            return;
        const QRectF r = scaled(item.rect);
        m_painter.setPen(pen(item.frameColor, item.penWidth));
        if (item.frame & Qt::TopEdge)
            m_painter.drawLine(r.topLeft(), r.topRight());
        if (item.frame & Qt::BottomEdge)
            m_painter.drawLine(r.bottomLeft(), r.bottomRight());
        if (item.frame & Qt::LeftEdge)
            m_painter.drawLine(r.topLeft(), r.bottomLeft());
        if (item.frame & Qt::RightEdge)
            m_painter.drawLine(r.topRight(), r.bottomRight());
    }

    void paintImage(const Item &item)
    {
        if (item.image.isNull())
            return;
        QRectF target = scaled(item.rect);
        if (item.keepAspect) {
            // The image is scaled to fit inside the box and centred in it, leaving empty bands on
            // two sides.
            const QSizeF fitted = QSizeF(item.image.size()).scaled(target.size(), Qt::KeepAspectRatio);
            target = QRectF(target.center() - QPointF(fitted.width(), fitted.height()) / 2, fitted);
        }
        m_painter.drawImage(target, item.image);
    }

    QPainter &m_painter;
    qreal m_scale;
    qreal m_deviceDpi;
};

} // namespace

void paintPage(QPainter &painter, const Page &page, qreal pixelsPerMm)
{
    PageRenderer(painter, pixelsPerMm).paint(page);
}

QImage renderPage(const PagedReport &report, int pageIndex, qreal dotsPerInch)
{
    const qreal pixelsPerMm = dotsPerInch / 25.4;
    const QSizeF size = report.format.pageSize() * pixelsPerMm;
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    // Storing the resolution in the image gives it a matching logical DPI, so paintText keeps
    // point sizes as given; 300 dpi is about 11811 dots per metre.
    const int dotsPerMetre = qRound(dotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    // An out-of-range page index gives a blank white sheet.
    if (pageIndex >= 0 && pageIndex < report.pageCount()) {
        QPainter painter(&image);
        paintPage(painter, report.pages[size_t(pageIndex)], pixelsPerMm);
    }
    return image;
}

} // namespace reports
