#pragma once
// Who a slot holds besides its distribution: the distribution's teacher,
// the room, the tutor and the co-teacher. One entry per role, each with
// the slot column that stores it (hN_ + suffix) and where a saved slot and
// a day on screen keep it. A person held in one role is compared with the
// same role only.

#include "PlanningFacts.h"
#include "Target.h"
#include "TimetableDay.h"

#include <QList>

namespace timetable::rules {

struct SlotHolder {
    Target target;             // the list whose candidates fill the role
    const char *suffix;        // "id_doc": the columns hN_id_doc
    Id SavedSlot::*saved;      // the id in a saved slot
    QString SavedSlot::*name;  // the name or code the saved day shows
    Id Slot::*onDay;           // the id in a day's slot
};

// Teacher, room, tutor, co-teacher: in this order.
const QList<SlotHolder> &slotHolders();
// The role the candidates of a list fill (not Target::Date).
const SlotHolder &holderOf(Target target);

} // namespace timetable::rules
