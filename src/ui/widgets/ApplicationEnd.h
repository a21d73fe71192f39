#pragma once
// The end of the run, asked for by any form (the main menu's close, a
// restore that needs a restart, the start form's "Esci"): the event loop
// quits and every window is hidden.

void endApplication();
bool applicationEnded();
// A new run begins (the application objects are made again).
void resetApplicationEnd();
