#pragma once
// What the page "Stampe" has chosen for the timetable prints, as plain
// values, and the one path from those choices to the report: the selected
// days, the settings, the trainers' lesson list. The page fills a
// SceltaStampa from its fields; the administrator's command fills it from
// its options; both then print the same pages.

#include "LezioniDocenti.h"
#include "Report.h"
#include "RiepilogoPrint.h"
#include "Rows.h"
#include "TimetablePrintSettings.h"
#include "TimetableSelection.h"

#include <QImage>
#include <QString>
#include <optional>

class Tdm;

namespace timetable {

// A filter value picked from its list: its id and what the filter shows.
struct FiltroScelto {
    Id id;
    QString sigla; // the course's code; the trainer's figure; the room's code
    QString testo; // the text of the filter field
};
// The row of the courses list (sql_cor2): "CODE - short description".
FiltroScelto corsoScelto(const fb::Rows &corsi, int row);
// The row of the trainers list (sql_doc): "Surname Name (residence)".
FiltroScelto formatoreScelto(const fb::Rows &docenti, int row);
// The row of the rooms list (sql_str): "CODE - description".
FiltroScelto strutturaScelta(const fb::Rows &strutture, int row);

struct SceltaStampa {
    // dd/mm/yyyy texts, or the empty mask: both or neither, already checked.
    QString dal, al;
    FiltroScelto corso, formatore, struttura;
    QString ordine = QStringLiteral("data"); // or "sigla_corso, data"
    // The heading chosen (the organisation's or an agency's) and the
    // secondary heading (blank: none).
    QString intestazione, testata2;
    QString nota;
    bool soloFormatore = true;
    bool paginaSettimana = true;
    // Ordered by course: a new page at each course, else the shading.
    bool paginaPerCorso = false;
    QImage logo1, logo2;
};

inline const QString kOrdineData = QStringLiteral("data");
inline const QString kOrdineCorso = QStringLiteral("sigla_corso, data");

// The organisation's heading and its stored secondary heading, as the
// prints' page reads them when the form is shown.
struct Intestazioni {
    QString ente;
    std::optional<QString> testata2; // none stored
};
Intestazioni leggiIntestazioni(Tdm &module);
// The heading of the agency with that id, as "dati agenzia" prints it;
// nullopt when there is no such agency.
std::optional<QString> intestazioneAgenzia(Tdm &module, qint64 id);

// Why a period of two real dates (dd/mm/yyyy, or the empty mask) is
// refused: one date without the other, or the end before the start;
// empty when accepted.
QString rifiutoDate(const QString &dal, const QString &al);

// The days' selection of the choices (dates parsed from their texts).
TimetableSelection selezione(const SceltaStampa &scelta);
// The timetable list narrowed by the choices, read into memory.
fb::Rows giorniDaStampare(Tdm &module, const SceltaStampa &scelta);

// The timetable prints' settings of the choices.
TimetablePrintSettings impostazioniStampa(const SceltaStampa &scelta);

// The timetable of the days on the sheet chosen.
reports::Report stampaOrario(const fb::Rows &days, const SceltaStampa &scelta, PrintFormat format);

// Why the trainers' lesson list cannot take the chosen trainer (a figure
// that is neither "Docente", "Tutor" nor "Co-Docente"); empty when it can.
QString rifiutoLezioni(const SceltaStampa &scelta);
// The trainers' lesson list of the days (the chosen trainer's in the role
// of their figure); nullopt when stopped.
std::optional<reports::Report> stampaLezioni(Tdm &module, const fb::Rows &days, const SceltaStampa &scelta,
                                             const Avanzamento &avanzamento = {});

// The course summary, its margins counted as of oggi; nullopt when the
// course has no saved day (kNessunDatoRiepilogo says so).
inline const QString kNessunDatoRiepilogo = QStringLiteral("Nessun dato stampabile per il Corso selezionato!");
std::optional<reports::Report> stampaRiepilogoCorso(Tdm &module, qint64 idCor,
                                                     const RiepilogoSettings &settings, const QDate &oggi);

} // namespace timetable
