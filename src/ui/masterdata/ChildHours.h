#pragma once
// The budget check of a child's save (a module under its course, a unit
// under its module, a distribution under its unit) in the pages' words:
// the hours its parent's children already take (read by PlannedHours)
// against the parent's hours. Run once before the question and again
// inside the write transaction, after the parent's row is taken.

#include "PlannedHours.h"

#include <QString>

// The refusal of `hours` for the record under a parent of parentHours, or
// empty when they fit.
QString budgetRefusal(int parentHours, const planning::ChildHours &children, int hours, bool inserting,
                      const QString &afterOre = QString());
