#include "MenuEntries.h"

namespace MenuEntries {

// "Verifica orario": the saved lessons that break a rule.
void v_verifica_orarioClick()
{
}

} // namespace MenuEntries
