/*
 * Turns course codes into course ids within one read snapshot. The first code that names no
 * course, several courses or an inactive course stops the lookup, and its notice is returned
 * instead of any ids.
 */
#include "CourseCodes.h"

#include "ReadSnapshot.h"

namespace timetable::autoplan {

std::variant<QList<qint64>, QString> coursesByCode(Tdm &dm, const QStringList &codes)
{
    ReadSnapshot snapshot(dm);
    QList<qint64> ids;
    for (const QString &given : codes) {
        const QString code = given.trimmed();
        const fb::Rows rows =
            snapshot.select(QStringLiteral("select id, attivo from f12corsi where trim(sigla_cso)=?"), {code});
        if (rows.isEmpty())
            return QStringLiteral("Corso sconosciuto: %1").arg(code);
        if (rows.rowCount() > 1)
            return QStringLiteral("Il codice %1 è di più corsi: impossibile scegliere").arg(code);
        if (rows.row(0).at(1).toString() != QLatin1String("S"))
            return QStringLiteral("Il corso %1 non è attivo: non si pianifica.").arg(code);
        const qint64 id = rows.row(0).at(0).toLongLong();
        // A code given twice, or two codes of one course, adds the id once, at its first position.
        if (!ids.contains(id))
            ids << id;
    }
    return ids;
}

} // namespace timetable::autoplan
