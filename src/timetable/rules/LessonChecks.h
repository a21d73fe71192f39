#pragma once
// The saved lessons that break a rule: a lesson on a Sunday or a holiday,
// a subject taught in a slot its course's limit closes or beyond its daily
// maximum in the day, a teacher, tutor,
// co-teacher or room whose calendar closes the slot, and the same trainer
// or room held in the same slot of the same date by two courses (in the
// same role). Each rule's check of a saved lesson is in the table of rules
// (RuleTable); this unit walks the saved slots through it.

#include "PlanningFacts.h"

#include <QDate>
#include <QString>
#include <vector>

namespace timetable::rules {

enum class Clash {
    Sunday,
    Holiday,
    SubjectLimit,
    DailyMaximum,
    TeacherUnavailable,
    TutorUnavailable,
    CoTeacherUnavailable,
    RoomUnavailable,
    TeacherBusy,
    RoomTaken,
    TutorTaken,
    CoTeacherTaken,
};

// One saved lesson (or, for a Sunday or a holiday, one saved day: slot 0)
// and what it breaks.
struct Violation {
    qint64 dayId = 0;
    QDate date;
    QString weekday;
    qint64 courseId = 0;
    QString courseCode;
    int slot = 0; // 0: the whole day
    Clash clash = Clash::Sunday;
    // The trainer, room or subject concerned (0 for a Sunday or a holiday).
    qint64 subjectOrOwnerId = 0;
    QString what; // "Formatore non disponibile il martedì (ROSSI MARIO)"
};

// Which saved lessons a check looks at.
struct LessonScope {
    QDate today;               // lessons before it are history …
    bool includePast = false;  // … unless asked for
};

// The change just saved whose consequences are wanted; `All` keeps every
// violation (the sweeping check).
struct ChangeFilter {
    enum class Kind { All, Holiday, TrainerCalendar, RoomCalendar, Limit, DailyMaximum };
    Kind kind = Kind::All;
    int day = 0, month = 0;           // Holiday
    qint64 ownerId = 0;               // TrainerCalendar: the trainer; RoomCalendar: the room
    qint64 courseId = 0, subjectId = 0; // Limit (DailyMaximum: the subject only)

    static ChangeFilter all() { return {}; }
    static ChangeFilter holiday(int day, int month);
    static ChangeFilter trainerCalendar(qint64 trainerId);
    static ChangeFilter roomCalendar(qint64 roomId);
    static ChangeFilter limit(qint64 courseId, qint64 subjectId);
    static ChangeFilter dailyMaximum(qint64 subjectId);

    bool concerns(const Violation &v) const;
};

// The violations of the saved lessons of active courses in scope, in the
// order of the saved slots (date, course, slot as the facts hold them).
// A clash between two courses is reported once, on the later saved day
// when both are in scope; a subject over its daily maximum on each of its
// slots beyond the maximum, in slot order.
std::vector<Violation> lessonViolations(const PlanningFacts &facts, const LessonScope &scope,
                                        const ChangeFilter &filter = ChangeFilter::all());

// Whether a saved lesson is one the scope checks: of an active course, and
// not before today unless the past is asked for.
bool inScope(const SavedSlot &s, const LessonScope &scope);

// The saved-days scope the facts must be read with for a check from today.
QDate firstDateToRead(const LessonScope &scope);

} // namespace timetable::rules
