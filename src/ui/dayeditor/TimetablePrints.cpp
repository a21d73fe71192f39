/*
 * Runs the print buttons of the page "Stampe". Each print applies the filters again through
 * PrintChoices, copies the selected days out of dm->t_ora, asks for confirmation, gathers the
 * print choices and opens the result in a preview over the page. The two timetable prints differ
 * only in format, with an extra warning on A4 when slots 11 or 12 are used. The lesson list is
 * checked against the filters first and is built under a busy indicator and a progress dialog
 * whose answer can stop it.
 */
#include "TimetablePrints.h"

#include "BusyIndicator.h"
#include "FbError.h"
#include "ListPrint.h"
#include "OrarioPrint.h"
#include "PrintChoices.h"
#include "PrintProgress.h"
#include "Tdm.h"

#include <QWidget>

using timetable::PrintFormat;

TimetablePrints::TimetablePrints(PrintChoices &choices, QWidget *page)
    : QObject(page), m_choices(choices), m_page(page)
{
}

void TimetablePrints::btn_stampa_a4Click()
{
    stampaOrario(PrintFormat::A4);
}

void TimetablePrints::btn_stampa_a3Click()
{
    stampaOrario(PrintFormat::A3);
}

void TimetablePrints::stampaOrario(PrintFormat format)
{
    // Dates refused: nothing is printed from an older selection.
    if (!m_choices.avviaFiltri() || dm->t_ora.isEmpty())
        return;
    // The print works on its own copy: a later filtering leaves it alone.
    const fb::Rows days = dm->t_ora.rows();
    // Asked only for A4 and only when the copied days use slot 11 or 12; answering "N" stops the
    // print.
    if (format == PrintFormat::A4 && timetable::usaOre11o12(days)
        && dm->chiedi(QStringLiteral("ATTENZIONE: sono presenti assegnazioni all'ora 11 e/o 12\r"
                                     "Il formato A4 stamperà solo le prime 10 ore...\r"
                                     "Confermare ugualmente l'operazione?"))
               == QLatin1String("N"))
        return;
    if (dm->chiedi(QStringLiteral("Effettuare la stampa?")) == QLatin1String("N"))
        return;
    QString errore;
    // The choices are gathered before the logo error is checked, so the question about a page per
    // course can still be asked when the print then stops on that error.
    timetable::SceltaStampa scelta = m_choices.sceltaStampa(&errore);
    // The page-per-course question comes up only when the order is by course.
    if (scelta.ordine == timetable::kOrdineCorso
        && dm->chiedi(QStringLiteral("Saltare pagina ogni fine corso?")) == QLatin1String("S"))
        scelta.paginaPerCorso = true;
    if (!errore.isEmpty()) { // a logo that cannot be loaded
        dm->messaggio(errore);
        return;
    }
    mostraStampa(m_page, timetable::stampaOrario(days, scelta, format));
}

void TimetablePrints::btn_stampa_docentiClick()
{
    // The filter combination is checked before avviaFiltri runs, so a refusal shows its message
    // and applies nothing.
    const QString rifiuto = timetable::rifiutoLezioni(m_choices.sceltaFiltri());
    if (!rifiuto.isEmpty()) {
        dm->messaggio(rifiuto);
        return;
    }
    if (!m_choices.avviaFiltri() || dm->t_ora.isEmpty())
        return;
    const fb::Rows days = dm->t_ora.rows();
    if (dm->chiedi(QStringLiteral("Effettuare la stampa?")) == QLatin1String("N"))
        return;
    QString errore;
    const timetable::SceltaStampa scelta = m_choices.sceltaStampa(&errore);
    if (!errore.isEmpty()) {
        dm->messaggio(errore);
        return;
    }
    std::optional<reports::Report> report;
    try {
        BusyIndicator busy;
        // The progress gets the number of days up front; the callback hands step's answer back to
        // stampaLezioni. Both helpers live only inside the try, so they are gone before the error
        // message or the preview.
        PrintProgress progress(m_page, days.rowCount());
        report = timetable::stampaLezioni(*dm, days, scelta,
                                          [&progress](int done, int total) { return progress.step(done, total); });
    } catch (const fb::Error &e) {
        dm->messaggio(QStringLiteral("Operazione non effettuabile!\r") + e.text());
        return;
    }
    if (!report) // cancelled
        return;
    mostraStampa(m_page, *report);
}
