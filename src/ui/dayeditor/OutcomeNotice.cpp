/*
 * Turns a timetable write's outcome into true when done, or false after showing the user what
 * stopped it.
 */
#include "OutcomeNotice.h"

#include "DialogService.h"
#include "Tdm.h"

bool riuscito(const timetable::Outcome &outcome)
{
    switch (outcome.kind) {
    case timetable::Outcome::Kind::Done:
        return true;
    case timetable::Outcome::Kind::Locked:
        dialogs().plainBox(kRecordLocked);
        return false;
    case timetable::Outcome::Kind::Refused:
    case timetable::Outcome::Kind::Failed:
        dm->messaggio(outcome.message);
        return false;
    }
    // Reached only when the kind is none of the four listed.
    return false;
}
