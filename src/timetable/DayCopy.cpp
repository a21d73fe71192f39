/*
 * Copies or moves days to other dates. dayOn builds the copy, and placementNotice checks first the
 * date (dateRefusal) and then every held id of every slot through SlotFit. copyOne refuses on any
 * placement notice; otherwise it hands the day to saveDay. copyDay and copyWeek call holdDayAgain
 * with `held` after writing. moveDay keeps the row's id and saves it at the new date.
 */
#include "DayCopy.h"

#include "DayWrite.h"

#include "DateText.h"
#include "DayChecks.h"
#include "DayDate.h"
#include "DayRead.h"
#include "DaySave.h"
#include "DialogService.h"
#include "SlotFit.h"
#include "Tdm.h"
#include "WriteTransaction.h"

namespace timetable {

namespace {

// The notice for the date itself, as the save words it: Sunday, holiday,
// outside the course, a day the course already has there. Said before the
// slots' rules, so that a wrong date reads as one line.
QString dateRefusal(Tdm &dm, const Day &day)
{
    WriteTransaction read(dm); // reads only: leaving the scope rolls it back
    // The day is read with no loaded distributions.
    const DayUnderSave underSave = readDayUnderSave(read, day, {});
    if (const QString notice = dateNotice(underSave); !notice.isEmpty())
        return notice;
    return duplicateDateNotice(underSave.sameDate, day);
}

// Pairs each SlotFit list with the Slot member that holds its id. id_doc is not among these pairs.
struct Held {
    SlotList list;
    Id Slot::*member;
};
const Held kHeld[] = {
    {SlotList::Distributions, &Slot::id_rud},
    {SlotList::Rooms, &Slot::id_str},
    {SlotList::Tutors, &Slot::id_tut},
    {SlotList::CoTeachers, &Slot::id_codoc},
};

// The copy itself; the caller takes the held day again.
Outcome copyOne(Tdm &dm, const Day &source, const QDate &to)
{
    // A refusal returns before saveDay, so nothing is written.
    const Day copy = dayOn(source, to);
    if (const QString notice = placementNotice(dm, copy); !notice.isEmpty())
        return Outcome::refused(notice);
    return saveDay(dm, copy);
}

} // namespace

Day dayOn(const Day &source, const QDate &date)
{
    // The copy keeps the course and slots. It loses the source's id and its loaded distributions.
    Day day = source;
    day.dayId.reset();
    day.date = date;
    // An invalid date leaves the weekday empty.
    day.weekday = date.isValid() ? giorno_settimana(date) : QString();
    for (Slot &slot : day.hourSlots)
        slot.id_rud_caricato.reset();
    return day;
}

QString placementNotice(Tdm &dm, const Day &day)
{
    // With no date or no course there is nothing to place, so an empty notice is returned.
    if (!day.date.isValid() || !day.courseId)
        return {};
    const QString date = dateRefusal(dm, day);
    // A date refusal is returned alone, before any slot is checked.
    if (!date.isEmpty())
        return date;
    const SlotFit fit(dm, day);
    QStringList lines;
    for (int n = 1; n <= kSlotCount; ++n) {
        QStringList reasons;
        for (const Held &held : kHeld)
            if (const Id id = day.slot(n).*held.member)
                reasons << fit.reasons(held.list, n, *id);
        if (!reasons.isEmpty())
            lines << QStringLiteral("Ora %1: %2").arg(n).arg(reasons.join(QStringLiteral("; ")));
    }
    return lines.isEmpty() ? QString() : kNotOnDate.arg(dateText(day.date)) + lines.join(QLatin1Char('\r'));
}

Outcome copyDay(Tdm &dm, const Day &source, const QDate &to, const Id &held)
{
    const Outcome outcome = copyOne(dm, source, to);
    // The day is held again whatever the copy's outcome.
    holdDayAgain(dm, held);
    return outcome;
}

Outcome moveDay(Tdm &dm, const Day &open, const QDate &to)
{
    // A new day has no saved row to move.
    if (open.isNew())
        return Outcome::refused(kNoDayToMove);
    if (open.date == to)
        return Outcome::refused(kSameDate.arg(dateText(to)));
    // Unlike dayOn, this keeps the id and the loaded distributions, so the save rewrites the same
    // row.
    Day moved = open;
    moved.date = to;
    moved.weekday = giorno_settimana(to);
    if (const QString notice = placementNotice(dm, moved); !notice.isEmpty())
        return Outcome::refused(notice);
    return saveDay(dm, moved);
}

QDate mondayOf(const QDate &date)
{
    // dayOfWeek runs from 1 (Monday) to 7 (Sunday). A Thursday adds -3, and a Sunday adds -6,
    // landing on the Monday before it.
    return date.addDays(1 - date.dayOfWeek());
}

WeekCopy copyWeek(Tdm &dm, qint64 courseId, const QDate &from, const QDate &to, const Id &held)
{
    WeekCopy result;
    const QDate monday = mondayOf(from);
    // Weeks two apart give a shift of 14, so each day keeps its weekday.
    const qint64 shift = monday.daysTo(mondayOf(to));
    for (const qint64 id : daysOfCourse(dm, courseId, monday, monday.addDays(5))) {
        const std::optional<Day> day = readDay(dm, id);
        // A day that cannot be read is skipped and listed nowhere.
        if (!day)
            continue;
        const QDate target = day->date.addDays(shift);
        const Outcome outcome = copyOne(dm, *day, target);
        // A Locked outcome is reported as kRecordLocked instead of its own message.
        if (outcome.kind == Outcome::Kind::Done)
            result.copied << target;
        else
            result.refused.append({day->date, target,
                                   outcome.kind == Outcome::Kind::Locked
                                       ? kRecordLocked
                                       : outcome.message});
    }
    holdDayAgain(dm, held);
    return result;
}

QString weekCopyReport(const WeekCopy &copy)
{
    // Nothing copied and nothing refused means the course had no day in that week.
    if (copy.copied.isEmpty() && copy.refused.isEmpty())
        return QStringLiteral("Nessun giorno del corso registrato nella settimana da copiare!");
    QStringList lines;
    QStringList dates;
    for (const QDate &d : copy.copied)
        dates << dateText(d);
    // The refused days follow after a blank line, one "from → to: reason" line each.
    lines << (copy.copied.isEmpty() ? QStringLiteral("Nessun giorno copiato.")
                                    : QStringLiteral("Giorni copiati: ") + dates.join(QStringLiteral(", ")) + QLatin1Char('.'));
    if (!copy.refused.isEmpty()) {
        lines << QString() << QStringLiteral("Giorni non copiati:");
        for (const DayRefusal &r : copy.refused)
            lines << QStringLiteral("%1 → %2: %3").arg(dateText(r.from), dateText(r.to), r.reason);
    }
    return lines.join(QLatin1Char('\r'));
}

} // namespace timetable
