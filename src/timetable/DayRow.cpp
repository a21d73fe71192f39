/*
 * Maps a Day to and from the columns of its f20orario row. Column names, bound values and reading
 * all walk kSlotColumns for slots 1 to kSlotCount in the same order, so dayColumns() and
 * dayValues() line up one to one and readSlots reads back what was bound. Texts pass through
 * storedText both when written and when their length is checked.
 */
#include "DayRow.h"

#include "DateText.h"
#include "SlotColumns.h"
#include "SlotTime.h"

namespace timetable {

namespace {

QStringList buildColumns()
{
    // The four day columns come first, matching the first four values of dayValues.
    return QStringList{QStringLiteral("data"), QStringLiteral("giorno"), QStringLiteral("id_cor"),
                       QStringLiteral("cr")}
           + allSlotColumns();
}

// The text stored for a slot's text: never null (an empty slot stores
// empty texts), and the time in its one form.
QString storedText(const Slot &slot, const SlotColumnSpec &column)
{
    const QString &typed = slot.*textMember(column.content);
    // A null text becomes an empty, non-null string, so the column is written as '' rather than
    // NULL.
    const QString text = typed.isNull() ? QStringLiteral("") : typed;
    return column.content == SlotContent::Time ? normalisedSlotTime(text) : text;
}

QVariant storedValue(const Slot &slot, const SlotColumnSpec &column)
{
    // Pointers to members pick the slot field the column describes, so one loop serves every
    // column.
    if (column.kind == SlotColumnKind::Id)
        return bindId(slot.*idMember(column.content));
    return storedText(slot, column);
}

void readValue(Slot &slot, const SlotColumnSpec &column, const QVariant &value)
{
    if (column.kind == SlotColumnKind::Id)
        slot.*idMember(column.content) = idOf(value);
    else
        slot.*textMember(column.content) = value.toString();
}

} // namespace

const QStringList &dayColumns()
{
    static const QStringList columns = buildColumns();
    return columns;
}

QVariantList dayValues(const Day &day)
{
    // An invalid date binds null; cr always holds CR+LF.
    QVariantList values{day.date.isValid() ? QVariant(day.date) : QVariant(), giorno_settimana(day.date),
                        bindId(day.courseId), QStringLiteral("\r\n")};
    for (int n = 1; n <= kSlotCount; ++n)
        for (const SlotColumnSpec &column : kSlotColumns)
            values << storedValue(day.slot(n), column);
    return values;
}

void readSlots(const fb::Rows &rows, int row, Day &day)
{
    for (int n = 1; n <= kSlotCount; ++n) {
        Slot &slot = day.slot(n);
        for (const SlotColumnSpec &column : kSlotColumns)
            readValue(slot, column, rows.value(row, slotColumn(n, QLatin1String(column.suffix))));
        // The distribution just read also becomes the loaded one, so an opened day starts with no
        // counter change.
        slot.id_rud_caricato = slot.id_rud;
    }
}

QStringList slotTimesOf(const Day &day)
{
    QStringList times;
    for (int n = 1; n <= kSlotCount; ++n)
        times << day.slot(n).ora;
    return times;
}

QString dayTimesNotice(const Day &day)
{
    return slotTimesNotice(slotTimesOf(day));
}

QString tooLongNotice(const Day &day)
{
    for (int n = 1; n <= kSlotCount; ++n)
        for (const SlotColumnSpec &column : kSlotColumns)
            if (column.kind == SlotColumnKind::Text && storedText(day.slot(n), column).size() > column.maxLength)
                return QStringLiteral("Ora %1: il campo %2 non può superare %3 caratteri!")
                    .arg(n)
                    .arg(QString::fromUtf8(column.caption))
                    .arg(column.maxLength);
    return {};
}

} // namespace timetable
