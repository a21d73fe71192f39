/*
 * Reads typed slot times with one shared regular expression into a start and an end, and writes
 * them back in the stored "hh:mm/hh:mm" form; the notices reuse that reader to find and name the
 * first unreadable slot of a list.
 */
#include "SlotTime.h"

#include <QRegularExpression>

QString SlotTime::text() const
{
    return start.toString(QStringLiteral("HH:mm")) + QLatin1Char('/') + end.toString(QStringLiteral("HH:mm"));
}

std::optional<SlotTime> parseSlotTime(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^\s*(\d{1,2})(?:\s*[:.]\s*(\d{2}))?\s*[-/]\s*(\d{1,2})(?:\s*[:.]\s*(\d{2}))?\s*$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // Missing minutes read as 0, so "8-9" gives 08:00 and 09:00; an hour above 23 or minutes above
    // 59 make an invalid QTime, which the check below turns into none.
    auto time = [&match](int hour, int minutes) {
        return QTime(
            match.captured(hour).toInt(), match.captured(minutes).isEmpty() ? 0 : match.captured(minutes).toInt());
    };
    const SlotTime slot{time(1, 2), time(3, 4)};
    if (!slot.start.isValid() || !slot.end.isValid() || slot.end <= slot.start)
        return std::nullopt;
    return slot;
}

QString normalisedSlotTime(const QString &typed)
{
    const std::optional<SlotTime> read = parseSlotTime(typed);
    return read ? read->text() : typed;
}

QString invalidSlotTimeNotice(int slot, const QString &typed)
{
    return QStringLiteral("Orario della %1ª ora non valido: «%2»\rScrivere l'orario come hh:mm/hh:mm, "
                          "per esempio 08:00/09:00")
        .arg(QString::number(slot), typed);
}

std::optional<int> firstUnreadableSlot(const QStringList &times)
{
    // Blank times are skipped, so a list of blanks gives none; the number returned is the index
    // plus one.
    for (int i = 0; i < times.size(); ++i)
        if (!times.at(i).trimmed().isEmpty() && !parseSlotTime(times.at(i)))
            return i + 1;
    return std::nullopt;
}

QString slotTimesNotice(const QStringList &times)
{
    const std::optional<int> slot = firstUnreadableSlot(times);
    // *slot - 1 turns the 1-based slot back into the index of its text.
    return slot ? invalidSlotTimeNotice(*slot, times.at(*slot - 1)) : QString();
}
