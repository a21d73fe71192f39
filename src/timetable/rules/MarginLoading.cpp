/*
 * Loads a course's distributions and teaching slots, then narrows the dates to those that
 * distributions with hours left can still use. It reads the planning facts of that range only and
 * hands everything to hoursMargins. CourseMargins then finds a margin or a distribution by id with
 * a linear search.
 */
#include "MarginLoading.h"

#include "CourseTeachingSlots.h"

#include <algorithm>

namespace timetable::rules {

namespace {

bool needsCounting(const DistributionFacts &d)
{
    // A distribution is counted only when its predicted hours exceed its assigned ones (null
    // counts as 0) and both period ends are set. Example: hprev 20 and hassegn 20 means it is
    // skipped.
    return d.hprev.value_or(0) > d.hassegn.value_or(0) && d.dal.isValid() && d.al.isValid();
}

} // namespace

MarginCourse loadMarginCourse(Tdm &dm, qint64 courseId)
{
    MarginCourse course;
    course.id = courseId;
    course.usedSlots = loadTeachingSlots(dm, courseId).mask;
    return course;
}

FactsScope marginScope(const QList<DistributionFacts> &distributions, const QDate &today)
{
    FactsScope scope;
    scope.texts = false; // the margin counts slots, it shows no lesson
    for (const DistributionFacts &d : distributions) {
        if (!needsCounting(d))
            continue;
        const QDate from = firstCountedDate(d, today);
        // The period ends before the first counted date, so nothing of it is left to count.
        if (d.al < from)
            continue;
        // The range runs from the earliest first counted date to the latest period end among the
        // counted distributions.
        if (!scope.from.isValid() || from < scope.from)
            scope.from = from;
        if (!scope.to.isValid() || d.al > scope.to)
            scope.to = d.al;
    }
    return scope;
}

const HoursMargin *CourseMargins::of(qint64 distributionId) const
{
    const auto found = std::find_if(margins.cbegin(), margins.cend(),
                                    [&](const HoursMargin &m) { return m.distributionId == distributionId; });
    // The pointer is into the list and stays valid only while this CourseMargins is unchanged.
    return found == margins.cend() ? nullptr : &*found;
}

const DistributionFacts *CourseMargins::distribution(qint64 distributionId) const
{
    const auto found = std::find_if(distributions.cbegin(), distributions.cend(),
                                    [&](const DistributionFacts &d) { return d.id == distributionId; });
    return found == distributions.cend() ? nullptr : &*found;
}

CourseMargins loadHoursMargins(Tdm &dm, qint64 courseId, const QDate &today)
{
    CourseMargins out;
    out.distributions = loadDistributions(dm, courseId);
    const MarginCourse course = loadMarginCourse(dm, courseId);
    const FactsScope scope = marginScope(out.distributions, today);
    // Nothing to count (no hours left, no dates, periods over): no facts to read.
    const PlanningFacts facts = scope.from.isValid() ? loadFacts(dm, scope) : PlanningFacts();
    out.margins = hoursMargins(facts, course, out.distributions, today);
    return out;
}

} // namespace timetable::rules
