#include "SlotColumns.h"

namespace timetable {

QString slotName(int slot)
{
    return QStringLiteral("h") + QString::number(slot);
}

QString slotColumn(int slot, const QString &suffix)
{
    return slotName(slot) + QLatin1Char('_') + suffix;
}

QString slotCaption(int slot)
{
    return QString::number(slot) + QStringLiteral("ª ORA");
}

} // namespace timetable
