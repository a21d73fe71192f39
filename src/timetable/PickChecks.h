#pragma once
// The checks run when the user picks a row for a slot. They read the
// database on the data module's shared statement and change nothing.

#include "SlotContext.h"

#include <QStringList>

class Tdm;

namespace timetable {

enum class Role { Teacher, Room, Tutor, CoTeacher };

// The code (sigla_cso) of another course whose saved day on c.date holds id
// in that role in slot c.slot; empty when none does. Days of c.courseId
// itself (the day being edited) do not count; other roles are not compared.
QString otherCourseHolding(Tdm &dm, Role role, const SlotContext &c, qint64 id);

// True when a unit of the module numbered below unitNumber, of any teacher,
// still has hours to place (remaining above 0) in an active course.
bool earlierUnitsOpen(Tdm &dm, qint64 courseId, qint64 moduleId, int unitNumber);

// The module codes of the distribution's prerequisites (f21requisiti, in
// their stored order) that are in an active course and still have hours to
// place.
QStringList openPrerequisites(Tdm &dm, qint64 distributionId);

} // namespace timetable
