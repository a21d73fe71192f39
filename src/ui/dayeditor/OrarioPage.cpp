/*
 * Builds the page "Orario" and runs the steps that involve several of its parts. The constructor
 * creates the course and date panels, the buttons, the saved-days grid and the slot lists. It then
 * builds the parts that all read and write the one timetable::Day value m_day, and wires their
 * signals to the page. Leaving the day on screen through Pulisci, another course or another saved
 * day first goes through lasciaGiorno, which saves or drops edits through m_aperto. After each
 * write the lists are read again, the form is emptied by btn_pul_oraClick, and m_aperto remembers
 * that state as unedited.
 */
#include "OrarioPage.h"

#include "CoursePanel.h"
#include "DateText.h"
#include "DatePanel.h"
#include "DayCopies.h"
#include "DayCourse.h"
#include "DayEditorLists.h"
#include "DayOpening.h"
#include "DaySaving.h"
#include "DaySlots.h"
#include "DayWrite.h"
#include "DialogService.h"
#include "ExcludedCandidates.h"
#include "PageWidgets.h"
#include "SavedDaysList.h"
#include "SlotCandidates.h"
#include "SlotListsTabs.h"
#include "SlotPicks.h"
#include "SlotTable.h"
#include "Tdm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>

OrarioPage::OrarioPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("p_ora"));

    // Both panels keep m_day by reference, as do the parts built further down, so each sees the
    // others' changes at once.
    m_course = new CoursePanel(m_day, this);
    m_date = new DatePanel(m_day, this);

    auto *btn_salva_ora = pushButton(QStringLiteral("btn_salva_ora"), QStringLiteral("Salva"), this);
    auto *btn_del_occ = pushButton(QStringLiteral("btn_del_occ"), QStringLiteral("Elimina"), this);
    auto *btn_pul_ora = pushButton(QStringLiteral("btn_pul_ora"), QStringLiteral("Pulisci"), this);
    auto *btn_stampe = pushButton(QStringLiteral("btn_stampe"), QStringLiteral("Vai alle stampe"), this);
    auto *btn_chiudi = pushButton(QStringLiteral("AdvGlowButton20"), QStringLiteral("Chiudi"), this);
    auto *btn_pianificazione =
        pushButton(QStringLiteral("btn_pianificazione"), QStringLiteral("Pianificazione automatica…"), this);
    btn_pianificazione->setToolTip(QStringLiteral("Propone i giorni delle ore ancora da pianificare del corso scelto"));
    auto *buttons = new QGridLayout;
    buttons->addWidget(btn_salva_ora, 0, 0);
    buttons->addWidget(btn_del_occ, 0, 1);
    buttons->addWidget(btn_pul_ora, 1, 0);
    buttons->addWidget(btn_stampe, 1, 1);
    buttons->addWidget(btn_pianificazione, 2, 0);
    buttons->addWidget(btn_chiudi, 2, 1);
    m_copies = new DayCopies(m_day, this);
    // DayCopies places its own buttons in this grid, beside the six above.
    m_copies->addButtons(buttons, this);
    m_savedDays = new SavedDaysList(this, this);
    auto *filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QStringLiteral("Filtra Corso"), this));
    filter->addWidget(m_savedDays->filter(), 1);
    auto *side = new QVBoxLayout;
    side->addLayout(buttons);
    side->addStretch(1);
    side->addLayout(filter);

    auto *top = new QHBoxLayout;
    top->addWidget(m_course, 3);
    top->addWidget(m_date, 2);
    top->addLayout(side, 1);

    m_slotTable = new SlotTable(this);

    // The saved days and the slot lists share the lower area half and half; the user can move the
    // divider.
    auto *split = new QSplitter(Qt::Vertical, this);
    split->addWidget(m_savedDays->buildGrid(split));
    pgc_tab_ora = new SlotListsTabs(split);
    split->addWidget(pgc_tab_ora);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(m_slotTable);
    layout->addWidget(split, 1);

    // These parts take the slot table and the list tabs by reference, so they can only be built
    // after those widgets exist.
    m_slots = new DaySlots(m_day, *m_slotTable, *pgc_tab_ora, this);
    m_candidates = new SlotCandidates(m_day, *m_slotTable, *pgc_tab_ora, *m_course, *m_date, this);
    m_picks = new SlotPicks(m_day, *m_slotTable, *pgc_tab_ora, *m_slots, *m_candidates, this);
    m_saving = new DaySaving(m_day, *m_slotTable, *m_course, *m_date, this);

    connect(btn_salva_ora, &QPushButton::clicked, m_saving, &DaySaving::btn_salva_oraClick);
    connect(btn_del_occ, &QPushButton::clicked, m_saving, &DaySaving::btn_del_occClick);
    // Pulisci empties the form only once unsaved edits are saved or dropped; if the user stays
    // with them, nothing changes.
    connect(btn_pul_ora, &QPushButton::clicked, this, [this] {
        if (lasciaGiorno())
            btn_pul_oraClick();
    });
    connect(btn_stampe, &QPushButton::clicked, this, &OrarioPage::vaiAlleStampe);
    connect(btn_chiudi, &QPushButton::clicked, this, &OrarioPage::chiudi);
    connect(btn_pianificazione, &QPushButton::clicked, this,
            [this] { emit pianificazioneChiesta(m_day.courseId.value_or(0)); });
    connectParts();
    m_date->showMode();
}

void OrarioPage::connectParts()
{
    // Wires the parts to the page's steps. A saved day asked for from the date panel goes through
    // lasciaGiorno, just like a click in the saved days.
    connect(m_course, &CoursePanel::listWanted, pgc_tab_ora, &SlotListsTabs::showCourses);
    connect(pgc_tab_ora, &SlotListsTabs::courseClicked, this, &OrarioPage::dbg_cor_oraCellClick);
    connect(m_date, &DatePanel::savedDayWanted, this, [this](qint64 dayId) {
        if (lasciaGiorno())
            apriGiornoSalvato(dayId);
    });
    connect(m_savedDays, &SavedDaysList::dayClicked, this, &OrarioPage::dbg_oraClickCell);
    connect(m_savedDays, &SavedDaysList::filtered, this, &OrarioPage::imposta_larghezze_ora);
    connect(m_candidates, &SlotCandidates::dayListReopened, this, &OrarioPage::imposta_larghezze_ora);
    // After the first pick, course and date can't be chosen again until Pulisci or a save unlocks
    // them.
    connect(m_picks, &SlotPicks::courseAndDateFixed, this, [this] { setEditingLocked(true); });
    connect(m_saving, &DaySaving::saved, this, &OrarioPage::afterSave);
    connect(m_saving, &DaySaving::deleted, this, &OrarioPage::afterDelete);
    connect(m_copies, &DayCopies::copied, this, &OrarioPage::dopoCopia);
    connect(m_copies, &DayCopies::moved, this, &OrarioPage::afterMove);
    // Unlike the Pulisci button, this empties the form directly, without asking about edits.
    connect(m_copies, &DayCopies::dayLost, this, &OrarioPage::btn_pul_oraClick);

    auto *saveAndNext = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    saveAndNext->setObjectName(QStringLiteral("saveAndNextDay"));
    // With this context, Ctrl+S fires only while focus is on this page or one of its children.
    saveAndNext->setContext(Qt::WidgetWithChildrenShortcut);
    connect(saveAndNext, &QShortcut::activated, this, &OrarioPage::salvaEAvanti);
}

void OrarioPage::apri()
{
    // The form is emptied first, which also ends lock 1. The course list is then reread, and the
    // filter is filled from that fresh list, so the order of these steps matters.
    btn_pul_oraClick();
    const timetable::Statement courses = timetable::allCourses(dm->sql);
    dm->t_cor.reopen(courses.sql, courses.params);
    m_savedDays->fillFilter(timetable::activeCourseCodes(dm->t_cor));
}

void OrarioPage::impostaOrari(const QStringList &times, const QString &hourWidth)
{
    m_slots->setTimes(times);
    // trimmed lets " 40 " count as 40. Text that isn't a number, empty included, gives 0, because
    // QString::toInt returns 0 on failure.
    m_hourWidth = hourWidth.trimmed().toInt();
}

void OrarioPage::riempiRicerche(const QStringList &docenti, const QStringList &materie)
{
    pgc_tab_ora->fillSearches(docenti, materie);
}

void OrarioPage::imposta_larghezze_ora()
{
    m_savedDays->setHourWidth(m_hourWidth);
    pgc_tab_ora->setHourWidth(m_hourWidth);
}

// --- the course ---

void OrarioPage::dbg_cor_oraCellClick()
{
    // Nothing happens when the course list is empty or has no current row.
    if (dm->t_cor.isEmpty() || dm->t_cor.currentRow() < 0)
        return;
    // Only a different course needs the leave check; a click on the course already on screen goes
    // straight to scegliCorso.
    if (timetable::idOf(dm->t_cor.field(QStringLiteral("id"))) != m_day.courseId) {
        // The chosen id is read before lasciaGiorno, because a save there can reread t_cor and
        // move its cursor.
        const qint64 chosen = dm->t_cor.field(QStringLiteral("id")).toLongLong();
        if (!lasciaGiorno()) {
            // When the user stays with the edits, the cursor goes back to the course on screen, so
            // the list and the form agree.
            if (m_day.courseId)
                dm->t_cor.locate(QStringLiteral("id"), QVariant(*m_day.courseId));
            return;
        }
        if (!dm->t_cor.locate(QStringLiteral("id"), QVariant(chosen))) // a save reread the list
            return;
    }
    scegliCorso();
    // With a date already typed, the date panel's exit step runs again, so that date is checked
    // for the newly chosen course.
    if (!isEmptyDate(m_date->text()))
        m_date->mke_data_oraExit();
}

void OrarioPage::scegliCorso()
{
    // The course is read from t_cor's current row, so callers must place the cursor first, as
    // chooseCourseAgain does with locate.
    const timetable::DayCourse course = timetable::dayCourseAt(dm->t_cor);
    m_course->show(course);
    pgc_tab_ora->forgetMargins(); // chosen again after a save: its margins may have moved
    m_slots->setCourseTimes(course);
}

void OrarioPage::chooseCourseAgain(const timetable::Id &courseId)
{
    // An empty id, or a course no longer in the list, leaves the form as it is.
    if (courseId && dm->t_cor.locate(QStringLiteral("id"), QVariant(*courseId)))
        scegliCorso();
}

// --- saved days ---

void OrarioPage::dbg_oraClickCell()
{
    const timetable::Id clicked = m_savedDays->currentDay();
    // A click that yields no day id does nothing.
    if (!clicked)
        return;
    if (!lasciaGiorno()) {
        if (m_day.dayId) // the list back on the day still open
            m_savedDays->showDay(*m_day.dayId);
        return;
    }
    apriGiornoSalvato(*clicked);
}

void OrarioPage::apriGiorno(qint64 dayId)
{
    // showDay moves the list's cursor to the day. dbg_oraClickCell then reads it as if it had been
    // clicked, so the same leave check and lock apply.
    if (!m_savedDays->showDay(dayId)) {
        dm->messaggio(timetable::kDayGone);
        return;
    }
    dbg_oraClickCell();
}

void OrarioPage::apriGiornoSalvato(qint64 dayId)
{
    // The form is emptied without asking and lock 1 is ended; callers such as dbg_oraClickCell run
    // lasciaGiorno before this.
    btn_pul_oraClick();
    m_savedDays->showDay(dayId);
    const timetable::DayOpening opening = timetable::openSavedDay(*dm, dayId);
    // Locked and Gone each show only a notice and leave the form empty, as the emptying above left
    // it.
    switch (opening.result) {
    case timetable::DayOpening::Result::Locked:
        dialogs().plainBox(kRecordLocked);
        return;
    case timetable::DayOpening::Result::Gone:
        dm->messaggio(timetable::kDayGone);
        return;
    case timetable::DayOpening::Result::Opened:
        caricaGiorno(opening.opened);
        return;
    }
}

void OrarioPage::caricaGiorno(const timetable::OpenedDay &opened)
{
    const timetable::Day &stored = opened.day;
    // An opened day has its course and date fixed at once, as after a pick.
    setEditingLocked(true);
    m_day.dayId = stored.dayId;
    m_date->setDate(stored.date);
    m_course->showStored(stored.courseId, stored.courseCode, opened.courseDescription);
    chooseCourseAgain(m_day.courseId); // agencies and the course's own slot times
    m_slots->load(opened);
    m_date->showMode();
    // This snapshot is taken last, after the slots are loaded. scartaModifiche restores it, and
    // later edits are measured against it.
    m_aperto.remember(m_day);
}

// --- the day on screen ---

void OrarioPage::btn_pul_oraClick()
{
    // Ends lock 1, the lock a saved day is opened under, so the day's row is released.
    dm->fine_blocco(QStringLiteral("1"));
    imposta_larghezze_ora();
    pgc_tab_ora->clearSearches();
    setEditingLocked(false);
    m_slotTable->clearCurrent();
    m_day.dayId.reset();
    m_date->showMode();
    m_date->clear();
    m_course->sbt_pul_cor_oraClick();
    m_slots->emptyAll();
    pgc_tab_ora->clearDistributionsCaption();
    pgc_tab_ora->showCourses();
    // The empty form becomes the remembered state, so leaving it straight away asks nothing.
    m_aperto.remember(m_day);
}

void OrarioPage::setEditingLocked(bool locked)
{
    // A single flag switches the course list, the date choice and the course choice together.
    pgc_tab_ora->setCourseListEnabled(!locked);
    m_date->setChoiceEnabled(!locked);
    m_course->setChoiceEnabled(!locked);
}

bool OrarioPage::lasciaGiorno()
{
    // The guard chooses between saving and scartaModifiche. Its save calls salvaGiorno with false,
    // while Ctrl+S calls it with true.
    return m_aperto.mayLeave(m_day, [this] { return m_saving->salvaGiorno(false); }, [this] { scartaModifiche(); });
}

void OrarioPage::scartaModifiche()
{
    const bool newDay = m_day.isNew();
    // For a new day, the snapshot holds the empty slots remembered by btn_pul_oraClick, so
    // restoring it empties the slots.
    m_slots->restore(m_aperto.opened());
    m_slotTable->clearCurrent();
    if (newDay) // nothing placed any more: course and date may change again
        setEditingLocked(false);
}

void OrarioPage::salvaEAvanti()
{
    // The date is read before the save, because afterSave, reached through the saved signal,
    // empties the form and clears its date.
    const QDate saved = m_day.date;
    if (!m_saving->salvaGiorno(true))
        return;
    m_date->showWorkingDayAfter(saved);
    // When no valid date follows, focus goes to the date field so the user can type one.
    if (m_day.date.isValid())
        m_slotTable->field(1, SlotField::Rud)->setFocus(Qt::TabFocusReason);
    else
        m_date->focusDate();
}

// --- after the writes ---

void OrarioPage::afterSave(const timetable::Day &day)
{
    // Order matters here. The saved day is remembered and the lists are reread before
    // btn_pul_oraClick empties the form; then the same course is chosen again for its next day.
    m_date->rememberSaved(day);
    pgc_tab_ora->excluded().forget();
    m_savedDays->readAgain();
    imposta_larghezze_ora();
    m_savedDays->showDate(day.date);
    rileggiElenchi();
    btn_pul_oraClick();
    chooseCourseAgain(day.courseId);
}

void OrarioPage::afterDelete()
{
    pgc_tab_ora->forgetMargins();
    pgc_tab_ora->excluded().forget();
    // t_rud is closed and opened again so its rows reflect the deletion.
    dm->t_rud.close();
    dm->t_rud.open();
    m_savedDays->readAgain();
    btn_pul_oraClick();
}

void OrarioPage::dopoCopia(const QDate &date)
{
    pgc_tab_ora->excluded().forget();
    pgc_tab_ora->forgetMargins();
    m_savedDays->readAgain();
    imposta_larghezze_ora();
    m_savedDays->showDate(date);
    rileggiElenchi();
}

void OrarioPage::dopoGiorniScritti(const QDate &first)
{
    if (!dm->t_ora.isActive())
        return;
    // Otherwise the form is emptied without asking, and any edits on it are dropped.
    if (!giornoApertoAncoraTenuto(m_day))
        btn_pul_oraClick();
    dopoCopia(first);
}

void OrarioPage::afterMove(const QDate &date)
{
    // As after a save: the form ready for another day of the course.
    const timetable::Id course = m_day.courseId;
    // The course was read above because btn_pul_oraClick clears it; the day id is dropped before
    // the lists are reread.
    m_day.dayId.reset();
    dopoCopia(date);
    btn_pul_oraClick();
    chooseCourseAgain(course);
}

void OrarioPage::rileggiElenchi()
{
    // Each list that has a statement is reopened, and its cursor is put back on the same row
    // number if that row still exists. A list with empty sql, never opened, is skipped. The row
    // number is kept, not the record: with the cursor on row 5 of a list now 4 rows long, the
    // cursor stays wherever open left it.
    for (Dataset *list : {&dm->t_rud, &dm->t_cor, &dm->t_str, &dm->t_doc}) {
        if (list->sql().isEmpty())
            continue;
        const int row = list->currentRow();
        list->close();
        list->open();
        if (row >= 0 && row < list->recordCount())
            list->setCurrentRow(row);
    }
}
