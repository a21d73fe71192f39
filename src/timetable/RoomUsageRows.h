#pragma once
// What the room-usage documents read besides the selected days, each on a
// list of its own so that the lists the pages show are left as they are.

#include "ListCopy.h"
#include "Rows.h"

class Tdm;

namespace timetable {

// Every room, by code (then id): the generic summary always counts the
// whole list, also when the timetable page has narrowed its own.
fb::Rows readAllRooms(Tdm &module);
// The modules of the active courses, by course code and module code.
fb::Rows readModules(Tdm &module);
// The organisation's row ("select * from f01ente").
fb::Rows readOrganisation(Tdm &module);

enum class RoomUsageKind { Generic, Detailed };

// The "riepilogo" text of the selected days (rows of the timetable list).
QString roomUsageSummary(Tdm &module, RoomUsageKind kind, const fb::Rows &days);

} // namespace timetable
