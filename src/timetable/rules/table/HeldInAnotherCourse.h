#pragma once
// A trainer or a room already placed in the same slot of the same date by
// another course's day, in the same role (a teacher busy as a teacher, a
// room, a tutor as a tutor, a co-teacher as a co-teacher). One rule for
// each of the slot's holders (SlotHolders): TrainerBusy, RoomTaken,
// TutorTaken and CoTeacherTaken give their words here and say in their own
// file their effect, whether the list leaves the candidate out and
// whether the pick refuses it.

#include "Rule.h"
#include "SlotHolders.h"

namespace timetable::rules {

struct HeldWords {
    Reason reason;
    Target target; // whose holder: the teacher, the room, the tutor, the co-teacher
    Clash clash;   // as the saved lessons' check tells it
    QString opening;      // "Aula già assegnata al corso "
    const char *saveLine; // "Ora %1: Struttura/Aula già assegnata, in questa ora, al corso %2!"
};

class HeldInAnotherCourse : public Rule {
public:
    explicit HeldInAnotherCourse(HeldWords words) : m_words(std::move(words)) {}

    Reason reason() const override { return m_words.reason; }
    bool judges(Target target) const override { return target == m_words.target; }

    // Another course's saved day holding the candidate in the role; the
    // first course code in order when several do. The days of c.courseId
    // are the day being edited: they do not count.
    std::optional<QString> check(const PlanningFacts &facts, const SlotContext &c,
                                 const Candidate &candidate) const override;

    // Each saved day holding the id that another day holds in the same
    // slot: the pair is told once, on the later day when both are in scope.
    QList<LessonFinding> lessonCheck(const LessonContext &lessons, const SavedSlot &s,
                                     Target target) const override;

    // One line per slot of the day and other course's day holding the same
    // id in the role, as committed now.
    std::optional<SaveStep> saveStep() const override { return SaveStep::HeldElsewhere; }
    SaveFinding saveCheck(const DayUnderSave &day) const override;

    // Every id held in the role by two or more days in one slot of one date.
    QList<integrity::Finding> sweep(ReadSnapshot &read) const override;

protected:
    // "Aula già assegnata al corso OSS-2, 3ª ora"
    QString heldText(const QString &course, int slot) const;
    const SlotHolder &holder() const { return holderOf(m_words.target); }

private:
    HeldWords m_words;
};

// The code (sigla_cso) of another course whose saved day on c.date holds
// id in the holder's role in slot c.slot, as committed now; the first in
// order when several do, the course id as text when it has no code. Empty
// when none does. Days of c.courseId itself (the day being edited) do not
// count; other roles are not compared.
QString courseHoldingNow(Tdm &dm, const SlotHolder &holder, const SlotContext &c, qint64 id);

} // namespace timetable::rules
