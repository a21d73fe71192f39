// A teacher already teaching in the same slot of another course's day.

#include "HeldInAnotherCourse.h"

#include "SlotColumns.h"

namespace timetable::rules {

namespace {

class TrainerBusy final : public HeldInAnotherCourse {
public:
    TrainerBusy()
        : HeldInAnotherCourse({Reason::TrainerBusy, Target::Distributions, Clash::TeacherBusy,
                               QStringLiteral("Formatore già impegnato nel corso "),
                               "Ora %1: Docente già impegnato, in questa ora, nel corso %2!"})
    {
    }

    Effect effect() const override { return Effect::Hidden; }

    // The course's own day on that date is the day being edited.
    std::optional<QString> listFilter(const ListColumns &columns, const SlotContext &c,
                                      QVariantList &params) const override
    {
        params << c.date;
        return QStringLiteral(" AND NOT EXISTS (select 1 from f20orario busy where busy.data=? "
                              "and busy.%1=%2 and busy.id_cor<>%3)")
            .arg(slotColumn(c.slot, QLatin1String(holder().suffix)), columns.holder, columns.course);
    }

    // None: the list leaves the distribution out; its pick asks check() again.
    QString pickNotice(Tdm &, const SlotContext &, qint64) const override { return {}; }
};

} // namespace

const Rule &trainerBusyRule()
{
    static const TrainerBusy rule;
    return rule;
}

} // namespace timetable::rules
