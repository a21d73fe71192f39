/*
 * Counts room use over timetable day rows in memory for the two room-usage documents. Each count
 * first looks up by name the slot columns of one suffix, once per call, and then walks every day
 * and slot. The generic text totals slots per room id and lists rooms in the given list's order.
 * The detailed text totals slots per module and splits each total by the room code stored in the
 * slot. A missing slot column throws fb::Error before anything is counted.
 */
#include "RoomUsage.h"

#include "DateText.h"
#include "FbError.h"
#include "RoomDescription.h"
#include "SlotColumns.h"
#include "TimetableDay.h"

#include <QMap>
#include <QSet>
#include <QStringList>

namespace timetable {

namespace {

const QString kEntrySeparator = QStringLiteral("\r\n");

// The column index of every slot for one suffix ("id_str" …).
QList<int> slotColumns(const fb::Rows &days, const QString &suffix)
{
    QList<int> columns;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const QString name = slotColumn(slot, suffix);
        const int column = days.columnIndex(name);
        // A missing column throws instead of counting as empty, so a day list without the slot
        // columns is reported rather than giving zero counts.
        if (column < 0)
            throw fb::Error(QStringLiteral("Campo %1 non trovato").arg(name));
        columns.append(column);
    }
    return columns;
}

// A column that holds a value (null comes back as an invalid QVariant).
bool isSet(const QVariant &value)
{
    return value.isValid() && !value.isNull();
}

bool sameId(const QVariant &value, const QVariant &id)
{
    // An empty slot never matches, not even an id that converts to 0.
    return isSet(value) && value.toLongLong() == id.toLongLong();
}

QString entry(const QString &code, const QString &name, int count)
{
    return code + QStringLiteral(" (") + name + QStringLiteral("):   ") + QString::number(count);
}

} // namespace

QString roomUsageGeneric(const fb::Rows &days, const fb::Rows &rooms)
{
    const QList<int> roomColumns = slotColumns(days, QStringLiteral("id_str"));
    QMap<qint64, int> hours; // room id → slots
    for (int d = 0; d < days.rowCount(); ++d)
        for (int column : roomColumns)
            if (const QVariant &room = days.value(d, column); isSet(room))
                ++hours[room.toLongLong()];

    QStringList entries;
    for (int r = 0; r < rooms.rowCount(); ++r) {
        // A room the days never use gives 0 and is left out; a room id found in the days but
        // absent from `rooms` is never listed.
        const int count = hours.value(rooms.value(r, QStringLiteral("id")).toLongLong());
        if (count > 0)
            entries << entry(rooms.value(r, QStringLiteral("Sigla")).toString(),
                             roomDescription(rooms.value(r, QStringLiteral("Descrizione_Struttura")).toString()),
                             count);
    }
    return entries.join(kEntrySeparator);
}

QString roomUsageDetailed(const fb::Rows &days, const fb::Rows &modules)
{
    // Days of several courses: each module says its course.
    QSet<qint64> courses;
    for (int d = 0; d < days.rowCount(); ++d)
        courses.insert(days.value(d, QStringLiteral("id_cor")).toLongLong());
    // Course codes are added only when the days span more than one id_cor.
    const bool namesCourse = courses.size() > 1;
    const QList<int> moduleColumns = slotColumns(days, QStringLiteral("id_mod"));
    const QList<int> distributionColumns = slotColumns(days, QStringLiteral("id_rud"));
    const QList<int> codeColumns = slotColumns(days, QStringLiteral("de_str"));

    QStringList entries;
    for (int m = 0; m < modules.rowCount(); ++m) {
        const QVariant module = modules.value(m, QStringLiteral("id"));
        QMap<QString, int> byCode; // ordered by code
        int count = 0;
        for (int d = 0; d < days.rowCount(); ++d) {
            for (int s = 0; s < kSlotCount; ++s) {
                // A slot is skipped unless it holds both this module and a distribution.
                if (!sameId(days.value(d, moduleColumns.at(s)), module) ||
                    !isSet(days.value(d, distributionColumns.at(s))))
                    continue;
                // A null room code counts under the empty string, which sorts first.
                ++byCode[days.value(d, codeColumns.at(s)).toString()];
                ++count;
            }
        }
        if (count == 0)
            continue;
        QString rooms;
        for (auto it = byCode.cbegin(); it != byCode.cend(); ++it)
            rooms += it.key() + QStringLiteral(" (") + QString::number(it.value()) + QStringLiteral(")\r\n");
        QString title = entry(modules.value(m, QStringLiteral("sigla")).toString(),
                              modules.value(m, QStringLiteral("materia")).toString(), count);
        if (namesCourse)
            title.prepend(modules.value(m, QStringLiteral("sigla_corso")).toString() + QStringLiteral(" - "));
        // For example, module M1 with 3 slots in A1 and 2 in B2 gives "M1 (Materia):   5", then
        // CR, then "A1 (3)" and "B2 (2)", each ended by CR LF.
        entries << title + QChar(u'\r') + rooms;
    }
    return entries.join(kEntrySeparator);
}

QString roomUsagePeriod(const QString &dal, const QString &al)
{
    // One empty date is enough to give the blank, even when the other is filled.
    if (isEmptyDate(dal) || isEmptyDate(al))
        return QStringLiteral(" ");
    return QStringLiteral("PERIODO:   dal ") + dal + QStringLiteral("   al ") + al;
}

} // namespace timetable
