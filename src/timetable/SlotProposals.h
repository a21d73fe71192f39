#pragma once
// What the day editor proposes for a slot when a distribution is picked
// into it: the course's tutor (or the tutor of an earlier slot of the day)
// and the room the distribution was last given (in the day being filled,
// else in its latest saved day). A proposal is only a candidate: it goes
// into the slot when the slot is empty and the slot rules let it in.

#include "TimetableDay.h"

#include <QString>
#include <optional>

class Tdm;

namespace timetable {

struct Proposal {
    qint64 id = 0;
    QString text; // as the slot shows it: the trainer's nominativo, the room code
};

// The tutor of the course (f12corsi.id_tut), when it has one.
std::optional<Proposal> courseTutor(Tdm &dm, qint64 courseId);
// The tutor of the nearest slot before `slot` that has one.
std::optional<Proposal> tutorBefore(const Day &day, int slot);
// The tutor proposed for the slot: the course's, else an earlier slot's.
std::optional<Proposal> proposedTutor(const std::optional<Proposal> &ofCourse, const Day &day, int slot);

// The room of the nearest other slot of the day that holds the
// distribution with a room, the earlier slots first.
std::optional<Proposal> roomInDay(const Day &day, int slot, qint64 distributionId);
// The room of the distribution's last slot in the saved days (latest date,
// then latest slot).
std::optional<Proposal> lastSavedRoom(Tdm &dm, qint64 distributionId);

} // namespace timetable
