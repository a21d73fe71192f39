#include "PlanningRecord.h"

namespace timetable::autoplan {

// Written once the record's tables are in the schema.
void recordPlanning(Tdm &, const QList<PlannedDayRecord> &) {}

PlanningUndo undoLastPlanning(Tdm &, const Id &)
{
    PlanningUndo undo;
    undo.nothingRecorded = true;
    return undo;
}

std::optional<QPair<QDateTime, int>> lastPlanning(Tdm &)
{
    return std::nullopt;
}

} // namespace timetable::autoplan
