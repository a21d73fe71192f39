/*
 * Computes, for each distribution of one course that still has hours to place, how many of the
 * course's slots it could still take between its first counted date and the end of its period, and
 * the margin of those slots over the hours it needs. CourseDays caches the parts of a date that
 * every distribution shares, so each date is looked up once, and usableOn then applies the rules
 * that belong to one distribution. hoursMargins first counts each distribution on its own, then
 * lets shareCourseSlots lower the margins to the slack found by tightestIntervals, and only after
 * that assigns the levels.
 */
#include "HoursMargin.h"

#include "DateText.h"
#include "PlanningRules.h"
#include "SharedRoom.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace timetable::rules {

namespace {

bool isNull(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

// What the margins of one course share, date by date: whether the date is
// a school day, its weekday, the slots the course's own saved day has
// filled and who teaches in each slot in another course's saved day. Each
// date is looked up once, whatever the number of distributions that count
// it.
class CourseDays {
public:
    struct Day {
        bool school = false;
        QString weekday;
        SlotMask filled; // slots holding a lesson in the course's saved day of the date
        std::array<std::vector<qint64>, kSlotCount + 1> teachingElsewhere; // sorted trainer ids, by slot
    };

    CourseDays(const PlanningFacts &facts, const MarginCourse &course) : facts_(facts), course_(course) {}

    // The first lookup of a date fills its Day, and later lookups return the cached one. The
    // reference stays valid because std::map never moves its nodes on insertion.
    const Day &at(const QDate &date)
    {
        const auto [it, added] = days_.try_emplace(date.toJulianDay());
        if (added)
            fill(it->second, date);
        return it->second;
    }

private:
    void fill(Day &day, const QDate &date) const
    {
        // For Sundays and holidays the other fields stay empty, and usableOn returns no slots.
        day.school = date.dayOfWeek() != Qt::Sunday && !facts_.holiday(date);
        if (!day.school)
            return;
        day.weekday = giorno_settimana(date);
        for (int n = 1; n <= kSlotCount; ++n) {
            // Only the slots the course uses are examined; the others stay empty.
            if (!course_.usedSlots.test(std::size_t(n)))
                continue;
            std::vector<qint64> &busy = day.teachingElsewhere[std::size_t(n)];
            for (const SavedSlot *saved : facts_.savedIn(date, n)) {
                // A slot of the course's own saved day counts as filled only when it holds a
                // distribution. Saved slots of other courses contribute only their teacher. The
                // trainer list is sorted so that usableOn can use binary_search on it.
                if (saved->courseId == course_.id) {
                    if (saved->distributionId)
                        day.filled.set(std::size_t(n));
                } else if (saved->teacherId) {
                    busy.push_back(*saved->teacherId);
                }
            }
            std::sort(busy.begin(), busy.end());
        }
    }

    const PlanningFacts &facts_;
    const MarginCourse &course_;
    std::map<qint64, Day> days_; // by julian day
};

// The course's slots on the date that the distribution could still take:
// open in the course's day and closed by none of the rules that hold for
// it alone.
SlotMask usableOn(const PlanningFacts &facts, const MarginCourse &course, const DistributionFacts &d,
                  const QDate &date, CourseDays &days)
{
    SlotMask usable;
    const CourseDays::Day &day = days.at(date);
    if (!day.school)
        return usable;
    for (int n = 1; n <= kSlotCount; ++n) {
        if (!course.usedSlots.test(std::size_t(n)) || day.filled.test(std::size_t(n)))
            continue;
        const std::vector<qint64> &busy = day.teachingElsewhere[std::size_t(n)];
        // A slot is excluded when the trainer teaches elsewhere at that time, when a course limit
        // closes it to the subject, or when the trainer's calendar closes it.
        if (std::binary_search(busy.begin(), busy.end(), d.trainerId)
            || facts.limitClosed(course.id, d.subjectId, day.weekday, n)
            || facts.trainerClosed(d.trainerId, date, day.weekday, n))
            continue;
        usable.set(std::size_t(n));
    }
    return usable;
}

int countUsable(const PlanningFacts &facts, const MarginCourse &course, const DistributionFacts &d,
                const QDate &from, const QDate &to, CourseDays &days)
{
    int usable = 0;
    // Both ends are inclusive: a range from a Monday to the following Wednesday counts three
    // dates, each looked up through the shared cache.
    for (QDate date = from; date <= to; date = date.addDays(1))
        usable += int(usableOn(facts, course, d, date, days).count());
    return usable;
}

// Each counted margin lowered to the slack of its tightest interval: the
// course's slots are shared by all its distributions.
void shareCourseSlots(const PlanningFacts &facts, const MarginCourse &course,
                      const QList<const DistributionFacts *> &counted, QList<HoursMargin *> &margins,
                      CourseDays &days)
{
    // Demand k belongs to margins[k] and to counted[k]; hoursMargins appends both lists in the
    // same order.
    std::vector<WindowDemand> demands;
    for (const HoursMargin *m : margins)
        demands.push_back({int(m->from.toJulianDay()), int(m->to.toJulianDay()), m->remaining, m->usable});
    // The supply for a day is the number of slots that at least one distribution inside the
    // interval can use. A slot that several distributions can use counts only once.
    const std::vector<Squeeze> squeezes = tightestIntervals(demands, [&](const std::vector<int> &inside, int day) {
        const QDate date = QDate::fromJulianDay(day);
        SlotMask any;
        for (int k : inside)
            any |= usableOn(facts, course, *counted.at(k), date, days);
        return qint64(any.count());
    });
    // A margin is only ever lowered, and only where a tight interval was found.
    for (qsizetype k = 0; k < margins.size(); ++k)
        if (squeezes[std::size_t(k)].found)
            margins[k]->margin = std::min(margins[k]->margin, squeezes[std::size_t(k)].slack());
}

HoursMargin::Level levelOf(qint64 margin, const MarginCourse &course)
{
    // For example, with 5 slots a day and kTightDays = 3, a margin from 0 to 14 is Tight and a
    // margin of 15 or more is Fits.
    if (margin < 0)
        return HoursMargin::Level::Short;
    if (margin < qint64(kTightDays) * course.slotsPerDay())
        return HoursMargin::Level::Tight;
    return HoursMargin::Level::Fits;
}

} // namespace

SlotMask courseSlots(const QVariantList &courseTimes, const QVariantList &organisationTimes)
{
    SlotMask used;
    for (int n = 1; n <= kSlotCount; ++n) {
        // value() returns an invalid QVariant for a missing entry, and that counts as null. For
        // example, a null course time for slot 3 with an organisation time of "09:00" marks slot 3
        // as used.
        const QVariant own = courseTimes.value(n - 1);
        const QVariant time = isNull(own) ? organisationTimes.value(n - 1) : own;
        if (!time.toString().trimmed().isEmpty())
            used.set(std::size_t(n));
    }
    return used;
}

QString HoursMargin::text() const
{
    switch (kind) {
    case Kind::NoDates:
        return QStringLiteral("senza date");
    case Kind::Expired:
        return QStringLiteral("scaduta");
    case Kind::Counted:
        break;
    }
    return QString::number(margin);
}

QDate firstCountedDate(const DistributionFacts &d, const QDate &today)
{
    // A period that starts after today is counted from its start; one that started earlier is
    // counted from today.
    return std::max(today, d.dal);
}

QList<HoursMargin> hoursMargins(const PlanningFacts &facts, const MarginCourse &course,
                                const QList<DistributionFacts> &distributions, const QDate &today)
{
    CourseDays days(facts, course);
    QList<HoursMargin> out;
    QList<const DistributionFacts *> counted;
    for (const DistributionFacts &d : distributions) {
        HoursMargin m;
        m.distributionId = d.id;
        // A missing hprev or hassegn counts as 0. A distribution with nothing left is left out
        // entirely.
        m.remaining = planning::remainingHours(int(d.hprev.value_or(0)), int(d.hassegn.value_or(0)));
        if (m.remaining <= 0)
            continue;
        // Without both dates nothing is counted, and the distribution is shown as Short.
        if (!d.dal.isValid() || !d.al.isValid()) {
            m.kind = HoursMargin::Kind::NoDates;
            m.level = HoursMargin::Level::Short;
            out.append(m);
            continue;
        }
        m.from = firstCountedDate(d, today);
        m.to = d.al;
        if (m.to < m.from) {
            m.kind = HoursMargin::Kind::Expired;
            m.level = HoursMargin::Level::Short;
            out.append(m);
            continue;
        }
        m.usable = countUsable(facts, course, d, m.from, m.to, days);
        m.margin = m.usable - m.remaining;
        // The pointers refer to the caller's list, which outlives this call.
        counted.append(&d);
        out.append(m);
    }
    // The pointers are taken only after out is complete, so no later append can move the elements
    // they point to.
    QList<HoursMargin *> margins;
    for (HoursMargin &m : out)
        if (m.kind == HoursMargin::Kind::Counted)
            margins.append(&m);
    shareCourseSlots(facts, course, counted, margins, days);
    // Levels are assigned after the sharing step so that they reflect the lowered margins.
    for (HoursMargin *m : margins)
        m->level = levelOf(m->margin, course);
    return out;
}

} // namespace timetable::rules
