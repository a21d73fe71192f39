#pragma once
// What the planning chain's checks read: a parent's planned hours and
// period (a course, a module, a unit), the hours and periods of its
// children (its modules, units, distributions), the numbering of a
// module's units. Each read goes through a RowReader: on the shared
// statement before the question, inside the save's transaction after the
// parent's row is taken. The tables and columns are the program's own.

#include "PlanningRules.h"
#include "RowReader.h"

#include <QHash>
#include <QList>
#include <QVariant>
#include <optional>

namespace planning {

// A parent of the chain; its children are the next level down.
enum class Level {
    Course, // f12corsi: its modules
    Module, // f16moduli: its units
    Unit,   // f17unita: its distributions
};

// A row of the chain: its planned hours and period.
struct PlannedRow {
    qint64 hours = 0;
    Period period;
};

// The planned hours the parent's children take.
struct ChildHours {
    int all = 0;    // every child of the parent (the record itself when it is one)
    int others = 0; // the record being saved left out
};

// The parent's row; none when it is no longer there.
std::optional<PlannedRow> parentRow(const RowReader &read, Level parent, qint64 id);
// The planned hours of one parent row (0 when it is not there).
int plannedHours(const RowReader &read, Level parent, qint64 id);
// The planned hours of every course, by id.
QHash<qint64, int> courseHours(const RowReader &read);

// The sum of the children's planned hours as the database gives it (null
// when there is no child).
QVariant childrenHoursTotal(const RowReader &read, Level parent, const QVariant &parentId);
// ownId is null for a new record.
ChildHours childHours(const RowReader &read, Level parent, const QVariant &parentId, const QVariant &ownId);
// The hours and periods of every child.
QList<PlannedRow> children(const RowReader &read, Level parent, qint64 parentId);
// From the earliest start to the latest end of the children (both null
// when there is none).
Period childrenSpan(const RowReader &read, Level parent, qint64 parentId);

// How many units a module has, and the highest number given to one.
struct UnitNumbers {
    qint64 count = 0;
    qint64 highest = 0;
};
UnitNumbers unitNumbers(const RowReader &read, qint64 moduleId);
// The quantity of units the module declares (0 when none or not there).
int unitQuantity(const RowReader &read, qint64 moduleId);
// Another unit of the module (not ownId, null for a new unit) has that number.
bool unitNumberTaken(const RowReader &read, qint64 moduleId, int number, const QVariant &ownId);
// Another module of the course (not ownId) has that code, ignoring case.
bool moduleCodeTaken(const RowReader &read, const QString &code, qint64 courseId, const QVariant &ownId);
// The module is one of the course's.
bool moduleInCourse(const RowReader &read, qint64 moduleId, qint64 courseId);

} // namespace planning
