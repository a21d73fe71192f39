/*
 * Decides whether a day's date may be saved: an invalid date passes, then the SaveStep::Date rules
 * may give their notice, and last the course's period, read inside the save's transaction.
 */
#include "DayDate.h"

#include "DateNotices.h"
#include "WriteTransaction.h"

namespace timetable {

namespace {

// Both limits inclusive; a limit left empty does not limit.
bool withinCourse(WriteTransaction &read, qint64 courseId, const QDate &date)
{
    const fb::Rows course = read.select(QStringLiteral("select data_dal, data_al from f12corsi where id=?"), {courseId});
    // A course row that is no longer there does not refuse the date.
    if (course.isEmpty())
        return true;
    const QDate from = course.value(0, 0).toDate(), to = course.value(0, 1).toDate();
    // With a period of 01/10 to 30/06, 15/07 fails the second test; an invalid limit skips its
    // test.
    return !(from.isValid() && date < from) && !(to.isValid() && date > to);
}

} // namespace

QString dateNotice(const DayUnderSave &d)
{
    if (!d.day.date.isValid())
        return {};
    if (const QString notice = stepNotice(SaveStep::Date, d); !notice.isEmpty())
        return notice;
    if (d.day.courseId && !withinCourse(d.read, *d.day.courseId, d.day.date))
        return kOutsideCoursePeriod;
    return {};
}

} // namespace timetable
