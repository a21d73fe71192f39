#pragma once
// The day editor's question before anything drops the day on screen: when
// the day holds edits that a save would write, "Salvare le modifiche?"
// (Sì / No / Annulla). The edits are measured against the day as it was
// opened, or the empty new day, kept here as a plain value.

#include "TimetableDay.h"

#include <functional>

class UnsavedDayGuard {
public:
    // The day as it was opened (or the new day as it was emptied).
    void remember(const timetable::Day &opened) { m_opened = opened; }
    const timetable::Day &opened() const { return m_opened; }

    bool hasEdits(const timetable::Day &shown) const;

    // True when the caller may go on: no edits; "Sì" and save() succeeded;
    // "No", after discard() dropped the edits. False on "Annulla", or when
    // the save did not go through: the day stays as it is.
    bool mayLeave(const timetable::Day &shown, const std::function<bool()> &save,
                  const std::function<void()> &discard) const;

private:
    timetable::Day m_opened;
};
