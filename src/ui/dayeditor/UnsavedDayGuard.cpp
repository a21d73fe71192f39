/*
 * Compares the day on screen with the day remembered at opening and, only when they differ, asks
 * the save question and runs the caller's save or discard.
 */
#include "UnsavedDayGuard.h"

#include "DayEdits.h"
#include "DialogService.h"

bool UnsavedDayGuard::hasEdits(const timetable::Day &shown) const
{
    return timetable::hasUnsavedEdits(shown, m_opened);
}

bool UnsavedDayGuard::mayLeave(const timetable::Day &shown, const std::function<bool()> &save,
                               const std::function<void()> &discard) const
{
    if (!hasEdits(shown))
        return true;
    // "Annulla" breaks out of the switch and gives false, leaving the day untouched.
    switch (dialogs().saveChanges(kSaveChangesQuestion)) {
    case SaveChoice::Save:
        return save();
    case SaveChoice::Discard:
        discard();
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}
