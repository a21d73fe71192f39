#pragma once
// A proposal turned into the days the day save writes, and written.

#include "PlanProblem.h"
#include "Proposal.h"
#include "TimetableDay.h"

#include <functional>

class Tdm;

namespace timetable::autoplan {

// A day of the proposal: a new day for a date the course has no saved day
// on; otherwise the saved day as it was read when planning, with its empty
// slots filled.
struct ProposedDay {
    Day day;
    Day before; // the saved day as read before filling (a new day: empty)
    // The slots the proposal fills.
    QList<int> filled;
};

// Each slot with its texts and ids as the day editor's picks fill them, the
// course's times in every slot. A saved day is read again (none of its
// slots the proposal fills may hold anything now: when one does, the day
// is left out and its notice added to `changed`).
QList<ProposedDay> proposedDays(Tdm &dm, const PlanProblem &problem, const Proposal &proposal,
                                QList<QPair<Day, QString>> *changed = nullptr);

struct Acceptance {
    QList<Day> saved;                   // with their ids
    QList<QPair<Day, QString>> refused; // each with the save's notice
};

inline const QString kChangedMeanwhile =
    QStringLiteral("Giorno modificato da un'altra postazione dopo la pianificazione: non salvato.");

// Each day through the day save (its checks again inside its own
// transaction); a refused day is listed and the others are saved. The
// days saved become the record of the last planning.
// `progress` is told the days done so far. `held`: the saved day this
// workstation holds open (none when none), held again afterwards.
Acceptance acceptProposal(Tdm &dm, const PlanProblem &problem, const Proposal &proposal, const Id &held = {},
                          const std::function<void(int done, int total)> &progress = {});

} // namespace timetable::autoplan
