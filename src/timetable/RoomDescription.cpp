/*
 * Shortens a room description that fills its column to its last whole word plus an ellipsis, and
 * leaves a shorter one whole.
 */
#include "RoomDescription.h"

namespace timetable {

namespace {

bool isSeparator(QChar c)
{
    return c.isSpace()
           || (c.isPunct() && c != QLatin1Char('.') && c != QLatin1Char(')') && c != QLatin1Char('"'));
}

} // namespace

QString cutAtWord(const QString &text, int columnLength)
{
    if (text.size() < columnLength || columnLength < 2)
        return text;
    const int room = columnLength - 1; // characters before "…"
    int cut = room;
    // For example, "Aula grande piano" with columnLength 10 gives room 9; the scan stops at the
    // space at index 4, giving "Aula…".
    while (cut > 0 && !text.at(cut).isSpace())
        --cut;
    if (cut == 0)
        cut = room;
    QString head = text.left(cut);
    while (!head.isEmpty() && isSeparator(head.back()))
        head.chop(1);
    if (head.isEmpty())
        head = text.left(room);
    return head + QChar(u'…');
}

QString roomDescription(const QString &description)
{
    return cutAtWord(description, kRoomDescriptionLength);
}

} // namespace timetable
