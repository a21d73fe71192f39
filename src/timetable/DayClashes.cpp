/*
 * Finds double bookings of trainers and rooms on a date. daysOn reads every saved day of that
 * date, with the four role columns of each slot. clashNotice compares the day's slots with the
 * rows of other courses. kRoles ties each column suffix to its Slot member and its message, so the
 * select and the comparison walk the same table.
 */
#include "DayClashes.h"

#include "SlotColumns.h"
#include "WriteTransaction.h"

namespace timetable {

namespace {

// The member pointer lets one loop read any of a Slot's role ids.
struct Role {
    const char *suffix;
    Id Slot::*member;
    const char *line; // %1 the slot, %2 the other course
};

const Role kRoles[] = {
    {"id_doc", &Slot::id_doc, "Ora %1: Docente già impegnato, in questa ora, nel corso %2!"},
    {"id_str", &Slot::id_str, "Ora %1: Struttura/Aula già assegnata, in questa ora, al corso %2!"},
    {"id_tut", &Slot::id_tut, "Ora %1: Tutor già impegnato, in questa ora, nel corso %2!"},
    {"id_codoc", &Slot::id_codoc, "Ora %1: Co-Docente già impegnato, in questa ora, nel corso %2!"},
};

// Columns are in slot-major order, four per slot, so there are 4 × kSlotCount in all. They are
// qualified with f20orario because the select joins f12corsi.
QString columnsOfRoles()
{
    QStringList columns;
    for (int n = 1; n <= kSlotCount; ++n)
        for (const Role &role : kRoles)
            columns << QStringLiteral("f20orario.") + slotColumn(n, QLatin1String(role.suffix));
    return columns.join(QStringLiteral(", "));
}

} // namespace

fb::Rows daysOn(WriteTransaction &read, const QDate &date)
{
    // The text is built once. The LEFT JOIN keeps days whose course row is missing; their
    // sigla_cso is then null.
    static const QString sql = QStringLiteral("select f20orario.id, f20orario.id_cor, f12corsi.sigla_cso, ")
        + columnsOfRoles()
        + QStringLiteral(" from f20orario LEFT JOIN f12corsi ON f20orario.id_cor=f12corsi.id WHERE f20orario.data=?");
    return read.select(sql, {date});
}

QString clashNotice(const fb::Rows &sameDate, const Day &day)
{
    QStringList lines;
    for (int n = 1; n <= kSlotCount; ++n) {
        const Slot &slot = day.slot(n);
        for (int r = 0; r < sameDate.rowCount(); ++r) {
            // Rows of the same course are skipped, including the day's own saved row.
            if (idOf(sameDate.value(r, QStringLiteral("id_cor"))) == day.courseId)
                continue;
            const QString course = sameDate.value(r, QStringLiteral("sigla_cso")).toString();
            for (const Role &role : kRoles) {
                const Id mine = slot.*role.member;
                // An empty id in the day never clashes, and only the same slot and role are
                // compared. For example, trainer 7 in slot 3 here and in slot 3 of OSS-2 gives
                // "Ora 3: Docente già impegnato… OSS-2!".
                if (mine && idOf(sameDate.value(r, slotColumn(n, QLatin1String(role.suffix)))) == mine)
                    lines << QString::fromUtf8(role.line).arg(QString::number(n), course);
            }
        }
    }
    // The clash lines follow the heading, separated by "\r".
    return lines.isEmpty() ? QString() : kClashHeading + lines.join(QLatin1Char('\r'));
}

} // namespace timetable
