/*
 * Turns one trainer's lesson hours into calendar events. calendarEvents sorts the hours by date,
 * course, role and slot, then walks them and keeps a run open while continues() holds. Each run
 * becomes one event through eventOf, and the events are sorted at the end by date and start time.
 * textsOf gives both the code used in the UID and the display name of a role.
 */
#include "CalendarEvents.h"

#include <QStringList>
#include <algorithm>
#include <tuple>

namespace timetable {

namespace {

struct RoleTexts {
    const char *code; // in the UID
    const char *name; // in the texts
};

RoleTexts textsOf(PersonRole role)
{
    switch (role) {
    case PersonRole::Tutor:
        return {"tut", "Tutor"};
    case PersonRole::CoTeacher:
        return {"codoc", "Co-docente"};
    // Every role other than Tutor and CoTeacher falls here, Teacher included.
    default:
        return {"doc", "Docente"};
    }
}

auto order(const LessonHour &h)
{
    // A missing course counts as 0. Sorting by role before slot keeps the hours of different roles
    // apart, so one role's hours never break another's run.
    return std::make_tuple(h.date, h.courseId.value_or(0), int(h.role), h.slot);
}

bool continues(const LessonHour &previous, const LessonHour &next)
{
    // Slots 2 (9:00-10:00) and 3 (10:00-11:00) join into one event. Slot 3 starting at 10:15,
    // another room or a skipped slot starts a new event.
    return next.date == previous.date && next.courseId == previous.courseId && next.role == previous.role
           && next.roomId == previous.roomId && next.room == previous.room && next.slot == previous.slot + 1
           && next.time.start == previous.time.end;
}

// The texts of the hours, each once, in the order they come.
QStringList distinct(const std::vector<LessonHour> &run, QString LessonHour::*field)
{
    // Empty texts are skipped and repeats are kept once, at their first place.
    QStringList texts;
    for (const LessonHour &hour : run)
        if (!(hour.*field).isEmpty() && !texts.contains(hour.*field))
            texts << hour.*field;
    return texts;
}

CalendarEvent eventOf(const std::vector<LessonHour> &run)
{
    const LessonHour &first = run.front();
    CalendarEvent event;
    // Built from the run's first hour, so it changes when the run starts at another slot.
    event.uid = QStringLiteral("%1-c%2-h%3-f%4-%5@quadrivo")
                    .arg(first.date.toString(QStringLiteral("yyyyMMdd")))
                    .arg(first.courseId.value_or(0))
                    .arg(first.slot)
                    .arg(first.trainerId)
                    .arg(QLatin1String(textsOf(first.role).code));
    event.date = first.date;
    event.start = first.time.start;
    // The event ends when the run's last hour ends.
    event.end = run.back().time.end;
    const QStringList subjects = distinct(run, &LessonHour::subject);
    const QStringList units = distinct(run, &LessonHour::unit);
    event.summary = first.courseCode;
    if (!subjects.isEmpty()) {
        if (!event.summary.isEmpty())
            event.summary += QStringLiteral(" - ");
        event.summary += subjects.join(QStringLiteral(" / "));
    }
    // Only non-teacher roles get the role in the summary, such as "(Tutor)".
    if (first.role != PersonRole::Teacher)
        event.summary += QStringLiteral(" (") + roleName(first.role) + QLatin1Char(')');
    event.location = first.room;
    QStringList lines;
    lines << QStringLiteral("Corso: ") + first.courseCode
                 + (first.courseName.isEmpty() ? QString() : QStringLiteral(" - ") + first.courseName);
    if (!subjects.isEmpty())
        lines << QStringLiteral("Materia: ") + subjects.join(QStringLiteral(" / "));
    if (!units.isEmpty())
        lines << QStringLiteral("Unità didattica: ") + units.join(QStringLiteral(" / "));
    if (!first.room.isEmpty())
        lines << QStringLiteral("Struttura/Aula: ") + first.room;
    lines << QStringLiteral("Ruolo: ") + roleName(first.role);
    event.description = lines.join(QLatin1Char('\n'));
    return event;
}

} // namespace

QString roleName(PersonRole role)
{
    return QString::fromUtf8(textsOf(role).name);
}

std::vector<CalendarEvent> calendarEvents(std::vector<LessonHour> hours)
{
    // A stable sort, so hours with equal keys keep their input order.
    std::stable_sort(hours.begin(), hours.end(),
                     [](const LessonHour &a, const LessonHour &b) { return order(a) < order(b); });
    std::vector<CalendarEvent> events;
    std::vector<LessonHour> run;
    for (LessonHour &hour : hours) {
        // A run closes as soon as the next hour does not continue its last one, and the hour then
        // starts a new run.
        if (!run.empty() && !continues(run.back(), hour)) {
            events.push_back(eventOf(run));
            run.clear();
        }
        run.push_back(std::move(hour));
    }
    // The loop closes runs only when a later hour arrives, so the last run is added here.
    if (!run.empty())
        events.push_back(eventOf(run));
    // Events of different courses or roles on the same day end up interleaved by time.
    std::stable_sort(events.begin(), events.end(), [](const CalendarEvent &a, const CalendarEvent &b) {
        return std::tie(a.date, a.start) < std::tie(b.date, b.start);
    });
    return events;
}

} // namespace timetable
