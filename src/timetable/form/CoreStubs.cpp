// TEMPORARY stand-ins until the core units land.
#include "CoreInterfaces.h"
#include "SlotColumns.h"
#include "Tdm.h"
#include "WriteTransaction.h"
#include "FbError.h"
#include <QMap>
namespace timetable {
// The search texts are ignored. Lists the course's distributions that still have hours to assign
// and are within the date range. Their teacher must not be marked 'N' for this slot on the date
// (or, for rows without a date, on the weekday), and must not already hold this slot that day. The
// six params match the placeholders in order.
Statement distributionList(const SharedQueries &sql, const SlotContext &c, const QString &, const QString &)
{
    const QString h = slotName(c.slot);
    return {sql.sql_rud + QStringLiteral(" AND id_cor=? AND f13rip_ud.hprev>f13rip_ud.hassegn AND f13rip_ud.dal<=? AND f13rip_ud.al>=?"
        " AND id_doc NOT IN (select id_doc from f09stato_doc where ((data_doc=?) or ((data_doc is null) and (giorno=?))) and %1='N')"
        " AND id_doc NOT IN (select %1_id_doc from f20orario where data=? AND %1_id_doc IS NOT NULL) order by corso, sigla_modulo, nud").arg(h),
            {c.courseId, c.date, c.date, c.date, c.weekday, c.date}};
}
Statement roomList(const SharedQueries &sql, const SlotContext &c)
{
    // Rooms not marked 'N' for this slot on the date or, for rows without a date, on the weekday.
    return {sql.sql_str + QStringLiteral(" WHERE id NOT IN (select id_lab from f03occ_stru where ((data=?) or ((data is null) and (giorno=?))) and (%1='N')) ORDER BY Sigla").arg(slotName(c.slot)), {c.date, c.weekday}};
}
static Statement figure(const SharedQueries &sql, const SlotContext &c, const QString &f)
{
    // Trainers whose figure, lower-cased, equals f and who are not marked 'N' for this slot.
    return {sql.sql_doc + QStringLiteral(" WHERE lower(figura)='%2' AND id NOT IN (select id_doc from f09stato_doc where ((data_doc=?) or ((data_doc is null) and (giorno=?))) and (%1='N')) ORDER BY Cognome, Nome").arg(slotName(c.slot), f), {c.date, c.weekday}};
}
Statement tutorList(const SharedQueries &sql, const SlotContext &c) { return figure(sql, c, QStringLiteral("tutor")); }
Statement coTeacherList(const SharedQueries &sql, const SlotContext &c) { return figure(sql, c, QStringLiteral("co-docente")); }
Statement trainerLessons(const SharedQueries &sql, qint64 id, const QDate &date)
{
    QString w = QStringLiteral(" AND (");
    QVariantList p;
    // One placeholder per slot, each bound to the same id: with id 7, there are twelve params of
    // 7.
    for (int n = 1; n <= 12; ++n) { w += (n > 1 ? QStringLiteral(" OR ") : QString()) + slotColumn(n, QStringLiteral("id_doc")) + QStringLiteral("=?"); p << id; }
    w += QStringLiteral(")");
    // An invalid date leaves every date in.
    if (date.isValid()) { w += QStringLiteral(" AND data=?"); p << date; }
    return {sql.sql_ora + w + QStringLiteral(" ORDER BY data"), p};
}
QString otherCourseHolding(Tdm &dm, Role role, const SlotContext &c, qint64 id)
{
    static const char *suffix[] = {"id_doc", "id_str", "id_tut", "id_codoc"};
    // The suffix chosen by role, for example id_str for Role::Room, names the slot column that is
    // compared with id on the date, in any course but this one.
    dm.query.run(QStringLiteral("select f12corsi.sigla_cso from f20orario join f12corsi on f12corsi.id=f20orario.id_cor where data=? and id_cor<>? and %1=?").arg(slotColumn(c.slot, QLatin1String(suffix[int(role)]))), {c.date, c.courseId, id});
    QString r = dm.query.rows().isEmpty() ? QString() : dm.query.rows().value(0, 0).toString();
    dm.query.close();
    return r.isEmpty() && dm.query.rows().rowCount() ? QStringLiteral("?") : r;
}
bool earlierUnitsOpen(Tdm &dm, qint64 courseId, qint64 moduleId, int unitNumber)
{
    // True when a unit of the same module and course with a lower number still has hours left.
    dm.query.run(dm.sql.sql_rud + QStringLiteral(" and f12corsi.id=? and f16moduli.id=? and f17unita.N_ud<? and hresto>0"), {courseId, moduleId, unitNumber});
    bool r = !dm.query.rows().isEmpty();
    dm.query.close();
    return r;
}
QStringList openPrerequisites(Tdm &dm, qint64 distributionId)
{
    // Module codes of the distributions this one requires that still have hours left.
    dm.query.run(dm.sql.sql_rud + QStringLiteral(" and f13rip_ud.id in (select id_rud_lim from f21requisiti where id_rud=?) and hresto>0"), {distributionId});
    QStringList r;
    for (int i = 0; i < dm.query.rows().rowCount(); ++i) r << dm.query.rows().value(i, QStringLiteral("sigla_modulo")).toString();
    dm.query.close();
    return r;
}
}
