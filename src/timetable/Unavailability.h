#pragma once
// The SQL of the calendars' rules (TrainerCalendar, RoomCalendar) in the
// slot lists: a trainer or a room is unavailable in slot N when a row of
// its calendar, for that date or for that weekday (a row without date),
// holds "N" in column hN.

#include "SlotContext.h"

namespace timetable {

// " AND NOT EXISTS (…)" over f09stato_doc for the trainer whose id is the
// column idColumn of the outer query, with its values appended to params.
QString trainerFree(const QString &idColumn, const SlotContext &c, QVariantList &params);
// The same over f03occ_stru for a room.
QString roomFree(const QString &idColumn, const SlotContext &c, QVariantList &params);

} // namespace timetable
