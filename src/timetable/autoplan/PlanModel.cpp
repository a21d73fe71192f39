/*
 * Builds the indexed view of a loaded problem that planning works on: the dates of the period, and
 * per-date slot masks (bit n for slot n) for rooms, courses, trainers and distributions. The
 * constructor fills these in order, because later steps use earlier ones: school days, rooms, the
 * courses' open slots, the distributions' allowed slots, the trainers' saved busy slots, then each
 * distribution's links to those it must follow, and finally the deadlines. ownRoom, ownHours and
 * latestStartOf estimate how many hours a distribution can get, and setDeadlines and doomed rely
 * on them. The plan pointers point into problem's lists, which must stay unchanged.
 */
#include "PlanModel.h"

#include "DateText.h"
#include "PlanningRules.h"
#include "RuleTable.h"

#include <QHash>

namespace timetable::autoplan {

namespace {

using rules::Candidate;
using rules::Target;

// Bit n of the rule mask becomes bit n of Slots, for slots 1 to kSlotCount; bit 0 stays clear.
Slots slotsOf(const rules::SlotMask &mask)
{
    Slots s = 0;
    for (int n = 1; n <= kSlotCount; ++n)
        if (mask.test(std::size_t(n)))
            s |= Slots(1u << n);
    return s;
}

SlotContext contextOf(qint64 courseId, const QDate &date, const QString &weekday, int slot)
{
    SlotContext c;
    c.courseId = courseId;
    c.date = date;
    c.weekday = weekday;
    c.slot = slot;
    return c;
}

qint64 remainingOf(const rules::DistributionFacts &d)
{
    return planning::remainingHours(int(d.hprev.value_or(0)), int(d.hassegn.value_or(0)));
}

} // namespace

// The short name of a distribution in notices: module code, unit number and trainer.
QString distributionLabel(const rules::DistributionFacts &d)
{
    return QStringLiteral("%1 UD %2 (%3)").arg(d.moduleCode.trimmed(), d.nud.trimmed(), d.trainerName.trimmed());
}

PlanModel::PlanModel(const PlanProblem &problem_) : problem(problem_)
{
    const rules::PlanningFacts &facts = problem.facts;
    // With fillSavedDays, a course's days that already have a saved timetable stay open for their
    // free slots.
    const bool fill = problem.request.options.fillSavedDays;
    for (QDate d = problem.from; d <= problem.to; d = d.addDays(1)) {
        dates.push_back(d);
        weekdays.push_back(giorno_settimana(d));
        // A date is a school day only when the rules find nothing against an empty candidate in
        // its first slot; on other dates every mask below stays zero.
        school.push_back(rules::findingsOf(facts, contextOf(0, d, weekdays.back(), 1), Candidate{}).isEmpty());
    }
    const int dateCount = int(dates.size());

    QHash<qint64, int> trainerIndex;
    // Trainers are indexed on first sight, as a course tutor or as a distribution's trainer, each
    // with zeroed per-date masks. The saved days later fill only trainers indexed this way.
    auto trainerOf = [&](qint64 id) {
        if (const auto it = trainerIndex.constFind(id); it != trainerIndex.cend())
            return it.value();
        const int index = int(trainers.size());
        trainerIndex.insert(id, index);
        ModelTrainer t;
        t.id = id;
        t.savedBusy.assign(std::size_t(dateCount), 0);
        t.savedHours.assign(std::size_t(dateCount), 0);
        trainers.push_back(std::move(t));
        return index;
    };

    QHash<qint64, int> roomIndex;
    for (const PlanRoom &r : problem.rooms) {
        roomIndex.insert(r.id, int(rooms.size()));
        ModelRoom room;
        room.id = r.id;
        room.allowed.assign(std::size_t(dateCount), 0);
        // A room is allowed in a slot when the rules report nothing against that room there.
        for (int d = 0; d < dateCount; ++d) {
            if (!school[std::size_t(d)])
                continue;
            for (int n = 1; n <= kSlotCount; ++n)
                if (rules::findingsOf(facts, contextOf(0, dates[std::size_t(d)], weekdays[std::size_t(d)], n),
                                      Candidate{Target::Rooms, r.id})
                        .isEmpty())
                    room.allowed[std::size_t(d)] |= Slots(1u << n);
        }
        rooms.push_back(std::move(room));
    }

    QHash<qint64, int> courseIndex;
    for (const PlanCourse &c : problem.courses) {
        courseIndex.insert(c.id, int(courses.size()));
        ModelCourse course;
        course.plan = &c;
        course.open.assign(std::size_t(dateCount), 0);
        const Slots teaching = slotsOf(c.teachingSlots);
        for (int d = 0; d < dateCount; ++d) {
            const QDate &date = dates[std::size_t(d)];
            // A course is open only on school days inside its own start and end; a missing bound
            // sets no limit.
            if (!school[std::size_t(d)] || (c.dal.isValid() && date < c.dal) || (c.al.isValid() && date > c.al))
                continue;
            if (c.savedDays.contains(date.toJulianDay()) && !fill)
                continue;
            // Starting from the course's teaching slots, any slot already saved for this course on
            // that date is closed, so filling a saved day uses only its gaps.
            Slots open = teaching;
            for (int n = 1; n <= kSlotCount; ++n)
                for (const rules::SavedSlot *s : facts.savedIn(date, n))
                    if (s->courseId == c.id)
                        open &= Slots(~(1u << n));
            course.open[std::size_t(d)] = open;
        }
        if (c.tutorId)
            course.tutor = trainerOf(*c.tutorId);
        // -1 when the usual room is not among the loaded rooms.
        if (c.usualRoom)
            course.usualRoom = roomIndex.value(*c.usualRoom, -1);
        courses.push_back(std::move(course));
    }

    QHash<qint64, int> distributionIndex;
    for (const PlanDistribution &p : problem.distributions) {
        ModelDistribution m;
        m.plan = &p;
        m.course = courseIndex.value(p.facts.courseId);
        m.trainer = trainerOf(p.facts.trainerId);
        m.subjectId = p.facts.subjectId;
        m.toPlace = int(p.toPlace);
        // The distribution's dates become indexes clamped to the model's dates; without a valid
        // period, first and last keep their defaults.
        if (p.from.isValid() && p.to.isValid() && p.from <= p.to) {
            m.first = std::max(0, dateIndex(p.from));
            m.last = std::min(dateCount - 1, dateIndex(p.to));
        }
        const ModelCourse &course = courses[std::size_t(m.course)];
        // allowed holds one mask per date from first to last: the course's open slots that the
        // rules allow for this distribution.
        for (int d = m.first; d <= m.last; ++d) {
            Slots allowed = 0;
            const Slots open = course.open[std::size_t(d)];
            rules::Candidate candidate{Target::Distributions, p.facts.id, &p.facts};
            for (int n = 1; n <= kSlotCount; ++n)
                if (hasSlot(open, n)
                    && rules::findingsOf(facts, contextOf(p.facts.courseId, dates[std::size_t(d)],
                                                          weekdays[std::size_t(d)], n),
                                         candidate)
                           .isEmpty())
                    allowed |= Slots(1u << n);
            m.allowed.push_back(allowed);
        }
        distributionIndex.insert(p.facts.id, int(distributions.size()));
        distributions.push_back(std::move(m));
    }

    // Who a trainer is in the saved days, in any role.
    for (const rules::SavedSlot &s : facts.savedSlots()) {
        if (s.date < problem.from || s.date > problem.to)
            continue;
        const int d = dateIndex(s.date);
        for (const Id &id : {s.teacherId, s.tutorId, s.coTeacherId})
            if (id && trainerIndex.contains(*id))
                trainers[std::size_t(trainerIndex.value(*id))].savedBusy[std::size_t(d)] |= Slots(1u << s.slot);
        if (s.teacherId && trainerIndex.contains(*s.teacherId))
            ++trainers[std::size_t(trainerIndex.value(*s.teacherId))].savedHours[std::size_t(d)];
    }

    // The order: lower units of the module, then the prerequisites.
    QHash<qint64, const rules::DistributionFacts *> known;
    for (const rules::DistributionFacts &d : problem.knownDistributions)
        known.insert(d.id, &d);
    // A predecessor with no hours left, or the distribution itself, imposes nothing. A predecessor
    // that is not being planned holds the distribution instead, and the first such notice is kept.
    // Each link is stored once, on both ends.
    auto require = [&](ModelDistribution &m, int self, const rules::DistributionFacts &before) {
        if (remainingOf(before) <= 0 || before.id == m.plan->facts.id)
            return;
        const int planned = distributionIndex.value(before.id, -1);
        if (planned < 0) {
            if (m.held.isEmpty())
                m.held = QStringLiteral("Prima vanno assegnate le ore di %1, che non è fra le ripartizioni "
                                        "da pianificare.")
                             .arg(distributionLabel(before));
            return;
        }
        if (std::find(m.predecessors.begin(), m.predecessors.end(), planned) == m.predecessors.end()) {
            m.predecessors.push_back(planned);
            distributions[std::size_t(planned)].successors.push_back(self);
        }
    };
    for (int i = 0; i < int(distributions.size()); ++i) {
        ModelDistribution &m = distributions[std::size_t(i)];
        const rules::DistributionFacts &self = m.plan->facts;
        for (const rules::DistributionFacts &other : problem.knownDistributions)
            if (other.moduleId == self.moduleId && other.nud.trimmed().toInt() < m.plan->unitNumber)
                require(m, i, other);
        for (const auto &[distribution, prerequisite] : problem.prerequisites)
            if (distribution == self.id)
                if (const rules::DistributionFacts *before = known.value(prerequisite))
                    require(m, i, *before);
    }
    // Deadlines need the successor links, so they are set last.
    setDeadlines();
}

void PlanModel::setDeadlines()
{
    for (ModelDistribution &m : distributions)
        m.deadline = m.last;
    // Relaxed along the chains of successors; as many rounds as the
    // longest chain can need (a cycle stops there).
    for (std::size_t round = 0; round < distributions.size(); ++round) {
        bool changed = false;
        for (int i = 0; i < int(distributions.size()); ++i) {
            ModelDistribution &m = distributions[std::size_t(i)];
            if (m.successors.empty())
                continue;
            // A distribution must end the day before its successors' latest start, but never
            // before its own first date. For example, successors that must start by day 12 cut a
            // deadline of 20 to 11.
            const int deadline = std::max(m.first, std::min(m.deadline, latestStartOf(m.successors) - 1));
            if (deadline < m.deadline) {
                m.deadline = deadline;
                changed = true;
            }
        }
        if (!changed)
            break;
    }
}

int PlanModel::latestStartOf(const std::vector<int> &group) const
{
    // Each one alone, then the group together: the dates from the end
    // back to where they give what the group needs, a date giving no
    // more than the course's open slots and, when the group shares a
    // subject, that subject's daily maximum.
    int latest = int(dates.size());
    int end = -1;
    qint64 needed = 0;
    bool oneSubject = true, oneCourse = true;
    for (int s : group) {
        const ModelDistribution &next = distributions[std::size_t(s)];
        // Alone: walking back from its deadline, each day adds its own room until the hours are
        // covered, and start+1 is the latest start. For example, 6 hours with a deadline of day 10
        // and 4 hours of room a day give day 9. A member that never covers its hours gives at most
        // its first date.
        int room = 0, start = next.deadline;
        while (start >= next.first && room < next.toPlace)
            room += ownRoom(s, start--);
        latest = std::min(latest, start + 1);
        end = std::max(end, next.deadline);
        needed += next.toPlace;
        oneSubject = oneSubject && next.subjectId == distributions[std::size_t(group.front())].subjectId;
        oneCourse = oneCourse && next.course == distributions[std::size_t(group.front())].course;
    }
    const ModelDistribution &first = distributions[std::size_t(group.front())];
    const std::optional<int> maximum = oneSubject ? dailyMaximum(first.subjectId) : std::nullopt;
    // Together: walking back from the latest deadline, each date adds the room of the members
    // whose deadline it does not pass, capped as the comment above says. The result is the earlier
    // of the two estimates.
    qint64 room = 0;
    int start = end;
    for (; start >= 0 && room < needed; --start) {
        int day = 0;
        for (int s : group)
            if (start <= distributions[std::size_t(s)].deadline)
                day += ownRoom(s, start);
        if (oneCourse)
            day = std::min(day, slotCount(courses[std::size_t(first.course)].open[std::size_t(start)]));
        if (maximum)
            day = std::min(day, *maximum);
        room += day;
    }
    return std::min(latest, start + 1);
}

// Hours of the subject already saved for the course on that date.
int PlanModel::savedSubjectHours(int course, int date, qint64 subjectId) const
{
    return problem.facts.subjectHours(courses[std::size_t(course)].plan->id, dates[std::size_t(date)], subjectId, {});
}

// Negative when saved hours exceed the daily maximum; ownRoom clamps the result.
int PlanModel::trainerDayRoom(int trainer, int date) const
{
    return problem.request.options.trainerDailyMax - trainers[std::size_t(trainer)].savedHours[std::size_t(date)];
}

} // namespace timetable::autoplan

namespace timetable::autoplan {

// The hours the distribution could take on a date if the others are ignored. It counts its allowed
// slots that the trainer has free in saved days, then caps them at one block when only one block a
// day is allowed, at the trainer's daily room, and at the subject's daily maximum less its saved
// hours, never going below 0. For example, 5 allowed slots with 1 busy, blocks of at most 3, and a
// trainer at 4 of 6 hours give 2.
int PlanModel::ownRoom(int distribution, int date) const
{
    const ModelDistribution &m = distributions[std::size_t(distribution)];
    const PlanOptions &options = problem.request.options;
    const ModelTrainer &trainer = trainers[std::size_t(m.trainer)];
    int room = slotCount(Slots(m.allowedOn(date) & ~trainer.savedBusy[std::size_t(date)]));
    if (options.oneBlockPerDay)
        room = std::min(room, options.maxBlock);
    room = std::min(room, trainerDayRoom(m.trainer, date));
    if (const std::optional<int> maximum = dailyMaximum(m.subjectId))
        room = std::min(room, *maximum - savedSubjectHours(m.course, date, m.subjectId));
    return std::max(room, 0);
}

// The room of every date in its period, as if it were planned alone.
int PlanModel::ownHours(int distribution) const
{
    const ModelDistribution &m = distributions[std::size_t(distribution)];
    int hours = 0;
    for (int d = m.first; d <= m.last; ++d)
        hours += ownRoom(distribution, d);
    return hours;
}

// True when the distribution, or any predecessor reached transitively, is held or cannot fit its
// hours even alone. seen stops cycles and keeps shared predecessors from being visited twice.
bool PlanModel::doomed(int distribution) const
{
    std::vector<bool> seen(distributions.size(), false);
    std::vector<int> todo{distribution};
    while (!todo.empty()) {
        const int i = todo.back();
        todo.pop_back();
        if (seen[std::size_t(i)])
            continue;
        seen[std::size_t(i)] = true;
        const ModelDistribution &m = distributions[std::size_t(i)];
        if (!m.held.isEmpty() || ownHours(i) < m.toPlace)
            return true;
        for (int p : m.predecessors)
            todo.push_back(p);
    }
    return false;
}

} // namespace timetable::autoplan
