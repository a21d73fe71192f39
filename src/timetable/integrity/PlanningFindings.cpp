/*
 * Checks the planning chain: course, module, unit and distribution. counterFindings turns each
 * unsound DistributionCounters into one line listing its wrong counters. chainFindings runs one
 * query per Level. Every query yields the same columns, so a single loop checks hours and dates at
 * all four levels: id, hprev, dal, al, figli (the children's summed hours) and su_dal, su_al (the
 * parent's period).
 */
#include "PlanningFindings.h"

#include "DateText.h"
#include "PlanningRules.h"
#include "ReadSnapshot.h"

namespace integrity {

namespace {

// One level of the chain: its rows named by `name`, with their hours, the
// sum of their children's hours and both periods.
struct Level {
    // Must select hprev, figli, dal, al, su_dal and su_al, which chainFindings reads by name.
    QString sql;
    std::function<QString(const fb::Rows &, int)> name;
    // Empty at the distribution level, which turns the budget check off there.
    QString children; // "i moduli" …
    // Empty at the course level, which has no parent period, so the nesting check is skipped
    // there.
    QString parent;   // "del corso" …
};

QString text(const fb::Rows &rows, int r, const char *column)
{
    return rows.value(r, QString::fromLatin1(column)).toString();
}

QList<Level> levels()
{
    return {
        {QStringLiteral("select c.id, c.sigla_cso, c.hprev, c.data_dal AS dal, c.data_al AS al, "
                        "(select sum(m.hprev) from f16moduli m where m.id_cor = c.id) AS figli, "
                        "cast(null as date) AS su_dal, cast(null as date) AS su_al from f12corsi c order by c.id"),
         [](const fb::Rows &rows, int r) {
             return QStringLiteral("Corso %1 (id %2)").arg(text(rows, r, "sigla_cso"), text(rows, r, "id"));
         },
         QStringLiteral("i moduli"), QString()},
        {QStringLiteral("select m.id, m.sigla_mod, c.sigla_cso, m.hprev, m.dal, m.al, "
                        "(select sum(u.hprev) from f17unita u where u.id_mod = m.id) AS figli, "
                        "c.data_dal AS su_dal, c.data_al AS su_al "
                        "from f16moduli m left join f12corsi c on c.id = m.id_cor order by m.id"),
         [](const fb::Rows &rows, int r) {
             return QStringLiteral("Modulo %1 del corso %2 (id %3)")
                 .arg(text(rows, r, "sigla_mod"), text(rows, r, "sigla_cso"), text(rows, r, "id"));
         },
         QStringLiteral("le unità didattiche"), QStringLiteral("del corso")},
        {QStringLiteral("select u.id, u.n_ud, m.sigla_mod, c.sigla_cso, u.hprev, u.dal, u.al, "
                        "(select sum(r.hprev) from f13rip_ud r where r.id_uni = u.id) AS figli, "
                        "m.dal AS su_dal, m.al AS su_al from f17unita u "
                        "left join f16moduli m on m.id = u.id_mod left join f12corsi c on c.id = m.id_cor order by u.id"),
         [](const fb::Rows &rows, int r) {
             return QStringLiteral("Unità didattica %1 del modulo %2, corso %3 (id %4)")
                 .arg(text(rows, r, "n_ud"), text(rows, r, "sigla_mod"), text(rows, r, "sigla_cso"),
                      text(rows, r, "id"));
         },
         QStringLiteral("le ripartizioni"), QStringLiteral("del modulo")},
        {QStringLiteral("select r.id, u.n_ud, m.sigla_mod, c.sigla_cso, d.nominativo, r.hprev, r.dal, r.al, "
                        "cast(null as integer) AS figli, u.dal AS su_dal, u.al AS su_al from f13rip_ud r "
                        "left join f17unita u on u.id = r.id_uni left join f16moduli m on m.id = u.id_mod "
                        "left join f12corsi c on c.id = m.id_cor left join f07docenti d on d.id = r.id_doc "
                        "order by r.id"),
         [](const fb::Rows &rows, int r) {
             return QStringLiteral("Ripartizione id %1 [%2 - %3] (corso %4, docente %5)")
                 .arg(text(rows, r, "id"), text(rows, r, "n_ud"), text(rows, r, "sigla_mod"),
                      text(rows, r, "sigla_cso"), text(rows, r, "nominativo"));
         },
         QString(), QStringLiteral("dell'unità didattica")},
    };
}

QString dayText(const QDate &date)
{
    // A NULL date reads as an invalid QDate and is shown as "…".
    return date.isValid() ? dateText(date) : QStringLiteral("…");
}

QString periodText(const planning::Period &p)
{
    return QStringLiteral("%1 - %2").arg(dayText(p.from), dayText(p.to));
}

planning::Period periodOf(const fb::Rows &rows, int r, const char *from, const char *to)
{
    // NULL columns give invalid QDate values, which are passed on unchanged to planning::ordered
    // and planning::within.
    return {rows.value(r, QString::fromLatin1(from)).toDate(), rows.value(r, QString::fromLatin1(to)).toDate()};
}

} // namespace

QList<Finding> counterFindings(const QList<DistributionCounters> &counters)
{
    QList<Finding> found;
    for (const DistributionCounters &c : counters) {
        if (c.sound())
            continue;
        QStringList faults;
        // Each counter is tested on its own, so one finding can carry both faults joined by "; ".
        // For example, hassegn 5 with 6 slots gives "ore assegnate 5, ma le ore dell'orario che la
        // contengono sono 6".
        if (c.hassegn != c.rightAssigned())
            faults << QStringLiteral("ore assegnate %1, ma le ore dell'orario che la contengono sono %2")
                          .arg(counterText(c.hassegn))
                          .arg(c.rightAssigned());
        if (c.hresto != c.rightRemaining())
            faults << QStringLiteral("ore da assegnare %1 invece di %2")
                          .arg(counterText(c.hresto), counterText(c.rightRemaining()));
        found << Finding{Kind::Counters, QStringLiteral("Ripartizione id %1 %2: %3")
                                             .arg(QString::number(c.id), c.label, faults.join(QStringLiteral("; ")))};
    }
    return found;
}

QList<Finding> chainFindings(ReadSnapshot &read)
{
    QList<Finding> found;
    for (const Level &level : levels()) {
        const fb::Rows rows = read.select(level.sql);
        for (int r = 0; r < rows.rowCount(); ++r) {
            const QString name = level.name(rows, r);
            const int hours = rows.value(r, QStringLiteral("hprev")).toInt();
            // A NULL sum, as for a level without children, reads as 0.
            const int children = rows.value(r, QStringLiteral("figli")).toInt();
            // The level's hours form a budget with nothing yet spent, and the children's sum must
            // fit in it.
            if (!level.children.isEmpty() && !planning::Budget{hours, 0}.allows(children))
                found << Finding{Kind::Budget, QStringLiteral("%1: ore previste %2, ma %3 ne prevedono %4")
                                                   .arg(name, QString::number(hours), level.children,
                                                        QString::number(children))};
            const planning::Period own = periodOf(rows, r, "dal", "al");
            const planning::Period parent = periodOf(rows, r, "su_dal", "su_al");
            // A reversed period is reported on its own; its nesting is checked only when the
            // period is in order.
            if (!planning::ordered(own))
                found << Finding{Kind::Dates, QStringLiteral("%1: la data di fine %2 precede quella di inizio %3")
                                                  .arg(name, dayText(own.to), dayText(own.from))};
            else if (!level.parent.isEmpty() && !planning::within(parent, own))
                found << Finding{Kind::Dates, QStringLiteral("%1: il periodo %2 esce da quello %3 (%4)")
                                                  .arg(name, periodText(own), level.parent, periodText(parent))};
        }
    }
    return found;
}

} // namespace integrity
