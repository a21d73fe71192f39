#include "BlockFill.h"

#include "DayCounters.h"
#include "PlanningRules.h"
#include "SlotFit.h"

namespace timetable {

namespace {

// The hours the distribution can still take in the block: its planned
// hours less those assigned, given back those the stored day holds, less
// those the day places outside the block.
int hoursForBlock(const rules::DistributionFacts &d, const Day &day, qint64 id, int first, int last)
{
    SlotDistributions outside = placedIn(day);
    for (int n = first; n <= last; ++n)
        outside[std::size_t(n - 1)].reset();
    const int assigned = int(d.hassegn.value_or(0)) + netChanges(loadedIn(day), outside).value(id);
    return planning::remainingHours(int(d.hprev.value_or(0)), assigned);
}

} // namespace

QString BlockFill::notice() const
{
    if (left.isEmpty())
        return {};
    QStringList lines;
    for (const auto &[slot, reasons] : left)
        lines << QStringLiteral("Ora %1: %2").arg(slot).arg(reasons.join(QStringLiteral("; ")));
    return kBlockLeftHeading + lines.join(QLatin1Char('\r'));
}

BlockFill fillBlock(const SlotFit &fit, const Day &day, SlotList list, qint64 id, int first, int last)
{
    BlockFill fill;
    std::optional<int> hours; // a distribution's hours still free for the block
    int planned = 0;
    if (list == SlotList::Distributions)
        if (const rules::DistributionFacts *d = fit.distribution(id)) {
            hours = hoursForBlock(*d, day, id, first, last);
            planned = int(d->hprev.value_or(0));
        }
    Day asNow = day; // with the slots the block has taken so far (a subject's daily maximum)
    bool withDistributions = false;
    for (int n = first; n <= last; ++n)
        withDistributions = withDistributions || day.slot(n).id_rud.has_value();
    for (int n = first; n <= last; ++n) {
        if (list != SlotList::Distributions && withDistributions && !day.slot(n).id_rud)
            continue;
        QStringList reasons = fit.reasons(list, n, id, asNow);
        if (reasons.isEmpty() && hours) {
            if (*hours <= 0)
                reasons << QStringLiteral("Ore della ripartizione esaurite (previste %1, assegnate %2 con questa "
                                          "giornata)")
                               .arg(planned)
                               .arg(planned - *hours);
            else
                --*hours;
        }
        if (reasons.isEmpty()) {
            fill.taken << n;
            if (list == SlotList::Distributions)
                if (const rules::DistributionFacts *d = fit.distribution(id)) {
                    asNow.slot(n).id_rud = id;
                    asNow.slot(n).id_mat = d->subjectId;
                }
        }
        else
            fill.left.append({n, reasons});
    }
    return fill;
}

} // namespace timetable
