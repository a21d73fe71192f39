/*
 * Builds the timetable form as a tab widget whose tab bar is hidden, so the menu's entry points
 * choose the page on screen by object name through mostraPagina. Each entry shows its page,
 * readies the shared lists with prepara_orario where it needs them, then resets that page.
 * vaiAlleStampe and apriStampePeriodo move into the print page with its filters emptied and then
 * set. The close signals of the three pages and the window's own close all go through the day
 * editor's lasciaGiorno, so unsaved edits are asked about whichever page is shown.
 */
#include "Tfrm_orario.h"

#include "FbError.h"
#include "Modal.h"
#include "OrarioPage.h"
#include "PageWidgets.h"
#include "StampaGeneralePage.h"
#include "StampePage.h"
#include "Tdm.h"
#include "TimetableFormLists.h"

#include <QCloseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

// Starts null; nothing in this file assigns it.
Tfrm_orario *frm_orario = nullptr;

Tfrm_orario::Tfrm_orario(QWidget *parent) : WorkForm(parent)
{
    setObjectName(QStringLiteral("frm_orario"));
    setWindowTitle(QStringLiteral("Quadrivo - Gestione Orario"));
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pgc_orario"));
    // With the bar hidden the user cannot click between pages; mostraPagina picks the page shown.
    m_pages->tabBar()->hide();
    m_ora = new OrarioPage(m_pages);
    m_pages->addTab(m_ora, QStringLiteral("Orario"));
    m_stampe = new StampePage(m_pages);
    m_pages->addTab(m_stampe, QStringLiteral("Stampe"));
    // The general print page is given the Stampe page, so it has to be built after it.
    m_staGen = new StampaGeneralePage(m_stampe, m_pages);
    m_pages->addTab(m_staGen, QStringLiteral("Stampa generale"));
    m_pages->addTab(namedPage(QStringLiteral("p_sta"), m_pages), QStringLiteral("...stampe"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);
    connect(m_ora, &OrarioPage::chiudi, this, &Tfrm_orario::chiudi);
    connect(m_ora, &OrarioPage::vaiAlleStampe, this, &Tfrm_orario::vaiAlleStampe);
    connect(m_ora, &OrarioPage::pianificazioneChiesta, this, &Tfrm_orario::pianificazioneChiesta);
    connect(m_stampe, &StampePage::chiudi, this, &Tfrm_orario::chiudi);
    connect(m_staGen, &StampaGeneralePage::chiudi, this, &Tfrm_orario::chiudi);
    disableAutoDefaultButtons(this);
}

void Tfrm_orario::mostraPagina(const QString &name)
{
    // Every page's object name is compared: a name that matches none leaves the current page as it
    // is, and with duplicate names the last match is shown.
    for (int i = 0; i < m_pages->count(); ++i)
        if (m_pages->widget(i)->objectName() == name)
            m_pages->setCurrentIndex(i);
}

void Tfrm_orario::apriOrario()
{
    mostraPagina(QStringLiteral("p_ora"));
    // The slot times, saved days and pick lists are read from the database before apri resets the
    // day editor over them.
    prepara_orario();
    m_ora->apri();
}

void Tfrm_orario::apriStampe()
{
    mostraPagina(QStringLiteral("p_stampe"));
    prepara_orario();
    // Empties the filters as the clear-filters button does.
    m_stampe->btn_pul_filtriClick();
}

void Tfrm_orario::apriStampaGenerale()
{
    mostraPagina(QStringLiteral("p_sta_gen"));
    // Unlike the other entries, the shared lists are not readied here.
    m_staGen->apri();
}

void Tfrm_orario::apriGiorno(qint64 dayId)
{
    // The page is readied exactly as the menu entry readies it, and showModal comes last, so the
    // form appears with the day already loaded.
    apriOrario();
    m_ora->apriGiorno(dayId);
    showModal(this);
}

void Tfrm_orario::vaiAlleStampe()
{
    // Read before the page changes; a day with no course only empties the filters and sets none.
    const timetable::Day day = m_ora->giornata();
    mostraPagina(QStringLiteral("p_stampe"));
    m_stampe->btn_pul_filtriClick();
    if (day.courseId)
        m_stampe->filtraGiorno(*day.courseId, day.date);
}

timetable::Id Tfrm_orario::giornoTenuto() const
{
    // Without lock 1 no id is given, even when a day is on screen.
    return dm->bloccato(1) ? m_ora->giornata().dayId : std::nullopt;
}

void Tfrm_orario::dopoGiorniScritti(const QDate &first)
{
    m_ora->dopoGiorniScritti(first);
}

void Tfrm_orario::apriStampePeriodo(qint64 courseId, const QDate &from, const QDate &to)
{
    // A form already visible keeps its lists as they are, so the page on screen is not reloaded; a
    // hidden form is readied first.
    if (!isVisible())
        prepara_orario();
    mostraPagina(QStringLiteral("p_stampe"));
    m_stampe->btn_pul_filtriClick();
    m_stampe->filtraPeriodo(courseId, from, to);
}

void Tfrm_orario::chiudi()
{
    // False when the user keeps the edits on screen; the form then stays open.
    if (m_ora->lasciaGiorno())
        accept();
}

void Tfrm_orario::closeEvent(QCloseEvent *event)
{
    // The day editor's edits are asked about whichever page is shown: the
    // day stays in the page until the menu opens it again.
    if (!m_ora->lasciaGiorno()) {
        // Ignoring the event keeps the window open, and WorkForm's handler is not reached.
        event->ignore();
        return;
    }
    WorkForm::closeEvent(event);
}

void Tfrm_orario::showEvent(QShowEvent *event)
{
    WorkForm::showEvent(event);
    // Runs after the base show handling, each time the form appears; only fb::Error is caught, any
    // other exception leaves the handler.
    try {
        m_stampe->allaComparsa();
    } catch (const fb::Error &) {
        // The headings stay as they were: the form opens all the same.
    }
}

void Tfrm_orario::prepara_orario()
{
    // Read once and passed to both pages, so the day editor and the prints use the same hour
    // width.
    const timetable::SlotTimesSetting slotTimes = timetable::readSlotTimesSetting(*dm);
    m_ora->impostaOrari(slotTimes.times, slotTimes.hourWidth);
    timetable::openSavedDays(*dm);
    m_ora->imposta_larghezze_ora();
    // The width is a text setting; a value that is not a number becomes 0 through toInt.
    m_stampe->imposta_larghezze_ora(slotTimes.hourWidth.trimmed().toInt());
    const timetable::SearchNames names = timetable::openPickLists(*dm);
    // Only the trainers and subjects of the pick lists go to the day editor's searches.
    m_ora->riempiRicerche(names.trainers, names.subjects);
}
