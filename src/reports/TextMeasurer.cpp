/*
 * Measures how tall a text is, in millimetres, by setting it with a QPainter on a 1×1 image whose
 * resolution is 1200 dpi, so pixel rounding is negligible. It also provides the font, text-option
 * and elision helpers that painting uses, so texts are measured and drawn the same way.
 */
#include "TextMeasurer.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStringList>

namespace reports {

namespace {

// A resolution fine enough that rounding to pixels does not matter.
constexpr qreal measureDpi = 1200;
// About 47.24 pixels per millimetre; every width and height passes through this factor.
constexpr qreal pixelsPerMm = measureDpi / 25.4;

QImage &measureDevice()
{
    // Built once on first use and shared by every measurement; only its resolution matters, not
    // its size.
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        // QImage takes its resolution in dots per metre: 1200 / 0.0254 gives about 47244.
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

QTextOption textOption(Qt::Alignment alignment, bool wordWrap)
{
    QTextOption option(alignment);
    option.setWrapMode(wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    return option;
}

QString elidedLines(const QString &text, const QFontMetricsF &metrics, qreal width)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // Each line is elided on its own, so explicit line breaks survive.
    for (QString &line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, width);
    return lines.join(QLatin1Char('\n'));
}

qreal QtTextMeasurer::textHeight(const QString &text, const FontSpec &font, qreal widthMm,
                                 bool wordWrap) const
{
    if (text.isEmpty())
        return 0;
    // Measured through a painter, which sets the text exactly as drawText does.
    QPainter painter(&measureDevice());
    painter.setFont(qtFont(font, font.pointSize));
    // A width of zero or less is raised to 0.1 mm so a box still exists; the huge height lets the
    // layout grow freely, so the returned height is the text's own.
    const QRectF box(0, 0, qMax<qreal>(widthMm, 0.1) * pixelsPerMm, 1e7);
    return painter.boundingRect(box, text, textOption(Qt::AlignLeft | Qt::AlignTop, wordWrap)).height()
           / pixelsPerMm;
}

} // namespace reports
