// TEMPORARY stand-ins until the core units land.
#include "CoreInterfaces.h"
#include "SlotColumns.h"
#include "Tdm.h"
#include "WriteTransaction.h"
#include "FbError.h"
#include <QMap>
namespace timetable {
QString checkDay(Tdm &, const Day &day)
{
    if (day.courseCode.isEmpty() || !day.date.isValid())
        return QStringLiteral("Dati obbligatori mancanti!");
    return {};
}
Outcome saveDay(Tdm &dm, const Day &day)
{
    dm.fine_blocco(QStringLiteral("1"));
    try {
        WriteTransaction w(dm);
        Id id = day.dayId;
        if (!id) {
            fb::Rows r = w.select(QStringLiteral("INSERT INTO f20orario (data) VALUES (?) RETURNING id"), {day.date});
            id = r.value(0, 0).toLongLong();
        }
        QString set = QStringLiteral("UPDATE f20orario SET data=?, giorno=?, id_cor=?, cr=?");
        QVariantList p{day.date, day.weekday, bindId(day.courseId), QStringLiteral("\r\n")};
        for (int n = 1; n <= kSlotCount; ++n) {
            const Slot &s = day.hourSlots[n - 1];
            auto add = [&](const QString &suffix, const QVariant &v) { set += QStringLiteral(", ") + slotColumn(n, suffix) + QStringLiteral("=?"); p << v; };
            add(QStringLiteral("ora"), s.ora);
            add(QStringLiteral("id_mod"), bindId(s.id_mod));
            add(QStringLiteral("id_rud"), bindId(s.id_rud)); add(QStringLiteral("de_rud"), s.rud);
            add(QStringLiteral("id_doc"), bindId(s.id_doc)); add(QStringLiteral("de_doc"), s.doc);
            add(QStringLiteral("id_mat"), bindId(s.id_mat)); add(QStringLiteral("de_mat"), s.mat);
            add(QStringLiteral("id_str"), bindId(s.id_str)); add(QStringLiteral("de_str"), s.str);
            add(QStringLiteral("id_tut"), bindId(s.id_tut)); add(QStringLiteral("de_tut"), s.tut);
            add(QStringLiteral("id_codoc"), bindId(s.id_codoc)); add(QStringLiteral("de_codoc"), s.codoc);
        }
        p << *id;
        w.execute(set + QStringLiteral(" WHERE id=?"), p);
        QMap<qint64, int> delta;
        for (const Slot &s : day.hourSlots) {
            if (s.id_rud) ++delta[*s.id_rud];
            if (!day.isNew() && s.id_rud_caricato) --delta[*s.id_rud_caricato];
        }
        for (auto it = delta.begin(); it != delta.end(); ++it)
            w.execute(QStringLiteral("UPDATE f13rip_ud SET hassegn=hassegn+?, hresto=hprev-(hassegn+?) WHERE id=?"), {it.value(), it.value(), it.key()});
        w.commit();
        return {Outcome::Kind::Done, {}, id};
    } catch (const fb::Error &e) {
        return {Outcome::Kind::Failed, QStringLiteral("Operazione non effettuabile!\r") + QString::fromUtf8(e.what()), {}};
    }
}
Outcome deleteDay(Tdm &dm, const Day &day)
{
    dm.fine_blocco(QStringLiteral("1"));
    try {
        WriteTransaction w(dm);
        w.execute(QStringLiteral("DELETE FROM f20orario WHERE id=?"), {bindId(day.dayId)});
        for (const Slot &s : day.hourSlots)
            if (s.id_rud_caricato)
                w.execute(QStringLiteral("UPDATE f13rip_ud SET hassegn=hassegn-1, hresto=hprev-(hassegn-1) WHERE id=?"), {*s.id_rud_caricato});
        w.commit();
        return {};
    } catch (const fb::Error &e) {
        return {Outcome::Kind::Failed, QStringLiteral("Operazione non effettuabile!\r") + QString::fromUtf8(e.what()), {}};
    }
}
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
    return {sql.sql_str + QStringLiteral(" WHERE id NOT IN (select id_lab from f03occ_stru where ((data=?) or ((data is null) and (giorno=?))) and (%1='N')) ORDER BY Sigla").arg(slotName(c.slot)), {c.date, c.weekday}};
}
static Statement figure(const SharedQueries &sql, const SlotContext &c, const QString &f)
{
    return {sql.sql_doc + QStringLiteral(" WHERE lower(figura)='%2' AND id NOT IN (select id_doc from f09stato_doc where ((data_doc=?) or ((data_doc is null) and (giorno=?))) and (%1='N')) ORDER BY Cognome, Nome").arg(slotName(c.slot), f), {c.date, c.weekday}};
}
Statement tutorList(const SharedQueries &sql, const SlotContext &c) { return figure(sql, c, QStringLiteral("tutor")); }
Statement coTeacherList(const SharedQueries &sql, const SlotContext &c) { return figure(sql, c, QStringLiteral("co-docente")); }
Statement trainerLessons(const SharedQueries &sql, qint64 id, const QDate &date)
{
    QString w = QStringLiteral(" AND (");
    QVariantList p;
    for (int n = 1; n <= 12; ++n) { w += (n > 1 ? QStringLiteral(" OR ") : QString()) + slotColumn(n, QStringLiteral("id_doc")) + QStringLiteral("=?"); p << id; }
    w += QStringLiteral(")");
    if (date.isValid()) { w += QStringLiteral(" AND data=?"); p << date; }
    return {sql.sql_ora + w + QStringLiteral(" ORDER BY data"), p};
}
QString otherCourseHolding(Tdm &dm, Role role, const SlotContext &c, qint64 id)
{
    static const char *suffix[] = {"id_doc", "id_str", "id_tut", "id_codoc"};
    dm.query.run(QStringLiteral("select f12corsi.sigla_cso from f20orario join f12corsi on f12corsi.id=f20orario.id_cor where data=? and id_cor<>? and %1=?").arg(slotColumn(c.slot, QLatin1String(suffix[int(role)]))), {c.date, c.courseId, id});
    QString r = dm.query.rows().isEmpty() ? QString() : dm.query.rows().value(0, 0).toString();
    dm.query.close();
    return r.isEmpty() && dm.query.rows().rowCount() ? QStringLiteral("?") : r;
}
bool earlierUnitsOpen(Tdm &dm, qint64 courseId, qint64 moduleId, int unitNumber)
{
    dm.query.run(dm.sql.sql_rud + QStringLiteral(" and f12corsi.id=? and f16moduli.id=? and f17unita.N_ud<? and hresto>0"), {courseId, moduleId, unitNumber});
    bool r = !dm.query.rows().isEmpty();
    dm.query.close();
    return r;
}
QStringList openPrerequisites(Tdm &dm, qint64 distributionId)
{
    dm.query.run(dm.sql.sql_rud + QStringLiteral(" and f13rip_ud.id in (select id_rud_lim from f21requisiti where id_rud=?) and hresto>0"), {distributionId});
    QStringList r;
    for (int i = 0; i < dm.query.rows().rowCount(); ++i) r << dm.query.rows().value(i, QStringLiteral("sigla_modulo")).toString();
    dm.query.close();
    return r;
}
}
