#pragma once
// The checks run when the user picks a row for a slot. They read the
// database and change nothing.

#include "SlotContext.h"

#include <QStringList>

class Tdm;

namespace timetable {

enum class Role { Teacher, Room, Tutor, CoTeacher };

// The code (sigla_cso) of another course whose saved day on c.date holds id
// in that role in slot c.slot; empty when none does. Days of c.courseId
// itself (the day being edited) do not count; other roles are not compared.
QString otherCourseHolding(Tdm &dm, Role role, const SlotContext &c, qint64 id);

// The notice that refuses a room, tutor or co-teacher another course holds
// in the slot (the table's rules refusing the role's pick): the day
// editor's own words, then the course and the slot as the rules say them,
// e.g. "Struttura/Aula già assegnata, in questa ora, ad altri corsi!\rAula
// già assegnata al corso OSS-2, 4ª ora". Empty when no other course holds
// it (Role::Teacher is not a pick of its own: empty).
QString heldElsewhereNotice(Tdm &dm, Role role, const SlotContext &c, qint64 id);

// Why the distribution may not go into the slot after all, as the rules
// find it on the database as it is now (the reasons that leave it out of
// the slot's list); empty when it may.
QStringList distributionRefusals(Tdm &dm, const SlotContext &c, qint64 distributionId);

// The notice that refuses a candidate the slot's list leaves out:
// "Non assegnabile:\r" and the reasons, one per line.
QString notAssignableNotice(const QStringList &reasons);

// True when a unit of the module numbered below unitNumber, of any teacher,
// still has hours to place (remaining above 0) in an active course.
bool earlierUnitsOpen(Tdm &dm, qint64 courseId, qint64 moduleId, int unitNumber);

// The module codes of the distribution's prerequisites (f21requisiti, in
// their stored order) that are in an active course and still have hours to
// place.
QStringList openPrerequisites(Tdm &dm, qint64 distributionId);

} // namespace timetable
