#pragma once
// The lists a slot of the day editor offers: only what may go into slot N
// of the course on that date. Each list is the shared list text of its
// table (same columns, same aliases) with the SQL filters of the rules
// that hide a candidate (RuleTable) as bound conditions; every exclusion
// is one indexed look-up per candidate.

#include "SharedQueries.h"
#include "SlotContext.h"

namespace timetable {

// Distributions of the course with hours left (planned above assigned,
// counting the day being edited as it is on screen), whose period contains
// the date, whose subject the course's own limits do not forbid in the slot
// on that weekday and is below its daily maximum in the course's day, whose
// teacher is not unavailable in the slot and does not already teach in
// that slot of another course's day on that date. The two search texts, when not
// empty, keep the rows whose subject code / teacher's "surname name"
// contains them, ignoring case; they are matched literally ('%' and '_'
// are plain characters). Ends in " order by corso, sigla_modulo, nud".
Statement distributionList(const SharedQueries &sql, const SlotContext &c, const QString &cercaMat,
                           const QString &cercaDoc);
// Rooms not unavailable in the slot on that date or weekday, by code.
Statement roomList(const SharedQueries &sql, const SlotContext &c);
// Trainers of figure "tutor" / "co-docente" not unavailable in the slot,
// by surname and name.
Statement tutorList(const SharedQueries &sql, const SlotContext &c);
Statement coTeacherList(const SharedQueries &sql, const SlotContext &c);
// Every candidate of those lists, whatever the slot: the course's
// distributions (subject and teacher found, still narrowed by the two
// search texts), every room, every trainer of the figure. Same columns and
// order as the lists.
Statement distributionCandidates(const SharedQueries &sql, qint64 courseId, const QString &cercaMat,
                                 const QString &cercaDoc);
Statement roomCandidates(const SharedQueries &sql);
Statement tutorCandidates(const SharedQueries &sql);
Statement coTeacherCandidates(const SharedQueries &sql);

// The saved days (active courses) in which the trainer teaches, in any
// slot; only that date when date is valid. By date.
Statement trainerLessons(const SharedQueries &sql, qint64 trainerId, const QDate &date);

// The LIKE pattern of a search text: lower-cased, '%', '_' and '\' escaped
// with '\', between two '%'. Used with " ESCAPE '\'".
QString containsPattern(const QString &text);

} // namespace timetable
