#pragma once
// Whether something can go into a slot of a day that the editor did not
// list it for: the other slots of a block, a proposal, a day copied to
// another date. The answer comes from the slot rules on the facts of the
// day's date, read once: the reasons that keep a candidate out of the
// slot's list and those that refuse it at the pick (another course holding
// the room, the tutor or the co-teacher). A distribution's hours are left
// to whoever counts the day's own slots.

#include "CandidateVerdicts.h"
#include "PlanningFacts.h"
#include "TimetableDay.h"

#include <QHash>
#include <QStringList>

class Tdm;

namespace timetable {

class SlotFit {
public:
    // The facts of the day's date and the distributions of its course.
    SlotFit(Tdm &dm, const Day &day);

    // The reasons, in the rules' words, why the candidate cannot go into
    // the slot; empty when it can.
    // The day counted is the one given at construction, or asNow (a block
    // being filled sees the slots it has already taken).
    QStringList reasons(SlotList list, int slot, qint64 id) const;
    QStringList reasons(SlotList list, int slot, qint64 id, const Day &asNow) const;
    // The distribution as the rules know it; null when the course has no
    // such distribution.
    const rules::DistributionFacts *distribution(qint64 id) const;

private:
    SlotContext at(int slot, const EditedDay &day) const;
    QStringList reasons(SlotList list, int slot, qint64 id, const EditedDay &day) const;

    qint64 m_courseId;
    QDate m_date;
    QString m_weekday;
    EditedDay m_day;
    rules::PlanningFacts m_facts;
    QHash<qint64, rules::DistributionFacts> m_distributions;
};

} // namespace timetable
