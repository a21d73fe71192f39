/*
 * Reads once, at construction, the planning facts of the day's date and, when the day has a
 * course, that course's distributions keyed by id. Each reasons call builds a SlotContext for the
 * slot and the day counted, asks the rule function for the list, and turns its findings into
 * texts. The overloads only choose which day is counted.
 */
#include "SlotFit.h"

#include "DateText.h"
#include "FactsLoading.h"
#include "SlotRules.h"

namespace timetable {

SlotFit::SlotFit(Tdm &dm, const Day &day)
    : m_courseId(day.courseId.value_or(0)), m_date(day.date),
      m_weekday(day.date.isValid() ? giorno_settimana(day.date) : QString()), m_day(EditedDay::of(day)),
      m_facts(rules::loadFacts(dm, {day.date, day.date, false}))
{
    if (day.courseId)
        for (const rules::DistributionFacts &d : rules::loadDistributions(dm, *day.courseId))
            m_distributions.insert(d.id, d);
}

SlotContext SlotFit::at(int slot, const EditedDay &day) const
{
    return {m_courseId, m_date, m_weekday, slot, day};
}

const rules::DistributionFacts *SlotFit::distribution(qint64 id) const
{
    const auto found = m_distributions.constFind(id);
    // The pointer refers into the hash, which is filled only by the constructor, so it stays valid
    // while this object lives.
    return found == m_distributions.constEnd() ? nullptr : &*found;
}

QStringList SlotFit::reasons(SlotList list, int slot, qint64 id) const
{
    return reasons(list, slot, id, m_day);
}

QStringList SlotFit::reasons(SlotList list, int slot, qint64 id, const Day &asNow) const
{
    return reasons(list, slot, id, EditedDay::of(asNow));
}

QStringList SlotFit::reasons(SlotList list, int slot, qint64 id, const EditedDay &day) const
{
    switch (list) {
    case SlotList::Distributions: {
        const rules::DistributionFacts *d = distribution(id);
        // An id the course does not have gets one fixed reason instead of the rules' findings.
        if (!d)
            return {QStringLiteral("Ripartizione non più presente per il corso")};
        QList<rules::Finding> findings = rules::distributionReasons(m_facts, at(slot, day), *d);
        // Hours already placed are left out, because the caller counts the distribution's hours
        // over the day's own slots.
        findings.removeIf([](const rules::Finding &f) { return f.reason == rules::Reason::HoursPlaced; });
        return rules::textsOf(findings);
    }
    case SlotList::Rooms:
        return rules::textsOf(rules::roomReasons(m_facts, at(slot, day), id));
    case SlotList::Tutors:
        return rules::textsOf(rules::tutorReasons(m_facts, at(slot, day), id));
    case SlotList::CoTeachers:
        // Co-teachers, like any value the switch does not return for, get the co-teacher rules
        // after it.
        break;
    }
    return rules::textsOf(rules::coTeacherReasons(m_facts, at(slot, day), id));
}

} // namespace timetable
