/*
 * Page geometry in millimetres: A4 is 210 × 297 and A3 297 × 420, swapped for landscape.
 */
#include "PageFormat.h"

#include <QPageSize>

namespace reports {

QSizeF PageFormat::pageSize() const
{
    const QSizeF portrait = paper == Paper::A3 ? QSizeF(297, 420) : QSizeF(210, 297);
    return orientation == Orientation::Landscape ? portrait.transposed() : portrait;
}

QRectF PageFormat::contentRect() const
{
    // For example, A4 landscape with 10 mm margins leaves 277 × 190.
    return QRectF(QPointF(0, 0), pageSize()).marginsRemoved(margins);
}

QPageLayout PageFormat::pageLayout() const
{
    const QPageSize size(paper == Paper::A3 ? QPageSize::A3 : QPageSize::A4);
    const auto qtOrientation =
        orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    // Zero margins: the layout covers the whole sheet.
    return QPageLayout(size, qtOrientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

} // namespace reports
