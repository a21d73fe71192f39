#pragma once
// The constructive pass: the dates in order, and on each date the
// distributions that may have a lesson, the furthest behind an even pace
// over their period first (then the tightest), each given its best spot.
// A distribution ahead of its pace waits, so its hours spread over its
// period, unless its course has barely enough room left for what it needs.

#include "PlanState.h"

#include <functional>

namespace timetable::autoplan {

// Returns false when stopped by `keepGoing` (told the share of dates done).
bool construct(PlanState &state, const std::function<bool(double)> &keepGoing);

} // namespace timetable::autoplan
