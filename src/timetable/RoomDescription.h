#pragma once
// A room's description as the documents and the calendars show it. The
// field that takes a description keeps at most as many characters as the
// column holds, so a longer text typed or pasted there ends mid-word: a
// text that fills its column is shown up to its last whole word, followed
// by "…"; a shorter one is shown whole.

#include <QString>

namespace timetable {

constexpr int kRoomDescriptionLength = 100; // f02strutture.descr_lab_a

// text whole when shorter than columnLength; otherwise cut after its last
// whole word that leaves room for "…" (trailing blanks and separators
// dropped), then "…". A single word longer than that is cut inside.
QString cutAtWord(const QString &text, int columnLength);

// cutAtWord(description, kRoomDescriptionLength).
QString roomDescription(const QString &description);

} // namespace timetable
