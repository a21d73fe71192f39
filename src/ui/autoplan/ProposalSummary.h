#pragma once
// "Riepilogo" of a proposal: the totals (hours to place, placed, that no
// plan can place, the most any plan could place, and what that means), and
// a row per distribution with its hours and, when some are missing, why.

#include "PlanProblem.h"
#include "Proposal.h"

#include <QWidget>

class QLabel;
class QTableWidget;

class ProposalSummary : public QWidget {
    Q_OBJECT
public:
    explicit ProposalSummary(QWidget *parent = nullptr);

    void fill(const timetable::autoplan::PlanProblem &problem, const timetable::autoplan::Proposal &proposal);
    void clear();

private:
    QLabel *lbl_totali;
    QLabel *lbl_limite;
    QTableWidget *tbl_riepilogo;
};

namespace planform {

// "Ore da pianificare: N — pianificate: M — non pianificabili: K".
QString totalsText(const timetable::autoplan::Proposal &proposal);
// "Al più pianificabili: B" and what the gap to the hours placed means.
QString boundText(const timetable::autoplan::Proposal &proposal);

} // namespace planform
