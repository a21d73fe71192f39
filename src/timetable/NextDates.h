#pragma once
// The dates the day editor proposes for a course. A working day is neither
// a Sunday nor a holiday (a day and month of the holidays' table, true in
// every year). Each search reads what is committed now.

#include "TimetableDay.h"

#include <QDate>

class Tdm;

namespace timetable {

// The first working day after the date (the date itself excluded).
QDate nextWorkingDay(Tdm &dm, const QDate &after);

// "Ultima data + 1": the first working day after the course's last saved
// day on or before upTo (the last of all when upTo is invalid); without
// such a day, the first working day from the course's start. Invalid when
// the course has neither.
QDate dayAfterLastSaved(Tdm &dm, qint64 courseId, const QDate &upTo);

// "Prossimo giorno libero": the first working day after the date given
// (from the course's start when it is invalid or earlier) for which the
// course has no saved day, within the course's period. Invalid when every
// working day of the period left is taken.
QDate firstFreeDay(Tdm &dm, qint64 courseId, const QDate &after);

// The course's saved day on that date; none when there is none.
Id savedDayOn(Tdm &dm, qint64 courseId, const QDate &date);

} // namespace timetable
