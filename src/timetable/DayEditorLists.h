#pragma once
// The lists the day editor opens besides a slot's candidates (SlotLists.h):
// the courses, the saved days, every trainer, a room's unavailability.
// Each is a shared list text with its clause; every value is bound.

#include "SharedQueries.h"
#include "SlotContext.h"

#include <QStringList>

class Dataset;

namespace timetable {

// Every course: the list the course filter of the saved days is filled from.
Statement allCourses(const SharedQueries &sql);
// The courses a planner chooses from (tab "Corso").
Statement coursesToChoose(const SharedQueries &sql);
// The saved days by date; only those of the course with that code when
// one is given.
Statement savedDays(const SharedQueries &sql, const QString &courseCode);
// Every trainer, by surname and name.
Statement allTrainers(const SharedQueries &sql);
// The unavailability of one room, by room and weekday number.
Statement roomUnavailability(const SharedQueries &sql, qint64 roomId);

// The codes of the active courses of a course list, in the list's order.
QStringList activeCourseCodes(const Dataset &courses);

} // namespace timetable
