/*
 * Compares the day on screen with the opened day, slot by slot as values.
 */
#include "DayEdits.h"

#include <algorithm>

namespace timetable {

bool holdsSomething(const Slot &slot)
{
    // Only the time and loaded distribution are copied, so neither counts as content.
    Slot nothing;
    nothing.ora = slot.ora;
    nothing.id_rud_caricato = slot.id_rud_caricato;
    return !(slot == nothing);
}

bool hasUnsavedEdits(const Day &shown, const Day &opened)
{
    if (shown.isNew())
        return std::any_of(shown.hourSlots.begin(), shown.hourSlots.end(), holdsSomething);
    return shown.hourSlots != opened.hourSlots;
}

} // namespace timetable
