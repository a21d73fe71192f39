// The page "Stampe": the timetable on A4 (first ten slots) or A3 (all
// twelve) and the trainers' lesson list, each shown in the preview.

#include "StampePage.h"

#include "BusyIndicator.h"
#include "FbError.h"
#include "ListPrint.h"
#include "MaskedDateEdit.h"
#include "OrarioPrint.h"
#include "PrintProgress.h"
#include "SceltaStampa.h"
#include "Tdm.h"

#include <QLabel>
#include <QLineEdit>

using timetable::PrintFormat;

void StampePage::btn_stampa_a4Click()
{
    stampaOrario(PrintFormat::A4);
}

void StampePage::btn_stampa_a3Click()
{
    stampaOrario(PrintFormat::A3);
}

void StampePage::stampaOrario(PrintFormat format)
{
    // Dates refused: nothing is printed from an older selection.
    if (!avviaFiltri() || dm->t_ora.isEmpty())
        return;
    // The print works on its own copy: a later filtering leaves it alone.
    const fb::Rows days = dm->t_ora.rows();
    if (format == PrintFormat::A4 && timetable::usaOre11o12(days)
        && dm->chiedi(QStringLiteral("ATTENZIONE: sono presenti assegnazioni all'ora 11 e/o 12\r"
                                     "Il formato A4 stamperà solo le prime 10 ore...\r"
                                     "Confermare ugualmente l'operazione?"))
               == QLatin1String("N"))
        return;
    if (dm->chiedi(QStringLiteral("Effettuare la stampa?")) == QLatin1String("N"))
        return;
    QString errore;
    timetable::SceltaStampa scelta = sceltaStampa(&errore);
    if (scelta.ordine == timetable::kOrdineCorso
        && dm->chiedi(QStringLiteral("Saltare pagina ogni fine corso?")) == QLatin1String("S"))
        scelta.paginaPerCorso = true;
    if (!errore.isEmpty()) { // a logo that cannot be loaded
        dm->messaggio(errore);
        return;
    }
    mostraStampa(this, timetable::stampaOrario(days, scelta, format));
}

void StampePage::btn_stampa_docentiClick()
{
    const QString rifiuto = timetable::rifiutoLezioni(sceltaFiltri());
    if (!rifiuto.isEmpty()) {
        dm->messaggio(rifiuto);
        return;
    }
    if (!avviaFiltri() || dm->t_ora.isEmpty())
        return;
    const fb::Rows days = dm->t_ora.rows();
    if (dm->chiedi(QStringLiteral("Effettuare la stampa?")) == QLatin1String("N"))
        return;
    QString errore;
    const timetable::SceltaStampa scelta = sceltaStampa(&errore);
    if (!errore.isEmpty()) {
        dm->messaggio(errore);
        return;
    }
    std::optional<reports::Report> report;
    try {
        BusyIndicator busy;
        PrintProgress progress(this, days.rowCount());
        report = timetable::stampaLezioni(*dm, days, scelta,
                                          [&progress](int done, int total) { return progress.step(done, total); });
    } catch (const fb::Error &e) {
        dm->messaggio(QStringLiteral("Operazione non effettuabile!\r") + e.text());
        return;
    }
    if (!report) // cancelled
        return;
    mostraStampa(this, *report);
}
