/*
 * Holds the changing side of a plan: the lessons placed so far, plus flat owner-by-date tables of
 * the slots each course, trainer and room uses and of each trainer's hours. A hash keeps the
 * proposed hours per course, date and subject. place() and remove() update every table together. A
 * removed lesson stays in lessons_ marked dead, so lesson ids, which are indices into it, stay
 * valid. fits() checks a candidate block against the model and these tables, then picks a room
 * through roomFor(). addTutors() runs once the lessons are set and adds each course's tutor where
 * the rule table allows it.
 */
#include "PlanState.h"

#include "RuleTable.h"

#include <algorithm>

namespace timetable::autoplan {

namespace {

// Packs the key as course in the top 16 bits, date in the next 16 and the subject id's low 32 bits
// below. Course 1, date 3, subject 7 give 0x0001000300000007.
quint64 subjectKey(int course, int date, qint64 subjectId)
{
    return (quint64(course) << 48) | (quint64(date) << 32) | quint64(subjectId & 0xffffffff);
}

} // namespace

// Every per-owner table has owners × dates cells read through index(owner, date) = owner * dates +
// date. With 3 dates, trainer 2 on date 1 is cell 7.
PlanState::PlanState(const PlanModel &model) : model_(model), dates_(model.dates.size())
{
    placed_.assign(model.distributions.size(), 0);
    byDistribution_.resize(model.distributions.size());
    byDate_.resize(dates_);
    byCourseDate_.resize(model.courses.size() * dates_);
    courseUsed_.assign(model.courses.size() * dates_, 0);
    trainerUsed_.assign(model.trainers.size() * dates_, 0);
    trainerHours_.assign(model.trainers.size() * dates_, 0);
    roomUsed_.assign(model.rooms.size() * dates_, 0);
}

int PlanState::missing(int distribution) const
{
    // Zero means complete. fits() refuses more hours than this, so placing only what fits never
    // drives it below zero.
    return model_.distributions[std::size_t(distribution)].toPlace - placed_[std::size_t(distribution)];
}

Slots PlanState::freeFor(int distribution, int date) const
{
    const ModelDistribution &m = model_.distributions[std::size_t(distribution)];
    // Starts from the slots the rule table lets the distribution take on the date, which is none
    // outside its window. Rooms, hours, daily maximum and order are left to fits().
    const Slots allowed = m.allowedOn(date);
    if (!allowed)
        return 0;
    const ModelTrainer &t = model_.trainers[std::size_t(m.trainer)];
    // Removes the course's proposed lessons, the trainer's proposed lessons (including those as
    // tutor) and the trainer's saved days.
    return Slots(allowed & ~courseUsed(m.course, date) & ~trainerUsed(m.trainer, date)
                 & ~t.savedBusy[std::size_t(date)]);
}

int PlanState::subjectHours(int course, int date, qint64 subjectId) const
{
    return subjectHours_.value(subjectKey(course, date, subjectId), 0);
}

std::optional<int> PlanState::roomFor(int distribution, int date, Slots wanted) const
{
    const ModelDistribution &m = model_.distributions[std::size_t(distribution)];
    const ModelCourse &course = model_.courses[std::size_t(m.course)];
    auto free = [&](int room) {
        // A room fits only if every wanted slot is open in its calendar and unused. For slots 3–4,
        // wanted is 0b11000, and the masked result must equal it.
        return room >= 0
            && (model_.rooms[std::size_t(room)].allowed[std::size_t(date)] & ~roomUsed(room, date) & wanted) == wanted;
    };
    // A fixed room is the only choice; a course without a usual room (-1) then gets none.
    if (course.plan->roomFixed)
        return free(course.usualRoom) ? std::optional<int>(course.usualRoom) : std::nullopt;
    // Preference order: usual room, then a room the course already uses that date, then the room
    // of the distribution's latest-dated lesson, then the lowest-indexed free room.
    if (free(course.usualRoom))
        return course.usualRoom;
    // The room the course already has that date, then the distribution's last one.
    for (int id : byCourseDate_[index(m.course, date)])
        if (free(lessons_[std::size_t(id)].room))
            return lessons_[std::size_t(id)].room;
    const std::vector<int> &own = byDistribution_[std::size_t(distribution)];
    for (auto it = own.rbegin(); it != own.rend(); ++it)
        if (lessons_[std::size_t(*it)].alive && free(lessons_[std::size_t(*it)].room))
            return lessons_[std::size_t(*it)].room;
    for (int r = 0; r < int(model_.rooms.size()); ++r)
        if (free(r))
            return r;
    return std::nullopt;
}

std::optional<int> PlanState::fits(int distribution, int date, int first, int hours, bool checkOrder) const
{
    const ModelDistribution &m = model_.distributions[std::size_t(distribution)];
    // The block must lie within slots 1..kSlotCount and not exceed the hours still missing.
    if (hours <= 0 || first < 1 || first + hours - 1 > kSlotCount || hours > missing(distribution))
        return std::nullopt;
    // First 2 and 3 hours give ((1<<3)-1)<<2 = 0b11100, which is slots 2, 3 and 4.
    const Slots wanted = slotRange(first, hours);
    if ((freeFor(distribution, date) & wanted) != wanted)
        return std::nullopt;
    if (model_.problem.request.options.oneBlockPerDay && hasBlockOn(distribution, date))
        return std::nullopt;
    // trainerHours counts only proposed lessons as main trainer; trainerDayRoom already subtracts
    // the saved ones.
    if (trainerHours(m.trainer, date) + hours > model_.trainerDayRoom(m.trainer, date))
        return std::nullopt;
    // The subject's saved and proposed hours in the course that date plus this block must stay
    // within the maximum.
    if (const std::optional<int> maximum = model_.dailyMaximum(m.subjectId))
        if (model_.savedSubjectHours(m.course, date, m.subjectId) + subjectHours(m.course, date, m.subjectId) + hours
            > *maximum)
            return std::nullopt;
    // With the order checked, every predecessor must be complete, and the date must be strictly
    // after their last lesson and strictly before any successor's first.
    if (checkOrder
        && (!predecessorsComplete(distribution) || date <= predecessorsEnd(distribution)
            || date >= successorsStart(distribution)))
        return std::nullopt;
    // The room is checked last, so a returned value always means every other check passed.
    return roomFor(distribution, date, wanted);
}

// Checks nothing. The caller passes a room from fits(), or the tables can double-book.
int PlanState::place(int distribution, int date, int first, int hours, int room, int tutor)
{
    const ModelDistribution &m = model_.distributions[std::size_t(distribution)];
    const Slots taken = slotRange(first, hours);
    courseUsed_[index(m.course, date)] |= taken;
    trainerUsed_[index(m.trainer, date)] |= taken;
    trainerHours_[index(m.trainer, date)] += hours;
    roomUsed_[index(room, date)] |= taken;
    subjectHours_[subjectKey(m.course, date, m.subjectId)] += hours;
    placed_[std::size_t(distribution)] += hours;
    const int id = int(lessons_.size());
    if (tutor >= 0)
        trainerUsed_[index(tutor, date)] |= taken;
    lessons_.push_back({distribution, date, first, hours, room, tutor, true});
    byDate_[std::size_t(date)].push_back(id);
    byCourseDate_[index(m.course, date)].push_back(id);
    std::vector<int> &own = byDistribution_[std::size_t(distribution)];
    // upper_bound keeps the list sorted by date, with a new lesson after others of its date. This
    // is what lets firstDate() and lastDate() read the front and back.
    own.insert(std::upper_bound(own.begin(), own.end(), id,
                                [&](int a, int b) { return lessons_[std::size_t(a)].date < lessons_[std::size_t(b)].date; }),
               id);
    return id;
}

void PlanState::remove(int lesson)
{
    Lesson &l = lessons_[std::size_t(lesson)];
    // Removing twice is harmless: the second call stops here.
    if (!l.alive)
        return;
    const ModelDistribution &m = model_.distributions[std::size_t(l.distribution)];
    const Slots taken = l.taken();
    courseUsed_[index(m.course, l.date)] &= Slots(~taken);
    trainerUsed_[index(m.trainer, l.date)] &= Slots(~taken);
    trainerHours_[index(m.trainer, l.date)] -= l.hours;
    roomUsed_[index(l.room, l.date)] &= Slots(~taken);
    if (l.tutor >= 0)
        trainerUsed_[index(l.tutor, l.date)] &= Slots(~taken);
    subjectHours_[subjectKey(m.course, l.date, m.subjectId)] -= l.hours;
    placed_[std::size_t(l.distribution)] -= l.hours;
    // The entry stays in lessons_ so other ids keep pointing at their lessons; only the index
    // lists drop it.
    l.alive = false;
    std::vector<int> &own = byDistribution_[std::size_t(l.distribution)];
    own.erase(std::remove(own.begin(), own.end(), lesson), own.end());
    for (std::vector<int> *list : {&byDate_[std::size_t(l.date)], &byCourseDate_[index(m.course, l.date)]})
        list->erase(std::remove(list->begin(), list->end(), lesson), list->end());
}

std::vector<int> PlanState::lessonsOf(int distribution) const
{
    // Returns a copy, so a caller may remove() each listed lesson while iterating over it.
    return byDistribution_[std::size_t(distribution)];
}

int PlanState::firstDate(int distribution) const
{
    const std::vector<int> &own = byDistribution_[std::size_t(distribution)];
    return own.empty() ? -1 : lessons_[std::size_t(own.front())].date;
}

int PlanState::lastDate(int distribution) const
{
    const std::vector<int> &own = byDistribution_[std::size_t(distribution)];
    return own.empty() ? -1 : lessons_[std::size_t(own.back())].date;
}

bool PlanState::hasBlockOn(int distribution, int date) const
{
    for (int id : byDistribution_[std::size_t(distribution)])
        if (lessons_[std::size_t(id)].date == date)
            return true;
    return false;
}

int PlanState::predecessorsEnd(int distribution) const
{
    // Predecessors with no lessons give -1 through lastDate(), leaving the result -1 when none is
    // placed.
    int end = -1;
    for (int p : model_.distributions[std::size_t(distribution)].predecessors)
        end = std::max(end, lastDate(p));
    return end;
}

bool PlanState::predecessorsComplete(int distribution) const
{
    const ModelDistribution &m = model_.distributions[std::size_t(distribution)];
    // A held distribution never has its predecessors complete, so fits() with order checking
    // always refuses it.
    if (!m.held.isEmpty())
        return false;
    return std::all_of(m.predecessors.begin(), m.predecessors.end(), [&](int p) { return complete(p); });
}

int PlanState::successorsStart(int distribution) const
{
    // dates_ is one past the last date index, so any date passes the "before successors" test when
    // no successor is placed.
    int start = int(dates_);
    for (int s : model_.distributions[std::size_t(distribution)].successors)
        if (const int first = firstDate(s); first >= 0)
            start = std::min(start, first);
    return start;
}

bool PlanState::orderKept(int distribution) const
{
    const int start = successorsStart(distribution);
    // If a successor starts on date 10, this needs every hour placed and the last lesson on date 9
    // or earlier.
    return start >= int(dates_) || (complete(distribution) && lastDate(distribution) < start);
}

void PlanState::addTutors()
{
    const rules::PlanningFacts &facts = model_.problem.facts;
    for (Lesson &l : lessons_) {
        if (!l.alive)
            continue;
        const ModelDistribution &m = model_.distributions[std::size_t(l.distribution)];
        const ModelCourse &course = model_.courses[std::size_t(m.course)];
        const int tutor = course.tutor;
        // A lesson whose trainer is the tutor, or whose course has no tutor, is skipped.
        if (tutor < 0 || tutor == m.trainer)
            continue;
        const Slots taken = l.taken();
        // The tutor must be free in every slot of the lesson, in both proposed and saved days.
        // Earlier lessons in lessons_ claim the tutor first.
        if ((trainerUsed(tutor, l.date) | model_.trainers[std::size_t(tutor)].savedBusy[std::size_t(l.date)]) & taken)
            continue;
        bool open = true;
        for (int n = l.first; n <= l.lastSlot() && open; ++n) {
            SlotContext c;
            c.courseId = course.plan->id;
            c.date = model_.dates[std::size_t(l.date)];
            c.weekday = model_.weekdays[std::size_t(l.date)];
            c.slot = n;
            // Any finding of the rule table for the tutor in any slot of the lesson keeps the
            // tutor out.
            open = rules::findingsOf(facts, c, rules::Candidate{rules::Target::Tutors, *course.plan->tutorId}).isEmpty();
        }
        if (!open)
            continue;
        trainerUsed_[index(tutor, l.date)] |= taken;
        l.tutor = tutor;
    }
}

void PlanState::dropTutor(int lesson)
{
    Lesson &l = lessons_[std::size_t(lesson)];
    // A lesson without a tutor is left as it is.
    if (l.tutor < 0)
        return;
    trainerUsed_[index(l.tutor, l.date)] &= Slots(~l.taken());
    l.tutor = -1;
}

} // namespace timetable::autoplan
