#pragma once
// A proposal turned into the days the day save writes, and written.

#include "PlanProblem.h"
#include "Proposal.h"
#include "TimetableDay.h"

#include <functional>

class Tdm;

namespace timetable::autoplan {

// The days the proposal changes: a new day for a date the course has no
// saved day on, the saved day with its empty slots filled otherwise; each
// slot with its texts and ids as the day editor's picks fill them, and the
// course's times.
QList<Day> proposedDays(const PlanProblem &problem, const Proposal &proposal);

struct Acceptance {
    QList<Day> saved;                     // with their ids
    QList<QPair<Day, QString>> refused;   // each with the save's notice
};

// Each day through the day save (its checks again inside its own
// transaction); a refused day is listed and the others are saved. What was
// saved is recorded as the last planning, for "Annulla l'ultima pianificazione".
Acceptance acceptProposal(Tdm &dm, const QList<Day> &days, const std::function<void(int done)> &progress = {});

} // namespace timetable::autoplan
