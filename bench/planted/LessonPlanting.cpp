/*
 * Fills every working day of the term with lessons, course by course in a fresh random order each
 * day, and returns them sorted, with the hours each distribution got and the share of teaching
 * slots taken. Planter carries all state across days: an Occupancy of trainers and rooms, hours
 * planted and last day taught per distribution, and per module the unit in progress and the day it
 * opens. fillCourseDay walks a course's slots and tries block lengths through choose, which draws
 * on openDistributions and freeRoom. place then books the trainers and room and moves a module to
 * its next unit once every distribution of the current one reaches its target. Because this state
 * carries from day to day, days are filled in date order.
 */
#include "LessonPlanting.h"

#include "Occupancy.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

namespace planted {

namespace {

// A course-day left empty now and then, as real timetables have them.
constexpr double kDayLeftEmpty = 0.03;

class Planter {
public:
    // m_days counts both ends of the term, so a term that starts and ends on the same date has one
    // day. m_lastDay starts at -1, so no distribution counts as taught on day 0. Each module
    // starts with unit 0 in progress, open from its own startDay.
    Planter(const School &school, QRandomGenerator &rng)
        : m_school(school), m_rng(rng), m_days(int(school.termStart.daysTo(school.termEnd)) + 1),
          m_occupancy(m_days, int(school.trainers.size()), int(school.rooms.size())),
          m_planted(school.distributions.size(), 0), m_lastDay(school.distributions.size(), -1),
          m_unitAt(school.modules.size(), 0), m_openFrom(school.modules.size(), 0)
    {
        for (int m = 0; m < school.modules.size(); ++m)
            m_openFrom[m] = school.modules.at(m).startDay;
    }

    PlantedTimetable run();

private:
    struct Choice {
        int distribution = 0;
        int hours = 0;
        int room = 0;
    };

    // Draws uniformly from [0, n). A non-positive n gives 0 without touching the generator, so
    // callers may pass an empty range.
    int below(int n) { return n <= 0 ? 0 : int(m_rng.bounded(n)); }
    void fillCourseDay(int course, int day);
    int pickLength(int room);
    std::optional<Choice> choose(int course, int day, int first, int length);
    std::optional<int> freeRoom(int course, int day, int first, int hours);
    void place(int course, int day, int first, const Choice &choice);
    QList<int> openDistributions(int course, int day) const;

    const School &m_school;
    QRandomGenerator &m_rng;
    int m_days;
    Occupancy m_occupancy;
    // Indexed by distribution: the hours planted so far, and the day number of its latest lesson
    // (-1 if none), which keeps it to one lesson a day.
    QList<int> m_planted, m_lastDay;
    QList<int> m_unitAt, m_openFrom; // by module: its unit in progress, the first day it may be taught
    std::map<int, int> m_subjectHours; // of the course-day being filled
    QList<Lesson> m_lessons;
    // The slots of every course-day that was considered, and the slots given to lessons. Their
    // ratio is the fill that run returns.
    qint64 m_teachable = 0, m_taken = 0;
};

PlantedTimetable Planter::run()
{
    QList<int> order;
    for (int c = 0; c < m_school.courses.size(); ++c)
        order << c;
    for (int day = 0; day < m_days; ++day) {
        const QDate date = m_school.termStart.addDays(day);
        if (!m_school.isWorkingDay(date))
            continue;
        // Fisher–Yates shuffle, redone each day, so the course that gets first pick of trainers
        // and rooms changes from day to day.
        for (int i = int(order.size()) - 1; i > 0; --i)
            order.swapItemsAt(i, below(i + 1));
        for (const int c : order) {
            const Course &course = m_school.courses.at(c);
            if (date < course.from || date > course.to || date.dayOfWeek() == course.weekdayOff)
                continue;
            // The course-day counts toward the teachable slots even when the draw below leaves it
            // empty, so empty days lower the fill.
            m_teachable += course.lastSlot - course.firstSlot + 1;
            if (m_rng.generateDouble() >= kDayLeftEmpty)
                fillCourseDay(c, day);
        }
    }
    // Lessons are appended day by day, but within a day in shuffled course order. A stable sort by
    // date, course and first slot gives the order PlantedTimetable documents.
    std::stable_sort(m_lessons.begin(), m_lessons.end(), [](const Lesson &a, const Lesson &b) {
        return std::tie(a.date, a.course, a.firstSlot) < std::tie(b.date, b.course, b.firstSlot);
    });
    // The fill is 0 when no course-day was teachable, which avoids a division by zero.
    return {m_lessons, m_planted, m_teachable ? double(m_taken) / double(m_teachable) : 0.0};
}

// 2 to 4 slots, never leaving a single slot at the end of the window.
int Planter::pickLength(int room)
{
    // room is the number of slots left in the window. Example: room 5 with a draw of 4 would leave
    // one slot, and 4 is already most, so the length drops to 3 and leaves 2. Room 3 with a draw
    // of 2 gives most 3, so the length rises to 3.
    const int most = std::min(kMaxBlock, room);
    int length = std::min(most, kMinBlock + below(kMaxBlock - kMinBlock + 1));
    if (room - length == 1)
        length = length < most ? length + 1 : length - 1;
    return length;
}

void Planter::fillCourseDay(int c, int day)
{
    const Course &course = m_school.courses.at(c);
    // Subject hours count per course-day, so they are reset before each fill.
    m_subjectHours.clear();
    int slot = course.firstSlot;
    // The loop stops once fewer than kMinBlock slots remain, so a trailing single slot stays
    // empty.
    while (course.lastSlot - slot + 1 >= kMinBlock) {
        const int room = course.lastSlot - slot + 1;
        const int wanted = pickLength(room);
        // The drawn length is tried first, then every other length from the longest that fits down
        // to kMinBlock.
        QList<int> lengths{wanted};
        for (int l = std::min(kMaxBlock, room); l >= kMinBlock; --l)
            if (l != wanted)
                lengths << l;
        std::optional<Choice> choice;
        for (const int length : lengths)
            if ((choice = choose(c, day, slot, length)))
                break;
        // When no length fits any open distribution, moving on by one slot lets a later start find
        // a free trainer or room.
        if (!choice) {
            ++slot; // the slot stays empty
            continue;
        }
        place(c, day, slot, *choice);
        slot += choice->hours;
    }
}

QList<int> Planter::openDistributions(int c, int day) const
{
    QList<int> open;
    for (const int m : m_school.courses.at(c).modules) {
        const Module &module = m_school.modules.at(m);
        // A module offers only its unit in progress, and only from m_openFrom on. A module past
        // its last unit offers nothing.
        if (m_unitAt.at(m) >= module.units.size() || day < m_openFrom.at(m))
            continue;
        // Distributions already at their target, or already taught today, are left out.
        for (const int d : m_school.units.at(module.units.at(m_unitAt.at(m))).distributions)
            if (m_planted.at(d) < m_school.distributions.at(d).target && m_lastDay.at(d) != day)
                open << d;
    }
    return open;
}

std::optional<int> Planter::freeRoom(int c, int day, int first, int hours)
{
    // The course's usual room is preferred. Otherwise rooms are scanned from a random start and
    // wrap around, so the room picked varies between calls. The result is nullopt when every room
    // is busy for the block.
    const int usual = m_school.courses.at(c).usualRoom;
    if (m_occupancy.roomFree(day, usual, first, hours))
        return usual;
    const int rooms = int(m_school.rooms.size());
    const int start = below(rooms);
    for (int i = 0; i < rooms; ++i)
        if (const int r = (start + i) % rooms; m_occupancy.roomFree(day, r, first, hours))
            return r;
    return std::nullopt;
}

// The open distributions that fit the block, those furthest behind first,
// one of the first three at random.
std::optional<Planter::Choice> Planter::choose(int c, int day, int first, int length)
{
    QList<Choice> fits;
    for (const int d : openDistributions(c, day)) {
        const Distribution &dist = m_school.distributions.at(d);
        // The hours are the length cut down to what the distribution still needs, but never below
        // kMinBlock. Target 10 with 9 planted and length 4 gives min(4, max(2, 1)) = 2, one hour
        // more than remains.
        const int hours = std::min(length, std::max(kMinBlock, dist.target - m_planted.at(d)));
        const Subject &subject = m_school.subjects.at(m_school.subjectOf(d));
        // A dailyMax of 0 or less means the subject has no daily limit. operator[] inserts 0 for a
        // subject not yet taught in this course-day.
        if (subject.dailyMax > 0 && m_subjectHours[m_school.subjectOf(d)] + hours > subject.dailyMax)
            continue;
        // The trainer must stay within kTrainerDailyMax hours over all courses that day, and must
        // be free in every slot of the block.
        if (m_occupancy.trainerHours(day, dist.trainer) + hours > kTrainerDailyMax
            || !m_occupancy.trainerFree(day, dist.trainer, first, hours))
            continue;
        if (const std::optional<int> room = freeRoom(c, day, first, hours))
            fits << Choice{d, hours, *room};
    }
    if (fits.isEmpty())
        return std::nullopt;
    // Sorting by the share of the target already planted puts the distributions furthest behind
    // first. The stable sort keeps the open order among ties.
    std::stable_sort(fits.begin(), fits.end(), [&](const Choice &a, const Choice &b) {
        return double(m_planted.at(a.distribution)) / m_school.distributions.at(a.distribution).target
            < double(m_planted.at(b.distribution)) / m_school.distributions.at(b.distribution).target;
    });
    return fits.at(below(int(std::min<qsizetype>(3, fits.size()))));
}

void Planter::place(int c, int day, int first, const Choice &choice)
{
    const int d = choice.distribution;
    const Course &course = m_school.courses.at(c);
    Lesson lesson{d, c, m_school.termStart.addDays(day), first, choice.hours, choice.room, -1};
    // The tutor joins only when free for the whole block. The tutor's hours are then booked as
    // well and count toward that trainer's daily total in later checks.
    if (course.tutor >= 0 && m_occupancy.trainerFree(day, course.tutor, first, choice.hours)) {
        lesson.tutor = course.tutor;
        m_occupancy.takeTrainer(day, course.tutor, first, choice.hours);
    }
    // choose has already found the distribution's trainer and the room free for this block.
    m_occupancy.takeTrainer(day, m_school.distributions.at(d).trainer, first, choice.hours);
    m_occupancy.takeRoom(day, choice.room, first, choice.hours);
    m_subjectHours[m_school.subjectOf(d)] += choice.hours;
    m_planted[d] += choice.hours;
    m_lastDay[d] = day;
    // m_taken counts slots, like m_teachable, so a 3-hour lesson takes 3 slots.
    m_taken += choice.hours;
    m_lessons << lesson;

    // The unit done: the module's next unit from the next day on.
    const int unit = m_school.distributions.at(d).unit;
    const auto &members = m_school.units.at(unit).distributions;
    // The check runs over every distribution of the unit, not only d, so the unit advances exactly
    // once: on the lesson that brings its last distribution to target. m_unitAt only grows.
    if (std::all_of(members.begin(), members.end(),
                    [&](int x) { return m_planted.at(x) >= m_school.distributions.at(x).target; })) {
        const int m = m_school.units.at(unit).module;
        ++m_unitAt[m];
        m_openFrom[m] = day + 1;
    }
}

} // namespace

// Each call gets a fresh Planter, so every run starts from empty occupancy, and the generator's
// current state decides the result.
PlantedTimetable plantLessons(const School &school, QRandomGenerator &rng)
{
    return Planter(school, rng).run();
}

} // namespace planted
