// A co-teacher already co-teaching in the same slot of another course's day.

#include "HeldInAnotherCourse.h"

namespace timetable::rules {

namespace {

class CoTeacherTaken final : public HeldInAnotherCourse {
public:
    CoTeacherTaken()
        : HeldInAnotherCourse({Reason::CoTeacherTaken, Target::CoTeachers, Clash::CoTeacherTaken,
                               QStringLiteral("Co-docente già impegnato nel corso "),
                               "Ora %1: Co-Docente già impegnato, in questa ora, nel corso %2!"})
    {
    }

    Effect effect() const override { return Effect::Refused; }

    // None: the list shows the co-teacher (greyed, with the course that
    // holds it).
    std::optional<QString> listFilter(const ListColumns &, const SlotContext &, QVariantList &) const override
    {
        return std::nullopt;
    }

    // "Co-Docente già assegnato, in questa ora, ad altri corsi!\r
    // Co-docente già impegnato nel corso OSS-2, 3ª ora"
    QString pickNotice(Tdm &dm, const SlotContext &c, qint64 id) const override
    {
        const QString course = courseHoldingNow(dm, holder(), c, id);
        if (course.isEmpty())
            return {};
        return QStringLiteral("Co-Docente già assegnato, in questa ora, ad altri corsi!") + QLatin1Char('\r')
            + heldText(course, c.slot);
    }
};

} // namespace

const Rule &coTeacherTakenRule()
{
    static const CoTeacherTaken rule;
    return rule;
}

} // namespace timetable::rules
