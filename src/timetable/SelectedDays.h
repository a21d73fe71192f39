#pragma once
// The saved days the prints' page shows: the timetable list narrowed by
// the page's filters (every value bound) and ordered as they ask.

#include "TimetableSelection.h"

class Tdm;

namespace timetable {

// Opened on the data module's timetable list, at the last day.
void openSelectedDays(Tdm &module, const TimetableSelection &selection);

} // namespace timetable
