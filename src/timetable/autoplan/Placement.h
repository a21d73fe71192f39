#pragma once
// Where a block of a distribution goes on a date: its length and first
// slot, chosen so that the course's day stays compact (no hole too short
// for a lesson) and the distribution ends with no leftover shorter than a
// lesson.

#include "PlanState.h"

#include <optional>

namespace timetable::autoplan {

struct Spot {
    int first = 1;
    int hours = 1;
    int room = 0;
};

// The lengths worth trying for a distribution with `missing` hours, the
// preferred first: the longest allowed that leaves either nothing or at
// least a whole lesson; shorter ones after it.
std::vector<int> blockLengths(int missing, const PlanOptions &options);

// The best spot of the distribution on the date, none when no block fits.
std::optional<Spot> bestSpot(const PlanState &state, int distribution, int date);

} // namespace timetable::autoplan
