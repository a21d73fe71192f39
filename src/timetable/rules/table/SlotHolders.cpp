/*
 * Lists the four roles a slot holds, each with member pointers reading its id and name from a
 * saved slot and a day's slot, and finds a role by the list target that fills it.
 */
#include "SlotHolders.h"

namespace timetable::rules {

const QList<SlotHolder> &slotHolders()
{
    static const QList<SlotHolder> holders{
        {Target::Distributions, "id_doc", &SavedSlot::teacherId, &SavedSlot::teacherName, &Slot::id_doc},
        {Target::Rooms, "id_str", &SavedSlot::roomId, &SavedSlot::roomCode, &Slot::id_str},
        {Target::Tutors, "id_tut", &SavedSlot::tutorId, &SavedSlot::tutorName, &Slot::id_tut},
        {Target::CoTeachers, "id_codoc", &SavedSlot::coTeacherId, &SavedSlot::coTeacherName, &Slot::id_codoc},
    };
    return holders;
}

const SlotHolder &holderOf(Target target)
{
    for (const SlotHolder &holder : slotHolders())
        if (holder.target == target)
            return holder;
    return slotHolders().front(); // Target::Date holds no one: never asked
}

} // namespace timetable::rules
