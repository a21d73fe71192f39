#pragma once
// A saved day read back as the day editor holds it once opened: the
// stored distributions also in id_rud_caricato.

#include "Rows.h"
#include "TimetableDay.h"

#include <QList>
#include <optional>

class Tdm;

namespace timetable {

// The day stored in row id; none when the row is gone.
std::optional<Day> readDay(Tdm &dm, qint64 dayId);

// The twelve slots of a stored day from `row` of rows holding the columns
// of f20orario (hN_ora, hN_de_rud …, hN_id_rud …), as opened: each slot's
// distribution is also the one it was loaded with.
void readSlots(const fb::Rows &rows, int row, Day &day);

// The ids of the course's saved days from `from` to `to` (both included),
// by date.
QList<qint64> daysOfCourse(Tdm &dm, qint64 courseId, const QDate &from, const QDate &to);

} // namespace timetable
