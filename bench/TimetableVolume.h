#pragma once
// Fills a database made by the creation script with the volume of a large
// organisation, fast (each part is one server-side block in one
// transaction): 40 subjects, 150 teachers (five for each course;
// courses 30 apart share them), 10 tutors, 5 co-teachers, 30
// rooms, 60 courses of 8 modules × 4 units with one distribution each
// (1,920), weekly and dated unavailability of trainers and rooms, subject
// limits, and then the saved days: every course from 06/01/2020 on each
// day but Sunday, slots 1-8 filled with the course's own distributions,
// teachers, subjects, rooms and (slots 1-2) a tutor.

#include <QDate>
#include <QString>

class Tdm;

namespace volume {

inline constexpr int kCourses = 60;
inline constexpr int kUnitsPerCourse = 32;
inline constexpr int kTeachers = 150;

// A new database at path (the program's schema, embedded engine, the
// default user or QUADRIVO_DB_USER / QUADRIVO_DB_PASSWORD), dm connected to
// it and its master data filled.
void createWithMasterData(Tdm &dm, const QString &path);
void fillMasterData(Tdm &dm);
// days saved days in all (spread over the courses).
void fillDays(Tdm &dm, int days);

// The teacher of the distribution numbered index (0-31) of a course.
int teacherOf(int course, int index);
// The first date of the saved days.
QDate firstDay();

} // namespace volume
