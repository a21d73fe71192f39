/*
 * Checks a database's saved days against the planning rules and returns one line per violation.
 * Checker first reads every distribution with its planned hours, period and unit. It then walks
 * each saved day row, grouping that row's slots by distribution into Blocks and counting teacher
 * hours per date, and from the blocks it records each distribution's placed hours and first and
 * last dates. The checks that follow (block shape and teacher hours, unit order, prerequisites)
 * only read this gathered state, so run calls the two reads first.
 */
#include "PlanShape.h"

#include "ReadSnapshot.h"
#include "SlotColumns.h"

#include <QDate>

#include <map>
#include <set>

namespace planted {

namespace {

// Same values as the planner's kMaxBlock and kTrainerDailyMax in LessonPlanting.h.
constexpr int kMaxBlock = 4;
constexpr int kTrainerDailyMax = 6;

// One row of f13rip_ud: hprev, the period, the unit, its module and its number. placed, first and
// last are filled in by readDays.
struct Dist {
    int hprev = 0;
    QDate from, to;
    qint64 unit = 0;
    qint64 module = 0;
    int unitNumber = 0;
    // What the saved days hold.
    int placed = 0;
    QDate first, last;
};

// One distribution's slots in one saved day row. slotNumbers ascend, because slots are read from 1
// upward.
struct Block {
    qint64 distribution = 0;
    qint64 day = 0; // f20orario.id
    QDate date;
    QList<int> slotNumbers;
};

QString text(const QDate &d)
{
    return d.toString(Qt::ISODate);
}

class Checker {
public:
    explicit Checker(Tdm &dm) : m_read(dm) {}
    QStringList run();

private:
    void readDistributions();
    void readDays();
    void blocks();
    void units();
    void prerequisites();

    ReadSnapshot m_read;
    std::map<qint64, Dist> m_dists;
    QList<Block> m_blocks;
    std::map<std::pair<qint64, qint64>, int> m_teacherHours; // (julian day, teacher)
    QStringList m_found;
};

void Checker::readDistributions()
{
    // The left join keeps distributions that have no matching unit row.
    const fb::Rows rows = m_read.select(QStringLiteral(
        "select r.id, r.hprev, r.dal, r.al, r.id_uni, u.id_mod, u.n_ud from f13rip_ud r "
        "left join f17unita u on u.id = r.id_uni"));
    for (int r = 0; r < rows.rowCount(); ++r) {
        Dist d;
        d.hprev = rows.value(r, 1).toInt();
        d.from = rows.value(r, 2).toDate();
        d.to = rows.value(r, 3).toDate();
        d.unit = rows.value(r, 4).toLongLong();
        d.module = rows.value(r, 5).toLongLong();
        d.unitNumber = rows.value(r, 6).toInt();
        m_dists[rows.value(r, 0).toLongLong()] = d;
    }
}

void Checker::readDays()
{
    // The columns are id and date, then a distribution and teacher pair for each slot, so slot n's
    // pair sits at 2n and 2n+1 (slot 1 at 2 and 3).
    QStringList columns{QStringLiteral("id"), QStringLiteral("data")};
    for (int n = 1; n <= timetable::kSlotCount; ++n)
        columns << timetable::slotColumn(n, QStringLiteral("id_rud")) << timetable::slotColumn(n, QStringLiteral("id_doc"));
    m_read.forEachRow(QStringLiteral("select ") + columns.join(QStringLiteral(", "))
                          + QStringLiteral(" from f20orario order by data, id_cor"),
                      {}, [&](const QVariantList &row) {
                          const qint64 day = row.at(0).toLongLong();
                          const QDate date = row.at(1).toDate();
                          std::map<qint64, Block> ofDay;
                          for (int n = 1; n <= timetable::kSlotCount; ++n) {
                              const QVariant rud = row.at(2 * n), doc = row.at(2 * n + 1);
                              // A teacher hour counts even in a slot with no distribution, and
                              // over all courses, keyed by Julian day.
                              if (!doc.isNull())
                                  ++m_teacherHours[{date.toJulianDay(), doc.toLongLong()}];
                              if (rud.isNull())
                                  continue;
                              // Keyed by distribution, so two separate lessons of one distribution
                              // in a row merge into one block with a gap, which blocks() reports.
                              Block &b = ofDay[rud.toLongLong()];
                              b.distribution = rud.toLongLong();
                              b.day = day;
                              b.date = date;
                              b.slotNumbers << n;
                          }
                          for (const auto &[id, block] : ofDay)
                              m_blocks << block;
                      });
    for (const Block &b : m_blocks) {
        // operator[] creates an empty Dist for an id missing from f13rip_ud. It has hprev 0 and no
        // period.
        Dist &d = m_dists[b.distribution];
        d.placed += int(b.slotNumbers.size());
        if (!d.first.isValid() || b.date < d.first)
            d.first = b.date;
        if (!d.last.isValid() || b.date > d.last)
            d.last = b.date;
    }
}

void Checker::blocks()
{
    for (const Block &b : m_blocks) {
        const Dist &d = m_dists[b.distribution];
        const QString where = QStringLiteral("day %1 (%2), distribution %3").arg(b.day).arg(text(b.date)).arg(b.distribution);
        const int length = int(b.slotNumbers.size());
        // A gap shows when the span exceeds the count: slots 2, 3 and 6 span 5 slots but hold only
        // 3.
        if (b.slotNumbers.last() - b.slotNumbers.first() + 1 != length)
            m_found << where + QStringLiteral(": more than one lesson");
        else if (length > kMaxBlock || (length == 1 && b.date != d.last))
            m_found << where + QStringLiteral(": a lesson of %1 slots").arg(length);
        // A null end of the period sets no bound on that side.
        if ((d.from.isValid() && b.date < d.from) || (d.to.isValid() && b.date > d.to))
            m_found << where + QStringLiteral(": outside its period %1 - %2").arg(text(d.from), text(d.to));
    }
    // Each (date, teacher) pair over kTrainerDailyMax hours is one finding.
    for (const auto &[key, hours] : m_teacherHours)
        if (hours > kTrainerDailyMax)
            m_found << QStringLiteral("teacher %1 on %2: %3 hours")
                           .arg(key.second)
                           .arg(text(QDate::fromJulianDay(key.first)))
                           .arg(hours);
}

// Within a module, a unit's first lesson after every hour of each lower unit.
void Checker::units()
{
    struct UnitDates {
        int number = 0;
        bool complete = true;
        QDate first, last;
    };
    std::map<qint64, std::map<qint64, UnitDates>> modules; // module -> unit -> dates
    // A unit is complete only if each of its distributions has placed at least its hprev. Its
    // first and last dates span all of its distributions.
    for (const auto &[id, d] : m_dists) {
        UnitDates &u = modules[d.module][d.unit];
        u.number = d.unitNumber;
        u.complete = u.complete && d.placed >= d.hprev;
        if (d.first.isValid() && (!u.first.isValid() || d.first < u.first))
            u.first = d.first;
        if (d.last.isValid() && (!u.last.isValid() || d.last > u.last))
            u.last = d.last;
    }
    for (const auto &[module, unitsOf] : modules)
        for (const auto &[lowId, low] : unitsOf)
            for (const auto &[highId, high] : unitsOf) {
                // Every pair of a lower-numbered unit and a higher one that has been taught is
                // checked. Units with no lesson impose nothing.
                if (low.number >= high.number || !high.first.isValid())
                    continue;
                // A finding when the lower unit is incomplete or its last lesson falls on or after
                // the higher unit's first, so both taught on the same date also counts.
                if (!low.complete || (low.last.isValid() && low.last >= high.first))
                    m_found << QStringLiteral("module %1: unit %2 taught from %3 before unit %4 is done%5")
                                   .arg(module)
                                   .arg(high.number)
                                   .arg(text(high.first))
                                   .arg(low.number)
                                   .arg(low.complete ? QStringLiteral(" (its last lesson %1)").arg(text(low.last))
                                                     : QStringLiteral(" (hours missing)"));
            }
}

void Checker::prerequisites()
{
    // Each row pairs a distribution with one that must be done before it.
    const fb::Rows rows = m_read.select(QStringLiteral("select id_rud, id_rud_lim from f21requisiti"));
    for (int r = 0; r < rows.rowCount(); ++r) {
        const qint64 id = rows.value(r, 0).toLongLong(), before = rows.value(r, 1).toLongLong();
        // An id unknown to f13rip_ud gets an empty Dist. An unknown prerequisite has hprev 0 and
        // no dates, so it never causes a finding.
        const Dist &d = m_dists[id];
        const Dist &lim = m_dists[before];
        if (!d.first.isValid())
            continue;
        // The same rule as for units: every hour placed, and the last lesson strictly before the
        // first lesson of the dependent distribution.
        if (lim.placed < lim.hprev || (lim.last.isValid() && lim.last >= d.first))
            m_found << QStringLiteral("distribution %1 taught from %2 before its prerequisite %3 is done")
                           .arg(id)
                           .arg(text(d.first))
                           .arg(before);
    }
}

QStringList Checker::run()
{
    readDistributions();
    readDays();
    blocks();
    units();
    prerequisites();
    return m_found;
}

} // namespace

QStringList planShapeFindings(Tdm &dm)
{
    return Checker(dm).run();
}

} // namespace planted
