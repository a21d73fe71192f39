/*
 * Turns each kind into its Italian caption and counts the findings of each kind for a summary.
 */
#include "Finding.h"

#include <algorithm>

namespace integrity {

QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::Counters:
        return QStringLiteral("Contatori errati");
    case Kind::Budget:
        return QStringLiteral("Ore oltre il previsto");
    case Kind::Dates:
        return QStringLiteral("Date non coerenti");
    case Kind::MissingRows:
        return QStringLiteral("Riferimenti mancanti");
    case Kind::DoubleBooking:
        return QStringLiteral("Sovrapposizioni");
    case Kind::DailyMaximum:
        return QStringLiteral("Materie oltre il massimo giornaliero");
    case Kind::DuplicateDays:
        return QStringLiteral("Giorni doppi");
    case Kind::SlotTimes:
        return QStringLiteral("Orari non leggibili");
    }
    // Reached only for a value outside the enumerators, and gives an empty caption.
    return {};
}

QStringList countLines(const QList<Finding> &findings)
{
    QStringList lines;
    for (Kind kind : kAllKinds) {
        // Every kind is counted, including those with no findings. Two Counters findings and
        // nothing else give "Contatori errati: 2" followed by a ": 0" line for each other kind.
        const auto n = std::count_if(findings.begin(), findings.end(), [kind](const Finding &f) { return f.kind == kind; });
        lines << kindName(kind) + QStringLiteral(": ") + QString::number(n);
    }
    return lines;
}

} // namespace integrity
