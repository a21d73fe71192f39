/*
 * Turns the budget rule into the refusal text the master-data pages show.
 */
#include "ChildHours.h"

#include "PlanningRules.h"

QString budgetRefusal(int parentHours, const planning::ChildHours &children, int hours, bool inserting,
                      const QString &afterOre)
{
    if (planning::Budget{parentHours, children.others}.allows(hours))
        return QString();
    // On modify, the record's own current hours are all minus others; an insert passes none.
    return planning::overBudgetNotice(parentHours, children.all,
                                      inserting ? std::nullopt : std::optional<int>(children.all - children.others),
                                      afterOre);
}
