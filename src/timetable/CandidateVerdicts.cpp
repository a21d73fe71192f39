/*
 * Judges every candidate of a slot list against the slot rules, with planning facts cached per
 * date and distribution facts cached per course. judge runs both statements and compares what
 * other courses hold in the slot in the database with the cached facts. It then judges each
 * candidate. If the rules disagree with the list while facts were cached, it drops the caches and
 * judges once more with fresh facts. forget drops both caches.
 */
#include "CandidateVerdicts.h"

#include "SlotColumns.h"
#include "SlotHolders.h"
#include "SlotRules.h"
#include "Tdm.h"

namespace timetable {

const QString kLeftOutWithoutReason = QStringLiteral("Escluso dall'elenco di questa ora");

void CandidateVerdicts::forget()
{
    m_factsDate.reset();
    m_facts = {};
    m_distributionsCourse.reset();
    m_distributions.clear();
}

const rules::PlanningFacts &CandidateVerdicts::factsOf(const QDate &date)
{
    // An empty optional differs from every date, so the first call always loads; the facts cover
    // the one-day period from date to date.
    if (m_factsDate != date) {
        m_facts = rules::loadFacts(m_dm, {date, date});
        m_factsDate = date;
    }
    return m_facts;
}

const QHash<qint64, rules::DistributionFacts> &CandidateVerdicts::distributionsOf(qint64 courseId)
{
    if (m_distributionsCourse != courseId) {
        m_distributions.clear();
        for (const rules::DistributionFacts &d : rules::loadDistributions(m_dm, courseId))
            m_distributions.insert(d.id, d);
        m_distributionsCourse = courseId;
    }
    return m_distributions;
}

QList<rules::Finding> CandidateVerdicts::findings(SlotList list, const SlotContext &c, qint64 id)
{
    const rules::PlanningFacts &facts = factsOf(c.date);
    switch (list) {
    case SlotList::Distributions: {
        const auto &distributions = distributionsOf(c.courseId);
        const auto found = distributions.constFind(id);
        // An id that is not among the course's distributions gets no findings.
        return found == distributions.constEnd() ? QList<rules::Finding>{}
                                                 : rules::distributionReasons(facts, c, *found);
    }
    case SlotList::Rooms:
        return rules::roomReasons(facts, c, id);
    case SlotList::Tutors:
        return rules::tutorReasons(facts, c, id);
    case SlotList::CoTeachers:
        // Breaks out to the return below, which also catches any value outside the enum.
        break;
    }
    return rules::coTeacherReasons(facts, c, id);
}

QList<qint64> CandidateVerdicts::ids(const Statement &statement)
{
    m_dm.query.run(statement.sql, statement.params);
    const fb::Rows &rows = m_dm.query.rows();
    const int column = rows.columnIndex(QStringLiteral("id"));
    QList<qint64> result;
    // Without an id column no row is read and the result is empty.
    for (int r = 0; column >= 0 && r < rows.rowCount(); ++r)
        result << rows.value(r, column).toLongLong();
    m_dm.query.close();
    return result;
}

bool CandidateVerdicts::judgeEach(SlotList list, const SlotContext &c, const QList<qint64> &candidates,
                                  const QSet<qint64> &offered, Verdicts &verdicts)
{
    verdicts.clear();
    bool agree = true;
    for (const qint64 id : candidates) {
        const QList<rules::Finding> found = findings(list, c, id);
        const bool leftOut = !offered.contains(id);
        // Agreement fails when a candidate is left out but the rules do not hide it, or is offered
        // while the rules hide it.
        agree = agree && leftOut == rules::hidden(found);
        // Excluded when the list leaves it out or the rules find anything at all, even findings
        // that do not hide it.
        Verdict v{leftOut || !found.isEmpty(), leftOut, rules::textsOf(found)};
        // A left-out candidate always carries at least one reason.
        if (leftOut && v.reasons.isEmpty())
            v.reasons << kLeftOutWithoutReason;
        verdicts.insert(id, v);
    }
    return agree;
}

rules::Target targetOf(SlotList list)
{
    // Maps each list to the rule target of the same name; CoTeachers falls through to the final
    // return.
    switch (list) {
    case SlotList::Distributions:
        return rules::Target::Distributions;
    case SlotList::Rooms:
        return rules::Target::Rooms;
    case SlotList::Tutors:
        return rules::Target::Tutors;
    case SlotList::CoTeachers:
        break;
    }
    return rules::Target::CoTeachers;
}

QSet<qint64> CandidateVerdicts::heldNow(SlotList list, const SlotContext &c)
{
    // The holder's column for this slot, named from the slot and the holder's suffix.
    const QString column = slotColumn(c.slot, QLatin1String(rules::holderOf(targetOf(list)).suffix));
    // The course being judged is excluded, as in heldInFacts, so only other courses' holdings are
    // compared.
    m_dm.query.run(QStringLiteral("select %1 from f20orario where data=? and id_cor<>? and %1 is not null").arg(column),
                   {c.date, c.courseId});
    const fb::Rows &rows = m_dm.query.rows();
    QSet<qint64> held;
    for (int r = 0; r < rows.rowCount(); ++r)
        held.insert(rows.value(r, 0).toLongLong());
    m_dm.query.close();
    return held;
}

QSet<qint64> CandidateVerdicts::heldInFacts(SlotList list, const SlotContext &c) const
{
    const rules::SlotHolder &holder = rules::holderOf(targetOf(list));
    QSet<qint64> held;
    for (const rules::SavedSlot *saved : m_facts.savedIn(c.date, c.slot)) {
        if (saved->courseId == c.courseId)
            continue;
        // The holder's member pointer selects which id of a saved slot names the room, tutor or
        // co-teacher; an empty id holds nothing.
        if (const Id &id = saved->*holder.saved)
            held.insert(*id);
    }
    return held;
}

Verdicts CandidateVerdicts::judge(SlotList list, const SlotContext &c, const Statement &offered,
                                  const Statement &all)
{
    const QList<qint64> offeredIds = ids(offered);
    const QSet<qint64> isOffered(offeredIds.cbegin(), offeredIds.cend());
    // When both statements match, the offered ids are reused and the query runs only once.
    const bool same = all.sql == offered.sql && all.params == offered.params;
    const QList<qint64> candidates = same ? offeredIds : ids(all);
    // Facts kept from an earlier listing may be older than the list: when
    // the rules hide what the list offers, or find nothing against what it
    // leaves out, or (rooms, tutors, co-teachers, which the list offers
    // even when taken) another course holds other ones in the slot now,
    // they are read again once.
    bool kept = m_factsDate == c.date;
    // The database is read only when facts for this date are already kept, and never for
    // distributions.
    if (kept && list != SlotList::Distributions && heldNow(list, c) != heldInFacts(list, c)) {
        forget();
        kept = false;
    }
    Verdicts verdicts;
    // The retry happens at most once, only after a pass on kept facts; verdicts from freshly read
    // facts stand even if they still disagree.
    if (!judgeEach(list, c, candidates, isOffered, verdicts) && kept) {
        forget();
        judgeEach(list, c, candidates, isOffered, verdicts);
    }
    return verdicts;
}

} // namespace timetable
