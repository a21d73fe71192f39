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

// Whether a lesson of `hours` leaves the distribution nothing or at least
// a whole lesson: a lesson shorter than the shortest allowed comes only
// when the distribution has fewer hours than that left in all.
bool leavesWholeLessons(int missing, int hours, const PlanOptions &options);

// The lengths a lesson of a distribution with `missing` hours may have,
// the longest first: from the longest allowed down to the shortest (or
// to what is missing, when less), each leaving whole lessons.
std::vector<int> blockLengths(int missing, const PlanOptions &options);

// The best spot of the distribution on the date, none when no block fits.
// `shortFirst`: the shortest lengths tried first (more, shorter lessons).
std::optional<Spot> bestSpot(const PlanState &state, int distribution, int date, bool shortFirst = false);

} // namespace timetable::autoplan
