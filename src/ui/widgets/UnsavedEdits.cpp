/*
 * Asks about unsaved edits only when the page reports some, and turns the three answers into going
 * on or staying.
 */
#include "UnsavedEdits.h"

#include "DialogService.h"

bool mayLeave(UnsavedEdits &page)
{
    if (!page.hasUnsavedEdits())
        return true;
    switch (dialogs().saveChanges(kSaveChangesQuestion)) {
    case SaveChoice::Save:
        return page.saveEdits();
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}
