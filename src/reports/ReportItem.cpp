/*
 * Builds each kind of item with its name and geometry, leaving every other field at its default,
 * and tells how far down its band an item reaches.
 */
#include "ReportItem.h"

#include <algorithm>

namespace reports {

Item Item::makeText(const QString &name, const QRectF &rect, const QString &text)
{
    Item item;
    item.kind = ItemKind::Text;
    item.name = name;
    item.rect = rect;
    item.text = text;
    return item;
}

Item Item::makeField(const QString &name, const QRectF &rect, const QString &field)
{
    // A field item is a text item with no fixed text whose field names the value to show.
    Item item = makeText(name, rect);
    item.field = field;
    return item;
}

Item Item::makeLine(const QString &name, const QPointF &from, const QPointF &to)
{
    Item item;
    item.kind = ItemKind::Line;
    item.name = name;
    item.line = QLineF(from, to);
    // Normalised so a line drawn upwards or leftwards still has a positive size: from (10,5) to
    // (0,0) gives a 10 × 5 rectangle at (0,0).
    item.rect = QRectF(from, to).normalized();
    return item;
}

Item Item::makeBox(const QString &name, const QRectF &rect, const QColor &fill)
{
    Item item;
    item.kind = ItemKind::Box;
    item.name = name;
    item.rect = rect;
    item.fill = fill;
    return item;
}

Item Item::makeImage(const QString &name, const QRectF &rect, const QImage &image)
{
    Item item;
    item.kind = ItemKind::Image;
    item.name = name;
    item.rect = rect;
    item.image = image;
    return item;
}

qreal Item::bottom() const
{
    if (kind == ItemKind::Line)
        return std::max(line.y1(), line.y2());
    return rect.bottom();
}

} // namespace reports
