#pragma once
// The repair phase: for the hours the constructive pass left over, first
// any free spot of the distribution's period (the dates furthest from its
// other lessons first), then a lesson grown by the hours next to it, then
// ejection: the lessons standing in the way (of its course in those slots,
// or of its trainer elsewhere) are taken out, the block goes in, and each
// lesson taken out must find a new spot, or everything goes back as it was.

#include "PlanState.h"

#include <functional>

namespace timetable::autoplan {

// Returns false when stopped by `keepGoing` (told the share of work done).
// Deterministic: the same state gives the same result.
bool repair(PlanState &state, const std::function<bool(double)> &keepGoing);

// Places as much as it can of the distribution's missing hours on free
// spots; the hours placed.
int insertFree(PlanState &state, int distribution);

} // namespace timetable::autoplan
