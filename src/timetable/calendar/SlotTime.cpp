/*
 * Parses a slot's typed time range into a start and an end with one anchored pattern; minutes
 * default to 0 when left out.
 */
#include "SlotTime.h"

#include <QRegularExpression>

namespace timetable {

std::optional<SlotTime> parseSlotTime(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^\s*(\d{1,2})(?:\s*[:.]\s*(\d{2}))?\s*[-/]\s*(\d{1,2})(?:\s*[:.]\s*(\d{2}))?\s*$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    auto time = [&match](int hour, int minutes) {
        return QTime(
            match.captured(hour).toInt(), match.captured(minutes).isEmpty() ? 0 : match.captured(minutes).toInt());
    };
    const SlotTime slot{time(1, 2), time(3, 4)};
    // "8-9" gives 08:00 to 09:00. "9-8", "9-9" and an hour such as 25 are rejected.
    if (!slot.start.isValid() || !slot.end.isValid() || slot.end <= slot.start)
        return std::nullopt;
    return slot;
}

} // namespace timetable
