#pragma once
// Automatic planning: fills the hours still to place onto real dates.
// A constructive pass follows the dates in order and fills each course's
// day with the distributions furthest behind an even pace (the tightest
// first); a repair phase moves lessons aside to make room for the hours
// left over; every lesson is then held to the rule table, as the day
// editor's lists and picks judge it. The hours no plan could place are
// explained with the limit that binds them.

#include "PlanProblem.h"
#include "Proposal.h"

#include <functional>

namespace timetable::autoplan {

// Told the share of the work done (0 to 1); returns false to stop, the
// best proposal found so far then being kept.
using PlanProgress = std::function<bool(double done)>;

// Pure computation on the problem (no database): may run on another
// thread. Stops by itself after `seconds`.
Proposal propose(const PlanProblem &problem, double seconds = 10, const PlanProgress &progress = {});

} // namespace timetable::autoplan
