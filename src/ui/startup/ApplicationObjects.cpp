/*
 * Builds the program's global objects and tears them down in the opposite order, creating only the
 * forms that FormSet asks for and leaving the others null.
 */
#include "ApplicationObjects.h"

#include "ApplicationEnd.h"
#include "LezioniInConflitto.h"
#include "PianificazioneForm.h"
#include "PlanningWiring.h"
#include "Tdm.h"
#include "Tfrm_avvia.h"
#include "Tfrm_menu.h"
#include "Tfrm_orario.h"
#include "Tfrm_tabelle.h"

#include <QObject>

void createApplicationObjects(const StartOptions &options, const FormSet &forms)
{
    // Clears the ending state first, so a new set of objects, as in a test, does not start out
    // already ended.
    resetApplicationEnd();
    frm_avvia = new Tfrm_avvia(options);
    dm = new Tdm();
    frm_menu = forms.menu ? new Tfrm_menu() : nullptr;
    frm_tabelle = forms.tables ? new Tfrm_tabelle() : nullptr;
    frm_orario = forms.timetable ? new Tfrm_orario() : nullptr;
    frm_pianificazione = forms.planning ? new PianificazioneForm() : nullptr;
    // Called only after every form reference has been set, either to a new form or to null.
    wirePlanningForm();
    // A change of the master data that breaks saved lessons shows them.
    if (frm_tabelle)
        QObject::connect(frm_tabelle, &Tfrm_tabelle::modificaSalvata, frm_tabelle,
                         [](const timetable::rules::ChangeFilter &change) {
                             LezioniInConflitto::di(frm_tabelle)->dopoModifica(change);
                         });
}

void destroyApplicationObjects()
{
    // Each reference is set to null after deletion, so a second call deletes nothing.
    delete frm_pianificazione;
    frm_pianificazione = nullptr;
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
