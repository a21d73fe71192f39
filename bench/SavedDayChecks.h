#pragma once
// Every check the saved days of a benchmark's database must pass, counted
// and printed: the integrity check, the lesson checks from `from` on (the
// past included) and the planner's own shape of lessons. Prints the first
// few findings of each; returns the total.

#include <QDate>

class Tdm;

int printSavedDayChecks(Tdm &dm, const QDate &from);
