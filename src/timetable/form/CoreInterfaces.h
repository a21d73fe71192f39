/*
 * Declares the slot context and SQL statement types. It also declares the functions that build a
 * slot's candidate lists and a trainer's lessons, and the checks on other courses, earlier units
 * and prerequisites.
 */
#pragma once
// TEMPORARY: the core interfaces until the core units land.
#include "TimetableDay.h"
#include "SharedQueries.h"
#include <QDate>
#include <QStringList>
#include <QVariantList>
class Tdm;
#include "DayChecks.h"
#include "DayDelete.h"
#include "DaySave.h"
namespace timetable {

struct SlotContext { qint64 courseId; QDate date; QString weekday; int slot; };
struct Statement { QString sql; QVariantList params; };
Statement distributionList(const SharedQueries &sql, const SlotContext &c, const QString &cercaMat, const QString &cercaDoc);
Statement roomList(const SharedQueries &sql, const SlotContext &c);
Statement tutorList(const SharedQueries &sql, const SlotContext &c);
Statement coTeacherList(const SharedQueries &sql, const SlotContext &c);
Statement trainerLessons(const SharedQueries &sql, qint64 trainerId, const QDate &date);
// otherCourseHolding picks its column suffix by this order.
enum class Role { Teacher, Room, Tutor, CoTeacher };
QString otherCourseHolding(Tdm &dm, Role role, const SlotContext &c, qint64 id);
bool earlierUnitsOpen(Tdm &dm, qint64 courseId, qint64 moduleId, int unitNumber);
QStringList openPrerequisites(Tdm &dm, qint64 distributionId);
}
