// The page "Stampe": the two Word documents of the hours each room is
// used by the selected days of one course, or of every active course in
// the period of the dates.

#include "StampePage.h"

#include "BusyIndicator.h"
#include "DateText.h"
#include "MaskedDateEdit.h"
#include "OpenDocument.h"
#include "RoomUsage.h"
#include "RoomUsageDocument.h"
#include "FbError.h"
#include "Tdm.h"

#include <QDir>
#include <QLineEdit>

void StampePage::btn_riep_struttureClick()
{
    // Both buttons share riepilogoStrutture and differ only in the kind of summary.
    riepilogoStrutture(timetable::RoomUsageKind::Generic);
}

void StampePage::btn_riep_strutture_detClick()
{
    riepilogoStrutture(timetable::RoomUsageKind::Detailed);
}

// The checks run in order. With no course, both dates are needed and the document covers every
// active course. Trainer or room filters are refused. Then the filters are applied, and an empty
// result ends the action silently.
void StampePage::riepilogoStrutture(timetable::RoomUsageKind kind)
{
    const bool tuttiICorsi = edt_cor_sta->text().isEmpty();
    if (tuttiICorsi && (isEmptyDate(mke_data_dal->text()) || isEmptyDate(mke_data_al->text()))) {
        dm->messaggio(QStringLiteral("La selezione del corso è obbligatoria!\r"
                                     "Per tutti i corsi attivi indicare invece il periodo (DAL e AL)."));
        return;
    }
    if (!edt_doc_sta->text().isEmpty() || !edt_str_sta->text().isEmpty()) {
        dm->messaggio(QStringLiteral("Per tale stampa è possibile filtrare solo il corso e le date!"));
        return;
    }
    // Dates refused: nothing is made from an older selection.
    if (!avviaFiltri() || dm->t_ora.isEmpty())
        return;
    if (dm->chiedi(QStringLiteral("Effettuare la stampa?")) == QLatin1String("N"))
        return;
    // The period text is built from the two date fields as they stand after the filters were
    // applied.
    const QString date = timetable::roomUsagePeriod(mke_data_dal->text(), mke_data_al->text());
    timetable::RoomUsageDocument document;
    // The summary and the document are built under the busy indicator. A database error in either
    // stops the action with the error's text.
    try {
        BusyIndicator busy;
        const QString riepilogo = timetable::roomUsageSummary(*dm, kind, dm->t_ora.rows());
        document = timetable::makeRoomUsageDocument(riepilogo,
                                                    tuttiICorsi ? timetable::kTuttiICorsi : edt_cor_sta->text(),
                                                    date, timetable::readOrganisation(*dm));
    } catch (const fb::Error &e) {
        dm->messaggio(QStringLiteral("Operazione non effettuabile!\r") + e.text());
        return;
    }
    if (!document.error.isEmpty()) {
        dm->messaggio(document.error);
        return;
    }
    // When no program opens the file, the message gives its path with native separators so the
    // user can find it.
    if (!apri_file(document.path, false))
        dm->messaggio(QStringLiteral("Impossibile aprire il documento: nessun programma per i file di Word.\r"
                                     "Il documento si trova in ")
                      + QDir::toNativeSeparators(document.path));
}
