#pragma once
// The columns of f20orario that belong to one slot: "h3_id_rud",
// "h3_de_str", "h3_ora" … Slots are numbered 1 to 12.

#include <QString>

namespace timetable {

// "h" followed by the slot number: the prefix of the slot's columns and the
// name of its column in the limit and unavailability tables.
QString slotName(int slot);
// The slot's column for a suffix ("ora", "id_rud", "de_str" …).
QString slotColumn(int slot, const QString &suffix);
// The caption of the slot's header, "1ª ORA" … "12ª ORA".
QString slotCaption(int slot);

} // namespace timetable
