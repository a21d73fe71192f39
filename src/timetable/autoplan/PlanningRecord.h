#pragma once
// The last accepted planning, kept in the database so that it can be
// taken back: which days it wrote, what each held before (none for a day
// it created) and after. Taking it back touches only the days nobody
// changed since.

#include "TimetableDay.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <optional>

class Tdm;

namespace timetable::autoplan {

struct PlannedDayRecord {
    qint64 dayId = 0;
    bool created = false; // a new day (taken back by deleting it)
    Day before;           // the saved day as it was (created: empty)
    Day after;            // as the planning saved it
};

// Replaces the record of the last planning with these days.
void recordPlanning(Tdm &dm, const QList<PlannedDayRecord> &days);

struct PlanningUndo {
    bool nothingRecorded = false;
    QList<Day> restored;               // deleted (created) or put back as they were
    QList<QPair<Day, QString>> kept;   // changed since, or refused: each with why
};

// Takes back the last planning: each of its days still as the planning
// saved it is deleted (a day it created) or saved as it was before, through
// the day delete and the day save; the others are kept and listed. The
// record is emptied. `held` and `progress` as for acceptProposal.
PlanningUndo undoLastPlanning(Tdm &dm, const Id &held = {},
                              const std::function<void(int done, int total)> &progress = {});

// When the last planning was accepted and how many days it wrote; none
// when nothing is recorded.
std::optional<QPair<QDateTime, int>> lastPlanning(Tdm &dm);

} // namespace timetable::autoplan
