/*
 * Turns a proposal's lessons into whole days for the day save and writes them. proposedDays groups
 * lessons by date and course. It starts each group from the saved day, read again from the
 * database, or from a new day carrying the course's slot times, and then fills the planned slots.
 * acceptProposal saves each such day and collects the saved and refused ones. It records the saved
 * days as the last planning and finally holds the workstation's day again.
 */
#include "ProposalDays.h"

#include "DayRead.h"
#include "DayWrite.h"
#include "DaySave.h"
#include "DateText.h"
#include "EditedDay.h"
#include "PlanningRecord.h"
#include "DayEdits.h"

#include <QHash>
#include <map>

namespace timetable::autoplan {

namespace {

// A linear search; null for an unknown course id, and the caller then skips that whole date and
// course group.
const PlanCourse *courseOf(const PlanProblem &problem, qint64 id)
{
    for (const PlanCourse &c : problem.courses)
        if (c.id == id)
            return &c;
    return nullptr;
}

Day newDay(const PlanCourse &course, const QDate &date)
{
    Day day;
    day.courseId = course.id;
    day.courseCode = course.code;
    day.date = date;
    day.weekday = giorno_settimana(date);
    // Slots 1 to kSlotCount take course.times at n - 1, so times must hold at least kSlotCount
    // entries.
    for (int n = 1; n <= kSlotCount; ++n)
        day.slot(n).ora = course.times.at(std::size_t(n - 1));
    return day;
}

void fillSlot(Slot &slot, const PlanProblem &problem, const rules::DistributionFacts &d, const PlanRoom &room,
              const PlannedLesson &lesson)
{
    slot.id_mod = d.moduleId;
    slot.id_rud = d.id;
    slot.id_mat = d.subjectId;
    slot.id_doc = d.trainerId;
    slot.id_str = room.id;
    slot.rud = d.nud.trimmed();
    slot.mat = d.subjectCode.trimmed();
    // Names are looked up with value(), so a trainer id missing from trainerNames gives a default,
    // empty name instead of failing.
    slot.doc = problem.trainerNames.value(d.trainerId);
    slot.str = room.code;
    // A zero tutorId leaves the slot's tutor fields as they were.
    if (lesson.tutorId) {
        slot.id_tut = lesson.tutorId;
        slot.tut = problem.trainerNames.value(lesson.tutorId);
    }
}

} // namespace

QList<ProposedDay> proposedDays(Tdm &dm, const PlanProblem &problem, const Proposal &proposal,
                                QList<QPair<Day, QString>> *changed)
{
    QHash<qint64, const rules::DistributionFacts *> distributions;
    for (const PlanDistribution &d : problem.distributions)
        distributions.insert(d.facts.id, &d.facts);
    QHash<qint64, const PlanRoom *> rooms;
    for (const PlanRoom &r : problem.rooms)
        rooms.insert(r.id, &r);

    // An ordered map keyed by (date, course id), so days come out by date and then by course.
    std::map<std::pair<QDate, qint64>, QList<const PlannedLesson *>> byDay;
    for (const PlannedLesson &l : proposal.lessons)
        byDay[{l.date, l.courseId}].append(&l);

    QList<ProposedDay> days;
    for (const auto &[key, lessons] : byDay) {
        const PlanCourse *course = courseOf(problem, key.second);
        if (!course)
            continue;
        ProposedDay proposed;
        // savedDays is keyed by Julian day number; 0 means the course has no saved day on that
        // date.
        const qint64 saved = course->savedDays.value(key.first.toJulianDay(), 0);
        if (saved) {
            const std::optional<Day> stored = readDay(dm, saved);
            // The saved day can no longer be read. It is reported with a fresh day and
            // kChangedMeanwhile, and nothing is written for it.
            if (!stored) {
                if (changed)
                    changed->append({newDay(*course, key.first), kChangedMeanwhile});
                continue;
            }
            proposed.day = *stored;
            // before keeps the day as read, before filling; acceptProposal records it so the
            // planning can be taken back.
            proposed.before = *stored;
        } else {
            proposed.day = newDay(*course, key.first);
        }
        bool clash = false;
        for (const PlannedLesson *l : lessons) {
            const rules::DistributionFacts *d = distributions.value(l->distributionId);
            const PlanRoom *room = rooms.value(l->roomId);
            // Lessons whose distribution or room is not in the problem are skipped silently and
            // leave their slots untouched.
            if (!d || !room)
                continue;
            for (int n = l->firstSlot; n <= l->lastSlot(); ++n) {
                Slot &slot = proposed.day.slot(n);
                // A slot that already holds something means the saved day changed since planning.
                // Filling goes on, so the notice shows the day as it would have been, but the
                // whole day is dropped.
                if (holdsSomething(slot))
                    clash = true;
                fillSlot(slot, problem, *d, *room, *l);
                proposed.filled.append(n);
            }
        }
        if (clash) {
            if (changed)
                changed->append({proposed.day, kChangedMeanwhile});
            continue;
        }
        days.append(proposed);
    }
    return days;
}

Acceptance acceptProposal(Tdm &dm, const PlanProblem &problem, const Proposal &proposal, const Id &held,
                          const std::function<void(int done, int total)> &progress)
{
    Acceptance result;
    // proposedDays writes its notices straight into refused, so refused holds both the days
    // changed meanwhile and the days the save rejected.
    const QList<ProposedDay> days = proposedDays(dm, problem, proposal, &result.refused);
    QList<PlannedDayRecord> records;
    int done = 0;
    for (const ProposedDay &p : days) {
        const Outcome outcome = saveDay(dm, p.day);
        if (outcome.kind == Outcome::Kind::Done) {
            Day saved = p.day;
            // A new day takes the id the save returns; an existing day keeps its own id when the
            // outcome carries none.
            saved.dayId = outcome.dayId ? outcome.dayId : p.day.dayId;
            result.saved.append(saved);
            // isNew is checked on the unsaved day, so a day created here is marked as created and
            // is taken back by deletion.
            if (saved.dayId)
                records.append({*saved.dayId, p.day.isNew(), p.before, saved});
        } else {
            result.refused.append({p.day,
                                   outcome.kind == Outcome::Kind::Locked
                                       ? QStringLiteral("Giorno in uso da un'altra postazione: non salvato.")
                                       : outcome.message});
        }
        // Progress counts every day tried, saved or refused, against days.size(), which leaves out
        // the days proposedDays dropped.
        if (progress)
            progress(++done, int(days.size()));
    }
    // The record is replaced only when at least one day was saved, so a fully refused acceptance
    // keeps the previous planning undoable.
    if (!records.isEmpty())
        recordPlanning(dm, records);
    // Runs after all saves, whatever their outcomes.
    holdDayAgain(dm, held);
    return result;
}

} // namespace timetable::autoplan
