#pragma once
// What a rule of a slot judges: the date of the day, or a candidate of one
// of the slot's lists (a distribution with its teacher, a room, a tutor, a
// co-teacher).

namespace timetable::rules {

enum class Target { Date, Distributions, Rooms, Tutors, CoTeachers };

// The lists' targets, in the order a saved lesson's roles are checked.
inline constexpr Target kListTargets[] = {Target::Distributions, Target::Rooms, Target::Tutors,
                                          Target::CoTeachers};

} // namespace timetable::rules
