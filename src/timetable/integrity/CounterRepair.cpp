/*
 * Corrects every unsound distribution counter inside one write transaction, in two passes over
 * readCounters. The first pass takes each row that needs changing and gives up with a refusal if
 * any of them is held elsewhere. The second pass reads again and updates only the rows it took.
 */
#include "CounterRepair.h"

#include "DistributionCounters.h"
#include "WriteTransaction.h"

#include <QSet>

namespace integrity {

namespace {

QString changeLine(const DistributionCounters &c)
{
    return QStringLiteral("Ripartizione id %1 %2: ore assegnate %3 → %4, ore da assegnare %5 → %6")
        .arg(QString::number(c.id), c.label, counterText(c.hassegn), QString::number(c.rightAssigned()),
             counterText(c.hresto), counterText(c.rightRemaining()));
}

} // namespace

RepairOutcome repairCounters(Tdm &dm)
{
    WriteTransaction write(dm);
    const Select select = [&](const QString &sql, const QVariantList &params) { return write.select(sql, params); };
    // Take the rows to change first: a day saved meanwhile elsewhere either
    // committed before (and is counted below) or cannot move them now.
    QSet<qint64> taken;
    for (const DistributionCounters &c : readCounters(select)) {
        if (c.sound())
            continue;
        // A row that cannot be taken ends the repair before the commit, returning empty changes
        // and the refusal text.
        if (!write.take(QStringLiteral("f13rip_ud"), c.id))
            return {{},
                    QStringLiteral("La ripartizione id %1 %2 è bloccata da un altro utente: nessun contatore è stato "
                                   "corretto, riprovare più tardi!")
                        .arg(QString::number(c.id), c.label)};
        taken << c.id;
    }
    RepairOutcome outcome;
    // Reading again after taking the rows picks up any save committed meanwhile; a row that has
    // become sound, or was not taken, is skipped.
    for (const DistributionCounters &c : readCounters(select)) {
        if (c.sound() || !taken.contains(c.id))
            continue;
        write.execute(QStringLiteral("UPDATE f13rip_ud SET hassegn=?, hresto=? WHERE id=?"),
                      {c.rightAssigned(), c.rightRemaining() ? QVariant(*c.rightRemaining()) : QVariant(), c.id});
        outcome.changes << changeLine(c);
    }
    // The commit comes only after every update has run.
    write.commit();
    return outcome;
}

} // namespace integrity
