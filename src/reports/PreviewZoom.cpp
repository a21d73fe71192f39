#include "PreviewZoom.h"

#include <algorithm>

namespace reports {

qreal fittedZoom(ZoomMode mode, const QSizeF &pageSize, const QSizeF &viewport, qreal scrollBarWidth)
{
    if (mode == ZoomMode::Factor || pageSize.isEmpty())
        return 1.0;
    const qreal width = viewport.width() - 2 * fittedSheetMargin;
    const qreal height = viewport.height() - 2 * fittedSheetMargin;
    qreal factor = width / pageSize.width();
    if (mode == ZoomMode::WholePage)
        factor = std::min(factor, height / pageSize.height());
    else if (pageSize.height() * factor > viewport.height())
        // With room left for the scroll bar, or as tall as the viewport when
        // that is wider and so needs no scroll bar.
        factor = std::max((width - scrollBarWidth) / pageSize.width(), viewport.height() / pageSize.height());
    return std::max<qreal>(factor, 0.1);
}

} // namespace reports
