#include "DayDate.h"

#include "DateNotices.h"
#include "DateText.h"
#include "PlanningFacts.h"
#include "WriteTransaction.h"

namespace timetable {

namespace {

bool isHoliday(WriteTransaction &read, const QDate &date)
{
    const fb::Rows holidays = read.select(QStringLiteral("select ggfest, mmfest from f10festivi"));
    for (int r = 0; r < holidays.rowCount(); ++r) {
        const auto holiday = rules::holidayDate(holidays.value(r, 0), holidays.value(r, 1));
        if (holiday && holiday->day == date.day() && holiday->month == date.month())
            return true;
    }
    return false;
}

// Both limits inclusive; a limit left empty does not limit.
bool withinCourse(WriteTransaction &read, qint64 courseId, const QDate &date)
{
    const fb::Rows course = read.select(QStringLiteral("select data_dal, data_al from f12corsi where id=?"), {courseId});
    if (course.isEmpty())
        return true;
    const QDate from = course.value(0, 0).toDate(), to = course.value(0, 1).toDate();
    return !(from.isValid() && date < from) && !(to.isValid() && date > to);
}

} // namespace

QString dateNotice(WriteTransaction &read, const Day &day)
{
    if (!day.date.isValid())
        return {};
    const QString typed = dateText(day.date);
    if (day.date.dayOfWeek() == Qt::Sunday)
        return sundayNotice(typed);
    if (isHoliday(read, day.date))
        return holidayNotice(typed);
    if (day.courseId && !withinCourse(read, *day.courseId, day.date))
        return kOutsideCoursePeriod;
    return {};
}

} // namespace timetable
