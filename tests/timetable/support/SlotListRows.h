#pragma once
// Rows the slot lists read, written straight into the database through the
// global data module: calendar rows of trainers and rooms, subject limits,
// saved days holding someone in a slot, prerequisites, hours placed.

#include <QDate>
#include <QString>

namespace slot_rows {

// An unavailability row in slot `slot`: for that date when date is valid
// (its weekday stored too), otherwise weekly for weekday.
void docenteIndisponibile(qint64 docente, int slot, QDate date, const QString &weekday = {});
void strutturaOccupata(qint64 struttura, int slot, QDate date, const QString &weekday = {});
// The course's limit: subject not in slot `slot` on weekday.
void limite(qint64 corso, qint64 materia, const QString &weekday, int slot);
// The saved day of the course on date (made when missing) holds id in the
// slot's column (suffix "id_doc", "id_str", "id_tut", "id_codoc"…).
void inGiorno(qint64 corso, QDate date, int slot, const QString &suffix, qint64 id);
void requisito(qint64 ripartizione, qint64 prerequisito);
// Sets the hours placed (and the remaining ones) of a distribution.
void assegnate(qint64 ripartizione, int ore);
void disattiva(qint64 corso);
// The Italian weekday name of a date, as the calendars store it.
QString giornoDi(QDate date);

} // namespace slot_rows
