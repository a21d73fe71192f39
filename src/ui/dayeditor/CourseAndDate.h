#pragma once
// The day editor's rule before a slot's list or a copy: a course and a
// real date must be chosen first.

namespace timetable {
struct Day;
}

// verifica_corso_data: true when the day has a course and a valid date;
// otherwise says "Selezionare prima Corso e Data!" and gives false.
bool verifica_corso_data(const timetable::Day &day);
