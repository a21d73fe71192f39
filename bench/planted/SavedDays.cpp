/*
 * Turns the planned lessons dated before the cut into saved day rows and inserts them through the
 * given write transaction. writeSavedDays groups lessons by date and course. It creates each day
 * once with newDay, and fill then writes every lesson's slots into that day. Only after all
 * lessons are grouped is each day inserted, using the one cached INSERT statement. The ids must
 * already hold a database id for every course, module, subject, trainer, room and distribution the
 * lessons name, since newDay and fill look them up by index.
 */
#include "SchoolWriting.h"

#include "DateText.h"
#include "DayRow.h"
#include "WriteTransaction.h"

#include <map>

namespace planted {

namespace {

const QString &insertDaySql()
{
    // Built on the first call and reused. Both the column list and the count of placeholders come
    // from timetable::dayColumns(), so the statement matches dayValues as long as both follow that
    // list.
    static const QString sql = QStringLiteral("INSERT INTO f20orario (")
        + timetable::dayColumns().join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
        + QStringList(timetable::dayColumns().size(), QStringLiteral("?")).join(QStringLiteral(", "))
        + QStringLiteral(")");
    return sql;
}

// A new day of the course with its own slot times, as the day editor opens it.
timetable::Day newDay(const School &school, int course, const QDate &date, const SchoolIds &ids)
{
    const Course &c = school.courses.at(course);
    timetable::Day day;
    day.courseId = ids.courses.at(course);
    day.courseCode = c.code;
    day.date = date;
    day.weekday = giorno_settimana(date);
    for (int n = 1; n <= kSlots; ++n)
        day.slot(n).ora = c.times.at(std::size_t(n - 1));
    return day;
}

// The lesson's slots filled as the day editor's picks fill them: the
// distribution with its unit number, module and subject, the teacher, the
// room and the course's tutor.
void fill(timetable::Day &day, const School &school, const Lesson &lesson, const SchoolIds &ids)
{
    const int d = lesson.distribution;
    const Distribution &dist = school.distributions.at(d);
    const Unit &unit = school.units.at(dist.unit);
    const Subject &subject = school.subjects.at(school.subjectOf(d));
    const Trainer &teacher = school.trainers.at(dist.trainer);
    for (int n = lesson.firstSlot; n < lesson.firstSlot + lesson.hours; ++n) {
        timetable::Slot &slot = day.slot(n);
        slot.id_mod = ids.modules.at(unit.module);
        slot.id_rud = ids.distributions.at(d);
        slot.id_mat = ids.subjects.at(school.subjectOf(d));
        slot.rud = QString::number(unit.number);
        slot.mat = subject.code;
        slot.id_doc = ids.trainers.at(dist.trainer);
        slot.doc = teacher.shown;
        slot.id_str = ids.rooms.at(lesson.room);
        slot.str = school.rooms.at(lesson.room).code;
        if (lesson.tutor >= 0) {
            slot.id_tut = ids.trainers.at(lesson.tutor);
            slot.tut = school.trainers.at(lesson.tutor).shown;
        }
    }
}

} // namespace

int writeSavedDays(WriteTransaction &write, const School &school, const QList<Lesson> &lessons, const QDate &cut,
                   const SchoolIds &ids)
{
    // Keyed by julian day and then course, so days are inserted in date order and, within a date,
    // by course index. A lesson sharing its date and course with an earlier one fills the same
    // day.
    std::map<std::pair<qint64, int>, timetable::Day> days; // (julian day, course)
    for (const Lesson &l : lessons) {
        if (l.date >= cut)
            continue;
        auto found = days.find({l.date.toJulianDay(), l.course});
        if (found == days.end())
            found = days.emplace(std::pair{l.date.toJulianDay(), l.course}, newDay(school, l.course, l.date, ids)).first;
        fill(found->second, school, l, ids);
    }
    for (const auto &[key, day] : days)
        write.execute(insertDaySql(), timetable::dayValues(day));
    return int(days.size());
}

} // namespace planted
