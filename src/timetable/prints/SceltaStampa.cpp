/*
 * Turns what the user picked for a print into reports. A chosen row of courses, trainers or
 * structures becomes a FiltroScelto: its id, a code used for filtering, and a display text. Date
 * pairs are checked by rifiutoDate and rifiutoLezioni, which return a message to show, or an empty
 * string when the choice is accepted. The same choice then yields the query for the days
 * (selezione, giorniDaStampare) and the print settings, which feed the timetable, the lessons
 * print and the course summary.
 */
#include "SceltaStampa.h"

#include "Dataset.h"
#include "DateText.h"
#include "ListCopy.h"
#include "OrarioPrint.h"
#include "PrintHeadings.h"
#include "RoomUsageRows.h"
#include "Tdm.h"

namespace timetable {

namespace {

QString text(const fb::Rows &rows, int row, const char *column)
{
    return Dataset::displayText(rows.value(row, QLatin1String(column)));
}

// A null id gives a default Id, which the settings below test as "nothing picked".
Id idOf(const fb::Rows &rows, int row)
{
    const QVariant id = rows.value(row, QStringLiteral("id"));
    return id.isNull() ? Id() : Id(id.toLongLong());
}

} // namespace

FiltroScelto corsoScelto(const fb::Rows &corsi, int row)
{
    const QString sigla = text(corsi, row, "Sigla_Corso");
    return {idOf(corsi, row), sigla, sigla + QStringLiteral(" - ") + text(corsi, row, "descrizione_breve")};
}

FiltroScelto formatoreScelto(const fb::Rows &docenti, int row)
{
    // The result is "Cognome Nome", with " (residence)" appended only when a residence is present.
    QString name = text(docenti, row, "Cognome") + QLatin1Char(' ') + text(docenti, row, "Nome");
    const QString residenza = text(docenti, row, "Luogo_residenza");
    if (!residenza.isEmpty())
        name += QStringLiteral(" (") + residenza + QLatin1Char(')');
    // The role the filter looks for is the figure of the trainer picked.
    return {idOf(docenti, row), text(docenti, row, "figura"), name};
}

FiltroScelto strutturaScelta(const fb::Rows &strutture, int row)
{
    const QString sigla = text(strutture, row, "Sigla");
    return {idOf(strutture, row), sigla, sigla + QStringLiteral(" - ") + text(strutture, row, "Descrizione_Struttura")};
}

Intestazioni leggiIntestazioni(Tdm &module)
{
    const fb::Rows ente = readOrganisation(module);
    Intestazioni headings;
    headings.ente = organisationHeading(ente);
    // With no organisation row, or a null testata2, the secondary heading keeps its default.
    const QVariant testata2 = ente.isEmpty() ? QVariant() : ente.value(0, QStringLiteral("testata2"));
    if (!testata2.isNull())
        headings.testata2 = testata2.toString();
    return headings;
}

std::optional<QString> intestazioneAgenzia(Tdm &module, qint64 id)
{
    const fb::Rows agenzia =
        readList(module, QStringLiteral("t_age"),
                 QStringLiteral("select denom AS Denominazione, sigla, local AS Localita, pr, indir AS Indirizzo, "
                                "tel as Telefono, fax, email, sito from f06agenzie where id=?"),
                 {id});
    // No agency with that id gives no heading. Otherwise only the first row is used.
    if (agenzia.isEmpty())
        return std::nullopt;
    return agencyHeading(agenzia, 0);
}

QString rifiutoDate(const QString &dal, const QString &al)
{
    // Both dates present or both absent is accepted. With only one present, the first message is
    // returned. A start after the end gives the second message, while equal dates are accepted.
    const bool conDal = !isEmptyDate(dal);
    if (conDal != !isEmptyDate(al))
        return QStringLiteral("Le date, se presenti, devono esserci entrambe");
    if (conDal && parseDate(al) < parseDate(dal))
        return QStringLiteral("Incongruenza fra le date!");
    return {};
}

TimetableSelection selezione(const SceltaStampa &scelta)
{
    TimetableSelection selection;
    // The range is set only when both dates are present; otherwise the selection has no date
    // limit.
    if (!isEmptyDate(scelta.dal) && !isEmptyDate(scelta.al)) {
        selection.dal = parseDate(scelta.dal);
        selection.al = parseDate(scelta.al);
    }
    selection.course = scelta.corso.id;
    selection.person = scelta.formatore.id;
    selection.role = roleOfFigure(scelta.formatore.sigla);
    selection.room = scelta.struttura.id;
    // An empty order falls back to ordering by date.
    selection.order = scelta.ordine.isEmpty() ? kOrdineData : scelta.ordine;
    return selection;
}

fb::Rows giorniDaStampare(Tdm &module, const SceltaStampa &scelta)
{
    // This runs before module.sql.sql_ora is read, since the statement is built from it.
    module.imposta_sql_comuni();
    const SelectionStatement statement = selectionStatement(module.sql.sql_ora, selezione(scelta));
    return readList(module, QStringLiteral("t_ora"), statement.sql, statement.params);
}

TimetablePrintSettings impostazioniStampa(const SceltaStampa &scelta)
{
    using Settings = TimetablePrintSettings;
    Settings settings;
    settings.heading = scelta.intestazione;
    // A blank secondary text leaves the setting at its default, so the heading is not split.
    if (!scelta.testata2.trimmed().isEmpty())
        settings.secondaryHeading = scelta.testata2;
    settings.filterLine = filterLine({scelta.dal, scelta.al, scelta.corso.sigla, scelta.formatore.sigla,
                                      scelta.formatore.testo, scelta.struttura.testo});
    settings.note = scelta.nota;
    settings.pagePerWeek = scelta.paginaSettimana;
    // Course breaks apply only when ordering by course: a new page per course when asked for,
    // otherwise alternating shading.
    if (scelta.ordine == kOrdineCorso)
        settings.courseBreak = scelta.paginaPerCorso ? Settings::CourseBreak::NewPage : Settings::CourseBreak::Shading;
    // Filtering by role needs both a picked trainer and the "only this trainer" choice. The person
    // is set only when the figure maps to a role, so a figure with no role filters nothing.
    if (scelta.formatore.id && scelta.soloFormatore) {
        settings.onlyRole = roleOfFigure(scelta.formatore.sigla);
        if (settings.onlyRole != Settings::Role::None)
            settings.onlyPerson = scelta.formatore.id;
    }
    settings.logo1 = scelta.logo1;
    settings.logo2 = scelta.logo2;
    return settings;
}

reports::Report stampaOrario(const fb::Rows &days, const SceltaStampa &scelta, PrintFormat format)
{
    return stampaOrario(days, impostazioniStampa(scelta), format);
}

QString rifiutoLezioni(const SceltaStampa &scelta)
{
    // A tutor's or co-teacher's lessons are listed in their role; a figure
    // that is none of the three has no role to list.
    if (!scelta.formatore.testo.isEmpty() && roleOfFigure(scelta.formatore.sigla) == PersonRole::None)
        return QStringLiteral("Per tale stampa è possibile filtrare solo i Docenti, i Tutor e i Co-Docenti!");
    return {};
}

std::optional<reports::Report> stampaLezioni(Tdm &module, const fb::Rows &days, const SceltaStampa &scelta,
                                             const Avanzamento &avanzamento)
{
    TimetablePrintSettings settings = impostazioniStampa(scelta);
    const PersonRole ruolo = roleOfFigure(scelta.formatore.sigla);
    // This keeps the other settings but replaces the filter line with the lessons version. That
    // version shows the course's text rather than its code, and also the role.
    settings.filterLine = filtriLezioni(scelta.dal, scelta.al, scelta.corso.testo, scelta.formatore.testo,
                                        scelta.struttura.testo, ruolo);
    const std::shared_ptr<reports::RowTable> lines =
        righeLezioni(days, readLezioniLookups(module), {scelta.formatore.id, ruolo}, avanzamento);
    // When no table comes back, there is no report.
    if (!lines)
        return std::nullopt;
    return stampaLezioniDocenti(lines, settings);
}

std::optional<reports::Report> stampaRiepilogoCorso(Tdm &module, qint64 idCor, const RiepilogoSettings &settings,
                                                     const QDate &oggi)
{
    // A course with no saved days gives no report; otherwise today's date is passed on to the
    // summary's reading.
    if (!haGiorniSalvati(module, idCor))
        return std::nullopt;
    return stampaRiepilogo(leggiRiepilogo(module, idCor, oggi), settings);
}

} // namespace timetable
