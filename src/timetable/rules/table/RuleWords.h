#pragma once
// The pieces of wording the rules share.

#include "PlanningFacts.h"

#include <QMap>
#include <QString>
#include <QVariantList>

namespace timetable::rules {

// ", 3ª ora": how a finding about a slot ends.
QString inSlot(int slot);
// "il martedì" for a weekly calendar row, "il 16/03/2027" for a dated one.
QString whenClosed(const CalendarRow &row);
// " (ROSSI MARIO)": who a saved lesson's finding is about; nothing when
// the slot keeps no text.
QString whose(const QString &name);

// "+CASE column WHEN ? THEN ? … ELSE 0 END" for a list's SQL: the number
// each id maps to, 0 for any other; nothing when the map is empty.
QString byIdOf(const QString &column, const QMap<qint64, int> &numbers, QVariantList &params);

} // namespace timetable::rules
