#pragma once
// SIGTERM and SIGINT end the program cleanly through the event loop. The
// embedded database engine would otherwise catch them and stop under the
// program's feet.

class QCoreApplication;

// Call first in main(), before any thread starts.
void blockTerminationSignals();
// Quits app when one of the signals arrives.
void watchTerminationSignals(QCoreApplication *app);
