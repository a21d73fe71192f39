#pragma once
// A day copied or moved to another date, and a week of a course copied to
// another week. Each day goes through the whole save of a day (required
// data, duplicate date, double bookings, planned hours, counters, one
// transaction) after the checks that a new date brings: the date itself
// (Sunday, holiday, the course's period) and every slot's rules on that
// date (calendars, subject limits, the distribution's period, who is
// already busy there). A refused day writes nothing.

#include "DayOutcome.h"
#include "TimetableDay.h"

#include <QList>
#include <QString>

class Tdm;

namespace timetable {

inline const QString kNotOnDate = QStringLiteral("Il giorno non può essere registrato in data %1:\r");
inline const QString kSameDate = QStringLiteral("Il giorno è già in data %1!");
inline const QString kNoDayToMove = QStringLiteral("Aprire prima il giorno da spostare!");

// The same course and slots at another date, as a new day.
Day dayOn(const Day &source, const QDate &date);

// Why the day cannot stand on its own date: the date's notice (Sunday,
// holiday, outside the course, a day the course already has there), or one
// line per slot whose rules refuse what it holds, under kNotOnDate; empty
// when it can. The planned hours are the save's, which checks everything
// again inside its transaction.
QString placementNotice(Tdm &dm, const Day &day);

// A new day of the source's course at `to`, with the source's slots.
// `held`: the saved day this workstation holds open (none when none), held
// again once the copy is written, as the save ends this workstation's lock.
Outcome copyDay(Tdm &dm, const Day &source, const QDate &to, const Id &held = {});

// The open day saved at `to` in place of its own date, in one transaction
// (its row keeps its id; its hours stay assigned).
Outcome moveDay(Tdm &dm, const Day &open, const QDate &to);

struct DayRefusal {
    QDate from, to;
    QString reason;
};
struct WeekCopy {
    QList<QDate> copied; // the new days' dates
    QList<DayRefusal> refused;
};

// The first day (Monday) of a date's week.
QDate mondayOf(const QDate &date);

// Every saved day of the course in the week of `from` (Monday to Saturday)
// copied, the same weekday, to the week of `to`; each day on its own.
// `held` as for copyDay.
WeekCopy copyWeek(Tdm &dm, qint64 courseId, const QDate &from, const QDate &to, const Id &held = {});

// What the week copy did, for a notice.
QString weekCopyReport(const WeekCopy &copy);

} // namespace timetable
