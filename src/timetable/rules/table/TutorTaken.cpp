// A tutor already tutoring in the same slot of another course's day.

#include "HeldInAnotherCourse.h"

namespace timetable::rules {

namespace {

class TutorTaken final : public HeldInAnotherCourse {
public:
    TutorTaken()
        : HeldInAnotherCourse({Reason::TutorTaken, Target::Tutors, Clash::TutorTaken,
                               QStringLiteral("Tutor già impegnato nel corso "),
                               "Ora %1: Tutor già impegnato, in questa ora, nel corso %2!"})
    {
    }

    Effect effect() const override { return Effect::Refused; }

    // None: the list shows the tutor (greyed, with the course that holds it).
    std::optional<QString> listFilter(const ListColumns &, const SlotContext &, QVariantList &) const override
    {
        return std::nullopt;
    }

    // "Tutor già assegnato, in questa ora, ad altri corsi!\r
    // Tutor già impegnato nel corso OSS-2, 3ª ora"
    QString pickNotice(Tdm &dm, const SlotContext &c, qint64 id) const override
    {
        const QString course = courseHoldingNow(dm, holder(), c, id);
        if (course.isEmpty())
            return {};
        return QStringLiteral("Tutor già assegnato, in questa ora, ad altri corsi!") + QLatin1Char('\r')
            + heldText(course, c.slot);
    }
};

} // namespace

const Rule &tutorTakenRule()
{
    static const TutorTaken rule;
    return rule;
}

} // namespace timetable::rules
