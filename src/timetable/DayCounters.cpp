/*
 * Keeps the hour counters in f13rip_ud in step with the slots. placedIn, loadedIn and storedIn
 * each give one distribution per slot. netChanges compares two such lists and yields a change per
 * distribution. applyCounterChanges writes all the changes in one UPDATE, falling back to one
 * statement per row only to name the row another transaction holds.
 */
#include "DayCounters.h"

#include "FbError.h"
#include "SlotColumns.h"
#include "WriteTransaction.h"

namespace timetable {

SlotDistributions placedIn(const Day &day)
{
    SlotDistributions list;
    // Index i holds slot i+1.
    for (int i = 0; i < kSlotCount; ++i)
        list[i] = day.slot(i + 1).id_rud;
    return list;
}

SlotDistributions loadedIn(const Day &day)
{
    SlotDistributions list;
    // A new day returns an all-empty list, so netChanges then counts every placed slot as added.
    if (day.isNew())
        return list;
    for (int i = 0; i < kSlotCount; ++i)
        list[i] = day.slot(i + 1).id_rud_caricato;
    return list;
}

std::optional<SlotDistributions> storedIn(WriteTransaction &write, qint64 dayId)
{
    QStringList columns;
    for (int n = 1; n <= kSlotCount; ++n)
        columns << slotColumn(n, QStringLiteral("id_rud"));
    const fb::Rows rows = write.select(
        QStringLiteral("select ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" from f20orario WHERE id=?"),
        {dayId});
    // A missing row gives none, which is distinct from a row whose slots are all null.
    if (rows.isEmpty())
        return std::nullopt;
    SlotDistributions list;
    for (int i = 0; i < kSlotCount; ++i)
        list[i] = idOf(rows.value(0, i));
    return list;
}

QList<qint64> distributionsOf(const SlotDistributions &a, const SlotDistributions &b)
{
    QList<qint64> ids;
    // Ids come in first-seen order, a before b.
    for (const SlotDistributions *list : {&a, &b})
        for (const Id &id : *list)
            if (id && !ids.contains(*id))
                ids << *id;
    return ids;
}

int slotsHolding(const SlotDistributions &list, qint64 distribution)
{
    return int(std::count(list.begin(), list.end(), Id(distribution)));
}

QMap<qint64, int> netChanges(const SlotDistributions &before, const SlotDistributions &after)
{
    QMap<qint64, int> changes;
    for (qint64 id : distributionsOf(before, after)) {
        // For example, before {5,5,7} and after {5,9} give 5 → -1, 7 → -1 and 9 → +1.
        const int change = slotsHolding(after, id) - slotsHolding(before, id);
        if (change != 0)
            changes.insert(id, change);
    }
    return changes;
}

namespace {

// Every right-hand side sees the row as it was before the statement.
std::optional<qint64> applyOneByOne(WriteTransaction &write, const QMap<qint64, int> &changes)
{
    // A null hassegn starts from 0, and hresto is recomputed from hprev. With hprev 20, hassegn 12
    // and a change of +2, hassegn becomes 14 and hresto 6.
    static const QString sql = QStringLiteral(
        "UPDATE f13rip_ud SET hassegn=COALESCE(hassegn, 0)+?, hresto=hprev-(COALESCE(hassegn, 0)+?) WHERE id=?");
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        try {
            write.execute(sql, {it.value(), it.value(), it.key()});
        } catch (const fb::Error &e) {
            // Stops at the first held row. Rows updated before it stay changed within the
            // transaction.
            if (e.isLockConflict())
                return it.key();
            throw;
        }
    }
    return std::nullopt;
}

// All the changes in one statement: the change of each row picked by its id.
void applyTogether(WriteTransaction &write, const QMap<qint64, int> &changes)
{
    // For example, {3:+2, 8:-1} gives "CASE id WHEN ? THEN ? WHEN ? THEN ? END" with parameters
    // 3,2,8,-1.
    QString change = QStringLiteral("CASE id");
    QStringList ids;
    QVariantList changeParams, idParams;
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        change += QStringLiteral(" WHEN ? THEN ?");
        changeParams << it.key() << it.value();
        ids << QStringLiteral("?");
        idParams << it.key();
    }
    change += QStringLiteral(" END");
    // The parameters follow the placeholders: the CASE values twice, then the ids of the IN list.
    write.execute(QStringLiteral("UPDATE f13rip_ud SET hassegn=COALESCE(hassegn, 0)+") + change
                      + QStringLiteral(", hresto=hprev-(COALESCE(hassegn, 0)+") + change
                      + QStringLiteral(") WHERE id IN (") + ids.join(QStringLiteral(", ")) + QStringLiteral(")"),
                  changeParams + changeParams + idParams);
}

} // namespace

std::optional<qint64> applyCounterChanges(WriteTransaction &write, const QMap<qint64, int> &changes)
{
    // An empty map executes nothing.
    if (changes.isEmpty())
        return std::nullopt;
    try {
        applyTogether(write, changes);
        return std::nullopt;
    } catch (const fb::Error &e) {
        // Any error other than a lock conflict propagates.
        if (!e.isLockConflict())
            throw;
    }
    // A row held elsewhere: one by one, to name it (nothing was changed).
    return applyOneByOne(write, changes);
}

QString heldDistributionReason(qint64 distribution, const Distributions &known)
{
    const auto it = known.find(distribution);
    // An id missing from known is shown as its number.
    const QString name = it == known.end() ? QString::number(distribution) : it->label();
    return QStringLiteral("La ripartizione %1 è bloccata da un altro utente: riprovare più tardi!").arg(name);
}

} // namespace timetable
