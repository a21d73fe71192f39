/*
 * Creates and destroys the global forms and data module, and records whether the application has
 * ended. The menu, tables and timetable forms are created only when the FormSet asks for them,
 * otherwise their globals are null. Destruction runs in reverse order of creation and nulls every
 * global.
 */
#include "ApplicationObjects.h"

#include "Tdm.h"
#include "Tfrm_avvia.h"
#include "Tfrm_menu.h"
#include "Tfrm_orario.h"
#include "Tfrm_tabelle.h"

#include <QApplication>

Tfrm_avvia *frm_avvia = nullptr;
Tfrm_menu *frm_menu = nullptr;

namespace {
bool ended = false;
}

void createApplicationObjects(const StartOptions &options, const FormSet &forms)
{
    // Reset so a new run after endApplication starts out not ended.
    ended = false;
    frm_avvia = new Tfrm_avvia(options);
    dm = new Tdm();
    frm_menu = forms.menu ? new Tfrm_menu() : nullptr;
    frm_tabelle = forms.tables ? new Tfrm_tabelle() : nullptr;
    frm_orario = forms.timetable ? new Tfrm_orario() : nullptr;
}

void destroyApplicationObjects()
{
    delete frm_orario;
    frm_orario = nullptr;
    delete frm_tabelle;
    frm_tabelle = nullptr;
    delete frm_menu;
    frm_menu = nullptr;
    delete dm;
    dm = nullptr;
    delete frm_avvia;
    frm_avvia = nullptr;
}

void endApplication()
{
    ended = true;
    // Windows are hidden at once; the exit itself takes effect when control returns to the event
    // loop.
    for (QWidget *w : QApplication::topLevelWidgets())
        w->hide();
    QCoreApplication::exit(0);
}

bool applicationEnded()
{
    return ended;
}
