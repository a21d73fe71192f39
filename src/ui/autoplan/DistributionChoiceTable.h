#pragma once
// "Ripartizioni" of automatic planning: the distributions of the chosen
// courses that still have hours to place in the period, each checked to be
// planned (all of them at first). A distribution unchecked stays
// unchecked when the list is read again.

#include "PlanProblem.h"

#include <QSet>
#include <QTableWidget>

class DistributionChoiceTable : public QTableWidget {
    Q_OBJECT
public:
    explicit DistributionChoiceTable(QWidget *parent = nullptr);

    // The distributions the problem would plan.
    void fill(const timetable::autoplan::PlanProblem &problem);
    void clearList();

    void checkAll(bool checked);
    QList<qint64> checkedDistributions() const; // in the list's order
    int listed() const { return rowCount(); }
    int checkedCount() const;
    // The hours to place of the checked distributions.
    qint64 checkedHours() const;

signals:
    void checksChanged();

private:
    qint64 distributionAt(int row) const;

    QSet<qint64> m_unchecked;
};
