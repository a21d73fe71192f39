/*
 * Reads back a calendar file this program wrote and compares two calendar texts. Both work on
 * unfolded content lines. readOwnCalendar checks the calendar frame and the PRODID, then keeps
 * each VEVENT block verbatim, with its start taken from DTSTART.
 */
#include "CalendarFile.h"

#include "ICalendarText.h"

namespace timetable {

namespace {

// The name of a content line ("DTSTART" of "DTSTART;TZID=…:…").
QString propertyName(const QString &line)
{
    // Stops at the first ';' or ':'. The name is upper-cased so that a lower-case name still
    // matches.
    qsizetype end = 0;
    while (end < line.size() && line.at(end) != QLatin1Char(';') && line.at(end) != QLatin1Char(':'))
        ++end;
    return line.left(end).toUpper();
}

// The value of a content line: what follows the first colon outside a
// quoted parameter value.
QString propertyValue(const QString &line)
{
    // Each quote flips the state, so in DTSTART;X="a:b":20270118 the value is 20270118.
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i) == QLatin1Char('"'))
            quoted = !quoted;
        else if (line.at(i) == QLatin1Char(':') && !quoted)
            return line.mid(i + 1);
    }
    return {};
}

// "20270118T090000" (a trailing Z allowed) or "20270118".
bool readStart(const QString &value, StoredEvent &event)
{
    event.date = QDate::fromString(value.left(8), QStringLiteral("yyyyMMdd"));
    if (!event.date.isValid())
        return false;
    if (value.size() == 8) {
        event.start = QTime(0, 0);
        return true;
    }
    QString time = value.mid(8);
    // The Z is only dropped, not converted: 20270118T090000Z reads as 09:00.
    if (time.endsWith(QLatin1Char('Z')))
        time.chop(1);
    event.start = QTime::fromString(time, QStringLiteral("'T'HHmmss"));
    return event.start.isValid();
}

} // namespace

QStringList unfoldedLines(const QByteArray &bytes)
{
    // Unfolded on octets: a fold never cuts a character, but joined
    // pieces must be decoded together all the same.
    QList<QByteArray> lines;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        // A fold joins the line before it, with its leading blank or tab removed.
        if (!lines.isEmpty() && (line.startsWith(' ') || line.startsWith('\t')))
            lines.back() += line.mid(1);
        else
            lines.append(line);
    }
    QStringList out;
    for (const QByteArray &line : lines)
        if (!line.isEmpty())
            out << QString::fromUtf8(line);
    return out;
}

std::optional<std::vector<StoredEvent>> readOwnCalendar(const QByteArray &bytes)
{
    const QStringList lines = unfoldedLines(bytes);
    // These are exact matches: any extra blank or lower case on these lines rejects the file.
    if (lines.isEmpty() || lines.first() != QLatin1String("BEGIN:VCALENDAR")
        || lines.last() != QLatin1String("END:VCALENDAR")
        || !lines.contains(QStringLiteral("PRODID:") + kCalendarProductId))
        return std::nullopt;
    std::vector<StoredEvent> events;
    std::optional<StoredEvent> open;
    bool started = false;
    // Lines outside events are skipped, so the DTSTART lines of the VTIMEZONE never count.
    for (const QString &line : lines) {
        if (line == QLatin1String("BEGIN:VEVENT")) {
            if (open)
                return std::nullopt;
            open = StoredEvent();
            started = false;
        }
        if (!open)
            continue;
        // The BEGIN and END lines are kept too, so a kept event is written back whole.
        open->lines << line;
        if (propertyName(line) == QLatin1String("DTSTART")) {
            // A second DTSTART, or one that does not read, rejects the whole file.
            if (started || !readStart(propertyValue(line), *open))
                return std::nullopt;
            started = true;
        }
        if (line == QLatin1String("END:VEVENT")) {
            if (!started)
                return std::nullopt;
            events.push_back(std::move(*open));
            open.reset();
        }
    }
    // An event still open at the end rejects the file. A calendar without events gives an empty
    // list, not none.
    if (open)
        return std::nullopt;
    return events;
}

bool sameCalendar(const QByteArray &a, const QByteArray &b)
{
    auto withoutStamps = [](const QByteArray &bytes) {
        QStringList lines = unfoldedLines(bytes);
        lines.removeIf([](const QString &line) { return propertyName(line) == QLatin1String("DTSTAMP"); });
        return lines;
    };
    // Folding and CR line ends make no difference here; line order and every other line do.
    return withoutStamps(a) == withoutStamps(b);
}

} // namespace timetable
