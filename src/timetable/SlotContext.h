#pragma once
// Where a pick goes: the course and the date of the day being edited, the
// date's weekday as stored in the calendar tables ("lunedì" …), the slot
// and the day itself as it is on screen.

#include "EditedDay.h"

#include <QDate>
#include <QString>
#include <QVariantList>

namespace timetable {

struct SlotContext {
    qint64 courseId = 0;
    QDate date;
    QString weekday;
    int slot = 1;
    // Empty (a new day with nothing placed) unless the caller gives it.
    EditedDay day;
};

// A list's query text and its bound values, for Dataset::setSql(sql, params).
struct Statement {
    QString sql;
    QVariantList params;
};

} // namespace timetable
