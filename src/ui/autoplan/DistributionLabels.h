#pragma once
// How a distribution of a proposal is shown: its own colour, the same in
// the list of distributions, the calendar and the summary, and its short
// label "M1 UD2 ROSSI MARIO".

#include "PlanProblem.h"

#include <QColor>
#include <QString>

namespace planform {

// A light colour of its own, the same at every run (it depends on the id
// only), under which black text stays readable.
QColor distributionColour(qint64 distributionId);

// "M1 UD2 ROSSI MARIO": the module's code, the unit's number and the
// trainer as a slot shows them.
QString distributionLabel(const timetable::autoplan::PlanProblem &problem,
                          const timetable::autoplan::PlanDistribution &distribution);

// The distribution of the problem with that id; null when none.
const timetable::autoplan::PlanDistribution *findDistribution(const timetable::autoplan::PlanProblem &problem,
                                                               qint64 distributionId);
// The course's code; the id as text when the problem does not have it.
QString courseCode(const timetable::autoplan::PlanProblem &problem, qint64 courseId);

// "03/03/2025 – 29/03/2025"; "senza date" when either end is missing.
QString periodText(const QDate &from, const QDate &to);

} // namespace planform
