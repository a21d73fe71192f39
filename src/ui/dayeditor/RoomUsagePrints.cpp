/*
 * Produces the room usage summary document of the print page, in a generic or a detailed kind
 * chosen by the two button slots. riepilogoStrutture checks the filters read from PrintChoices and
 * applies them with avviaFiltri. It builds the summary text from the rows of dm->t_ora and turns
 * it into a document with the organisation data. It then tries to open the file, and each failure
 * stops the process with a message.
 */
#include "RoomUsagePrints.h"

#include "BusyIndicator.h"
#include "DateText.h"
#include "FbError.h"
#include "OpenDocument.h"
#include "PrintChoices.h"
#include "RoomUsage.h"
#include "RoomUsageDocument.h"
#include "Tdm.h"

#include <QDir>

// Keeps a reference to choices, so the PrintChoices must outlive this object.
RoomUsagePrints::RoomUsagePrints(PrintChoices &choices, QObject *parent) : QObject(parent), m_choices(choices) {}

void RoomUsagePrints::btn_riep_struttureClick()
{
    riepilogoStrutture(timetable::RoomUsageKind::Generic);
}

void RoomUsagePrints::btn_riep_strutture_detClick()
{
    riepilogoStrutture(timetable::RoomUsageKind::Detailed);
}

void RoomUsagePrints::riepilogoStrutture(timetable::RoomUsageKind kind)
{
    // Read before the filters are applied: an empty course text means every active course, and
    // then both dates are required.
    const timetable::SceltaStampa filtri = m_choices.sceltaFiltri();
    const bool tuttiICorsi = filtri.corso.testo.isEmpty();
    // For example, no course with only DAL filled stops here with the mandatory-course message.
    if (tuttiICorsi && (isEmptyDate(filtri.dal) || isEmptyDate(filtri.al))) {
        dm->messaggio(QStringLiteral("La selezione del corso è obbligatoria!\r"
                                     "Per tutti i corsi attivi indicare invece il periodo (DAL e AL)."));
        return;
    }
    // Any trainer or room filter is refused, since this summary takes only course and dates.
    if (!filtri.formatore.testo.isEmpty() || !filtri.struttura.testo.isEmpty()) {
        dm->messaggio(QStringLiteral("Per tale stampa è possibile filtrare solo il corso e le date!"));
        return;
    }
    // Dates refused: nothing is made from an older selection.
    if (!m_choices.avviaFiltri() || dm->t_ora.isEmpty())
        return;
    // Any answer other than "N" goes on to print.
    if (dm->chiedi(QStringLiteral("Effettuare la stampa?")) == QLatin1String("N"))
        return;
    // Read again after avviaFiltri so the period comes from the applied dates, while the caption
    // below still uses the course text read before.
    const timetable::SceltaStampa applicati = m_choices.sceltaFiltri();
    const QString date = timetable::roomUsagePeriod(applicati.dal, applicati.al);
    timetable::RoomUsageDocument document;
    try {
        // The indicator is destroyed at the end of the try block, before any message below is
        // shown.
        BusyIndicator busy;
        const QString riepilogo = timetable::roomUsageSummary(*dm, kind, dm->t_ora.rows());
        document = timetable::makeRoomUsageDocument(riepilogo, tuttiICorsi ? timetable::kTuttiICorsi : filtri.corso.testo,
                                                    date, timetable::readOrganisation(*dm));
    } catch (const fb::Error &e) {
        // An fb::Error from building the summary or the document aborts with its text appended,
        // and no file is opened.
        dm->messaggio(QStringLiteral("Operazione non effettuabile!\r") + e.text());
        return;
    }
    // A non-empty error in the returned document stops here with that text.
    if (!document.error.isEmpty()) {
        dm->messaggio(document.error);
        return;
    }
    // When apri_file fails, the message gives the document's path with native separators.
    if (!apri_file(document.path, false))
        dm->messaggio(QStringLiteral("Impossibile aprire il documento: nessun programma per i file di Word.\r"
                                     "Il documento si trova in ")
                      + QDir::toNativeSeparators(document.path));
}
