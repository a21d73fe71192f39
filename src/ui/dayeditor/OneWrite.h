#pragma once
// One change stored by the core in a transaction of its own: stored
// whole, or not at all with "Operazione non effettuabile!" and the
// server's reason shown.

#include <functional>

// True when written.
bool scriviOppureAvvisa(const std::function<void()> &write);
