/*
 * Checks a planning state against the timetable rules as if every proposed day were already saved.
 * judgeByRules groups the live lessons into days by date and course, then builds a copy of the
 * planning facts with their slots added. For each slot of each lesson, it asks the rules about the
 * distribution, the room, the slot itself and the tutor. judgeProposal rebuilds a state from
 * planned lessons and turns the verdicts into text. holdToRules acts on the verdicts: it drops
 * only the tutor when the tutor alone is faulted, and removes the lesson otherwise.
 */
#include "RuleCheck.h"

#include "RuleTable.h"

#include <QHash>
#include <map>

namespace timetable::autoplan {

namespace {

using rules::Candidate;
using rules::Target;

// Holds model indexes, not database ids; lessons lists positions in state.lessons(), and edited is
// the day as the rules see it on screen.
struct ProposedDay {
    int course = 0;
    int date = 0;
    EditedDay edited;
    std::vector<int> lessons;
};

// The saved day of the course on the date, when it holds anything.
Id savedDayOf(const PlanModel &model, int course, int date)
{
    // Scans slots 1 to kSlotCount and returns the day id of the first saved slot of this course on
    // the date; nullopt when none holds a saved lesson.
    const qint64 courseId = model.courses[std::size_t(course)].plan->id;
    for (int n = 1; n <= kSlotCount; ++n)
        for (const rules::SavedSlot *s : model.problem.facts.savedIn(model.dates[std::size_t(date)], n))
            if (s->courseId == courseId)
                return s->dayId;
    return std::nullopt;
}

QString slotOrdinalText(int slot)
{
    return rules::slotOrdinal(slot);
}

} // namespace

QList<RuleVerdict> judgeByRules(const PlanState &state)
{
    const PlanModel &model = state.model();
    std::map<std::pair<int, int>, ProposedDay> days; // by (date, course)
    QHash<int, int> proposedHours;                   // by distribution
    // Days with no saved counterpart get ids -1, -2 and so on, so each stays distinct from the
    // others inside the facts.
    qint64 nextSynthetic = -1;
    for (int id = 0; id < int(state.lessons().size()); ++id) {
        const Lesson &l = state.lessons()[std::size_t(id)];
        // Removed lessons stay in the list with alive false and are skipped here.
        if (!l.alive)
            continue;
        const int course = model.distributions[std::size_t(l.distribution)].course;
        ProposedDay &day = days[{l.date, course}];
        // The first lesson of a group sets the day's course, date and id.
        if (day.lessons.empty()) {
            day.course = course;
            day.date = l.date;
            day.edited.dayId = savedDayOf(model, course, l.date);
            if (!day.edited.dayId)
                day.edited.dayId = nextSynthetic--;
        }
        day.lessons.push_back(id);
        // Totals over all proposed days, used below to count a distribution's hours on the other
        // days.
        proposedHours[l.distribution] += l.hours;
    }

    // The facts as they would stand with every proposed day saved.
    rules::PlanningFacts facts = model.problem.facts;
    // Only the local copy of the facts changes; the model's facts stay as loaded.
    for (auto &[key, day] : days) {
        const PlanCourse &course = *model.courses[std::size_t(day.course)].plan;
        const QDate &date = model.dates[std::size_t(day.date)];
        // A saved day being filled is on screen as it is, with what it holds.
        for (int n = 1; n <= kSlotCount; ++n)
            for (const rules::SavedSlot *s : model.problem.facts.savedIn(date, n))
                if (s->courseId == course.id) {
                    // The edited day starts as the saved day. loaded marks what was there when the
                    // day was read, so the rules tell saved slots from the ones being filled.
                    day.edited.subjects[std::size_t(n - 1)] = s->subjectId;
                    day.edited.distributions[std::size_t(n - 1)] = s->distributionId;
                    day.edited.loaded[std::size_t(n - 1)] = s->distributionId;
                }
        for (int id : day.lessons) {
            const Lesson &l = state.lessons()[std::size_t(id)];
            const ModelDistribution &m = model.distributions[std::size_t(l.distribution)];
            for (int n = l.first; n <= l.lastSlot(); ++n) {
                rules::SavedSlot s;
                s.dayId = *day.edited.dayId;
                s.courseId = course.id;
                s.courseCode = course.code;
                s.date = date;
                s.weekday = model.weekdays[std::size_t(day.date)];
                s.slot = n;
                s.distributionId = m.plan->facts.id;
                s.subjectId = m.subjectId;
                s.teacherId = m.plan->facts.trainerId;
                s.roomId = model.rooms[std::size_t(l.room)].id;
                if (l.tutor >= 0)
                    s.tutorId = model.trainers[std::size_t(l.tutor)].id;
                // Each planned slot enters the facts as a saved slot, so checks of any lesson see
                // every other proposed lesson too.
                facts.addSavedSlot(s);
                day.edited.subjects[std::size_t(n - 1)] = m.subjectId;
                day.edited.distributions[std::size_t(n - 1)] = m.plan->facts.id;
            }
        }
    }

    QList<RuleVerdict> verdicts;
    for (const auto &[key, day] : days) {
        const PlanCourse &course = *model.courses[std::size_t(day.course)].plan;
        for (int id : day.lessons) {
            const Lesson &l = state.lessons()[std::size_t(id)];
            const ModelDistribution &m = model.distributions[std::size_t(l.distribution)];
            // Its hours as assigned once every other proposed day is saved.
            rules::DistributionFacts counted = m.plan->facts;
            int inDay = 0;
            for (int other : day.lessons)
                if (state.lessons()[std::size_t(other)].distribution == l.distribution)
                    inDay += state.lessons()[std::size_t(other)].hours;
            // The hours of this day are left out because they sit in the edited day. For example,
            // 10 hours assigned and 6 proposed, 2 of them on this day, count as 14; a missing
            // hassegn counts as 0.
            counted.hassegn = counted.hassegn.value_or(0) + proposedHours.value(l.distribution) - inDay;
            for (int n = l.first; n <= l.lastSlot(); ++n) {
                SlotContext c;
                c.courseId = course.id;
                c.date = model.dates[std::size_t(day.date)];
                c.weekday = model.weekdays[std::size_t(day.date)];
                c.slot = n;
                c.day = day.edited;
                QList<rules::Finding> found =
                    rules::findingsOf(facts, c, Candidate{Target::Distributions, counted.id, &counted});
                found += rules::findingsOf(facts, c, Candidate{Target::Rooms, model.rooms[std::size_t(l.room)].id});
                found += rules::findingsOf(facts, c, Candidate{});
                QList<rules::Finding> tutor;
                if (l.tutor >= 0)
                    tutor = rules::findingsOf(facts, c,
                                              Candidate{Target::Tutors, model.trainers[std::size_t(l.tutor)].id});
                // A verdict is made only for a faulted slot, so one lesson can yield several
                // verdicts, one per slot.
                if (found.isEmpty() && tutor.isEmpty())
                    continue;
                RuleVerdict v;
                v.lesson = id;
                v.slot = n;
                v.findings = rules::textsOf(found + tutor);
                // tutorOnly is set when only the tutor query found something, which lets
                // holdToRules keep the lesson without its tutor.
                v.tutorOnly = found.isEmpty();
                verdicts.append(v);
            }
        }
    }
    return verdicts;
}

QStringList judgeProposal(const PlanProblem &problem, const QList<PlannedLesson> &lessons)
{
    // The state starts empty, and the given lessons are put in as they are through place, then
    // judged.
    const PlanModel model(problem);
    PlanState state(model);
    QHash<qint64, int> distributions, rooms, trainers;
    for (int t = 0; t < int(model.trainers.size()); ++t)
        trainers.insert(model.trainers[std::size_t(t)].id, t);
    for (int i = 0; i < int(model.distributions.size()); ++i)
        distributions.insert(model.distributions[std::size_t(i)].plan->facts.id, i);
    for (int r = 0; r < int(model.rooms.size()); ++r)
        rooms.insert(model.rooms[std::size_t(r)].id, r);
    QStringList refused;
    for (const PlannedLesson &l : lessons) {
        // A lesson with an unknown distribution or room gets a fixed notice and is skipped. An
        // unknown tutor becomes -1, meaning no tutor.
        if (!distributions.contains(l.distributionId) || !rooms.contains(l.roomId)) {
            refused << QStringLiteral("Lezione di una ripartizione o struttura sconosciuta");
            continue;
        }
        state.place(distributions.value(l.distributionId), model.dateIndex(l.date), l.firstSlot, l.hours,
                    rooms.value(l.roomId), l.tutorId ? trainers.value(l.tutorId, -1) : -1);
    }
    for (const RuleVerdict &v : judgeByRules(state)) {
        const Lesson &l = state.lessons()[std::size_t(v.lesson)];
        // Each finding reads as the ISO date and the slot ordinal, then that slot's findings
        // joined by "; ".
        refused << QStringLiteral("%1, %2: %3")
                       .arg(model.dates[std::size_t(l.date)].toString(Qt::ISODate), slotOrdinalText(v.slot),
                            v.findings.join(QStringLiteral("; ")));
    }
    return refused;
}

// All verdicts are computed once, before any change. A lesson already removed by an earlier
// verdict of the same lesson is skipped. The return value counts removed lessons, not dropped
// tutors.
int holdToRules(PlanState &state)
{
    int removed = 0;
    for (const RuleVerdict &v : judgeByRules(state)) {
        if (!state.lessons()[std::size_t(v.lesson)].alive)
            continue;
        if (v.tutorOnly) {
            state.dropTutor(v.lesson);
        } else {
            state.remove(v.lesson);
            ++removed;
        }
    }
    return removed;
}

} // namespace timetable::autoplan
