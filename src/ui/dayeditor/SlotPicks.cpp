/*
 * Handles a click on a row of the distribution, room or trainer list and writes the picked item
 * into the day's slots. Each handler reads the current row of its dataset, checks what the slot
 * rules refuse, and gets the slot numbers from oreDaRiempire. Those slots are either the current
 * field's one slot, or the slots of its block that fillBlock accepts, in which case the block is
 * also offered to the slot table for the next field. The handler then edits the slots in m_day and
 * redraws each one with m_slots.show. A distribution pick also places its teacher, proposes a
 * tutor and a room through proponi, and then runs the trainer handler on that teacher.
 */
#include "SlotPicks.h"

#include "BlockFill.h"
#include "DayEditorLists.h"
#include "DaySlots.h"
#include "PickChecks.h"
#include "SlotCandidates.h"
#include "SlotFit.h"
#include "SlotListsTabs.h"
#include "SlotProposals.h"
#include "Tdm.h"

namespace {

// The figure of a trainer, as the program compares it.
bool isTutor(const Dataset &doc)
{
    // Only the value is lowercased, so "Tutor" and "TUTOR" both match, but any other spelling or
    // extra spaces do not.
    return doc.text(QStringLiteral("figura")).toLower() == QLatin1String("tutor");
}

} // namespace

SlotPicks::SlotPicks(timetable::Day &day, SlotTable &table, SlotListsTabs &lists, DaySlots &daySlots,
                     SlotCandidates &candidates, QObject *parent)
    : QObject(parent), m_day(day), m_table(table), m_lists(lists), m_slots(daySlots), m_candidates(candidates)
{
    // Each list signal goes to the handler for its dataset; the handler still checks that the
    // dataset has a current row.
    connect(&m_lists, &SlotListsTabs::distributionPicked, this, &SlotPicks::dbg_rudCellClick);
    connect(&m_lists, &SlotListsTabs::roomPicked, this, &SlotPicks::dbg_strCellClick);
    connect(&m_lists, &SlotListsTabs::trainerPicked, this, &SlotPicks::dbg_docCellClick);
}

void SlotPicks::dbg_rudCellClick()
{
    // Every field below is read from t_rud's current row, so an empty dataset or no current row
    // ends the pick before anything is read.
    Dataset &rud = dm->t_rud;
    if (rud.isEmpty() || rud.currentRow() < 0)
        return;
    const qint64 id = rud.field(QStringLiteral("id")).toLongLong();
    const qint64 idCor = rud.field(QStringLiteral("id_cor")).toLongLong();
    const qint64 idMod = rud.field(QStringLiteral("id_mod")).toLongLong();
    const qint64 idMat = rud.field(QStringLiteral("id_mat")).toLongLong();
    const qint64 idDoc = rud.field(QStringLiteral("id_doc")).toLongLong();
    const int nud = rud.field(QStringLiteral("nud")).toInt();
    const QString materia = rud.text(QStringLiteral("materia"));

    // Runs only while the R.U.D. field is current, and it checks only the block's first slot; the
    // block's other slots are judged by fillBlock inside oreDaRiempire.
    if (const std::optional<int> n = m_table.currentSlot(SlotField::Rud)) {
        const QStringList refusals =
            timetable::distributionRefusals(*dm, SlotCandidates::contextOf(m_day, *n), id);
        if (!refusals.isEmpty()) {
            dm->messaggio(timetable::notAssignableNotice(refusals));
            return;
        }
    }
    // Answering "N" stops the pick before any slot or list changes; any other answer goes on.
    if (timetable::earlierUnitsOpen(*dm, idCor, idMod, nud)
        && dm->chiedi(QStringLiteral("Attenzione!!! Esistono ancora Ripartizioni da assegnare precedenti a quella "
                                     "appena cliccata!\rContinuare ugualmente?"))
               == QLatin1String("N"))
        return;
    // Each open prerequisite's sigla is added on its own line, after a '\r', under the question.
    const QStringList prerequisites = timetable::openPrerequisites(*dm, id);
    if (!prerequisites.isEmpty()) {
        QString list;
        for (const QString &sigla : prerequisites)
            list += QLatin1Char('\r') + sigla;
        if (dm->chiedi(QStringLiteral("Attenzione!!! Esistono ancora le seguenti Ripartizioni (impostate nei "
                                      "Pre-Requisiti) da assegnare:\r")
                       + list + QStringLiteral("\r\rContinuare ugualmente?"))
            == QLatin1String("N"))
            return;
    }
    // Emitted once both confirmations have passed, even when no R.U.D. field is current and the
    // loop below fills nothing.
    emit courseAndDateFixed();
    m_candidates.rememberDistribution(id);
    m_candidates.btn_filtri_lim_matClick(); // the teacher is looked up among every trainer

    // This is empty when R.U.D. is not the current field; the slots then stay as they are, while
    // the searches are still cleared and the teacher is still selected below.
    const QList<int> filled = oreDaRiempire(SlotField::Rud, timetable::SlotList::Distributions, id);
    for (const int n : filled) {
        timetable::Slot &slot = m_day.slot(n);
        slot.id_mod = idMod;
        slot.id_rud = id;
        slot.id_mat = idMat;
        slot.rud = QString::number(nud);
        slot.mat = materia;
        // The old teacher is cleared first, so a teacher left by an earlier pick does not stay
        // when idDoc is not found in t_doc.
        slot.id_doc.reset();
        slot.doc.clear();
        // locate makes the teacher t_doc's current row; a teacher whose figura is tutor goes into
        // the tutor field instead of the teacher field.
        if (dm->t_doc.locate(QStringLiteral("id"), QVariant(idDoc))) {
            if (isTutor(dm->t_doc)) {
                slot.id_tut = idDoc;
                slot.tut = dm->t_doc.text(QStringLiteral("nominativo"));
            } else {
                slot.id_doc = idDoc;
                slot.doc = dm->t_doc.text(QStringLiteral("nominativo"));
            }
        }
        m_slots.show(n);
    }
    proponi(filled);
    m_lists.clearSearches();
    // locate runs again so that dbg_docCellClick reads the teacher's row: it shows the teacher's
    // lessons and fills a current Tutor or Co-Doc. field, then the trainers tab is shown.
    if (dm->t_doc.locate(QStringLiteral("id"), QVariant(idDoc))) {
        dbg_docCellClick();
        m_lists.showTrainers();
    }
}

void SlotPicks::dbg_strCellClick()
{
    Dataset &str = dm->t_str;
    if (str.isEmpty() || str.currentRow() < 0)
        return;
    const qint64 id = str.field(QStringLiteral("id")).toLongLong();
    const QString sigla = str.text(QStringLiteral("Sigla"));
    // The room's unavailability statement reopens t_occ, and last() moves to its final row.
    const timetable::Statement unavailability = timetable::roomUnavailability(dm->sql, id);
    dm->t_occ.reopen(unavailability.sql, unavailability.params);
    dm->t_occ.last();
    m_lists.roomUnavailabilityListed();
    m_candidates.rememberRoom(id);
    // Each slot's room is cleared and redrawn before the check, so a refused slot stays empty
    // instead of keeping its old room. The first refusal shows its message and ends the loop:
    // earlier slots keep the new room and later slots are left as they are.
    for (const int n : oreDaRiempire(SlotField::Str, timetable::SlotList::Rooms, id)) {
        timetable::Slot &slot = m_day.slot(n);
        slot.id_str.reset();
        slot.str.clear();
        m_slots.show(n);
        if (const QString refusal = timetable::heldElsewhereNotice(*dm, timetable::Role::Room,
                                                                   SlotCandidates::contextOf(m_day, n), id);
            !refusal.isEmpty()) {
            dm->messaggio(refusal);
            return;
        }
        slot.id_str = id;
        slot.str = sigla;
        m_slots.show(n);
    }
}

void SlotPicks::dbg_docCellClick()
{
    Dataset &doc = dm->t_doc;
    if (doc.isEmpty() || doc.currentRow() < 0)
        return;
    const qint64 id = doc.field(QStringLiteral("id")).toLongLong();
    const QString nominativo = doc.text(QStringLiteral("nominativo"));
    m_candidates.mostraLezioni(id, doc.text(QStringLiteral("Cognome")), doc.text(QStringLiteral("Nome")));
    // Only a trainer whose figura is tutor is remembered as a tutor, but any trainer can be placed
    // in the tutor field below.
    if (isTutor(doc))
        m_candidates.rememberTutor(id);

    struct RolePick {
        SlotField field;
        timetable::Role role;
    };
    // The same clear, check and fill runs for the tutor field and then for the co-teacher field.
    // At most one of them yields slots, because oreDaRiempire returns nothing for a field kind
    // that is not current.
    for (const RolePick &pick : {RolePick{SlotField::Tut, timetable::Role::Tutor},
                                 RolePick{SlotField::Codoc, timetable::Role::CoTeacher}}) {
        const auto list = pick.field == SlotField::Tut ? timetable::SlotList::Tutors : timetable::SlotList::CoTeachers;
        for (const int n : oreDaRiempire(pick.field, list, id)) {
            timetable::Slot &slot = m_day.slot(n);
            // These are references into the slot, so the writes below change m_day directly.
            timetable::Id &slotId = pick.field == SlotField::Tut ? slot.id_tut : slot.id_codoc;
            QString &slotText = pick.field == SlotField::Tut ? slot.tut : slot.codoc;
            slotId.reset();
            slotText.clear();
            m_slots.show(n);
            if (const QString refusal =
                    timetable::heldElsewhereNotice(*dm, pick.role, SlotCandidates::contextOf(m_day, n), id);
                !refusal.isEmpty()) {
                // The return ends both loops, so the slots after the refused one are not filled.
                dm->messaggio(refusal);
                return;
            }
            slotId = id;
            slotText = nominativo;
            m_slots.show(n);
        }
    }
}

// Example: with the R.U.D. block 3..5 current, fillBlock might take {3, 5} and leave 4. The slots
// left are announced, {3, 5} is returned, and offerBlock(3, 5, Rud) lets another field of slot 3
// take the same 3..5 block. A one-slot block is returned unchecked, because each handler checks
// that slot itself.
QList<int> SlotPicks::oreDaRiempire(SlotField kind, timetable::SlotList list, qint64 id)
{
    const std::optional<std::pair<int, int>> block = m_table.currentBlock(kind);
    if (!block)
        return {};
    const auto [first, last] = *block;
    if (first == last)
        return {first};
    // fillBlock and SlotFit judge a copy of the day as it was before this pick, not the slots
    // being written.
    const timetable::Day day = m_day;
    const timetable::BlockFill fill = timetable::fillBlock(timetable::SlotFit(*dm, day), day, list, id, first, last);
    if (!fill.left.isEmpty())
        dm->messaggio(fill.notice());
    if (!fill.taken.isEmpty())
        m_table.offerBlock(first, last, kind);
    return fill.taken;
}

// Nothing is proposed when no slot was filled or the day has no course.
void SlotPicks::proponi(const QList<int> &filled)
{
    if (filled.isEmpty() || !m_day.courseId)
        return;
    const timetable::SlotFit fit(*dm, m_day);
    // The course's tutor is looked up once and reused for every filled slot.
    const std::optional<timetable::Proposal> ofCourse = timetable::courseTutor(*dm, *m_day.courseId);
    for (const int n : filled) {
        timetable::Slot &slot = m_day.slot(n);
        // A tutor is proposed only for a slot that has none, and only when SlotFit finds no reason
        // against that tutor in that slot.
        if (!slot.id_tut)
            if (const auto tutor = timetable::proposedTutor(ofCourse, m_day, n);
                tutor && fit.reasons(timetable::SlotList::Tutors, n, tutor->id).isEmpty()) {
                slot.id_tut = tutor->id;
                slot.tut = tutor->text;
            }
        if (!slot.id_str && slot.id_rud) {
            // The room the distribution already has elsewhere in the day comes first, then its
            // last saved room; either one is placed only where SlotFit finds no reason against it.
            std::optional<timetable::Proposal> room = timetable::roomInDay(m_day, n, *slot.id_rud);
            if (!room)
                room = timetable::lastSavedRoom(*dm, *slot.id_rud);
            if (room && fit.reasons(timetable::SlotList::Rooms, n, room->id).isEmpty()) {
                slot.id_str = room->id;
                slot.str = room->text;
            }
        }
        m_slots.show(n);
    }
    // Where there is a tutor to propose, a slot left without one is in the chain.
    m_table.setTutorInChain(ofCourse.has_value() || timetable::tutorBefore(m_day, timetable::kSlotCount + 1));
}
