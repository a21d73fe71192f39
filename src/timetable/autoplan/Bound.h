#pragma once
// How many hours any plan could place at most: a linear relaxation of the
// problem solved with CLP, week by week. Each distribution takes at most
// its hours, and in a week at most the room its dates give it alone (its
// free slots, a lesson's worth a date when one block a date is the rule,
// its trainer's hours left, its subject's daily maximum); each course-week
// at most its open slots, each trainer-week at most the hours and free
// slots of its dates, each subject at most its daily maxima of the week in
// a course. Every real plan keeps these limits, so none places more than
// the relaxation's optimum. A distribution waiting for one that can never
// be completed counts nothing.

#include "PlanState.h"

namespace timetable::autoplan {

// The bound, never below the hours the state has placed.
// `seconds`: the solver's time; past it, the sum of what each
// distribution could have alone.
qint64 placeableBound(const PlanState &state, double seconds);

} // namespace timetable::autoplan
