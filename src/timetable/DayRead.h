#pragma once
// A saved day read back as the day editor holds it once opened: the
// stored distributions also in id_rud_caricato. The slots are read by
// readSlots (DayRow.h), the inverse of the save's row writer.

#include "DayRow.h"
#include "TimetableDay.h"

#include <QList>
#include <optional>

class Tdm;

namespace timetable {

// The day stored in row id; none when the row is gone.
std::optional<Day> readDay(Tdm &dm, qint64 dayId);

// The ids of the course's saved days from `from` to `to` (both included),
// by date.
QList<qint64> daysOfCourse(Tdm &dm, qint64 courseId, const QDate &from, const QDate &to);

} // namespace timetable
