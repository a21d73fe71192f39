#include "MenuEntries.h"

namespace MenuEntries {

// "Verifica dati": the integrity check of counters, budgets and slots.
void v_verifica_datiClick()
{
}

} // namespace MenuEntries
