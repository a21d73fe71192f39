// The page "Orario": the lists that offer what fits the current slot, and
// the picks that fill it.

#include "OrarioPage.h"

#include "PickChecks.h"
#include "SlotLists.h"
#include "DateText.h"
#include "DayListGrid.h"
#include "ExcludedCandidates.h"
#include "MarginColumn.h"
#include "MaskedDateEdit.h"
#include "SlotListsTabs.h"
#include "Tdm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using timetable::kSlotCount;

namespace {

void reopenWith(Dataset &list, const timetable::Statement &statement)
{
    // Runs the prepared statement, SQL text plus bound parameters, on the list.
    list.reopen(statement.sql, statement.params);
}

// The figure of a trainer, as the program compares it.
bool isTutor(const Dataset &doc)
{
    // The comparison ignores case, so "Tutor" and "TUTOR" both count. Any other figura, empty
    // included, counts as a teacher.
    return doc.text(QStringLiteral("figura")).toLower() == QLatin1String("tutor");
}

} // namespace

void OrarioPage::connectLists()
{
    SlotListsTabs *tabs = pgc_tab_ora;
    // m_esclusi works over the tabs. The distribution, room and trainer lists are wired through
    // it, so its switch can grey rows.
    m_esclusi = new ExcludedCandidates(*tabs);
    connect(tabs->dbg_cor_ora, &DatasetGrid::rowClicked, this, &OrarioPage::dbg_cor_oraCellClick);
    // A greyed row (the list's switch on) is refused before any pick.
    for (auto [list, pick] : {std::pair{tabs->dbg_rud, &OrarioPage::dbg_rudCellClick},
                              std::pair{tabs->dbg_str, &OrarioPage::dbg_strCellClick},
                              std::pair{tabs->dbg_doc, &OrarioPage::dbg_docCellClick}}) {
        // Structured bindings can't be captured directly by a lambda in C++17, hence the
        // init-captures. The pick is called through the member pointer.
        connect(list, &DatasetGrid::rowClicked, this, [this, list = list, pick = pick] {
            if (!m_esclusi->refuses(list))
                (this->*pick)();
        });
        // A click checks refuses, while Enter checks greyed. On a greyed row, neither the pick nor
        // the move to the next field happens.
        connect(list, &DatasetGrid::rowChosenWithEnter, this, [this, list = list] {
            if (!m_esclusi->greyed(list))
                m_slots->focusNextPickField();
        });
    }
    connect(m_esclusi, &ExcludedCandidates::switched, this, &OrarioPage::elencaDiNuovo);
    connect(tabs->sbt_filtra, &QPushButton::clicked, this, &OrarioPage::sbt_filtraClick);
    connect(tabs->btn_filtri_lim_mat, &QPushButton::clicked, this, &OrarioPage::btn_filtri_lim_matClick);
    for (auto [combo, clear] : {std::pair{tabs->cmb_cerca_doc, tabs->sbt_pul_doc},
                                std::pair{tabs->cmb_cerca_mat, tabs->sbt_pul_mat}}) {
        // Choosing an item, or Enter after typing, runs the search.
        connect(combo, &QComboBox::textActivated, this, &OrarioPage::sbt_filtraClick);
        // Clearing empties both the index and the edit text, then reruns the search so the list
        // drops that filter.
        connect(clear, &QToolButton::clicked, this, [this, combo = combo] {
            combo->setCurrentIndex(-1);
            combo->setEditText(QString());
            sbt_filtraClick();
        });
    }
    // The trainer's lessons: the cells that name the trainer of the list's
    // current row stand out.
    tabs->dbg_ora_doc->setCellColour([](int row, int column) {
        // This runs for each painted cell. With no current trainer, every cell keeps the default
        // colour.
        const Dataset &doc = dm->t_doc;
        if (doc.currentRow() < 0)
            return QColor(0xC4, 0xE1, 0xFF);
        // The name is "Cognome Nome" in lower case, and a cell matches when it contains it. For
        // example, "rossi mario" matches a cell reading "Aula 3 - Rossi Mario".
        const QString name = (doc.text(QStringLiteral("Cognome")) + QLatin1Char(' ') + doc.text(QStringLiteral("Nome")))
                                 .toLower();
        const QString cell = Dataset::displayText(dm->t_ora_temp.rows().value(row, column)).toLower();
        return cell.contains(name) ? QColor(0xFF, 0xFF, 0x00) : QColor(0xC4, 0xE1, 0xFF);
    });
}

bool OrarioPage::verifica_corso_data()
{
    // There are three refusals: no course id, a blank date mask, or a date that doesn't parse,
    // such as 31/02.
    if (lbl_id_cor_ora->text().isEmpty() || isEmptyDate(mke_data_ora->text())
        || !parseDate(mke_data_ora->text()).isValid()) {
        dm->messaggio(QStringLiteral("Selezionare prima Corso e Data!"));
        return false;
    }
    return true;
}

timetable::SlotContext OrarioPage::slotContext(int slot) const
{
    const QDate date = parseDate(mke_data_ora->text());
    // The date is parsed on every call and passed on even when invalid, so callers check it first.
    // A missing course becomes id 0.
    return {m_day.courseId.value_or(0), date, giorno_settimana(date), slot, timetable::EditedDay::of(m_day)};
}

void OrarioPage::entraCampo(int slot, SlotField kind)
{
    if (!verifica_corso_data())
        return;
    // The list is filled while no slot is current; the slot becomes current only afterwards.
    m_slots->clearCurrent();
    elenca(slot, kind);
    m_slots->setCurrent(slot, kind);
    switch (kind) {
    case SlotField::Rud:
        pgc_tab_ora->setCurrentWidget(pgc_tab_ora->p_rud_ora);
        break;
    case SlotField::Str:
        pgc_tab_ora->setCurrentWidget(pgc_tab_ora->p_occ_str);
        break;
    // Tutor, co-teacher and any other field share the trainers' tab.
    default:
        pgc_tab_ora->setCurrentWidget(pgc_tab_ora->p_occ_doc);
        break;
    }
}

void OrarioPage::elenca(int slot, SlotField kind)
{
    switch (kind) {
    case SlotField::Rud:
        elenca_ripartizioni(slot);
        break;
    case SlotField::Str:
        elenca_strutture(slot);
        break;
    case SlotField::Tut:
        elenca_tutor(slot);
        break;
    case SlotField::Codoc:
        elenca_codocenti(slot);
        break;
    // Fields with no list of their own leave the lists as they are.
    default:
        break;
    }
}

void OrarioPage::elencaDiNuovo()
{
    // The list is redone only when a slot is current and course and date are still valid.
    if (const auto current = m_slots->current(); current && !lbl_id_cor_ora->text().isEmpty()
                                                  && parseDate(mke_data_ora->text()).isValid())
        elenca(current->first, current->second);
}

void OrarioPage::elenca_ripartizioni(int slot)
{
    SlotListsTabs *tabs = pgc_tab_ora;
    reopenWith(dm->t_rud, m_esclusi->distributions(slotContext(slot), tabs->cmb_cerca_mat->currentText(),
                                                   tabs->cmb_cerca_doc->currentText()));
    // Margins are shown as of today, not as of the slot's date.
    tabs->rud_margini->show(*dm, slotContext(slot).courseId, QDate::currentDate());
    const fb::Rows &rows = dm->t_rud.rows();
    QList<QPair<int, int>> widths;
    // Only the columns present in the result get a width; the others keep the grid's own.
    for (auto [column, width] : {std::pair{"docente", 200}, std::pair{"descrizione_unita", 200},
                                 std::pair{"obiettivo", 250}})
        if (rows.hasColumn(QLatin1String(column)))
            widths.append({rows.columnIndex(QLatin1String(column)), width});
    tabs->dbg_rud->setColumnWidths(widths);
    tabs->lbl_decorso->setText(edt_sigla_cso_ora->text() + QStringLiteral(" - ") + edt_decso_ora->text());
    tabs->lbl_ggora->setText(mke_data_ora->text());
    // The cursor goes back to the last distribution picked, if it is still listed; 0 means none
    // was picked.
    if (ultima_rud_scelta)
        dm->t_rud.locate(QStringLiteral("id"), QVariant(ultima_rud_scelta));
}

void OrarioPage::elenca_strutture(int slot)
{
    reopenWith(dm->t_str, m_esclusi->rooms(slotContext(slot)));
    if (ultima_struttura_scelta)
        dm->t_str.locate(QStringLiteral("id"), QVariant(ultima_struttura_scelta));
}

void OrarioPage::elenca_tutor(int slot)
{
    reopenWith(dm->t_doc, m_esclusi->tutors(slotContext(slot)));
    // A non-zero tutor id moves the cursor to that tutor; 0 leaves it where the reopen put it.
    if (const qint64 tutor = tutoreDaMostrare(slot))
        dm->t_doc.locate(QStringLiteral("id"), QVariant(tutor));
}

void OrarioPage::elenca_codocenti(int slot)
{
    // Unlike the other lists, no earlier pick is looked up again here.
    reopenWith(dm->t_doc, m_esclusi->coTeachers(slotContext(slot)));
}

void OrarioPage::focusList()
{
    // With rows but no current index, the list selects the dataset's current row, or row 0 when
    // there is none (max of 0 and -1 gives 0).
    if (DatasetGrid *list = pgc_tab_ora->shownList()) {
        list->setFocus(Qt::OtherFocusReason);
        if (list->dataset().recordCount() > 0 && !list->currentIndex().isValid())
            list->setCurrentIndex(list->model()->index(std::max(0, list->dataset().currentRow()), 0));
    }
}

// --- picks ---

void OrarioPage::dbg_rudCellClick()
{
    Dataset &rud = dm->t_rud;
    if (rud.isEmpty() || rud.currentRow() < 0)
        return;
    // All fields are read first, while the cursor is still on the clicked row.
    const qint64 id = rud.field(QStringLiteral("id")).toLongLong();
    const qint64 idCor = rud.field(QStringLiteral("id_cor")).toLongLong();
    const qint64 idMod = rud.field(QStringLiteral("id_mod")).toLongLong();
    const qint64 idMat = rud.field(QStringLiteral("id_mat")).toLongLong();
    const qint64 idDoc = rud.field(QStringLiteral("id_doc")).toLongLong();
    const int nud = rud.field(QStringLiteral("nud")).toInt();
    const QString materia = rud.text(QStringLiteral("materia"));

    // Refusals are checked only when a distribution field is current; without one, the pick goes
    // straight to the warnings.
    if (const std::optional<int> n = m_slots->currentSlot(SlotField::Rud)) {
        const QStringList refusals = timetable::distributionRefusals(*dm, slotContext(*n), id);
        if (!refusals.isEmpty()) {
            dm->messaggio(timetable::notAssignableNotice(refusals));
            return;
        }
    }
    // Each warning lets the user go on; only the answer "N" stops the pick.
    if (timetable::earlierUnitsOpen(*dm, idCor, idMod, nud)
        && dm->chiedi(QStringLiteral("Attenzione!!! Esistono ancora Ripartizioni da assegnare precedenti a quella "
                                     "appena cliccata!\rContinuare ugualmente?"))
               == QLatin1String("N"))
        return;
    const QStringList prerequisites = timetable::openPrerequisites(*dm, id);
    if (!prerequisites.isEmpty()) {
        QString list;
        // Each prerequisite goes on its own line.
        for (const QString &sigla : prerequisites)
            list += QLatin1Char('\r') + sigla;
        if (dm->chiedi(QStringLiteral("Attenzione!!! Esistono ancora le seguenti Ripartizioni (impostate nei "
                                      "Pre-Requisiti) da assegnare:\r")
                       + list + QStringLiteral("\r\rContinuare ugualmente?"))
            == QLatin1String("N"))
            return;
    }
    // From now on course and date stay as they are until "Pulisci" or the save.
    setEditingLocked(true);
    // Remembered so that elenca_ripartizioni can put the cursor back on it next time.
    ultima_rud_scelta = id;
    // t_doc is reopened on all trainers, so the distribution's trainer can be found whatever
    // filter the list had.
    dm->t_doc.reopen(dm->sql.sql_doc + QStringLiteral(" ORDER BY Cognome, Nome"));

    const QList<int> filled = oreDaRiempire(SlotField::Rud, timetable::SlotList::Distributions, id);
    for (const int n : filled) {
        timetable::Slot &slot = m_day.slot(n);
        slot.id_mod = idMod;
        slot.id_rud = id;
        slot.id_mat = idMat;
        slot.rud = QString::number(nud);
        slot.mat = materia;
        // The teacher is cleared first. A tutor trainer goes to the tutor field, any other to the
        // teacher field. If the trainer isn't found, the teacher stays empty and any tutor already
        // set stays.
        slot.id_doc.reset();
        slot.doc.clear();
        if (dm->t_doc.locate(QStringLiteral("id"), QVariant(idDoc))) {
            if (isTutor(dm->t_doc)) {
                slot.id_tut = idDoc;
                slot.tut = dm->t_doc.text(QStringLiteral("nominativo"));
            } else {
                slot.id_doc = idDoc;
                slot.doc = dm->t_doc.text(QStringLiteral("nominativo"));
            }
        }
        showSlot(n);
    }
    proponi(filled);
    pgc_tab_ora->cmb_cerca_doc->setEditText(QString());
    pgc_tab_ora->cmb_cerca_mat->setEditText(QString());
    // When the trainer is listed, it is picked as a click would pick it: its lessons are shown and
    // the trainers' tab comes forward.
    if (dm->t_doc.locate(QStringLiteral("id"), QVariant(idDoc))) {
        dbg_docCellClick();
        pgc_tab_ora->setCurrentWidget(pgc_tab_ora->p_occ_doc);
    }
}

void OrarioPage::dbg_strCellClick()
{
    Dataset &str = dm->t_str;
    if (str.isEmpty() || str.currentRow() < 0)
        return;
    const qint64 id = str.field(QStringLiteral("id")).toLongLong();
    const QString sigla = str.text(QStringLiteral("Sigla"));
    // The room's occupations are listed with the cursor on the last one.
    dm->t_occ.reopen(dm->sql.sql_occ + QStringLiteral(" AND id_lab=? ORDER BY struttura, ng"), {id});
    dm->t_occ.last();
    if (dm->t_occ.hasField(QStringLiteral("Struttura")))
        pgc_tab_ora->dbg_occ_str->setColumnWidths({{dm->t_occ.rows().columnIndex(QStringLiteral("Struttura")), 150}});
    ultima_struttura_scelta = id;
    for (const int n : oreDaRiempire(SlotField::Str, timetable::SlotList::Rooms, id)) {
        timetable::Slot &slot = m_day.slot(n);
        // The slot is emptied and shown before the check, so the context built from m_day no
        // longer holds its old room. The first refusal stops the loop: that slot stays empty,
        // earlier slots keep the new room, and later slots are untouched.
        slot.id_str.reset();
        slot.str.clear();
        showSlot(n);
        if (const QString refusal = timetable::heldElsewhereNotice(*dm, timetable::Role::Room, slotContext(n), id);
            !refusal.isEmpty()) {
            dm->messaggio(refusal);
            return;
        }
        slot.id_str = id;
        slot.str = sigla;
        showSlot(n);
    }
}

void OrarioPage::dbg_docCellClick()
{
    Dataset &doc = dm->t_doc;
    if (doc.isEmpty() || doc.currentRow() < 0)
        return;
    const qint64 id = doc.field(QStringLiteral("id")).toLongLong();
    const QString nominativo = doc.text(QStringLiteral("nominativo"));
    mostraLezioni(id, doc.text(QStringLiteral("Cognome")), doc.text(QStringLiteral("Nome")));
    // Only a tutor updates ultimo_tutor_scelto; a teacher leaves it as it was.
    if (isTutor(doc))
        ultimo_tutor_scelto = id;

    struct RolePick {
        SlotField field;
        timetable::Role role;
    };
    // The same clear, check and set as for rooms, once for tutor slots and once for co-teacher
    // slots; a refusal stops both loops.
    for (const RolePick &pick : {RolePick{SlotField::Tut, timetable::Role::Tutor},
                                 RolePick{SlotField::Codoc, timetable::Role::CoTeacher}}) {
        const auto list = pick.field == SlotField::Tut ? timetable::SlotList::Tutors : timetable::SlotList::CoTeachers;
        for (const int n : oreDaRiempire(pick.field, list, id)) {
            timetable::Slot &slot = m_day.slot(n);
            // References select the tutor or co-teacher pair of the slot, so one body serves both
            // roles.
            timetable::Id &slotId = pick.field == SlotField::Tut ? slot.id_tut : slot.id_codoc;
            QString &slotText = pick.field == SlotField::Tut ? slot.tut : slot.codoc;
            slotId.reset();
            slotText.clear();
            showSlot(n);
            if (const QString refusal = timetable::heldElsewhereNotice(*dm, pick.role, slotContext(n), id);
                !refusal.isEmpty()) {
                dm->messaggio(refusal);
                return;
            }
            slotId = id;
            slotText = nominativo;
            showSlot(n);
        }
    }
}

void OrarioPage::mostraLezioni(qint64 trainerId, const QString &cognome, const QString &nome)
{
    const QDate date = parseDate(mke_data_ora->text());
    reopenWith(dm->t_ora_temp, timetable::trainerLessons(dm->sql, trainerId, date));
    dm->t_ora_temp.last();
    imposta_larghezze_ora();
    QString caption = QStringLiteral("Elenco di tutte le occupazioni del docente ") + cognome.toUpper()
                      + QLatin1Char(' ') + nome.toUpper();
    // Without a valid date, the caption leaves out the day.
    if (date.isValid())
        caption += QStringLiteral(" di giorno ") + mke_data_ora->text();
    pgc_tab_ora->lbl_occ_doc_ora->setText(caption);
    // The repaint applies the cell colours for the new current trainer.
    pgc_tab_ora->dbg_ora_doc->viewport()->update();
}

void OrarioPage::Label40Click()
{
    // With no tutor field current, nothing is cleared.
    if (const std::optional<int> n = m_slots->currentSlot(SlotField::Tut)) {
        m_day.slot(*n).id_tut.reset();
        m_day.slot(*n).tut.clear();
        showSlot(*n);
    }
}

void OrarioPage::Label41Click()
{
    // With no co-teacher field current, nothing is cleared.
    if (const std::optional<int> n = m_slots->currentSlot(SlotField::Codoc)) {
        m_day.slot(*n).id_codoc.reset();
        m_day.slot(*n).codoc.clear();
        showSlot(*n);
    }
}

void OrarioPage::sbt_filtraClick()
{
    // The search applies only to distributions. It reruns entraCampo on the current distribution
    // slot, and does nothing otherwise.
    if (const std::optional<int> n = m_slots->currentSlot(SlotField::Rud))
        entraCampo(*n, SlotField::Rud);
}

void OrarioPage::btn_filtri_lim_matClick()
{
    // Drops any filter on trainers and lists them all by surname, then name.
    dm->t_doc.reopen(dm->sql.sql_doc + QStringLiteral(" ORDER BY Cognome, Nome"));
}

void OrarioPage::rileggiElenchi()
{
    // A list never opened is skipped. The others keep their row number, not their record, across
    // the reopen.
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
