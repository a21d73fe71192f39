#pragma once
// What the slot rules look at, read once into memory: the holidays, the
// calendars of trainers and rooms, the subject limits of the courses, the
// subjects' daily maxima and who holds what in each slot of the saved days. The rules ask the facts;
// they never read the database themselves, so one set of rules serves the
// day editor's "why not", the hours margin and the sweeping checks.

#include "TimetableDay.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <bitset>
#include <optional>
#include <vector>

namespace timetable::rules {

// Bit n set: slot n is closed (the calendar or limit row holds 'N' in hN).
using SlotMask = std::bitset<kSlotCount + 1>;

// A row of a trainer's or a room's calendar: a single date, or (date
// invalid) every week on `weekday`.
struct CalendarRow {
    qint64 rowId = 0;
    qint64 ownerId = 0; // the trainer or the room
    QDate date;
    QString weekday; // "martedì" …, as stored, without trailing blanks
    SlotMask closed;
};

// A subject limit of one course on one weekday.
struct LimitRow {
    qint64 rowId = 0;
    qint64 courseId = 0;
    qint64 subjectId = 0;
    QString weekday;
    SlotMask closed;
};

// One slot of a saved day as stored (only slots that hold something).
struct SavedSlot {
    qint64 dayId = 0;
    qint64 courseId = 0;
    QString courseCode; // sigla_cso; the course id as text when the course has none
    bool courseActive = true;
    QDate date;
    QString weekday;
    int slot = 0; // 1..12
    Id distributionId, subjectId, teacherId, roomId, tutorId, coTeacherId;
    // The texts stored in the day (hN_de_ columns), for lists shown to people.
    QString unitText, subjectCode, teacherName, roomCode, tutorName, coTeacherName;
};

// A distribution (f13rip_ud) with what the rules need of it.
struct DistributionFacts {
    qint64 id = 0;
    qint64 courseId = 0;
    qint64 moduleId = 0;
    qint64 subjectId = 0;
    qint64 trainerId = 0;
    QString nud;         // number of the teaching unit
    QString moduleCode;  // sigla_modulo
    QString subjectCode; // sigla_mat
    QString trainerName; // "surname name"
    QDate dal, al;       // invalid when null
    std::optional<qint64> hprev, hassegn; // none when null
};

// A holiday row's day and month as typed ('1' or '01', blanks trimmed);
// none when either is not a number.
struct HolidayDate {
    int day = 0;
    int month = 0;
};
std::optional<HolidayDate> holidayDate(const QVariant &day, const QVariant &month);

class PlanningFacts {
public:
    void addHoliday(int day, int month, const QString &description);
    void addTrainerCalendar(const CalendarRow &row);
    void addRoomCalendar(const CalendarRow &row);
    void addLimit(const LimitRow &row);
    // A subject's "Max ore giornaliere"; null, 0 or less is no maximum.
    void addDailyMaximum(qint64 subjectId, const QVariant &maxh);
    void addSavedSlot(const SavedSlot &slot);

    // The holiday's description when the date's day and month are a
    // holiday (valid in every year).
    std::optional<QString> holiday(const QDate &date) const;
    // The first calendar row that closes slot n to the trainer / room on
    // that date (a row of that date, or a weekly row of that weekday);
    // null when none does.
    const CalendarRow *trainerClosed(qint64 trainerId, const QDate &date, const QString &weekday, int slot) const;
    const CalendarRow *roomClosed(qint64 roomId, const QDate &date, const QString &weekday, int slot) const;
    // The course's limit row that closes slot n to the subject on that weekday.
    const LimitRow *limitClosed(qint64 courseId, qint64 subjectId, const QString &weekday, int slot) const;
    // The subject's daily maximum; none when it has no limit.
    std::optional<int> dailyMaximum(qint64 subjectId) const;
    // The slots of the course's saved days on the date that hold the
    // subject, the day `exceptDay` left out.
    int subjectHours(qint64 courseId, const QDate &date, qint64 subjectId, const Id &exceptDay) const;
    // Every saved slot n of the date, in any course, in the order added.
    QList<const SavedSlot *> savedIn(const QDate &date, int slot) const;
    const std::vector<SavedSlot> &savedSlots() const { return saved_; }

    // The rows themselves, for sweeping checks.
    QList<CalendarRow> trainerCalendar(qint64 trainerId) const { return trainerRows_.value(trainerId); }
    QList<CalendarRow> roomCalendar(qint64 roomId) const { return roomRows_.value(roomId); }

private:
    QHash<int, QString> holidays_; // month * 100 + day
    QHash<qint64, QList<CalendarRow>> trainerRows_;
    QHash<qint64, QList<CalendarRow>> roomRows_;
    QHash<QPair<qint64, qint64>, QList<LimitRow>> limits_; // (course, subject)
    QHash<qint64, int> dailyMaxima_;                        // by subject, only positive ones
    std::vector<SavedSlot> saved_;
    QHash<QPair<qint64, int>, QList<int>> savedIndex_; // (julian day, slot) -> positions in saved_
};

// A subject's daily maximum as stored (f04materie.maxh): none for null, 0
// or less.
std::optional<int> dailyMaximumOf(const QVariant &maxh);

// The Italian ordinal of a slot as the reasons write it: "3ª ora".
QString slotOrdinal(int slot);

} // namespace timetable::rules
