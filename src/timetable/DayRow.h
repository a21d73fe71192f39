#pragma once
// A day as the columns of its f20orario row, both ways: the values a save
// binds, in the order of the column names, and the slots read back from a
// stored row; and the length limits of the texts. Both directions are
// built from the declaration of a slot's columns (DaySlotColumns.h).

#include "Rows.h"
#include "TimetableDay.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace timetable {

// Every column a save writes: data, giorno, id_cor, cr and the fourteen
// columns of each slot.
const QStringList &dayColumns();
// The values of dayColumns() for a day; an empty slot binds null ids and
// empty texts, cr holds a line break (CR+LF), a slot time that reads as
// one is stored as hh:mm/hh:mm.
QVariantList dayValues(const Day &day);

// The twelve slots of a stored day from `row` of rows holding the columns
// of f20orario (hN_ora, hN_de_rud …, hN_id_rud …), as opened: each slot's
// distribution is also the one it was loaded with. The inverse of
// dayValues: a day written and read back has the slots it was saved with.
void readSlots(const fb::Rows &rows, int row, Day &day);

// The times of the twelve slots, slot 1 first, as typed.
QStringList slotTimesOf(const Day &day);
// The first slot time that is neither blank nor readable as a time, as a
// notice naming its slot; empty when every time is blank or readable
// (which slots must have a time is the required data's check).
QString dayTimesNotice(const Day &day);

// The first slot text longer than its column allows, as a notice
// ("Ora 3: il campo Orario non può superare 11 caratteri!"); empty when
// every text fits.
QString tooLongNotice(const Day &day);

} // namespace timetable
