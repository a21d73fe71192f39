#include "ApplicationObjects.h"

#include "ApplicationEnd.h"
#include "LezioniInConflitto.h"
#include "Tdm.h"
#include "Tfrm_avvia.h"
#include "Tfrm_menu.h"
#include "Tfrm_orario.h"
#include "Tfrm_tabelle.h"

#include <QObject>

void createApplicationObjects(const StartOptions &options)
{
    resetApplicationEnd();
    frm_avvia = new Tfrm_avvia(options);
    dm = new Tdm();
    frm_menu = new Tfrm_menu();
    frm_tabelle = new Tfrm_tabelle();
    frm_orario = new Tfrm_orario();
    // A change of the master data that breaks saved lessons shows them.
    QObject::connect(frm_tabelle, &Tfrm_tabelle::modificaSalvata, frm_tabelle,
                     [](const timetable::rules::ChangeFilter &change) {
                         LezioniInConflitto::di(frm_tabelle)->dopoModifica(change);
                     });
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
