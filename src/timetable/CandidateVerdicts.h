#pragma once
// Why a candidate is missing from a slot list: every candidate of the list
// (every distribution of the course, room, trainer of the figure) with the
// reasons the slot rules find against it. The slot list stays the judge of
// what is offered; the rules say why. The facts are read once per date and
// kept until forget() (after a save or a delete), and read again at once
// when they no longer agree with the list (another workstation saved).

#include "FactsLoading.h"
#include "SlotContext.h"
#include "SlotRules.h"
#include "Target.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <optional>

class Tdm;

namespace timetable {

enum class SlotList { Distributions, Rooms, Tutors, CoTeachers };
// What the rules of a slot judge in the list's candidates.
rules::Target targetOf(SlotList list);

struct Verdict {
    bool excluded = false; // shown greyed; a pick refuses it
    bool leftOut = false;  // excluded because the slot's list leaves it out
    QStringList reasons;   // plain Italian, in the rules' order
};
using Verdicts = QHash<qint64, Verdict>; // by the candidate's id

// What a verdict says when the list leaves a candidate out and the rules,
// read afresh, find nothing against it.
extern const QString kLeftOutWithoutReason;

class CandidateVerdicts {
public:
    explicit CandidateVerdicts(Tdm &dm) : m_dm(dm) {}

    // The verdicts of every row of `all` (the candidates, with an "id"
    // column), given `offered` (the slot list's own statement; `all` may be
    // the same). Greyed: a candidate the list leaves out, or one a pick
    // would refuse (the room, tutor or co-teacher another course holds in
    // the slot).
    Verdicts judge(SlotList list, const SlotContext &c, const Statement &offered, const Statement &all);

    // The next judge reads the facts again.
    void forget();

private:
    const rules::PlanningFacts &factsOf(const QDate &date);
    const QHash<qint64, rules::DistributionFacts> &distributionsOf(qint64 courseId);
    QList<rules::Finding> findings(SlotList list, const SlotContext &c, qint64 id);
    QList<qint64> ids(const Statement &statement);
    // The rooms, tutors or co-teachers other courses hold in the slot: as
    // committed now, and as the facts kept say.
    QSet<qint64> heldNow(SlotList list, const SlotContext &c);
    QSet<qint64> heldInFacts(SlotList list, const SlotContext &c) const;
    // Fills the verdicts; false when the rules and the list disagree.
    bool judgeEach(SlotList list, const SlotContext &c, const QList<qint64> &candidates, const QSet<qint64> &offered,
                   Verdicts &verdicts);

    Tdm &m_dm;
    std::optional<QDate> m_factsDate;
    rules::PlanningFacts m_facts;
    std::optional<qint64> m_distributionsCourse;
    QHash<qint64, rules::DistributionFacts> m_distributions;
};

} // namespace timetable
