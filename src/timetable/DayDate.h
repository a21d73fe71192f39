#pragma once
// The date of a day, checked again whenever the day is saved (a new day or
// one saved before): not a Sunday, not a holiday (the table's rules of the
// date), within its course's period. A date typed into the day editor passes the same checks; a day
// saved earlier may have met a holiday or a shorter period since.

#include "SaveSteps.h"

#include <QString>

namespace timetable {

// The notice that refuses the day's date, in the words of the date field
// ("La data 08/12/2026 è stata impostata come festività!"): the rules of
// SaveStep::Date, then the course's period. Empty when the date may hold
// lessons of the course.
QString dateNotice(const DayUnderSave &day);

} // namespace timetable
