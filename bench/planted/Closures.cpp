/*
 * Builds the closures around a planted timetable. Closer first folds every lesson into the slots
 * each trainer and room uses, by date and by weekday, and the slots each course's subject uses, by
 * weekday. run then draws, in a fixed order from one random generator, the trainer and room
 * calendars, subject limits, prerequisites and periods. Each of these closes only slots or dates
 * that the timetable leaves free. Because every draw comes from rng, the same seed and inputs give
 * the same closures only while this order of calls is kept.
 */
#include "Closures.h"

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

namespace planted {

namespace {

constexpr int kSaturday = 6;
constexpr int kPeriodSlack = 6; // days, at most, at each end of a period

// Sets bits 1 to kSlots, leaving bit 0 clear, which matches the slot numbering of slotsOf.
SlotSet allSlots()
{
    SlotSet all;
    for (int n = 1; n <= kSlots; ++n)
        all.set(std::size_t(n));
    return all;
}

// What the timetable holds, by owner and date, and by owner and weekday.
struct Usage {
    std::map<std::pair<int, qint64>, SlotSet> byDate;
    std::map<std::pair<int, int>, SlotSet> byWeekday;

    void add(int owner, const QDate &date, const SlotSet &taken)
    {
        // The Julian day number keys dates so that one map holds every owner and day. The weekday
        // is Qt's, 1 for Monday to 7 for Sunday.
        byDate[{owner, date.toJulianDay()}] |= taken;
        byWeekday[{owner, date.dayOfWeek()}] |= taken;
    }
    SlotSet unusedOn(int owner, const QDate &date) const
    {
        const auto found = byDate.find({owner, date.toJulianDay()});
        // An owner with no lesson on that date has every slot unused.
        return allSlots() & ~(found == byDate.end() ? SlotSet() : found->second);
    }
    SlotSet unusedOn(int owner, int weekday) const
    {
        const auto found = byWeekday.find({owner, weekday});
        return allSlots() & ~(found == byWeekday.end() ? SlotSet() : found->second);
    }
};

class Closer {
public:
    Closer(const School &school, const PlantedTimetable &timetable, const QDate &cut, QRandomGenerator &rng)
        : m_school(school), m_timetable(timetable), m_cut(cut), m_rng(rng)
    {
        for (const Lesson &l : timetable.lessons) {
            m_trainers.add(school.distributions.at(l.distribution).trainer, l.date, slotsOf(l));
            m_rooms.add(l.room, l.date, slotsOf(l));
            // Only the weekday is kept for subjects, so a slot taken on any one Tuesday counts as
            // taken on every Tuesday.
            m_subjects[{l.course, school.subjectOf(l.distribution), l.date.dayOfWeek()}] |= slotsOf(l);
        }
    }

    Closures run();

private:
    // Returns a value from 0 to n-1, or 0 when n is not positive.
    int below(int n) { return n <= 0 ? 0 : int(m_rng.bounded(n)); }
    bool chance(double p) { return m_rng.generateDouble() < p; }
    QList<int> weekdaysShuffled();
    QDate someWorkingDay();
    void calendars(const Usage &usage, int owners, double weekly, double dated, int dates, QList<CalendarRow> &rows,
                   const std::function<bool(int)> &included);
    void limits(Closures &out);
    void prerequisites(Closures &out);
    void periods(Closures &out);

    const School &m_school;
    const PlantedTimetable &m_timetable;
    QDate m_cut;
    QRandomGenerator &m_rng;
    Usage m_trainers, m_rooms;
    std::map<std::tuple<int, int, int>, SlotSet> m_subjects; // (course, subject, weekday)
};

QList<int> Closer::weekdaysShuffled()
{
    // This is a Fisher–Yates shuffle over Monday to Saturday, so Sunday is never a candidate.
    QList<int> days{1, 2, 3, 4, 5, kSaturday};
    for (int i = int(days.size()) - 1; i > 0; --i)
        days.swapItemsAt(i, below(i + 1));
    return days;
}

QDate Closer::someWorkingDay()
{
    // Draws days of the term uniformly and retries until isWorkingDay holds, so the term must
    // contain at least one working day.
    const int days = int(m_school.termStart.daysTo(m_school.termEnd)) + 1;
    for (;;)
        if (const QDate d = m_school.termStart.addDays(below(days)); m_school.isWorkingDay(d))
            return d;
}

// A weekly row on the first weekday leaving at least two slots unused (the
// first owner always, the others by chance), and rows of a few dates (a
// whole day off when the owner has nothing then).
void Closer::calendars(const Usage &usage, int owners, double weekly, double dated, int dates,
                       QList<CalendarRow> &rows, const std::function<bool(int)> &included)
{
    for (int owner = 0; owner < owners; ++owner) {
        if (!included(owner))
            continue;
        if (owner == 0 || chance(weekly))
            for (const int weekday : weekdaysShuffled())
                if (const SlotSet closed = usage.unusedOn(owner, weekday); closed.count() >= 2) {
                    rows << CalendarRow{owner, QDate(), weekday, closed};
                    break;
                }
        if (chance(dated)) {
            QList<QDate> taken; // one row a date
            for (int k = 0; k < dates; ++k) {
                const QDate date = someWorkingDay();
                // Repeated draws of one date are dropped, so an owner gets up to dates rows; a
                // date on which every slot is used gets no row.
                if (const SlotSet closed = usage.unusedOn(owner, date); closed.any() && !taken.contains(date)) {
                    rows << CalendarRow{owner, date, date.dayOfWeek(), closed};
                    taken << date;
                }
            }
        }
    }
}

// Two subjects of each course closed on a weekday where the course's
// window keeps some slots the subject never takes.
void Closer::limits(Closures &out)
{
    for (int c = 0; c < m_school.courses.size(); ++c) {
        const Course &course = m_school.courses.at(c);
        SlotSet window;
        for (int n = course.firstSlot; n <= course.lastSlot; ++n)
            window.set(std::size_t(n));
        QList<int> modules = course.modules;
        for (int k = 0; k < 2 && !modules.isEmpty(); ++k) {
            // takeAt removes the drawn module so the two draws pick different modules, though two
            // modules sharing a subject can still give that subject twice.
            const int subject = m_school.modules.at(modules.takeAt(below(int(modules.size())))).subject;
            for (const int weekday : weekdaysShuffled()) {
                const auto found = m_subjects.find({c, subject, weekday});
                const SlotSet closed = allSlots() & ~(found == m_subjects.end() ? SlotSet() : found->second);
                // window holds the course's slots from firstSlot to lastSlot, and a limit is kept
                // only if it closes at least one of them. For example, a course in slots 1-8 whose
                // subject takes slots 1-8 every Monday cannot be closed on Monday.
                if ((closed & window).any()) {
                    out.limits << LimitRow{c, subject, weekday, closed};
                    break;
                }
            }
        }
    }
}

// Up to two pairs a course, each distribution in one pair at most: the
// later one starting a week at most after the earlier ends, after the cut
// when the course has such pairs.
void Closer::prerequisites(Closures &out)
{
    const int count = int(m_school.distributions.size());
    // Lessons are taken in listed order: first is the earliest date and last the latest only when
    // the timetable's lessons are sorted by date.
    QList<QDate> first(count), last(count);
    for (const Lesson &l : m_timetable.lessons) {
        if (!first.at(l.distribution).isValid())
            first[l.distribution] = l.date;
        last[l.distribution] = l.date;
    }
    QList<QList<int>> byCourse(m_school.courses.size());
    for (int d = 0; d < count; ++d)
        if (first.at(d).isValid())
            byCourse[m_school.courseOf(d)] << d;
    const auto moduleOf = [&](int d) { return m_school.units.at(m_school.distributions.at(d).unit).module; };
    QList<bool> used(count, false);
    for (const QList<int> &ds : byCourse) {
        QList<Prerequisite> candidates, beforeCut;
        for (const int a : ds)
            for (const int b : ds)
                if (moduleOf(a) != moduleOf(b) && last.at(a) < first.at(b) && last.at(a).daysTo(first.at(b)) <= 7)
                    (first.at(b) >= m_cut ? candidates : beforeCut) << Prerequisite{b, a};
        // Pairs starting on or after the cut are preferred; those before it are used only when a
        // course has none after it.
        if (candidates.isEmpty())
            candidates = beforeCut;
        // k advances only when a pair is accepted. Rejected draws are still removed from
        // candidates, so the loop ends when two pairs are kept or the list is empty.
        for (int k = 0; k < 2 && !candidates.isEmpty();) {
            const Prerequisite p = candidates.takeAt(below(int(candidates.size())));
            if (used.at(p.distribution) || used.at(p.before))
                continue;
            used[p.distribution] = used[p.before] = true;
            out.prerequisites << p;
            ++k;
        }
    }
}

void Closer::periods(Closures &out)
{
    // Distributions without lessons keep an invalid period.
    out.periods.resize(m_school.distributions.size());
    for (const Lesson &l : m_timetable.lessons) {
        Period &p = out.periods[l.distribution];
        if (!p.from.isValid() || l.date < p.from)
            p.from = l.date;
        if (!p.to.isValid() || l.date > p.to)
            p.to = l.date;
    }
    for (int d = 0; d < out.periods.size(); ++d) {
        Period &p = out.periods[d];
        if (!p.from.isValid())
            continue;
        const Course &course = m_school.courses.at(m_school.courseOf(d));
        // Each end widens by 0 to kPeriodSlack days at random, clamped to the course's dates. For
        // example, lessons from 10 to 20 March with draws of 2 and 6 give 8–26 March, unless the
        // course ends earlier.
        p.from = std::max(course.from, p.from.addDays(-below(kPeriodSlack + 1)));
        p.to = std::min(course.to, p.to.addDays(below(kPeriodSlack + 1)));
    }
}

Closures Closer::run()
{
    Closures out;
    // Tutor trainers get no calendar rows. Trainers draw a weekly row with chance 0.5 and up to
    // three dated rows with chance 0.3; rooms use 0.3 and up to two dated rows with chance 0.2.
    calendars(m_trainers, int(m_school.trainers.size()), 0.5, 0.3, 3, out.trainerRows,
              [&](int t) { return !m_school.trainers.at(t).tutor; });
    calendars(m_rooms, int(m_school.rooms.size()), 0.3, 0.2, 2, out.roomRows, [](int) { return true; });
    limits(out);
    prerequisites(out);
    periods(out);
    return out;
}

} // namespace

SlotSet slotsOf(const Lesson &lesson)
{
    SlotSet taken;
    // A lesson with firstSlot 3 and 2 hours takes slots 3 and 4.
    for (int n = lesson.firstSlot; n < lesson.firstSlot + lesson.hours; ++n)
        taken.set(std::size_t(n));
    return taken;
}

Closures closeAround(const School &school, const PlantedTimetable &timetable, const QDate &cut,
                     QRandomGenerator &rng)
{
    return Closer(school, timetable, cut, rng).run();
}

} // namespace planted
