/*
 * Frames each write of a day: lock 1 is ended, a write transaction takes the day's row and the
 * timetable's turn, reads the stored distributions and runs the caller's write. Server errors
 * become Outcomes, and lock 1 is taken again when an opened day was not written.
 */
#include "DayWrite.h"

#include "DayChecks.h"
#include "FbError.h"
#include "Tdm.h"
#include "WriteTransaction.h"

#include <QElapsedTimer>
#include <QThread>

namespace timetable {

bool takeTimetableTurn(WriteTransaction &write)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        try {
            // A no-op update that holds the f01ente row until this transaction ends; a lock
            // conflict means another write holds it.
            write.execute(QStringLiteral("UPDATE f01ente SET larghezza_ora=larghezza_ora"));
            return true;
        } catch (const fb::Error &e) {
            if (!e.isLockConflict())
                throw;
            // Lock conflicts retry every 10 ms until kTurnWaitMs has passed; any other server
            // error is rethrown.
            if (waited.elapsed() >= kTurnWaitMs)
                return false;
        }
        QThread::msleep(10);
    }
}

namespace {

Outcome writeInTransaction(Tdm &dm, const Day &day,
                           const std::function<Outcome(WriteTransaction &, const SlotDistributions &)> &write)
{
    try {
        WriteTransaction transaction(dm);
        // A new day has no row to take; an opened one held elsewhere returns Locked before
        // anything is written.
        if (!day.isNew() && !transaction.take(QStringLiteral("f20orario"), *day.dayId))
            return Outcome::locked();
        if (!takeTimetableTurn(transaction))
            return Outcome::failed(kTimetableBusy);
        SlotDistributions stored;
        if (!day.isNew()) {
            const auto row = storedIn(transaction, *day.dayId);
            if (!row)
                return Outcome::refused(kDayGone);
            stored = *row;
        }
        return write(transaction, stored);
    } catch (const fb::Error &e) {
        return outcomeOf(e);
    }
}

} // namespace

Outcome writeUnderLock(Tdm &dm, const Day &day,
                       const std::function<Outcome(WriteTransaction &, const SlotDistributions &stored)> &write)
{
    dm.fine_blocco(QStringLiteral("1"));
    const Outcome outcome = writeInTransaction(dm, day, write);
    // Locked is left out because another workstation holds the row, and Done because the write is
    // finished.
    if (outcome.kind != Outcome::Kind::Done && outcome.kind != Outcome::Kind::Locked && !day.isNew()
        && dm.connected())
        dm.blocca(1, QStringLiteral("f20orario"), *day.dayId);
    return outcome;
}

void holdDayAgain(Tdm &dm, const Id &held)
{
    if (held && !dm.bloccato(1))
        dm.blocca(1, QStringLiteral("f20orario"), *held);
}

Outcome outcomeOf(const fb::Error &error)
{
    // SQLSTATE 23000 is an integrity constraint violation, shown as the duplicate-date notice;
    // 22001 is a string too long for its column.
    if (error.sqlState() == QLatin1String("23000"))
        return Outcome::refused(kDuplicateDate);
    if (error.sqlState() == QLatin1String("22001"))
        return Outcome::refused(QStringLiteral("Un testo del giorno è troppo lungo per essere registrato!"));
    return Outcome::failed(error.text());
}

} // namespace timetable
