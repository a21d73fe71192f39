#pragma once
// The messages of automatic planning that report what was written: the
// question before accepting, the days saved and refused, the days put
// back by "Annulla l'ultima pianificazione", and the last planning.

#include "PlanningRecord.h"
#include "Proposal.h"
#include "ProposalDays.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace planform {

// "Salvare nell'orario 12 giorni (40 ore di lezione)? …"
QString acceptQuestion(const timetable::autoplan::Proposal &proposal);
// "Giorni salvati: N." and each refused day with its notice.
QString acceptanceReport(const timetable::autoplan::Acceptance &acceptance);
// The days the proposal writes (a course's date with lessons).
int proposedDayCount(const timetable::autoplan::Proposal &proposal);

QString undoQuestion(const QPair<QDateTime, int> &last);
QString undoReport(const timetable::autoplan::PlanningUndo &undo);

// "Ultima pianificazione: 13/12/2026 alle 19:30, 12 giorni"; "Nessuna
// pianificazione da annullare" when none is recorded.
QString lastPlanningText(const std::optional<QPair<QDateTime, int>> &last);

} // namespace planform
