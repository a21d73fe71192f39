/*
 * Looks up a slot column's declaration and builds its name: "h", the slot number, an underscore
 * and the declared suffix.
 */
#include "DaySlotColumns.h"

#include <cstdlib>

const SlotColumnSpec &slotColumnSpec(SlotContent content, SlotColumnKind kind)
{
    for (const SlotColumnSpec &column : kSlotColumns)
        if (column.content == content && column.kind == kind)
            return column;
    // A linear search over the declared entries; when none matches, the program stops.
    std::abort(); // a column the table does not declare: a programming error
}

QString slotPrefix(int slot)
{
    return QStringLiteral("h") + QString::number(slot);
}

QString slotColumnName(int slot, const QString &suffix)
{
    return slotPrefix(slot) + QLatin1Char('_') + suffix;
}

QString slotColumnName(int slot, const SlotColumnSpec &column)
{
    return slotColumnName(slot, QLatin1String(column.suffix));
}

// Slot 3 with Room and Text finds the suffix "de_str" and gives "h3_de_str".
QString slotColumnName(int slot, SlotContent content, SlotColumnKind kind)
{
    return slotColumnName(slot, slotColumnSpec(content, kind));
}
