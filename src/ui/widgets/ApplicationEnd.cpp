/*
 * Flags the run as ended, hides all top-level windows and exits the event loop; resettable for
 * another run.
 */
#include "ApplicationEnd.h"

#include <QApplication>
#include <QWidget>

namespace {
bool ended = false;
}

void endApplication()
{
    ended = true;
    for (QWidget *w : QApplication::topLevelWidgets())
        w->hide();
    QCoreApplication::exit(0);
}

bool applicationEnded()
{
    return ended;
}

void resetApplicationEnd()
{
    ended = false;
}
