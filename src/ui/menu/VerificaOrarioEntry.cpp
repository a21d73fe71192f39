#include "MenuEntries.h"

#include "LezioniInConflitto.h"
#include "Tfrm_menu.h"

namespace MenuEntries {

// "Verifica orario": the saved lessons that break a rule.
void v_verifica_orarioClick()
{
    LezioniInConflitto::di(frm_menu)->verificaOrario();
}

} // namespace MenuEntries
