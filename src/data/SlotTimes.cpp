/*
 * Derives slot times from fixed character positions: "08:00/09:00" gives "09:00/10:00".
 */
#include "SlotTimes.h"

namespace {
QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, '0');
}
} // namespace

QString ora_successiva(const QString &s)
{
    const int h = s.mid(6, 2).toInt() + 1;
    return s.mid(6, 5) + "/" + twoDigits(h) + ":" + s.mid(3, 2);
}

QString slot_iniziale(const QString &t)
{
    const int h = t.mid(0, 2).toInt() + 1;
    return t + "/" + twoDigits(h) + ":" + t.mid(3, 2);
}
