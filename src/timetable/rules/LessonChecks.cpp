/*
 * Runs each in-scope saved slot through the table of rules, keeps only the violations the change
 * filter concerns, and sorts them by date, course code and slot. Walk collects the findings slot
 * by slot and runs the date rules only on the first slot it meets of each saved day.
 * lessonViolations filters the collected list and then sorts it, so violations with equal keys
 * keep the order in which the walk found them.
 */
#include "LessonChecks.h"

#include "RuleTable.h"

#include <QSet>

#include <algorithm>
#include <tuple>

namespace timetable::rules {

namespace {

// Walks the saved lessons through the table of rules: the rules of the
// date once per day, then, for each role the lesson fills (its
// distribution with teacher and subject, room, tutor, co-teacher), the
// rules judging that role, in the table's order.
class Walk {
public:
    Walk(const PlanningFacts &facts, const LessonScope &scope) : m_lessons{facts, scope} {}

    void lesson(const SavedSlot &s)
    {
        // Date rules run once per saved day id. Without this, a Sunday or holiday would be
        // reported again for every slot of the same day.
        if (!m_daysSeen.contains(s.dayId)) {
            m_daysSeen.insert(s.dayId);
            check(s, Target::Date);
        }
        for (const Target target : kListTargets)
            check(s, target);
    }

    // Moves the findings out, so call it once after every lesson has been walked.
    std::vector<Violation> take() { return std::move(m_found); }

private:
    void check(const SavedSlot &s, Target target)
    {
        for (const Rule *rule : ruleTable()) {
            if (!rule->judges(target))
                continue;
            // Each finding supplies the slot (0 for the whole day), the clash, the owner and the
            // text. The saved slot supplies the day, date, weekday and course.
            for (const LessonFinding &f : rule->lessonCheck(m_lessons, s, target))
                m_found.push_back({s.dayId, s.date, s.weekday, s.courseId, s.courseCode, f.slot, f.clash, f.owner,
                                   f.what});
        }
    }

    LessonContext m_lessons;
    // Ids of the saved days whose date rules have already run.
    QSet<qint64> m_daysSeen;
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

// Each kind matches its clash and its ids. Holiday compares only day and month, so a filter for
// 25/12 matches violations in every year. TrainerCalendar covers all three unavailability clashes:
// teacher, tutor and co-teacher.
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
    // Reached only for a kind value outside the enum.
    return false;
}

bool inScope(const SavedSlot &s, const LessonScope &scope)
{
    // Lessons of inactive courses are always skipped. With today invalid there is no cutoff.
    // Example: with today on 10 March and includePast false, a lesson on 9 March is left out and
    // one on 10 March is kept.
    return s.courseActive && (scope.includePast || !scope.today.isValid() || s.date >= scope.today);
}

QDate firstDateToRead(const LessonScope &scope)
{
    // With the past included the start date is left invalid. Otherwise reading starts at today,
    // the same cutoff inScope applies.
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
    // The filter acts on the collected violations; the rules themselves still run over every
    // in-scope lesson.
    std::erase_if(found, [&filter](const Violation &v) { return !filter.concerns(v); });
    // The sort is stable so that several violations of one date, course and slot stay in the
    // walk's order: rule table order within each target.
    std::stable_sort(found.begin(), found.end(), [](const Violation &a, const Violation &b) {
        return std::tie(a.date, a.courseCode, a.slot) < std::tie(b.date, b.courseCode, b.slot);
    });
    return found;
}

} // namespace timetable::rules
