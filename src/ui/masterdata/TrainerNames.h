#pragma once
// How a trainer's names are kept. The surname, the first name and the
// printed name ("nominativo") each start every word with a capital, the
// rest as typed ("de luca" -> "De Luca", "d'amico" -> "D'Amico", "ROSSI M."
// stays); a printed name left empty is the surname and the first name.

#include <QString>

// Each word's first letter upper-cased, the rest unchanged. A word starts
// at the beginning and after a blank, an apostrophe, a hyphen or a full
// stop.
QString capitalisedWords(const QString &text);

// The printed name a trainer gets when none is typed: "Rossi Mario"
// (capitalised as above; empty when both names are empty).
QString defaultNominativo(const QString &cognome, const QString &nome);
