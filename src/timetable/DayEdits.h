#pragma once
// Whether the day on screen holds edits that a save would write: the day
// compared, as a value, with the day as it was opened (or with the empty
// new day).

#include "TimetableDay.h"

namespace timetable {

// A slot that holds something (a distribution, a room, a tutor, a
// co-teacher, or any of their texts); its time does not count.
bool holdsSomething(const Slot &slot);

// An opened day whose slots (times included) differ from those it was
// opened with; a new day in which some slot holds something. A new day
// with nothing placed has nothing a save could keep, whatever its times.
bool hasUnsavedEdits(const Day &shown, const Day &opened);

} // namespace timetable
