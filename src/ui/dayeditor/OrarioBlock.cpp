// The page "Orario": one pick for a block of consecutive slots, the
// proposals that follow a distribution's pick (the course's tutor, the
// distribution's last room) and the hours of the distribution list
// counting the day on screen.

#include "OrarioPage.h"

#include "BlockFill.h"
#include "DayCounters.h"
#include "SlotFit.h"
#include "SlotListsTabs.h"
#include "SlotProposals.h"
#include "Tdm.h"
#include "UnsavedHours.h"

QList<int> OrarioPage::oreDaRiempire(SlotField kind, timetable::SlotList list, qint64 id)
{
    const std::optional<std::pair<int, int>> block = m_slots->currentBlock(kind);
    if (!block)
        return {};
    const auto [first, last] = *block;
    if (first == last)
        return {first};
    const timetable::Day day = giornata();
    const timetable::BlockFill fill = timetable::fillBlock(timetable::SlotFit(*dm, day), day, list, id, first, last);
    if (!fill.left.isEmpty())
        dm->messaggio(fill.notice());
    if (!fill.taken.isEmpty())
        m_slots->offerBlock(first, last, kind);
    return fill.taken;
}

void OrarioPage::proponi(const QList<int> &filled)
{
    if (filled.isEmpty() || !m_day.courseId)
        return;
    const timetable::SlotFit fit(*dm, giornata());
    const std::optional<timetable::Proposal> ofCourse = timetable::courseTutor(*dm, *m_day.courseId);
    for (const int n : filled) {
        timetable::Slot &slot = m_day.slot(n);
        if (!slot.id_tut)
            if (const auto tutor = timetable::proposedTutor(ofCourse, m_day, n);
                tutor && fit.reasons(timetable::SlotList::Tutors, n, tutor->id).isEmpty()) {
                slot.id_tut = tutor->id;
                slot.tut = tutor->text;
            }
        if (!slot.id_str && slot.id_rud) {
            std::optional<timetable::Proposal> room = timetable::roomInDay(m_day, n, *slot.id_rud);
            if (!room)
                room = timetable::lastSavedRoom(*dm, *slot.id_rud);
            if (room && fit.reasons(timetable::SlotList::Rooms, n, room->id).isEmpty()) {
                slot.id_str = room->id;
                slot.str = room->text;
            }
        }
        showSlot(n);
    }
    // Where there is a tutor to propose, a slot left without one is in the chain.
    m_slots->setTutorInChain(ofCourse.has_value() || timetable::tutorBefore(m_day, timetable::kSlotCount + 1));
}

qint64 OrarioPage::tutoreDaMostrare(int slot)
{
    const std::optional<timetable::Proposal> ofCourse =
        m_day.courseId ? timetable::courseTutor(*dm, *m_day.courseId) : std::nullopt;
    if (const auto tutor = timetable::proposedTutor(ofCourse, m_day, slot))
        return tutor->id;
    return ultimo_tutor_scelto;
}

void OrarioPage::aggiornaOreResidue()
{
    pgc_tab_ora->rud_ore->setChanges(timetable::netChanges(timetable::loadedIn(m_day), timetable::placedIn(m_day)));
}
