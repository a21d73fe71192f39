#pragma once
// Reads what the hours margin of a course needs and computes it: the
// course's teaching slots, its distributions, and the planning facts of the dates
// its distributions can still take.

#include "FactsLoading.h"
#include "HoursMargin.h"

class Tdm;

namespace timetable::rules {

// The course's teaching slots (CourseTeachingSlots.h).
MarginCourse loadMarginCourse(Tdm &dm, qint64 courseId);

// The dates whose saved days the margins look at: from the earliest first
// counted date of a distribution with hours left to the latest end of
// their periods; both ends invalid when no distribution needs counting.
FactsScope marginScope(const QList<DistributionFacts> &distributions, const QDate &today);

// A course's distributions (in the order of the distribution list) and the
// margins of those with hours left, in the same order.
struct CourseMargins {
    QList<DistributionFacts> distributions;
    QList<HoursMargin> margins;

    // The margin of a distribution; null when it has no hours left (or is
    // not the course's).
    const HoursMargin *of(qint64 distributionId) const;
    const DistributionFacts *distribution(qint64 distributionId) const;
};

CourseMargins loadHoursMargins(Tdm &dm, qint64 courseId, const QDate &today);

} // namespace timetable::rules
