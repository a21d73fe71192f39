// A room already assigned to the same slot of another course's day.

#include "HeldInAnotherCourse.h"

namespace timetable::rules {

namespace {

class RoomTaken final : public HeldInAnotherCourse {
public:
    RoomTaken()
        : HeldInAnotherCourse({Reason::RoomTaken, Target::Rooms, Clash::RoomTaken,
                               QStringLiteral("Aula già assegnata al corso "),
                               "Ora %1: Struttura/Aula già assegnata, in questa ora, al corso %2!"})
    {
    }

    Effect effect() const override { return Effect::Refused; }

    // None: the list shows the room (greyed, with the course that holds it).
    std::optional<QString> listFilter(const ListColumns &, const SlotContext &, QVariantList &) const override
    {
        return std::nullopt;
    }

    // "Struttura/Aula già assegnata, in questa ora, ad altri corsi!\r
    // Aula già assegnata al corso OSS-2, 3ª ora"
    QString pickNotice(Tdm &dm, const SlotContext &c, qint64 id) const override
    {
        const QString course = courseHoldingNow(dm, holder(), c, id);
        if (course.isEmpty())
            return {};
        return QStringLiteral("Struttura/Aula già assegnata, in questa ora, ad altri corsi!") + QLatin1Char('\r')
            + heldText(course, c.slot);
    }
};

} // namespace

const Rule &roomTakenRule()
{
    static const RoomTaken rule;
    return rule;
}

} // namespace timetable::rules
