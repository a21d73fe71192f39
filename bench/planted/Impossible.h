#pragma once
// Distributions made impossible on top of a planted timetable, each in a
// way whose shortfall is known without solving anything:
//
// - HoursBeyondPeriod: its planned hours raised past what one lesson a day
//   (at most 4 hours, or its subject's daily maximum) on every working day
//   of its period after the cut can hold;
// - PeriodShrunk: its period ended on the first working day it can be
//   taught after the cut, holding one lesson at most;
// - SubjectClosed: a limit closing every slot of its module's subject in
//   its course on every weekday (a module with nothing saved yet, so the
//   saved days keep the limit: every distribution of the module listed).
//
// Only distributions of their module's last planted unit that no
// prerequisite names are chosen, so no other distribution waits for them
// and the shortfall stays theirs.

#include "Closures.h"

namespace planted {

struct Impossibility {
    int distribution = 0;
    Cause cause = Cause::HoursBeyondPeriod;
    int cannotFit = 0;
    bool behindEarlierUnit = false; // see ImpossibleDistribution
};

struct OverConstraint {
    QList<int> extraHours; // by distribution, added to its planted hours
    QList<Impossibility> impossible;
};

// Changes the periods and limits of closures; count is the number of
// distributions (a closed module counting once) to make impossible.
OverConstraint overConstrain(const School &school, const PlantedTimetable &timetable, const QDate &cut,
                             int count, Closures &closures, QRandomGenerator &rng);

} // namespace planted
