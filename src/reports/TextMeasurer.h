#pragma once
// How tall a text is when set in a given width: the only thing the layout
// asks of fonts. QtTextMeasurer uses the real fonts (a QGuiApplication must
// exist); tests may supply a measurer of their own.
//
// A wrapping text breaks its lines at blanks and, where a word (an e-mail
// address, a long code) is wider than the box, anywhere inside the word; a
// text that does not wrap keeps its lines whole and is elided ("…") where
// a line is wider than the box. The measurer and the painter set texts the
// same way, so a band grown for a text holds it when painted.

#include "ReportItem.h"

#include <QFont>
#include <QTextOption>

class QFontMetricsF;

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

// The option for QPainter::drawText and QPainter::boundingRect that sets a
// text with the given alignment, wrapping or not as above.
QTextOption textOption(Qt::Alignment alignment, bool wordWrap);

// The text with every line wider than width (in the metrics' units)
// shortened to fit, ending in "…"; lines that fit are kept as they are.
QString elidedLines(const QString &text, const QFontMetricsF &metrics, qreal width);

} // namespace reports
