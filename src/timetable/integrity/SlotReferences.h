#pragma once
// What the integrity check's sweeps over the saved days share: the slot
// columns that hold the id of a row of another table, the query of every
// filled slot of one of them, and how a finding names a day and a slot.

#include "Rows.h"

#include <QList>
#include <QString>

namespace integrity {

// A slot column (hN_ + suffix) that holds the id of a row of another table.
struct SlotReference {
    const char *suffix;
    const char *table;
    const char *nameColumn; // what names the row to a person; null: nothing does
    const char *what;       // "la ripartizione" …
};

// Distribution, module, subject, teacher, room, tutor, co-teacher.
const QList<SlotReference> &slotReferences();
// The reference of a column suffix ("id_doc"); it must be one of them.
const SlotReference &referenceOf(const QString &suffix);

// Every filled slot of the column, one row per day and slot: the day's id
// (id_ora), date and course (data, id_cor), the slot number (ora) and the
// id it holds (rif).
QString filledSlots(const QString &suffix);

// "3ª ora"
QString slotText(int slot);
// "Giorno 16/03/2027, corso OSS-1 (orario id 7)", from the columns data,
// sigla_cso and id_ora of row r.
QString dayName(const fb::Rows &rows, int r);

} // namespace integrity
