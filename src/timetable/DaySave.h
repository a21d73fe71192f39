#pragma once
// Saving a day: the day's row with its twelve slots and the hour counters
// of its distributions, in one transaction.

#include "DayChecks.h"
#include "DayOutcome.h"
#include "TimetableDay.h"

class Tdm;

namespace timetable {

// Everything after the user confirmed the save: ends lock 1, takes the
// day's row again, then runs again the chain of checkDay() (dayNotice) on
// what other workstations may have changed (the date, duplicate date,
// double bookings, daily maxima, planned hours on the current counters)
// and writes the row and the net counter change of each distribution. Commits whole or writes nothing; an opened day that is not
// written stays locked by this workstation, as before.
Outcome saveDay(Tdm &dm, const Day &day);

} // namespace timetable
