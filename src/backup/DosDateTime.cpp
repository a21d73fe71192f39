/*
 * Converts a QDateTime to the packed DOS form in local time by shifting its fields into place, and
 * back again, with validity checks so that impossible fields give an invalid QDateTime.
 */
#include "DosDateTime.h"

#include <QTimeZone>

namespace dosdate {

qint32 pack(const QDateTime &moment)
{
    if (!moment.isValid())
        return -1;
    const QDateTime local = moment.toLocalTime();
    const QDate d = local.date();
    const QTime t = local.time();
    // The year has 7 bits, so only offsets 0..127 from 1980 fit.
    if (d.year() < 1980 || d.year() > 2107)
        return -1;
    const quint32 date = quint32(d.year() - 1980) << 9 | quint32(d.month()) << 5 | quint32(d.day());
    // Seconds are halved, so odd seconds drop to the even second below: 14:30:59 packs to
    // (14<<11)|(30<<5)|29 = 29661.
    const quint32 time = quint32(t.hour()) << 11 | quint32(t.minute()) << 5 | quint32(t.second() / 2);
    return qint32(date << 16 | time);
}

QDateTime unpack(qint32 packed)
{
    const quint32 u = quint32(packed);
    const quint32 date = u >> 16;
    const quint32 time = u & 0xffff;
    const QDate d(int(date >> 9) + 1980, int((date >> 5) & 0x0f), int(date & 0x1f));
    const int hour = int(time >> 11), minute = int((time >> 5) & 0x3f), second = int(time & 0x1f) * 2;
    // Fields such as month 0 or minute 60 give an invalid QDateTime instead of a wrapped moment.
    if (!d.isValid() || !QTime::isValid(hour, minute, second))
        return {};
    return QDateTime(d, QTime(hour, minute, second), Qt::LocalTime);
}

} // namespace dosdate
