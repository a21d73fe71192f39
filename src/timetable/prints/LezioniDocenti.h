#pragma once
// The trainers' lesson list: one line per lesson hour (a slot with a
// distribution) of the selected days, with course, date, time, trainer,
// subject, unit, objective and room, sorted by trainer, date and time, a
// new page for each trainer. Everyone's list is the teachers'; one
// person's may be a tutor's or a co-teacher's too, in that role, which the
// list then says beside the name and in the filter line.
//
// The lines are built in memory from the rows already read (no scratch
// table shared by the whole database), so two workstations printing at
// the same time each get their own list.

#include "Report.h"
#include "Rows.h"
#include "TimetableDay.h"
#include "TimetablePrintSettings.h"
#include "TimetableSelection.h"

#include <functional>
#include <memory>

class Tdm;

namespace timetable {

namespace lezioni {
inline const QString pageHeader = QStringLiteral("intestazione");
inline const QString columnTitles = QStringLiteral("titoli_colonne");
inline const QString detail = QStringLiteral("dettaglio");
inline const QString pageFooter = QStringLiteral("piede");
inline const QString filterLine = QStringLiteral("q_filtri_doc");
inline const QString note = QStringLiteral("q_note_sta_doc");
inline const QString pageNumber = QStringLiteral("q_pag");
// The columns of a line, left to right as they print.
const QStringList &columns();
} // namespace lezioni

// What the lines look up besides the days: the courses (Sigla_Corso,
// descrizione, id), trainers (Cognome, Nome, id), modules (sigla, materia,
// id), units (N_ud, descrizione, id), distributions (id_uni, obiettivo, id)
// and rooms (Sigla, Descrizione_Struttura, id).
struct LezioniLookups {
    fb::Rows corsi, docenti, moduli, unita, ripartizioni, strutture;
};
LezioniLookups readLezioniLookups(Tdm &module);

// Called every so many days read with how many are done out of how many;
// false stops the work.
using Avanzamento = std::function<bool(int fatti, int totale)>;

// Whose lessons: every teacher's (no person), or one person's in a role.
struct LezioniDi {
    LezioniDi(Id persona = {}, PersonRole ruolo = PersonRole::Teacher) : persona(persona), ruolo(ruolo) {}
    Id persona;
    PersonRole ruolo;
};

// The lines of the days (rows with the columns of the timetable list). A
// slot counts when it holds a distribution and a known person in the role
// (the teacher when no person is named); with a person, only the slots
// where they have that role, their name followed by the role when it is
// not the teacher's ("Neri Paola (Tutor)"). Null when stopped.
std::shared_ptr<reports::RowTable> righeLezioni(const fb::Rows &days, const LezioniLookups &lookups,
                                                const LezioniDi &chi = {}, const Avanzamento &avanzamento = {});

// The filter line of the list: "Orario dal … al … del corso: COURSE\n del
// docente: NAME della struttura/aula: ROOM" (the fields' texts; "del
// tutor:", "del co-docente:" for a person in that role), or empty when no
// filter is set.
QString filtriLezioni(const QString &dal, const QString &al, const QString &corso, const QString &docente,
                      const QString &struttura, PersonRole ruolo = PersonRole::Teacher);

// The report of the lines (A4 landscape, "Orario docenti"): headings and
// logos of the settings, the filter line settings.filterLine, the note.
reports::Report stampaLezioniDocenti(std::shared_ptr<const reports::DataSource> lines,
                                     const TimetablePrintSettings &settings);

} // namespace timetable
