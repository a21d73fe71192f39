#pragma once
// The file date of the archive: the DOS packed date (high 16 bits) and time
// (low 16 bits) of a moment in local time, two-second resolution.
//   date: bits 15-9 year - 1980, 8-5 month, 4-0 day
//   time: bits 15-11 hour, 10-5 minute, 4-0 seconds / 2

#include <QDateTime>
#include <QtGlobal>

namespace dosdate {

// -1 when the moment cannot be written in the packed form (before 1980,
// after 2107, or invalid).
qint32 pack(const QDateTime &moment);

// The local moment of a packed value; an invalid QDateTime when the value
// does not name a real date and time.
QDateTime unpack(qint32 packed);

// Chronological order of two packed values (the date occupies the high bits,
// so the unsigned values sort in time order).
inline bool older(qint32 a, qint32 b) { return quint32(a) < quint32(b); }

} // namespace dosdate
