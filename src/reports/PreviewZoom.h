#pragma once
// How big the preview shows the page: at a fixed factor, or fitted to the
// window (the page's width, or the whole page) and fitted again whenever
// the window changes size.

#include <QSizeF>

namespace reports {

enum class ZoomMode { Factor, PageWidth, WholePage };

struct PreviewZoom {
    ZoomMode mode = ZoomMode::PageWidth;
    qreal factor = 1.0; // used with ZoomMode::Factor, 1 with the others

    bool operator==(const PreviewZoom &) const = default;
};

// Dark border left around a fitted sheet, in pixels on each side.
inline constexpr qreal fittedSheetMargin = 6;

// The factor that fits a page, pageSize pixels at 100 %, in a viewport of
// the given size without scroll bars. A page fitted to the width is taller
// than the viewport as a rule: the vertical scroll bar it then needs, of
// scrollBarWidth pixels, is left room for, so the page never needs a
// horizontal one. For ZoomMode::Factor: 1.
qreal fittedZoom(ZoomMode mode, const QSizeF &pageSize, const QSizeF &viewport, qreal scrollBarWidth);

} // namespace reports
