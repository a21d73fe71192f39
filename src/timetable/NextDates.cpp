/*
 * Finds the dates the day editor proposes for a course from three tables: the holidays table, the
 * course's period in f12corsi and its saved days in f20orario. Every function runs its queries on
 * the module's shared dm.query and closes it after each read, before the next query starts.
 * WorkingDays is built only after the previous query is closed, because its constructor runs a
 * query of its own. Holidays are kept as month*100+day, so they match the same day in any year.
 */
#include "NextDates.h"

#include "PlanningFacts.h"
#include "Tdm.h"

#include <QSet>

namespace timetable {

namespace {

// Far enough for any run of Sundays and holidays, and for a course
// without an end date.
constexpr int kSearchDays = 400;

class WorkingDays {
public:
    explicit WorkingDays(Tdm &dm)
    {
        dm.query.run(QStringLiteral("select ggfest, mmfest from f10festivi"));
        const fb::Rows &rows = dm.query.rows();
        for (int r = 0; r < rows.rowCount(); ++r)
            if (const auto holiday = rules::holidayDate(rows.value(r, 0), rows.value(r, 1)))
                m_holidays.insert(holiday->month * 100 + holiday->day);
        dm.query.close();
    }

    bool working(const QDate &date) const
    {
        return date.dayOfWeek() != Qt::Sunday && !m_holidays.contains(date.month() * 100 + date.day());
    }

    // The first working day from the date on (the date included).
    QDate firstFrom(QDate date) const
    {
        // The search stops after kSearchDays days or at an invalid date, and then gives an invalid
        // date instead of looping on.
        for (int i = 0; i < kSearchDays && date.isValid(); ++i, date = date.addDays(1))
            if (working(date))
                return date;
        return {};
    }

private:
    QSet<int> m_holidays; // month * 100 + day
};

struct CoursePeriod {
    QDate from;
    QDate to;
};

CoursePeriod coursePeriod(Tdm &dm, qint64 courseId)
{
    dm.query.run(QStringLiteral("select data_dal, data_al from f12corsi where id=?"), {courseId});
    CoursePeriod period;
    // A course id with no row leaves both dates invalid.
    if (dm.query.rows().rowCount() > 0) {
        period.from = dm.query.rows().value(0, 0).toDate();
        period.to = dm.query.rows().value(0, 1).toDate();
    }
    dm.query.close();
    return period;
}

} // namespace

QDate nextWorkingDay(Tdm &dm, const QDate &after)
{
    if (!after.isValid())
        return {};
    return WorkingDays(dm).firstFrom(after.addDays(1));
}

QDate dayAfterLastSaved(Tdm &dm, qint64 courseId, const QDate &upTo)
{
    if (upTo.isValid())
        dm.query.run(QStringLiteral("select max(data) from f20orario where id_cor=? and data<=?"), {courseId, upTo});
    else
        dm.query.run(QStringLiteral("select max(data) from f20orario where id_cor=?"), {courseId});
    // A course without saved days gives an invalid last date, because max over no rows is null.
    const QDate last = dm.query.rows().rowCount() > 0 ? dm.query.rows().value(0, 0).toDate() : QDate();
    dm.query.close();
    const WorkingDays days(dm);
    if (last.isValid())
        return days.firstFrom(last.addDays(1));
    const QDate start = coursePeriod(dm, courseId).from;
    return start.isValid() ? days.firstFrom(start) : QDate();
}

QDate firstFreeDay(Tdm &dm, qint64 courseId, const QDate &after)
{
    const CoursePeriod period = coursePeriod(dm, courseId);
    // An invalid `after` starts the search at the course's start; without a start, it starts
    // today.
    QDate from = after.isValid() ? after.addDays(1) : period.from;
    if (!from.isValid())
        from = QDate::currentDate();
    // A date before the course's start moves forward to the start, so days before the period are
    // never proposed.
    if (period.from.isValid() && from < period.from)
        from = period.from;
    // A course without an end is searched for kSearchDays days from the first candidate date.
    const QDate to = period.to.isValid() ? period.to : from.addDays(kSearchDays);
    if (from > to)
        return {};

    dm.query.run(QStringLiteral("select data from f20orario where id_cor=? and data>=? and data<=?"),
                 {courseId, from, to});
    // The window's saved days are read once, and the scan then checks each date in memory.
    QSet<QDate> saved;
    for (int r = 0; r < dm.query.rows().rowCount(); ++r)
        saved.insert(dm.query.rows().value(r, 0).toDate());
    dm.query.close();

    const WorkingDays days(dm);
    for (QDate date = from; date <= to; date = date.addDays(1))
        if (days.working(date) && !saved.contains(date))
            return date;
    return {};
}

Id savedDayOn(Tdm &dm, qint64 courseId, const QDate &date)
{
    dm.query.run(QStringLiteral("select id from f20orario where id_cor=? and data=?"), {courseId, date});
    // A missing row gives a default Id; otherwise idOf converts the stored value.
    const Id id = dm.query.rows().rowCount() > 0 ? idOf(dm.query.rows().value(0, 0)) : Id();
    dm.query.close();
    return id;
}

} // namespace timetable
