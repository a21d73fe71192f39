#include "TextMeasurer.h"

#include <QFontMetricsF>
#include <QImage>

namespace reports {

namespace {

// A resolution fine enough that rounding to pixels does not matter.
constexpr qreal measureDpi = 1200;
constexpr qreal pixelsPerMm = measureDpi / 25.4;

const QImage &measureDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        const int dotsPerMetre = qRound(measureDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

} // namespace

QFont qtFont(const FontSpec &definition, qreal pointSize)
{
    QFont font(definition.family);
    font.setPointSizeF(pointSize);
    font.setBold(definition.bold);
    font.setItalic(definition.italic);
    font.setUnderline(definition.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

int textFlags(const Item &item)
{
    return int(item.alignment) | (item.wordWrap ? int(Qt::TextWordWrap) : 0);
}

qreal QtTextMeasurer::textHeight(const QString &text, const FontSpec &font, qreal widthMm,
                                 bool wordWrap) const
{
    if (text.isEmpty())
        return 0;
    const QFontMetricsF metrics(qtFont(font, font.pointSize), &measureDevice());
    const int flags = Qt::AlignLeft | Qt::AlignTop | (wordWrap ? int(Qt::TextWordWrap) : 0);
    const QRectF box(0, 0, qMax<qreal>(widthMm, 0.1) * pixelsPerMm, 1e7);
    return metrics.boundingRect(box, flags, text).height() / pixelsPerMm;
}

} // namespace reports
