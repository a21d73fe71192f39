/*
 * Builds a report group on a field whose footer shows the group's total hours against the parent
 * record's hours, as "rows / parent", filled in just before the footer prints.
 */
#include "HoursTotal.h"

#include "ListReport.h"

#include <cmath>

namespace {

// The rows' hours, " / " and the parent's.
QString testoTotaleOre(qint64 rowsHours, int parentHours)
{
    return QStringLiteral("%1 / %2").arg(rowsHours).arg(parentHours);
}

} // namespace

reports::Group gruppoConTotaleOre(const TotaleOre &totale, qreal width)
{
    reports::Band footer = reports::listTotalBand(totale.bandName, totale.caption, totale.valueItem, width);
    footer.beforePrint = [totale](reports::PrintContext &ctx) {
        // The summed hours are rounded to the nearest whole hour, halves away from zero: 7.5
        // becomes 8.
        const qint64 rowsHours = std::llround(ctx.rows.sum(totale.hoursField));
        const qint64 parent = ctx.row.value(totale.groupField).toLongLong();
        ctx.band.item(totale.valueItem).text =
            testoTotaleOre(rowsHours, totale.parentHours ? totale.parentHours(parent) : 0);
    };
    return reports::Group::onField(totale.groupField).withFooter(std::move(footer));
}
