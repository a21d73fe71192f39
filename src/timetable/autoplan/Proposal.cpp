/*
 * Derives a proposal's summary figures from its lessons and outcomes on every call: hour totals,
 * the mean block length and the widest date gap within one distribution.
 */
#include "Proposal.h"

#include <QHash>
#include <algorithm>

namespace timetable::autoplan {

qint64 Proposal::toPlace() const
{
    qint64 sum = 0;
    for (const DistributionOutcome &o : outcomes)
        sum += o.toPlace;
    return sum;
}

qint64 Proposal::placed() const
{
    qint64 sum = 0;
    for (const DistributionOutcome &o : outcomes)
        sum += o.placed;
    return sum;
}

double Proposal::averageBlock() const
{
    // With no lessons the average is 0, not a division by zero; blocks of 2 and 3 hours give 2.5.
    if (lessons.isEmpty())
        return 0;
    qint64 hours = 0;
    for (const PlannedLesson &l : lessons)
        hours += l.hours;
    return double(hours) / lessons.size();
}

int Proposal::largestGapDays() const
{
    QHash<qint64, QList<QDate>> dates;
    for (const PlannedLesson &l : lessons)
        dates[l.distributionId].append(l.date);
    int largest = 0;
    // Each distribution's dates are sorted and only neighbours are compared, so a distribution
    // with one lesson adds nothing.
    for (QList<QDate> &own : dates) {
        std::sort(own.begin(), own.end());
        for (qsizetype k = 1; k < own.size(); ++k)
            largest = std::max(largest, int(own.at(k - 1).daysTo(own.at(k))));
    }
    return largest;
}

} // namespace timetable::autoplan
