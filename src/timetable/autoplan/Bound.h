#pragma once
// How many hours any plan could place at most: a linear relaxation of the
// problem solved with CLP. Each distribution takes at most its hours, each
// date at most its room in the distribution's free slots (a lesson's worth
// when one block a date is the rule); each course-date at most its open
// slots, each trainer-date at most its hours left and free slots, each
// subject at most its daily maximum in a course's date. Every real plan
// keeps these limits, so none places more than the relaxation's optimum.

#include "PlanState.h"

namespace timetable::autoplan {

// The bound, never below the hours the state has placed.
qint64 placeableBound(const PlanState &state);

} // namespace timetable::autoplan
