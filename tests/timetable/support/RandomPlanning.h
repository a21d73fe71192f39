#pragma once
// A random but repeatable planning written into the database through the
// global data module: subjects (with daily maxima, null and 0 included),
// trainers of each figure, rooms, modules
// with units and distributions (random hours and periods, null ones
// included), calendar rows of trainers and rooms by date and by weekday,
// subject limits and saved days holding people and rooms in random slots.
// The slot lists are held against other statements or the slot rules on it.

#include "EditedDay.h"

#include <QDate>
#include <QList>
#include <QRandomGenerator>
#include <QStringList>

class RandomPlanning {
public:
    // dates: the working dates the calendars, limits and saved days aim
    // at; weekdays: the weekdays of the weekly rows.
    RandomPlanning(quint32 seed, QList<QDate> dates, QStringList weekdays);

    void people(int subjects, int teachers, int tutors, int coTeachers, int rooms);
    // Modules of the course, each of a random subject, with units and one or
    // two distributions per unit, each of another teacher. Periods are drawn
    // from the pairs of starts and ends (invalid dates: null), hours planned
    // 5 and hours placed 0..6; some distributions get null hours.
    void distributions(qint64 course, int modules, const QList<QDate> &starts, const QList<QDate> &ends,
                       bool nullHours);
    // Calendar rows: about half for one of the dates (with a weekday that
    // need not be the date's), the rest weekly; slots 'N', 'S' or null;
    // weekdays stored sometimes with trailing blanks.
    void trainerCalendar(int rows);
    void roomCalendar(int rows);
    // Limits of the courses for random subjects, weekdays and slots.
    void limits(const QList<qint64> &courses, int rows);
    // One saved day per course and date (most of them), each slot holding
    // a teacher, a subject, a room, a tutor, a co-teacher at random. With
    // teachersOnly, slots hold only teachers.
    void savedDays(const QList<qint64> &courses, bool teachersOnly = false);
    // A day on screen: its slots holding some of the distributions and
    // subjects at random, and, when it is a saved day reopened (dayId
    // given), some of the distributions as stored when it was opened.
    timetable::EditedDay editedDay(const timetable::Id &dayId, const QList<qint64> &distributions);

    QList<qint64> subjects, teachers, tutors, coTeachers, rooms;

private:
    qint64 pick(const QList<qint64> &from);
    int below(int n) { return int(rng_.bounded(n)); }
    void calendar(const QString &table, const QString &owner, const QString &dateColumn, const QList<qint64> &owners,
                  int rows);
    QString weekdayAsStored();

    QRandomGenerator rng_;
    QList<QDate> dates_;
    QStringList weekdays_;
};
