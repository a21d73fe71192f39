// The page "Orario": the day on screen is never dropped with edits the
// user has not chosen to drop.

#include "OrarioPage.h"

bool OrarioPage::lasciaGiorno()
{
    return m_aperto.mayLeave(giornata(), [this] { return salvaGiorno(false); }, [this] { scartaModifiche(); });
}

void OrarioPage::scartaModifiche()
{
    const bool newDay = m_day.isNew();
    for (int n = 1; n <= timetable::kSlotCount; ++n) {
        timetable::Slot &slot = m_day.slot(n);
        if (newDay) {
            slot.empty();
        } else {
            slot = m_aperto.opened().slot(n);
            m_slots->setTime(n, slot.ora);
        }
        showSlot(n);
    }
    m_slots->clearCurrent();
    if (newDay) // nothing placed any more: course and date may change again
        setEditingLocked(false);
}
