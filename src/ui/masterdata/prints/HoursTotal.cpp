/*
 * Builds a report group footer that prints the sum of the group's hours against its parent's
 * hours, adding the parent's name when TotaleOre gives a function for it. The texts are set in
 * beforePrint, once per group, from the rows summed there and the parent id read from the current
 * row.
 */
#include "HoursTotal.h"

#include "ListReport.h"

#include <cmath>

namespace {

// The rows' hours, " / " and the parent's.
QString testoTotaleOre(qint64 rowsHours, int parentHours)
{
    // Example: 90 and 100 give "90 / 100".
    return QStringLiteral("%1 / %2").arg(rowsHours).arg(parentHours);
}

// Narrows the total to its text and puts the parent's name after it.
void addParentName(reports::Band &band, const QString &valueItem, qreal width)
{
    reports::Item &value = band.item(valueItem);
    // The total is narrowed to 30 wide, and its copy fills from 2 past its right edge up to width
    // - 1.
    value.rect.setWidth(30);
    reports::Item name = value;
    name.name = QStringLiteral("q_gruppo");
    name.rect.moveLeft(value.rect.right() + 2);
    name.rect.setRight(width - 1);
    name.font.bold = false;
    name.color = Qt::black;
    band.add(name);
}

} // namespace

reports::Group gruppoConTotaleOre(const TotaleOre &totale, qreal width)
{
    reports::Band footer = reports::listTotalBand(totale.bandName, totale.caption, totale.valueItem, width);
    if (totale.parentName)
        addParentName(footer, totale.valueItem, width);
    footer.beforePrint = [totale](reports::PrintContext &ctx) {
        if (totale.parentName)
            ctx.band.item(QStringLiteral("q_gruppo")).text = totale.parentName(ctx.row);
        // The sum is rounded to the nearest whole hour: 89.6 becomes 90.
        const qint64 rowsHours = std::llround(ctx.rows.sum(totale.hoursField));
        const qint64 parent = ctx.row.value(totale.groupField).toLongLong();
        // With no parentHours function, the parent's side prints 0.
        ctx.band.item(totale.valueItem).text =
            testoTotaleOre(rowsHours, totale.parentHours ? totale.parentHours(parent) : 0);
    };
    return reports::Group::onField(totale.groupField).withFooter(std::move(footer));
}
