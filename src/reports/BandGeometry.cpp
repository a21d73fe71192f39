/*
 * Prepares one printing of a band: resolveBand copies the visible items, fills field texts from
 * the row and normalises line breaks, then for a stretching band grows the band and the items
 * anchored to its bottom until every text fits; placeBand shifts that copy to its page origin.
 */
#include "BandGeometry.h"

#include "ReportError.h"

#include <algorithm>
#include <cmath>

namespace reports {

namespace {

constexpr qreal epsilon = 0.001;

QString normaliseBreaks(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// An invalid row gives empty text; a valid row lacking the field stops the report with
// ReportError.
QString fieldText(const Item &item, const RowRef &row)
{
    if (!row.isValid())
        return {};
    if (!row.source()->hasField(item.field))
        throw ReportError(QStringLiteral("Campo \"%1\" inesistente nei dati del report (elemento \"%2\").")
                              .arg(item.field, item.name));
    return row.text(item.field);
}

// Height the text item needs, frame padding included.
qreal neededHeight(const Item &item, const TextMeasurer &measurer)
{
    // Padding comes off both sides to get the wrap width and is added back above and below.
    const qreal width = item.rect.width() - 2 * item.padding;
    return measurer.textHeight(item.text, item.font, width, item.wordWrap) + 2 * item.padding;
}

void moveBottomEdge(Item &item, qreal oldBottom, qreal newBottom)
{
    // Only coordinates within epsilon of the old bottom move, so items touching the band's bottom
    // follow it and the rest stay put; a line's rect is rebuilt from its moved end points.
    auto moved = [&](qreal y) { return std::fabs(y - oldBottom) < epsilon ? newBottom : y; };
    if (item.kind == ItemKind::Line) {
        item.line.setP1(QPointF(item.line.x1(), moved(item.line.y1())));
        item.line.setP2(QPointF(item.line.x2(), moved(item.line.y2())));
        item.rect = QRectF(item.line.p1(), item.line.p2()).normalized();
    } else if (std::fabs(item.rect.bottom() - oldBottom) < epsilon) {
        item.rect.setBottom(newBottom);
    }
}

void stretch(Band &band, const TextMeasurer &measurer)
{
    qreal newHeight = band.height;
    for (const Item &item : band.items) {
        if (item.kind != ItemKind::Text)
            continue;
        // The space under the item is kept: in a 6 mm band, a text from 0 to 4 needing 7 mm asks
        // for 0 + 7 + 2 = 9 mm.
        const qreal gapBelow = std::max<qreal>(0, band.height - item.rect.bottom());
        newHeight = std::max(newHeight, item.rect.top() + neededHeight(item, measurer) + gapBelow);
    }
    // Bands never shrink, and growth within epsilon is ignored.
    if (newHeight <= band.height + epsilon)
        return;
    for (Item &item : band.items) {
        // Bottom edges move first, then each text is raised to its needed height, so a text not on
        // the bottom still grows.
        moveBottomEdge(item, band.height, newHeight);
        if (item.kind == ItemKind::Text)
            item.rect.setHeight(std::max(item.rect.height(), neededHeight(item, measurer)));
    }
    band.height = newHeight;
}

} // namespace

Band resolveBand(const Band &band, const RowRef &row, const TextMeasurer &measurer)
{
    Band out = band;
    out.items.clear();
    for (const Item &item : band.items) {
        if (!item.visible)
            continue;
        Item copy = item;
        if (copy.kind == ItemKind::Text) {
            if (!copy.field.isEmpty())
                copy.text = fieldText(copy, row);
            copy.text = normaliseBreaks(copy.text);
        }
        out.items.push_back(std::move(copy));
    }
    if (out.stretch)
        stretch(out, measurer);
    return out;
}

PlacedBand placeBand(const Band &resolved, const QPointF &origin, qreal width, int row)
{
    PlacedBand placed;
    placed.name = resolved.name;
    placed.rect = QRectF(origin, QSizeF(width, resolved.height));
    placed.background = resolved.background;
    placed.row = row;
    placed.items = resolved.items;
    for (Item &item : placed.items) {
        item.rect.translate(origin);
        item.line.translate(origin);
    }
    return placed;
}

} // namespace reports
