#include "DayWrite.h"

#include "DayChecks.h"
#include "FbError.h"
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
            write.execute(QStringLiteral("UPDATE f01ente SET larghezza_ora=larghezza_ora"));
            return true;
        } catch (const fb::Error &e) {
            if (!e.isLockConflict())
                throw;
            if (waited.elapsed() >= kTurnWaitMs)
                return false;
        }
        QThread::msleep(10);
    }
}

Outcome outcomeOf(const fb::Error &error)
{
    if (error.sqlState() == QLatin1String("23000"))
        return Outcome::refused(kDuplicateDate);
    if (error.sqlState() == QLatin1String("22001"))
        return Outcome::refused(QStringLiteral("Un testo del giorno è troppo lungo per essere registrato!"));
    return Outcome::failed(error.text());
}

} // namespace timetable
