#pragma once
// "Calendario" of a proposal, one course at a time: a row per date of the
// planned period, a column per slot. Each proposed lesson fills its slots
// in its distribution's colour ("M1 UD2 ROSSI MARIO" and the room); the
// lessons already saved show greyed; Sundays and holidays are marked.

#include "PlanProblem.h"
#include "Proposal.h"

#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QTableWidget;

class ProposalCalendar : public QWidget {
    Q_OBJECT
public:
    explicit ProposalCalendar(QWidget *parent = nullptr);

    void fill(std::shared_ptr<const timetable::autoplan::PlanProblem> problem,
              std::shared_ptr<const timetable::autoplan::Proposal> proposal);
    void clear();

    // The course shown (0 when none).
    qint64 shownCourse() const;
    void showCourse(qint64 courseId);

private:
    void draw();
    void markDates(const timetable::autoplan::PlanCourse &course);
    void drawSaved(const timetable::autoplan::PlanCourse &course);
    void drawProposed(const timetable::autoplan::PlanCourse &course);
    int rowOf(const QDate &date) const;

    std::shared_ptr<const timetable::autoplan::PlanProblem> m_problem;
    std::shared_ptr<const timetable::autoplan::Proposal> m_proposal;
    QComboBox *cmb_corso_calendario;
    QLabel *lbl_legenda;
    QTableWidget *tbl_calendario;
};
