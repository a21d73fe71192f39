/*
 * Writes a whole iCalendar file. It starts with a fixed header and the Europe/Rome time zone
 * block. New events built from CalendarEvent are then merged by start with events kept verbatim
 * from an earlier file, and END:VCALENDAR closes the file. Text values pass through escapeText,
 * and every line goes through foldLine into CRLF-ended UTF-8.
 */
#include "ICalendarText.h"

#include <QStringList>
#include <algorithm>
#include <tuple>

namespace timetable {

namespace {

// The limit on a line's octets, its CRLF not counted.
constexpr int kMaxOctets = 75;

// The Italian zone with the European rules: summer time from the last
// Sunday of March at 02:00 to the last Sunday of October at 03:00.
const char *const kRomeZone[] = {
    "BEGIN:VTIMEZONE",
    "TZID:Europe/Rome",
    "BEGIN:DAYLIGHT",
    "TZOFFSETFROM:+0100",
    "TZOFFSETTO:+0200",
    "TZNAME:CEST",
    "DTSTART:19700329T020000",
    "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU",
    "END:DAYLIGHT",
    "BEGIN:STANDARD",
    "TZOFFSETFROM:+0200",
    "TZOFFSETTO:+0100",
    "TZNAME:CET",
    "DTSTART:19701025T030000",
    "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU",
    "END:STANDARD",
    "END:VTIMEZONE",
};

QString romeTime(const QDate &date, const QTime &time)
{
    // Gives the parameter and value that follow the property name, for example
    // ;TZID=Europe/Rome:20270118T090000. Seconds are always written.
    return QStringLiteral(";TZID=Europe/Rome:") + date.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('T')
           + time.toString(QStringLiteral("HHmmss"));
}

} // namespace

QString escapeText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\') || c == QLatin1Char(';') || c == QLatin1Char(','))
            out += QLatin1Char('\\') + QString(c);
        else if (c == QLatin1Char('\r'))
            out += (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ? QString() : QStringLiteral("\\n");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c.category() == QChar::Other_Control && c != QLatin1Char('\t'))
            continue;
        else
            out += c;
    }
    return out;
}

QByteArray foldLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    QByteArray out;
    qsizetype from = 0;
    int room = kMaxOctets;
    // The first piece takes 75 octets and each following piece 74 plus its leading blank. A
    // 160-octet ASCII line gives pieces of 75, 74 and 11.
    while (bytes.size() - from > room) {
        qsizetype cut = from + room;
        // never inside a character: back to the start of the one cut
        while (cut > from && (quint8(bytes.at(cut)) & 0xC0) == 0x80)
            --cut;
        out += bytes.mid(from, cut - from) + "\r\n ";
        from = cut;
        room = kMaxOctets - 1; // the blank counts
    }
    return out + bytes.mid(from) + "\r\n";
}

QByteArray calendarText(const QString &calendarName, const std::vector<CalendarEvent> &events, const QDateTime &stamp,
                        const std::vector<StoredEvent> &kept)
{
    // DTSTAMP is written in UTC with a Z, whatever zone stamp carries.
    const QString dtstamp = stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QStringList lines{
        QStringLiteral("BEGIN:VCALENDAR"),
        QStringLiteral("VERSION:2.0"),
        QStringLiteral("PRODID:") + kCalendarProductId,
        QStringLiteral("CALSCALE:GREGORIAN"),
        QStringLiteral("METHOD:PUBLISH"),
        QStringLiteral("X-WR-CALNAME:") + escapeText(calendarName),
        QStringLiteral("X-WR-TIMEZONE:Europe/Rome"),
    };
    for (const char *zoneLine : kRomeZone)
        lines << QLatin1String(zoneLine);
    auto newEvent = [&dtstamp](const CalendarEvent &event) {
        QStringList eventLines{QStringLiteral("BEGIN:VEVENT"),
                               QStringLiteral("UID:") + event.uid,
                               QStringLiteral("DTSTAMP:") + dtstamp,
                               QStringLiteral("DTSTART") + romeTime(event.date, event.start),
                               QStringLiteral("DTEND") + romeTime(event.date, event.end),
                               QStringLiteral("SUMMARY:") + escapeText(event.summary)};
        if (!event.location.isEmpty())
            eventLines << QStringLiteral("LOCATION:") + escapeText(event.location);
        eventLines << QStringLiteral("DESCRIPTION:") + escapeText(event.description) << QStringLiteral("END:VEVENT");
        return eventLines;
    };
    // Both lists by start, merged; a kept event comes before a new one of
    // the same start.
    std::vector<StoredEvent> keptByStart = kept;
    // stable_sort keeps kept events with equal starts in their file order. The new events are not
    // sorted here: the merge relies on events already coming in start order.
    std::stable_sort(keptByStart.begin(), keptByStart.end(), [](const StoredEvent &a, const StoredEvent &b) {
        return std::tie(a.date, a.start) < std::tie(b.date, b.start);
    });
    auto next = events.begin();
    for (const StoredEvent &old : keptByStart) {
        // The strict < puts a new event after any kept one with the same start.
        for (; next != events.end() && std::tie(next->date, next->start) < std::tie(old.date, old.start); ++next)
            lines << newEvent(*next);
        // Kept events are copied line for line, their own DTSTAMP included.
        lines << old.lines;
    }
    for (; next != events.end(); ++next)
        lines << newEvent(*next);
    lines << QStringLiteral("END:VCALENDAR");
    QByteArray out;
    for (const QString &line : lines)
        out += foldLine(line);
    return out;
}

} // namespace timetable
