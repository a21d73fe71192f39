#pragma once
// A day as the columns of its f20orario row: the values a save binds, in
// the order of the column names, and the length limits of the texts.

#include "TimetableDay.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace timetable {

// Every column a save writes: data, giorno, id_cor, cr and the thirteen
// columns of each slot.
const QStringList &dayColumns();
// The values of dayColumns() for a day; an empty slot binds null ids and
// empty texts, cr holds a line break (CR+LF), a slot time that reads as
// one is stored as hh:mm/hh:mm.
QVariantList dayValues(const Day &day);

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
