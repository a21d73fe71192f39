/*
 * Lists the distributions of a PlanProblem, one row each, with a checkbox in the course cell. Rows
 * start checked: only the ids the user unchecked are remembered, in m_unchecked, so when fill()
 * rebuilds the rows, new distributions appear checked and those unchecked before stay unchecked.
 * The course cell carries the distribution id in Qt::UserRole and its hours to place in
 * Qt::UserRole + 1, and the counting methods read those two values. fill(), clearList() and
 * checkAll() change rows with itemChanged blocked; only user clicks and checkAll() emit
 * checksChanged.
 */
#include "DistributionChoiceTable.h"

#include "DistributionLabels.h"

#include <QHeaderView>
#include <QSignalBlocker>

using namespace timetable::autoplan;

namespace {

// ColumnCount stays last because it gives the table's column count.
enum Column { CourseColumn, Module, Unit, Subject, Trainer, Hours, Period, ColumnCount };

QTableWidgetItem *readOnlyItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

DistributionChoiceTable::DistributionChoiceTable(QWidget *parent) : QTableWidget(0, ColumnCount, parent)
{
    setObjectName(QStringLiteral("tbl_ripartizioni"));
    setHorizontalHeaderLabels({QStringLiteral("Corso"), QStringLiteral("Modulo"), QStringLiteral("UD"),
                               QStringLiteral("Materia"), QStringLiteral("Formatore"),
                               QStringLiteral("Ore da pianificare"), QStringLiteral("Periodo")});
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
    // Every column fits its content except the trainer's, which takes the spare width.
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(Trainer, QHeaderView::Stretch);
    // A check toggled by hand updates m_unchecked by id, not by row, so the choice survives the
    // next fill().
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() != CourseColumn)
            return;
        if (item->checkState() == Qt::Checked)
            m_unchecked.remove(distributionAt(item->row()));
        else
            m_unchecked.insert(distributionAt(item->row()));
        emit checksChanged();
    });
}

void DistributionChoiceTable::fill(const PlanProblem &problem)
{
    // No checksChanged is emitted for the rebuilt rows; the caller has to refresh its counts
    // itself.
    const QSignalBlocker quiet(this);
    setRowCount(0);
    for (const PlanDistribution &d : problem.distributions) {
        const int row = rowCount();
        insertRow(row);
        auto *course = new QTableWidgetItem(planform::courseCode(problem, d.facts.courseId));
        course->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        course->setCheckState(m_unchecked.contains(d.facts.id) ? Qt::Unchecked : Qt::Checked);
        course->setData(Qt::UserRole, d.facts.id);
        // The hours are stored on the item so that checkedHours() needs no access to the problem.
        course->setData(Qt::UserRole + 1, d.toPlace);
        setItem(row, CourseColumn, course);
        auto *module = readOnlyItem(d.facts.moduleCode.trimmed());
        // The module cell shows the distribution's colour as a decoration, the same colour the id
        // gets in every other view.
        module->setData(Qt::DecorationRole, planform::distributionColour(d.facts.id));
        setItem(row, Module, module);
        setItem(row, Unit, readOnlyItem(d.facts.nud.trimmed()));
        setItem(row, Subject, readOnlyItem(d.facts.subjectCode.trimmed()));
        setItem(row, Trainer, readOnlyItem(d.facts.trainerName.simplified()));
        auto *hours = readOnlyItem(QString::number(d.toPlace));
        hours->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setItem(row, Hours, hours);
        setItem(row, Period, readOnlyItem(planform::periodText(d.from, d.to)));
    }
}

void DistributionChoiceTable::clearList()
{
    // m_unchecked is left untouched, so ids unchecked earlier are still unchecked if they come
    // back in a later fill().
    const QSignalBlocker quiet(this);
    setRowCount(0);
}

void DistributionChoiceTable::checkAll(bool checked)
{
    {
        // Item signals are blocked and a single checksChanged follows, so listeners recount once
        // instead of once per row.
        const QSignalBlocker quiet(this);
        for (int row = 0; row < rowCount(); ++row) {
            item(row, CourseColumn)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
            if (checked)
                m_unchecked.remove(distributionAt(row));
            else
                m_unchecked.insert(distributionAt(row));
        }
    }
    emit checksChanged();
}

qint64 DistributionChoiceTable::distributionAt(int row) const
{
    return item(row, CourseColumn)->data(Qt::UserRole).toLongLong();
}

QList<qint64> DistributionChoiceTable::checkedDistributions() const
{
    QList<qint64> ids;
    // Reads the check state on each row rather than m_unchecked, which may hold ids that are no
    // longer listed.
    for (int row = 0; row < rowCount(); ++row)
        if (item(row, CourseColumn)->checkState() == Qt::Checked)
            ids << distributionAt(row);
    return ids;
}

int DistributionChoiceTable::checkedCount() const
{
    return int(checkedDistributions().size());
}

qint64 DistributionChoiceTable::checkedHours() const
{
    qint64 hours = 0;
    // Example: two checked rows with 12 and 8 hours and one unchecked row with 5 hours give 20.
    for (int row = 0; row < rowCount(); ++row)
        if (item(row, CourseColumn)->checkState() == Qt::Checked)
            hours += item(row, CourseColumn)->data(Qt::UserRole + 1).toLongLong();
    return hours;
}
