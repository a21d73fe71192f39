/*
 * Builds the refusal texts for hours beyond a parent's budget or below what its children take, and
 * checks that a period nests within another and runs forward; a null date counts as an open end.
 */
#include "PlanningRules.h"

namespace planning {

QString overBudgetNotice(int parentHours, int childrenHours, std::optional<int> editedHours, const QString &afterOre)
{
    // childrenHours includes the edited record: a course of 100 hours whose modules take 80, 30 of
    // them the edited one's, gives a residual of 20 and names 30 as already assigned.
    const QString residual = QString::number(parentHours - childrenHours);
    QString text = QStringLiteral("Ore previste non assegnabili perché superiori alla disponibilità residua di ")
                   + residual;
    if (!editedHours)
        return text + QStringLiteral(" ore!");
    return text + QStringLiteral(" ore") + afterOre + QStringLiteral("\r(in aggiunta alle ")
           + QString::number(*editedHours) + QStringLiteral(" già assegnate)!");
}

QString belowChildrenNotice(int childrenHours, const QString &children)
{
    return QStringLiteral("Ore previste non sufficienti: ") + children + QStringLiteral(" ne hanno già ")
           + QString::number(childrenHours) + QStringLiteral("!");
}

bool within(const Period &parent, const Period &child)
{
    // Null ends of the child are skipped, so an undated child lies within any parent.
    for (const QDate &d : {child.from, child.to}) {
        if (!d.isValid())
            continue;
        if (parent.from.isValid() && d < parent.from)
            return false;
        if (parent.to.isValid() && d > parent.to)
            return false;
    }
    return true;
}

bool ordered(const Period &period)
{
    return !period.from.isValid() || !period.to.isValid() || period.from <= period.to;
}

} // namespace planning
