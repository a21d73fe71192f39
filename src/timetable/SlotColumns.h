#pragma once
// The columns of f20orario that belong to one slot: "h3_id_rud",
// "h3_de_str", "h3_ora" … Slots are numbered 1 to 12. The columns are
// declared in the data layer (DaySlotColumns.h); here they meet the
// members of a day's slot.

#include "DaySlotColumns.h"
#include "TimetableDay.h"

#include <QString>
#include <QStringList>

namespace timetable {

// "h" followed by the slot number: the prefix of the slot's columns and the
// name of its column in the limit and unavailability tables.
QString slotName(int slot);
// The slot's column for a suffix ("ora", "id_rud", "de_str" …).
QString slotColumn(int slot, const QString &suffix);
// The slot's column of a declared content and kind.
QString slotColumn(int slot, SlotContent content, SlotColumnKind kind);
// The caption of the slot's header, "1ª ORA" … "12ª ORA".
QString slotCaption(int slot);

// Every slot column of a day, slot 1 first, each slot's in the declared
// order, each name after prefix ("" or "f20orario." …).
QStringList allSlotColumns(const QString &prefix = QString());

// The member of a slot that holds a text column's value, and an id
// column's.
QString Slot::*textMember(SlotContent content);
Id Slot::*idMember(SlotContent content);

} // namespace timetable
