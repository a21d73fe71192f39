#pragma once
// How tall a text is when set in a given width: the only thing the layout
// asks of fonts. QtTextMeasurer uses the real fonts (a QGuiApplication must
// exist); tests may supply a measurer of their own.

#include "ReportItem.h"

#include <QFont>

namespace reports {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Height in millimetres of the text set in widthMm; with wordWrap off
    // only explicit line breaks start new lines. 0 for an empty text.
    virtual qreal textHeight(const QString &text, const FontSpec &font, qreal widthMm,
                             bool wordWrap) const = 0;
};

class QtTextMeasurer final : public TextMeasurer {
public:
    qreal textHeight(const QString &text, const FontSpec &font, qreal widthMm,
                     bool wordWrap) const override;
};

// The Qt font for a FontSpec, at the given point size (callers scale it for
// their device); unhinted, so widths scale with the size.
QFont qtFont(const FontSpec &definition, qreal pointSize);

// Flags for QPainter::drawText and QFontMetricsF::boundingRect.
int textFlags(const Item &item);

} // namespace reports
