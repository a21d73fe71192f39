#pragma once
// Rows for the tests of saving and deleting days: two courses of the same
// year with their distributions, trainers and rooms, and days built and
// read back as the day editor builds and opens them.

#include "TimetableDay.h"
#include "Tdm.h"

#include <QDate>
#include <QString>

namespace day_rows {

// A distribution with what placing it writes into a slot.
struct Rud {
    qint64 id = 0, mod = 0, mat = 0, doc = 0;
    QString nud, matCode, docName;
};

struct Named {
    qint64 id = 0;
    QString name;
};

// Two courses (OSS-1, OSS-2), one subject, distributions A and B (units 1
// and 2 of module M1 of OSS-1, teachers Rossi and Bianchi) and C (unit 1 of
// module M2 of OSS-2, teacher Rossi), each planned 10 hours; rooms, a tutor
// and a co-teacher. Written through the global dm.
struct School {
    Named oss1, oss2;
    Rud a, b, c;
    Named roomA1, roomA2, tutor, codoc;
};
School buildSchool();

// A new day of a course with the twelve default slot times.
timetable::Day newDay(const Named &course, QDate date);
// Places a distribution and a room in slot n.
void place(timetable::Day &day, int n, const Rud &rud, const Named &room);
// The day stored in row id, as the editor opens it (stored distributions
// in id_rud_caricato).
timetable::Day openDay(Tdm &module, qint64 id);

struct Counters {
    qint64 hprev = 0, hassegn = 0, hresto = 0;
};
Counters counters(Tdm &module, qint64 rud);
void setAssigned(Tdm &module, qint64 rud, int hassegn);
void setPlanned(Tdm &module, qint64 rud, int hprev);
// How many slots of all saved days hold the distribution.
int slotsHolding(Tdm &module, qint64 rud);
int dayCount(Tdm &module);

} // namespace day_rows
