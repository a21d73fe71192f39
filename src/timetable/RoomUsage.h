#pragma once
// How many lesson hours the selected days (of a course, or of every active
// course in a period) spend in each room:
// the texts of the two room-usage documents, counted in memory from the
// rows already read (no scratch table, so two workstations making the
// document at once never mix their counts).

#include "Rows.h"

#include <QString>

namespace timetable {

// The generic summary: one entry per room of `rooms` (rows with Sigla,
// Descrizione_Struttura and id, in their order) that the days use,
// "SIGLA (Descrizione):   4"; rooms are told apart by id. `days` are rows
// with the columns of the timetable list (hN_id_str …). Entries are
// separated by CR LF.
QString roomUsageGeneric(const fb::Rows &days, const fb::Rows &rooms);

// The detailed summary: one entry per module of `modules` (rows with
// sigla, materia and id, in their order) that has lessons in the days:
// "SIGLA (Materia):   5", CR, then one line "CODE (hours)" per room code
// stored in the slots, each ended by CR LF. A slot counts when it holds
// the module and a distribution. Rooms are grouped by the code stored in
// the slot (two rooms with the same code make one line), in ascending
// order of the code; a slot without a room counts under the empty code.
// When the days are of several courses (id_cor), each module's entry
// starts with its course's code ("OSS-1 - M1 (Materia):   5"; modules also
// need sigla_corso). Entries are separated by CR LF.
QString roomUsageDetailed(const fb::Rows &days, const fb::Rows &modules);

// What the document's "corso" says when no course is chosen.
inline const QString kTuttiICorsi = QStringLiteral("Tutti i corsi attivi");

// The period line of the document: "PERIODO:   dal DAL   al AL" when both
// dates are filled (dd/mm/yyyy), otherwise a single blank.
QString roomUsagePeriod(const QString &dal, const QString &al);

} // namespace timetable
