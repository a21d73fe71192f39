#pragma once
// The rules of the planning chain, written once: a course's planned hours
// bound the sum of its modules', a module's the sum of its units', a
// unit's the sum of its distributions'; the dates nest the same way
// (course ⊇ module ⊇ unit ⊇ distribution); a distribution's remaining
// hours are its planned hours minus those placed in the timetable.

#include <QDate>
#include <QString>
#include <optional>

namespace planning {

// The hours a parent grants its children. `othersHours` is the sum of the
// planned hours of the parent's other children (the record being edited
// left out).
struct Budget {
    int parentHours = 0;
    int othersHours = 0;

    bool allows(int hours) const { return hours + othersHours <= parentHours; }
    int residual() const { return parentHours - othersHours; }
};

// The refusal of hours over the budget, in the words of the pages: the
// residual availability counts every child of the parent (the record
// being edited included, whose hours are named as "già assegnate").
// `afterOre` is what follows "ore" before the line break of the second
// line (" " on the distributions page, "" elsewhere).
QString overBudgetNotice(int parentHours, int childrenHours, std::optional<int> editedHours,
                         const QString &afterOre = QString());

// A parent whose hours would fall below what its children already take.
QString belowChildrenNotice(int childrenHours, const QString &children);

// A period; either end may be null (an unbounded side).
struct Period {
    QDate from;
    QDate to;
};

// The child's period lies within the parent's: each end of the child that
// is given lies within the parent's ends that are given.
bool within(const Period &parent, const Period &child);

// The end is not before the start (true when either is missing).
bool ordered(const Period &period);

// hresto of a distribution.
inline int remainingHours(int planned, int assigned)
{
    return planned - assigned;
}

} // namespace planning
