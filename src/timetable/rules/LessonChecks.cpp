#include "LessonChecks.h"

#include "DateText.h"
#include "SlotRules.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <tuple>

namespace timetable::rules {

namespace {

// One role a trainer or a room plays in a slot: how to read its id and
// name from a saved slot, and how its clashes are written (the slot rules'
// words, without the slot: the list shows it in a column of its own).
struct Role {
    Clash unavailable;
    Clash taken;
    QString unavailableText; // "Formatore non disponibile "
    QString takenText;       // "Formatore già impegnato nel corso "
    Id SavedSlot::*id;
    QString SavedSlot::*name;
    bool isRoom;
};

const std::vector<Role> &roles()
{
    static const std::vector<Role> all{
        {Clash::TeacherUnavailable, Clash::TeacherBusy, QStringLiteral("Formatore non disponibile "),
         QStringLiteral("Formatore già impegnato nel corso "), &SavedSlot::teacherId, &SavedSlot::teacherName,
         false},
        {Clash::RoomUnavailable, Clash::RoomTaken, QStringLiteral("Aula non disponibile "),
         QStringLiteral("Aula già assegnata al corso "), &SavedSlot::roomId, &SavedSlot::roomCode, true},
        {Clash::TutorUnavailable, Clash::TutorTaken, QStringLiteral("Formatore non disponibile "),
         QStringLiteral("Tutor già impegnato nel corso "), &SavedSlot::tutorId, &SavedSlot::tutorName, false},
        {Clash::CoTeacherUnavailable, Clash::CoTeacherTaken, QStringLiteral("Formatore non disponibile "),
         QStringLiteral("Co-docente già impegnato nel corso "), &SavedSlot::coTeacherId,
         &SavedSlot::coTeacherName, false},
    };
    return all;
}

// " (ROSSI MARIO)", or nothing when the slot keeps no text.
QString whose(const QString &name)
{
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() ? QString() : QStringLiteral(" (") + trimmed + QLatin1Char(')');
}

// "il martedì" for a weekly calendar row, "il 16/03/2027" for a dated one.
QString when(const CalendarRow &row)
{
    return QStringLiteral("il ") + (row.date.isValid() ? dateText(row.date) : row.weekday);
}

bool inScope(const SavedSlot &s, const LessonScope &scope)
{
    return s.courseActive && (scope.includePast || !scope.today.isValid() || s.date >= scope.today);
}

class Walk {
public:
    Walk(const PlanningFacts &facts, const LessonScope &scope) : m_facts(facts), m_scope(scope) {}

    void lesson(const SavedSlot &s)
    {
        day(s);
        if (s.subjectId && m_facts.limitClosed(s.courseId, *s.subjectId, s.weekday, s.slot))
            add(s, s.slot, Clash::SubjectLimit, *s.subjectId,
                QStringLiteral("Materia esclusa per il corso il ") + s.weekday + whose(s.subjectCode));
        if (s.subjectId)
            dailyHour(s);
        for (const Role &role : roles()) {
            const Id &id = s.*(role.id);
            if (!id)
                continue;
            const CalendarRow *closed = role.isRoom ? m_facts.roomClosed(*id, s.date, s.weekday, s.slot)
                                                    : m_facts.trainerClosed(*id, s.date, s.weekday, s.slot);
            if (closed)
                add(s, s.slot, role.unavailable, *id, role.unavailableText + when(*closed) + whose(s.*(role.name)));
            for (const SavedSlot *other : m_facts.savedIn(s.date, s.slot)) {
                if (other->dayId == s.dayId || other->*(role.id) != id)
                    continue;
                // The pair is told once: on the later day when both are in scope.
                if (inScope(*other, m_scope) && other->dayId > s.dayId)
                    continue;
                add(s, s.slot, role.taken, *id, role.takenText + other->courseCode + whose(s.*(role.name)));
            }
        }
    }

    std::vector<Violation> take() { return std::move(m_found); }

private:
    // One more hour of the slot's subject in its day: beyond the maximum,
    // the slot breaks it (a day's slots come in slot order).
    void dailyHour(const SavedSlot &s)
    {
        const std::optional<int> maximum = m_facts.dailyMaximum(*s.subjectId);
        if (!maximum)
            return;
        const int hours = ++m_subjectHours[qMakePair(s.dayId, *s.subjectId)];
        if (hours > *maximum)
            add(s, s.slot, Clash::DailyMaximum, *s.subjectId,
                QStringLiteral("Materia oltre il massimo di %1 ore nel giorno").arg(*maximum) + whose(s.subjectCode));
    }

    // Sunday and holiday belong to the day: told once, with slot 0.
    void day(const SavedSlot &s)
    {
        if (m_daysSeen.contains(s.dayId))
            return;
        m_daysSeen.insert(s.dayId);
        for (const Finding &f : dayReasons(m_facts, s.date))
            add(s, 0, f.reason == Reason::Sunday ? Clash::Sunday : Clash::Holiday, 0, f.text);
    }

    void add(const SavedSlot &s, int slot, Clash clash, qint64 owner, const QString &what)
    {
        m_found.push_back({s.dayId, s.date, s.weekday, s.courseId, s.courseCode, slot, clash, owner, what});
    }

    const PlanningFacts &m_facts;
    const LessonScope &m_scope;
    QSet<qint64> m_daysSeen;
    QHash<QPair<qint64, qint64>, int> m_subjectHours; // (day, subject)
    std::vector<Violation> m_found;
};

} // namespace

ChangeFilter ChangeFilter::holiday(int day, int month)
{
    return {.kind = Kind::Holiday, .day = day, .month = month};
}

ChangeFilter ChangeFilter::trainerCalendar(qint64 trainerId)
{
    return {.kind = Kind::TrainerCalendar, .ownerId = trainerId};
}

ChangeFilter ChangeFilter::roomCalendar(qint64 roomId)
{
    return {.kind = Kind::RoomCalendar, .ownerId = roomId};
}

ChangeFilter ChangeFilter::limit(qint64 courseId, qint64 subjectId)
{
    return {.kind = Kind::Limit, .courseId = courseId, .subjectId = subjectId};
}

ChangeFilter ChangeFilter::dailyMaximum(qint64 subjectId)
{
    return {.kind = Kind::DailyMaximum, .subjectId = subjectId};
}

bool ChangeFilter::concerns(const Violation &v) const
{
    switch (kind) {
    case Kind::All:
        return true;
    case Kind::Holiday:
        return v.clash == Clash::Holiday && v.date.day() == day && v.date.month() == month;
    case Kind::TrainerCalendar:
        return (v.clash == Clash::TeacherUnavailable || v.clash == Clash::TutorUnavailable
                || v.clash == Clash::CoTeacherUnavailable)
               && v.subjectOrOwnerId == ownerId;
    case Kind::RoomCalendar:
        return v.clash == Clash::RoomUnavailable && v.subjectOrOwnerId == ownerId;
    case Kind::Limit:
        return v.clash == Clash::SubjectLimit && v.courseId == courseId && v.subjectOrOwnerId == subjectId;
    case Kind::DailyMaximum:
        return v.clash == Clash::DailyMaximum && v.subjectOrOwnerId == subjectId;
    }
    return false;
}

QDate firstDateToRead(const LessonScope &scope)
{
    return scope.includePast ? QDate() : scope.today;
}

std::vector<Violation> lessonViolations(const PlanningFacts &facts, const LessonScope &scope,
                                        const ChangeFilter &filter)
{
    Walk walk(facts, scope);
    for (const SavedSlot &s : facts.savedSlots())
        if (inScope(s, scope))
            walk.lesson(s);
    std::vector<Violation> found = walk.take();
    std::erase_if(found, [&filter](const Violation &v) { return !filter.concerns(v); });
    std::stable_sort(found.begin(), found.end(), [](const Violation &a, const Violation &b) {
        return std::tie(a.date, a.courseCode, a.slot) < std::tie(b.date, b.courseCode, b.slot);
    });
    return found;
}

} // namespace timetable::rules
