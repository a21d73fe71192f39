/*
 * Turns the planted school into its module, unit and distribution rows. chainHours sums each
 * distribution's planned hours up the chain to its unit, module and course. writeChain then writes
 * only the modules, units and distributions whose hours are above zero, and each row takes the id
 * of the parent row just inserted, so parents are written before their children. After that it
 * writes one teaching row per distinct trainer, subject and course, and then the prerequisites.
 * Trainer, course and subject ids must already be in ids; module, unit and distribution ids are
 * filled here.
 */
#include "SchoolWriting.h"

#include "WriteTransaction.h"

#include <set>
#include <tuple>

namespace planted {

namespace {

QVariant dateOrNull(const QDate &date)
{
    return date.isValid() ? QVariant(date) : QVariant();
}

// The unit's period: from its distributions' first day to their last.
Period unitPeriod(const School &school, const Closures &closures, const ChainHours &hours, int unit)
{
    Period p;
    for (const int d : school.units.at(unit).distributions) {
        // Distributions with no planned hours get no row, so their periods do not widen the
        // unit's; if none has hours, both dates stay invalid and are stored as NULL.
        if (hours.distributions.at(d) <= 0)
            continue;
        const Period &own = closures.periods.at(d);
        // An invalid bound takes the first period it meets; for example, periods of 3–10 March and
        // 1–8 March give 1–10 March.
        if (!p.from.isValid() || own.from < p.from)
            p.from = own.from;
        if (!p.to.isValid() || own.to > p.to)
            p.to = own.to;
    }
    return p;
}

} // namespace

ChainHours chainHours(const School &school, const QList<int> &distributionHours)
{
    ChainHours h;
    h.distributions = distributionHours;
    h.units.fill(0, school.units.size());
    h.modules.fill(0, school.modules.size());
    h.courses.fill(0, school.courses.size());
    // Every distribution is added, zero-hour ones included, which add nothing; for example, hours
    // of 20 and 0 under one unit make that unit 20.
    for (int d = 0; d < school.distributions.size(); ++d) {
        const int unit = school.distributions.at(d).unit;
        const int module = school.units.at(unit).module;
        h.units[unit] += distributionHours.at(d);
        h.modules[module] += distributionHours.at(d);
        h.courses[school.modules.at(module).course] += distributionHours.at(d);
    }
    return h;
}

void writeChain(WriteTransaction &write, const School &school, const Closures &closures, const ChainHours &hours,
                const QList<int> &saved, SchoolIds &ids)
{
    // Entries left at 0 mark the modules, units and distributions with no hours, which get no row.
    ids.modules.fill(0, school.modules.size());
    ids.units.fill(0, school.units.size());
    ids.distributions.fill(0, school.distributions.size());
    // The set keeps one f08doc_mat row per trainer, subject and course, however many distributions
    // share them.
    std::set<std::tuple<qint64, qint64, qint64>> pairs; // (trainer, subject, course)
    for (int m = 0; m < school.modules.size(); ++m) {
        const Module &module = school.modules.at(m);
        if (hours.modules.at(m) <= 0)
            continue;
        const Course &course = school.courses.at(module.course);
        const qint64 courseId = ids.courses.at(module.course);
        const qint64 subjectId = ids.subjects.at(module.subject);
        // qunidid counts only the units of the module that will get a row.
        int units = 0;
        for (const int u : module.units)
            units += hours.units.at(u) > 0 ? 1 : 0;
        ids.modules[m] = insertRow(
            write,
            QStringLiteral("INSERT INTO f16moduli (id_cor, id_mat, sigla_mod, descr_mod, hprev, qunidid, dal, al) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {courseId, subjectId, module.code,
             QStringLiteral("%1 per %2").arg(school.subjects.at(module.subject).name, course.code), hours.modules.at(m),
             units, course.from, course.to});
        for (const int u : module.units) {
            if (hours.units.at(u) <= 0)
                continue;
            const Unit &unit = school.units.at(u);
            const Period period = unitPeriod(school, closures, hours, u);
            ids.units[u] = insertRow(
                write,
                QStringLiteral("INSERT INTO f17unita (id_mod, n_ud, descr_uni, hprev, dal, al) VALUES (?, ?, ?, ?, ?, ?)"),
                {ids.modules.at(m), unit.number,
                 QStringLiteral("Unità %1 di %2").arg(unit.number).arg(school.subjects.at(module.subject).name),
                 hours.units.at(u), dateOrNull(period.from), dateOrNull(period.to)});
            for (const int d : unit.distributions) {
                const int planned = hours.distributions.at(d);
                if (planned <= 0)
                    continue;
                const qint64 trainerId = ids.trainers.at(school.distributions.at(d).trainer);
                const Period &p = closures.periods.at(d);
                // hassegn holds the hours already saved and hresto the hours still to place.
                // ncontr is a text from 1000 to 9999 taken from the index; distribution 9005, for
                // example, gives "1005".
                ids.distributions[d] = insertRow(
                    write,
                    QStringLiteral("INSERT INTO f13rip_ud (id_uni, id_doc, hprev, hassegn, hresto, ncontr, dal, al) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                    {ids.units.at(u), trainerId, planned, saved.at(d), planned - saved.at(d),
                     QString::number(1000 + d % 9000), dateOrNull(p.from), dateOrNull(p.to)});
                pairs.insert({trainerId, subjectId, courseId});
            }
        }
    }
    for (const auto &[trainer, subject, course] : pairs)
        write.execute(QStringLiteral("INSERT INTO f08doc_mat (id_doc, id_mat, id_cor) VALUES (?, ?, ?)"),
                      {trainer, subject, course});
    // The prerequisites are written last, since both ends need the distribution ids assigned in
    // the loop above.
    for (const Prerequisite &p : closures.prerequisites)
        write.execute(QStringLiteral("INSERT INTO f21requisiti (id_rud, id_rud_lim) VALUES (?, ?)"),
                      {ids.distributions.at(p.distribution), ids.distributions.at(p.before)});
}

} // namespace planted
