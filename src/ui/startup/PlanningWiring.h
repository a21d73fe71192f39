#pragma once
// What the form "Pianificazione automatica" and the timetable form tell
// each other, neither knowing the other: the day editor's button opens the
// planning for its course; the planning asks which saved day the day
// editor holds open, tells it of the days it wrote, and opens the
// timetable print on the period it planned.

void wirePlanningForm();
