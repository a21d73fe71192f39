/*
 * Builds the text fragments shared by rule messages, plus byIdOf, an SQL expression mapping ids to
 * numbers inside a list's query.
 */
#include "RuleWords.h"

#include "DateText.h"

namespace timetable::rules {

QString inSlot(int slot)
{
    return QStringLiteral(", ") + slotOrdinal(slot);
}

QString whenClosed(const CalendarRow &row)
{
    return QStringLiteral("il ") + (row.date.isValid() ? dateText(row.date) : row.weekday);
}

QString whose(const QString &name)
{
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() ? QString() : QStringLiteral(" (") + trimmed + QLatin1Char(')');
}

QString byIdOf(const QString &column, const QMap<qint64, int> &numbers, QVariantList &params)
{
    if (numbers.isEmpty())
        return {};
    // Each entry adds one WHEN with two placeholders, so {7:2, 9:1} appends params 7, 2, 9, 1 in
    // key order.
    QString sql = QStringLiteral("+CASE ") + column;
    for (auto it = numbers.begin(); it != numbers.end(); ++it) {
        sql += QStringLiteral(" WHEN ? THEN CAST(? AS INTEGER)");
        params << it.key() << it.value();
    }
    return sql + QStringLiteral(" ELSE 0 END");
}

} // namespace timetable::rules
