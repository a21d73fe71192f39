#pragma once
// Why hours of a distribution are left out: the limit of the data that
// keeps them out of any plan, with its numbers, in words a planner can act
// on. Looked for in this order: an order that cannot be kept (a
// prerequisite or earlier unit that cannot be completed first), no period,
// a period outside the planned one, the distribution's own free hours in
// its period, its trainer's free hours shared with the trainer's other
// distributions, its course's free slots shared with the course's other
// distributions. None found: the search did not place them.

#include "PlanState.h"
#include "Proposal.h"

namespace timetable::autoplan {

// The shortage of each distribution with missing hours (by index).
Shortage shortageOf(const PlanState &state, int distribution);

// The Italian reason of a shortage.
QString reasonText(const PlanState &state, int distribution, const Shortage &shortage);

} // namespace timetable::autoplan
