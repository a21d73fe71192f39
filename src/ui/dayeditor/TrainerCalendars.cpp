/*
 * Writes the trainers' calendar files for "Calendari formatori". The filters are applied, a folder
 * is chosen (the last one chosen, or at first a "Calendari" folder made through quadrivoPath), and
 * exportCalendars runs on the filters' dates and trainer. The outcome is reported in one message
 * with the files written, the files left unchanged, the period and at most ten of the lessons
 * skipped; a database error or the export's own error gives a message instead.
 */
#include "TrainerCalendars.h"

#include "BusyIndicator.h"
#include "CalendarExport.h"
#include "DateText.h"
#include "DialogService.h"
#include "FbError.h"
#include "PrintChoices.h"
#include "ProgramPaths.h"
#include "Tdm.h"

#include <QDir>

namespace {

// At most so many of the lessons left out are named in the message.
constexpr int kSkippedShown = 10;

// Example: 3 files, 1 unchanged and 12 skipped give the three counts, the first 10 skipped lines
// and a final "...".
QString outcomeMessage(const timetable::CalendarOutcome &outcome, const QString &folder)
{
    QString text = QStringLiteral("Calendari formatori scritti: %1 file nella cartella\r%2")
                       .arg(outcome.files.size())
                       .arg(QDir::toNativeSeparators(folder));
    // This line appears only when some file was left as it was.
    if (!outcome.unchanged.isEmpty())
        text += QStringLiteral("\rGià aggiornati, lasciati come erano: %1 file").arg(outcome.unchanged.size());
    text += QStringLiteral("\rPeriodo aggiornato: %1; le lezioni fuori dal periodo già nei file restano.")
                .arg(timetable::calendarPeriodText(outcome.dal, outcome.al));
    if (!outcome.skipped.isEmpty()) {
        text += QStringLiteral("\r\rLezioni non esportate perché l'orario dell'ora non è leggibile: %1\r")
                    .arg(outcome.skipped.size());
        text += outcome.skipped.mid(0, kSkippedShown).join(QStringLiteral("\r"));
        // With exactly 10 skipped, all of them are listed and no "..." is added.
        if (outcome.skipped.size() > kSkippedShown)
            text += QStringLiteral("\r...");
    }
    return text;
}

} // namespace

TrainerCalendars::TrainerCalendars(PrintChoices &choices, QObject *parent) : QObject(parent), m_choices(choices) {}

void TrainerCalendars::btn_calendariClick()
{
    // Dates refused: nothing is written.
    if (!m_choices.avviaFiltri())
        return;
    // Only while this object has no folder yet; afterwards the last folder chosen is offered.
    if (m_cartellaCalendari.isEmpty()) {
        // Made beforehand, so the dialog can take it as it opens.
        m_cartellaCalendari = quadrivoPath(QStringLiteral("Calendari"));
        QDir().mkpath(m_cartellaCalendari);
    }
    const std::optional<QString> folder =
        dialogs().folderName(QStringLiteral("Cartella dei calendari dei formatori"), m_cartellaCalendari);
    // Cancelling the dialog writes nothing and keeps the previous folder.
    if (!folder)
        return;
    m_cartellaCalendari = *folder;

    const timetable::SceltaStampa filtri = m_choices.sceltaFiltri();
    timetable::CalendarRequest request;
    request.folder = *folder;
    // The filters hold the dates as text, parsed here for the request.
    request.dal = parseDate(filtri.dal);
    request.al = parseDate(filtri.al);
    request.trainer = filtri.formatore.id;
    timetable::CalendarOutcome outcome;
    try {
        BusyIndicator busy;
        outcome = timetable::exportCalendars(*dm, request);
    } catch (const fb::Error &e) {
        dm->messaggio(QStringLiteral("Operazione non effettuabile!\r") + e.text());
        return;
    }
    // An error from the export itself replaces the summary.
    if (!outcome.error.isEmpty()) {
        dm->messaggio(outcome.error);
        return;
    }
    dm->messaggio(outcomeMessage(outcome, *folder));
}
