/*
 * Builds the "Stampe" page from separate parts. Filters, options, note and print buttons sit in a
 * left panel beside the pick sheets, above the day list in a vertical splitter. collega wires the
 * parts together: reaching a field shows its sheet, and picking on a sheet fills the filter or the
 * note. The print buttons go to three print handlers that are given the page itself. avviaFiltri
 * reopens the day list from the filters' choice, and sceltaStampa adds the heading, options, note
 * and logos. allaComparsa must run first so the organisation's heading is known.
 */
#include "StampePage.h"

#include "DatasetGrid.h"
#include "DayListGrid.h"
#include "HeadingSheet.h"
#include "LogoSheet.h"
#include "PrintButtons.h"
#include "PrintFilters.h"
#include "PrintKeys.h"
#include "PrintNote.h"
#include "PrintOptions.h"
#include "PrintSheets.h"
#include "RoomUsagePrints.h"
#include "SelectedDays.h"
#include "TabOrder.h"
#include "Tdm.h"
#include "TimetablePrints.h"
#include "TrainerCalendars.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

// dm->t_ora must exist before the day list is built over it. collega and impostaTastiera come last
// because they use every part.
StampePage::StampePage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("p_stampe"));

    auto *leftPanel = new QWidget(this);
    m_filtri = new PrintFilters(leftPanel);
    m_opzioni = new PrintOptions(leftPanel);
    m_nota = new PrintNote(leftPanel);
    m_pulsanti = new PrintButtons(leftPanel);
    auto *left = new QVBoxLayout(leftPanel);
    left->addWidget(m_filtri);
    left->addWidget(m_opzioni);
    left->addWidget(m_nota);
    left->addWidget(m_pulsanti);
    left->addStretch(1);

    auto *top = new QWidget(this);
    m_schede = new PrintSheets(top);
    auto *topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    // The controls take two fifths of the width and the sheets three fifths.
    topLayout->addWidget(leftPanel, 2);
    topLayout->addWidget(m_schede, 3);

    auto *split = new QSplitter(Qt::Vertical, this);
    dbg_orario = new DayListGrid(QStringLiteral("dbg_orario"), dm->t_ora, split);
    split->addWidget(top);
    split->addWidget(dbg_orario);
    // The splitter starts with the controls and the day list sharing the height equally.
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(split);
    collega();
    impostaTastiera();
}

void StampePage::collega()
{
    connect(m_filtri, &PrintFilters::campoRaggiunto, m_schede, &PrintSheets::mostraElenco);
    connect(m_filtri, &PrintFilters::pulisciFiltri, this, &StampePage::btn_pul_filtriClick);
    connect(m_filtri, &PrintFilters::avviaFiltri, this, &StampePage::avviaFiltri);
    connect(m_schede, &PrintSheets::filtroScelto, m_filtri, &PrintFilters::scegli);
    connect(m_schede, &PrintSheets::notaScelta, m_nota, &PrintNote::prendi);
    connect(m_opzioni, &PrintOptions::agenziaScelta, m_schede, &PrintSheets::mostraIntestazione);
    connect(m_opzioni, &PrintOptions::loghiChiesti, m_schede, &PrintSheets::mostraLoghi);
    connect(m_nota, &PrintNote::campoRaggiunto, m_schede, &PrintSheets::mostraNote);

    // The print handlers are children of the page and are deleted with it. Each reads the user's
    // choices back from the page it is given.
    auto *orario = new TimetablePrints(*this, this);
    auto *strutture = new RoomUsagePrints(*this, this);
    auto *calendari = new TrainerCalendars(*this, this);
    connect(m_pulsanti->btn_stampa_a4, &QPushButton::clicked, orario, &TimetablePrints::btn_stampa_a4Click);
    connect(m_pulsanti->btn_stampa_a3, &QPushButton::clicked, orario, &TimetablePrints::btn_stampa_a3Click);
    connect(m_pulsanti->btn_stampa_docenti, &QPushButton::clicked, orario, &TimetablePrints::btn_stampa_docentiClick);
    connect(m_pulsanti->btn_riep_strutture, &QPushButton::clicked, strutture, &RoomUsagePrints::btn_riep_struttureClick);
    connect(m_pulsanti->btn_riep_strutture_det, &QPushButton::clicked, strutture,
            &RoomUsagePrints::btn_riep_strutture_detClick);
    connect(m_pulsanti->btn_calendari, &QPushButton::clicked, calendari, &TrainerCalendars::btn_calendariClick);
    connect(m_pulsanti->btn_chiudi, &QPushButton::clicked, this, &StampePage::chiudi);
}

void StampePage::impostaTastiera()
{
    // Tab runs through the filters, options, note and buttons in that order. The pick sheets are
    // not in the list.
    chainTabOrder(m_filtri->ordineTab() + m_opzioni->ordineTab() + m_nota->ordineTab() + m_pulsanti->ordineTab());
    // From a filter's list, Tab goes on to what follows its field.
    const QList<QWidget *> order = m_filtri->ordineTab();
    for (const PrintFilter filter : kPrintFilters) {
        QLineEdit *field = m_filtri->campo(filter);
        // Each filter field gets its own list, a way to show that list, a way to empty the filter,
        // and the widget after the field in the filters' tab order. For the last field value()
        // returns nullptr. For a field not in the list, indexOf gives -1, so the first widget is
        // used.
        filterKeys({field, m_schede->elenco(filter), [this, filter] { m_schede->mostraElenco(filter); },
                    [this, filter] { m_filtri->svuota(filter); }, order.value(order.indexOf(field) + 1)});
    }
}

void StampePage::imposta_larghezze_ora(int w)
{
    // The width is kept so avviaFiltri can apply it again after each reopen.
    m_larghezzaOra = w;
    dbg_orario->imposta_larghezze_ora(w);
}

void StampePage::allaComparsa()
{
    const timetable::Intestazioni intestazioni = timetable::leggiIntestazioni(*dm);
    m_intestazioneEnte = intestazioni.ente;
    // A secondary heading is shown only when one is stored; otherwise the sheet keeps what it had.
    if (intestazioni.testata2)
        m_schede->intestazione()->mostraTestata2(*intestazioni.testata2);
    m_schede->loghi()->leggiLoghi();
}

bool StampePage::avviaFiltri()
{
    // Filters refused by accetta leave the day list as it was and return false, so prints stop
    // there.
    if (!m_filtri->accetta())
        return false;
    timetable::openSelectedDays(*dm, timetable::selezione(m_filtri->scelta()));
    dbg_orario->imposta_larghezze_ora(m_larghezzaOra);
    return true;
}

void StampePage::btn_pul_filtriClick()
{
    m_filtri->svuotaTutti();
    m_nota->svuota();
    // After emptying, the course sheet is shown again as the starting point.
    m_schede->mostraElenco(PrintFilter::Course);
    avviaFiltri();
}

void StampePage::scegliCorso(qint64 courseId)
{
    // locate makes the course the current row, and rigaCorrente reads that row back. If the course
    // is not found or no row is returned, the course filter is not changed.
    if (dm->t_cor.locate(QStringLiteral("id"), QVariant(courseId)))
        if (const std::optional<timetable::FiltroScelto> corso = m_schede->rigaCorrente(PrintFilter::Course))
            m_filtri->scegli(PrintFilter::Course, *corso);
}

void StampePage::filtraGiorno(qint64 courseId, const QDate &date)
{
    scegliCorso(courseId);
    // The week is set before applying, so one reopen uses both the course and the dates.
    m_filtri->impostaSettimana(date);
    avviaFiltri();
}

void StampePage::filtraPeriodo(qint64 courseId, const QDate &from, const QDate &to)
{
    scegliCorso(courseId);
    m_filtri->impostaPeriodo(from, to);
    avviaFiltri();
}

timetable::SceltaStampa StampePage::sceltaFiltri() const
{
    return m_filtri->scelta();
}

timetable::SceltaStampa StampePage::sceltaStampa(QString *errore) const
{
    timetable::SceltaStampa scelta = sceltaFiltri();
    // With no agency to take, the organisation heads the print.
    const QString agenzia = m_opzioni->conAgenzia() ? m_schede->intestazione()->intestazione_agenzia() : QString();
    scelta.intestazione = agenzia.isEmpty() ? m_intestazioneEnte : agenzia;
    scelta.testata2 = m_schede->intestazione()->testata2();
    scelta.nota = m_nota->testo();
    scelta.soloFormatore = m_opzioni->soloFormatore();
    scelta.paginaSettimana = m_opzioni->paginaSettimana();
    QString error;
    LogoSheet *loghi = m_schede->loghi();
    // Logo 2 is not loaded when logo 1 fails. The reason reaches the caller only when errore is
    // not null, and the choice is returned either way, so callers must check errore.
    if (!loghi->logoDaStampare(1, scelta.logo1, error) || !loghi->logoDaStampare(2, scelta.logo2, error))
        if (errore)
            *errore = error;
    return scelta;
}

timetable::TimetablePrintSettings StampePage::impostazioniStampa(QString *errore) const
{
    return timetable::impostazioniStampa(sceltaStampa(errore));
}
