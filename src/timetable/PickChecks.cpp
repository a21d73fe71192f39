#include "PickChecks.h"

#include "FactsLoading.h"
#include "SlotColumns.h"
#include "SlotRules.h"
#include "Tdm.h"

namespace timetable {

namespace {

QString roleColumn(Role role)
{
    switch (role) {
    case Role::Teacher:
        return QStringLiteral("id_doc");
    case Role::Room:
        return QStringLiteral("id_str");
    case Role::Tutor:
        return QStringLiteral("id_tut");
    case Role::CoTeacher:
        break;
    }
    return QStringLiteral("id_codoc");
}

} // namespace

QString otherCourseHolding(Tdm &dm, Role role, const SlotContext &c, qint64 id)
{
    dm.query.run(QStringLiteral("select f20orario.id_cor, f12corsi.sigla_cso from f20orario "
                                "LEFT JOIN f12corsi ON f20orario.id_cor=f12corsi.id "
                                "where f20orario.data=? and f20orario.%1=? and f20orario.id_cor<>? "
                                "order by f12corsi.sigla_cso ROWS 1")
                     .arg(slotColumn(c.slot, roleColumn(role))),
                 {c.date, id, c.courseId});
    QString code;
    if (dm.query.rowCount() > 0) {
        code = dm.query.field(QStringLiteral("sigla_cso")).toString().trimmed();
        // A course without a code (or removed) still holds the slot.
        if (code.isEmpty())
            code = dm.query.field(QStringLiteral("id_cor")).toString();
    }
    dm.query.close();
    return code;
}

QString heldElsewhereNotice(Tdm &dm, Role role, const SlotContext &c, qint64 id)
{
    struct Refusal {
        const char *notice;
        rules::Reason reason;
    };
    Refusal refusal{};
    switch (role) {
    case Role::Room:
        refusal = {"Struttura/Aula già assegnata, in questa ora, ad altri corsi!", rules::Reason::RoomTaken};
        break;
    case Role::Tutor:
        refusal = {"Tutor già assegnato, in questa ora, ad altri corsi!", rules::Reason::TutorTaken};
        break;
    case Role::CoTeacher:
        refusal = {"Co-Docente già assegnato, in questa ora, ad altri corsi!", rules::Reason::CoTeacherTaken};
        break;
    case Role::Teacher:
        return {};
    }
    const QString course = otherCourseHolding(dm, role, c, id);
    if (course.isEmpty())
        return {};
    return QString::fromUtf8(refusal.notice) + QLatin1Char('\r') + rules::heldText(refusal.reason, course, c.slot);
}

QStringList distributionRefusals(Tdm &dm, const SlotContext &c, qint64 distributionId)
{
    for (const rules::DistributionFacts &d : rules::loadDistributions(dm, c.courseId)) {
        if (d.id != distributionId)
            continue;
        const rules::PlanningFacts facts = rules::loadFacts(dm, {c.date, c.date, false});
        QStringList refusals;
        for (const rules::Finding &f : rules::distributionReasons(facts, c, d))
            if (rules::effectOf(f.reason) == rules::Effect::Hidden)
                refusals << f.text;
        return refusals;
    }
    return {};
}

QString notAssignableNotice(const QStringList &reasons)
{
    return QStringLiteral("Non assegnabile:\r") + reasons.join(QLatin1Char('\r'));
}

bool earlierUnitsOpen(Tdm &dm, qint64 courseId, qint64 moduleId, int unitNumber)
{
    dm.query.run(dm.sql.sql_rud
                     + QStringLiteral("and f12corsi.id=? and f16moduli.id=? and f17unita.N_ud<? "
                                      "and f13rip_ud.hresto>0 ROWS 1"),
                 {courseId, moduleId, unitNumber});
    const bool open = dm.query.rowCount() > 0;
    dm.query.close();
    return open;
}

QStringList openPrerequisites(Tdm &dm, qint64 distributionId)
{
    dm.query.run(QStringLiteral("select id_rud_lim from f21requisiti where id_rud=?"), {distributionId});
    const fb::Rows prerequisites = dm.query.rows();
    dm.query.close();

    QStringList open;
    for (int i = 0; i < prerequisites.rowCount(); ++i) {
        const QVariant id = prerequisites.value(i, 0);
        if (id.isNull() || !id.isValid())
            continue;
        dm.query.run(dm.sql.sql_rud + QStringLiteral("and f13rip_ud.id=? and f13rip_ud.hresto>0"), {id});
        if (dm.query.rowCount() > 0)
            open << dm.query.field(QStringLiteral("sigla_modulo")).toString();
        dm.query.close();
    }
    return open;
}

} // namespace timetable
