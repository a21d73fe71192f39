/*
 * Makes chosen distributions impossible on top of a planted timetable and its closures, changing
 * those closures in place and reporting each distribution's shortfall. The constructor counts the
 * hours each distribution saved before the cut and marks those named in a prerequisite. run
 * shuffles the eligible distributions and tries the causes in rotation, with at most one success
 * per module, until count succeed. The cause follows the number made rather than the number tried,
 * so after a failed attempt the next candidate gets the same cause.
 */
#include "Impossible.h"

#include <algorithm>

namespace planted {

namespace {

class Constrainer {
public:
    Constrainer(const School &school, const PlantedTimetable &timetable, const QDate &cut, Closures &closures,
                QRandomGenerator &rng)
        : m_school(school), m_timetable(timetable), m_cut(cut), m_closures(closures), m_rng(rng),
          m_saved(school.distributions.size(), 0), m_named(school.distributions.size(), false),
          m_usedModule(school.modules.size(), false)
    {
        for (const Lesson &l : timetable.lessons)
            if (l.date < cut)
                m_saved[l.distribution] += l.hours;
        for (const Prerequisite &p : closures.prerequisites)
            m_named[p.distribution] = m_named[p.before] = true;
        m_out.extraHours.resize(school.distributions.size());
    }

    OverConstraint run(int count);

private:
    // These are the hours still to place from the cut on.
    int remaining(int d) const { return m_timetable.planted.at(d) - m_saved.at(d); }
    int moduleOf(int d) const { return m_school.units.at(m_school.distributions.at(d).unit).module; }
    bool inLastPlantedUnit(int d) const;
    // The most hours one lesson a day can hold between the two dates, from the cut on.
    int capacity(int d, const QDate &from, const QDate &to) const;
    int dailyHours(int d) const;
    bool raiseHours(int d);
    bool shrinkPeriod(int d);
    bool closeSubject(int d);

    const School &m_school;
    const PlantedTimetable &m_timetable;
    QDate m_cut;
    Closures &m_closures;
    QRandomGenerator &m_rng;
    QList<int> m_saved;
    QList<bool> m_named, m_usedModule;
    OverConstraint m_out;
};

bool Constrainer::inLastPlantedUnit(int d) const
{
    const Module &module = m_school.modules.at(moduleOf(d));
    const int unit = m_school.distributions.at(d).unit;
    // Any later unit of the module with planted hours disqualifies d; for example, d in unit 2 of
    // units 1–3 qualifies only if unit 3 has nothing planted.
    for (int u = int(module.units.indexOf(unit)) + 1; u < module.units.size(); ++u)
        for (const int other : m_school.units.at(module.units.at(u)).distributions)
            if (m_timetable.planted.at(other) > 0)
                return false;
    return true;
}

int Constrainer::dailyHours(int d) const
{
    const int maximum = m_school.subjects.at(m_school.subjectOf(d)).dailyMax;
    // A subject maximum of 0 or less means the subject sets no limit of its own, so kMaxBlock
    // alone applies.
    return maximum > 0 ? std::min(kMaxBlock, maximum) : kMaxBlock;
}

int Constrainer::capacity(int d, const QDate &from, const QDate &to) const
{
    const Course &course = m_school.courses.at(m_school.courseOf(d));
    int hours = 0;
    // Counts the working days from the latest of from, the cut and the course start up to the
    // earliest of to and the course end, each worth dailyHours; for example, 5 working days at 4
    // hours hold 20.
    for (QDate t = std::max({from, m_cut, course.from}); t <= std::min(to, course.to); t = t.addDays(1))
        if (m_school.isWorkingDay(t))
            hours += dailyHours(d);
    return hours;
}

bool Constrainer::raiseHours(int d)
{
    const Period &p = m_closures.periods.at(d);
    const int cannotFit = 3 + int(m_rng.bounded(6));
    // Planned hours are raised so that the remaining hours exceed capacity by cannotFit, which is
    // 3 to 8. For example, capacity 40, remaining 30 and cannotFit 5 add 15, leaving 45 against
    // 40.
    m_out.extraHours[d] = capacity(d, p.from, p.to) - remaining(d) + cannotFit;
    m_out.impossible << Impossibility{d, Cause::HoursBeyondPeriod, cannotFit};
    return true;
}

bool Constrainer::shrinkPeriod(int d)
{
    Period &p = m_closures.periods[d];
    // The period is made to end on the first working day on or after the later of its start and
    // the cut.
    QDate end = std::max(p.from, m_cut);
    while (end <= p.to && !m_school.isWorkingDay(end))
        end = end.addDays(1);
    // Gives up when no such day lies inside the period, or when one lesson already holds what
    // remains; otherwise the shortfall is the remaining hours minus what that single day holds.
    if (end > p.to || remaining(d) <= dailyHours(d))
        return false;
    p.to = end;
    m_out.impossible << Impossibility{d, Cause::PeriodShrunk, remaining(d) - capacity(d, p.from, p.to)};
    return true;
}

// The whole module of d: nothing of it saved, none of it in a prerequisite.
bool Constrainer::closeSubject(int d)
{
    const int m = moduleOf(d);
    const Module &module = m_school.modules.at(m);
    QList<QPair<int, bool>> members; // with whether an earlier unit of the module holds it back
    bool earlier = false;
    for (const int u : module.units) {
        bool planted = false;
        for (const int x : m_school.units.at(u).distributions) {
            // A single saved hour or prerequisite anywhere in the module rejects it, so the saved
            // days keep the new limit and no other distribution waits on this one.
            if (m_saved.at(x) > 0 || m_named.at(x))
                return false;
            if (m_timetable.planted.at(x) > 0) {
                members.append({x, earlier});
                planted = true;
            }
        }
        // From here on, any distribution met after the first unit with planted hours is marked as
        // held back by an earlier unit.
        earlier = earlier || planted;
    }
    SlotSet all;
    for (int n = 1; n <= kSlots; ++n)
        all.set(std::size_t(n));
    // Existing limits for this course and subject are replaced by six rows closing every slot,
    // Monday to Saturday.
    m_closures.limits.removeIf(
        [&](const LimitRow &row) { return row.course == module.course && row.subject == module.subject; });
    for (int weekday = 1; weekday <= 6; ++weekday)
        m_closures.limits << LimitRow{module.course, module.subject, weekday, all};
    for (const auto &[x, behind] : members)
        m_out.impossible << Impossibility{x, Cause::SubjectClosed, remaining(x), behind};
    return true;
}

OverConstraint Constrainer::run(int count)
{
    QList<int> candidates;
    for (int d = 0; d < m_school.distributions.size(); ++d)
        if (remaining(d) > 0 && !m_named.at(d) && inLastPlantedUnit(d))
            candidates << d;
    for (int i = int(candidates.size()) - 1; i > 0; --i)
        candidates.swapItemsAt(i, int(m_rng.bounded(i + 1)));
    int made = 0;
    for (const int d : candidates) {
        if (made >= count)
            break;
        // A module gives at most one success, and a closed module counts only once.
        if (m_usedModule.at(moduleOf(d)))
            continue;
        const Cause cause = Cause(made % 3);
        const bool done = cause == Cause::HoursBeyondPeriod ? raiseHours(d)
                          : cause == Cause::PeriodShrunk    ? shrinkPeriod(d)
                                                            : closeSubject(d);
        if (done) {
            m_usedModule[moduleOf(d)] = true;
            ++made;
        }
    }
    return m_out;
}

} // namespace

OverConstraint overConstrain(const School &school, const PlantedTimetable &timetable, const QDate &cut, int count,
                             Closures &closures, QRandomGenerator &rng)
{
    return Constrainer(school, timetable, cut, closures, rng).run(count);
}

} // namespace planted
