/*
 * Writes the closures laid around a planted timetable into the database: weekly and dated
 * unavailability rows for trainers and rooms, and subject limit rows for courses. Each row turns
 * planted indices (owner, course, subject) into stored ids through SchoolIds, so those ids must be
 * filled before writeClosures runs. Each slot becomes one flag column, h1 to hN.
 */
#include "SchoolWriting.h"

#include "DateText.h"
#include "WriteTransaction.h"

namespace planted {

namespace {

// Produces the column list h1, h2 … up to kSlots, in the same order that flags() produces its
// values, so the two must stay paired.
QString flagColumns()
{
    QStringList columns;
    for (int n = 1; n <= kSlots; ++n)
        columns << QStringLiteral("h%1").arg(n);
    return columns.join(QStringLiteral(", "));
}

// "N" on a closed slot, empty text on a free one, as the calendar pages write them.
QVariantList flags(const SlotSet &closed)
{
    QVariantList values;
    // Slots are bits 1 to kSlots of the SlotSet, and bit 0 is never read.
    for (int n = 1; n <= kSlots; ++n)
        values << (closed.test(std::size_t(n)) ? QStringLiteral("N") : QStringLiteral(""));
    return values;
}

QString weekdayName(int weekday)
{
    // giorni_settimana is indexed from 0, while weekday runs from 1 for Monday to 6 for Saturday,
    // so weekday 1 takes the first name.
    return giorni_settimana().at(weekday - 1);
}

void writeCalendar(WriteTransaction &write, const QString &table, const QString &owner, const QString &dateColumn,
                   const QList<CalendarRow> &rows, const QList<qint64> &ownerIds)
{
    // There are four fixed placeholders (owner id, date, day name, day number) and then one per
    // slot; with kSlots of 12, for example, each statement takes 16 values.
    const QString sql = QStringLiteral("INSERT INTO %1 (%2, %3, giorno, ng, %4) VALUES (?, ?, ?, ?, %5)")
                            .arg(table, owner, dateColumn, flagColumns(),
                                 QStringList(kSlots, QStringLiteral("?")).join(QStringLiteral(", ")));
    // A weekly row has an invalid date and is stored with a NULL date column.
    for (const CalendarRow &row : rows)
        write.execute(sql, QVariantList{ownerIds.at(row.owner), row.date.isValid() ? QVariant(row.date) : QVariant(),
                                        weekdayName(row.weekday), row.weekday}
                               + flags(row.closed));
}

} // namespace

void writeClosures(WriteTransaction &write, const Closures &closures, const SchoolIds &ids)
{
    writeCalendar(write, QStringLiteral("f09stato_doc"), QStringLiteral("id_doc"), QStringLiteral("data_doc"),
                  closures.trainerRows, ids.trainers);
    writeCalendar(write, QStringLiteral("f03occ_stru"), QStringLiteral("id_lab"), QStringLiteral("data"),
                  closures.roomRows, ids.rooms);
    // annualita is written empty on every limit row; course id, subject id and weekday name come
    // before the slot flags.
    const QString limitSql = QStringLiteral("INSERT INTO f18limiti_mat (id_cor, id_mat, annualita, giorno, %1) "
                                            "VALUES (?, ?, '', ?, %2)")
                                 .arg(flagColumns(), QStringList(kSlots, QStringLiteral("?")).join(QStringLiteral(", ")));
    for (const LimitRow &row : closures.limits)
        write.execute(limitSql, QVariantList{ids.courses.at(row.course), ids.subjects.at(row.subject),
                                             weekdayName(row.weekday)}
                                    + flags(row.closed));
}

} // namespace planted
