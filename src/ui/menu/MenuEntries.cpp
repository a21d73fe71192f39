/*
 * Implements the MenuEntries handlers that open a window. The timetable entries have frm_orario
 * prepare one view and then show it modally. The master-data entries go through apriPagina with a
 * page index, and each index must match the master-data form's own page numbering. The indices
 * used run from 0 to 19 without 3 and 8, and follow that numbering rather than the menu's order.
 */
#include "MenuEntries.h"

#include "Modal.h"
#include "Tfrm_orario.h"
#include "Tfrm_tabelle.h"

namespace MenuEntries {

namespace {

// The page opened by the master-data form itself (its lists, its clear
// action), then the form shown.
void apriPagina(int index)
{
    // The page is chosen before the form is shown, so the form appears already on it.
    frm_tabelle->apriPagina(index);
    showModal(frm_tabelle);
}

} // namespace

void v_consulta_oraClick()
{
    // As with the pages, the view is prepared first and the window is shown after, in the same
    // order for each of the three timetable entries.
    frm_orario->apriOrario();
    showModal(frm_orario);
}

void Stampe1Click()
{
    frm_orario->apriStampe();
    showModal(frm_orario);
}

void StampaRiepilogoGenerale1Click()
{
    frm_orario->apriStampaGenerale();
    showModal(frm_orario);
}

void EnteGestore1Click()
{
    apriPagina(0);
}

void CategorieMaterie1Click()
{
    apriPagina(1);
}

void Obiettivi1Click()
{
    apriPagina(2);
}

void Festivit1Click()
{
    apriPagina(4);
}

void Note1Click()
{
    apriPagina(5);
}

void Agenzie1Click()
{
    apriPagina(6);
}

void Materie1Click()
{
    apriPagina(7);
}

void Docenti1Click()
{
    apriPagina(9);
}

void Strutture1Click()
{
    apriPagina(10);
}

void DocentiMaterie1Click()
{
    apriPagina(11);
}

void Corsi1Click()
{
    apriPagina(12);
}

void v_rudClick()
{
    apriPagina(13);
}

void Moduli1Click()
{
    apriPagina(14);
}

void LimitazioniMaterie1Click()
{
    apriPagina(15);
}

void UnitDidattiche1Click()
{
    apriPagina(16);
}

void OccupazioneStrutture1Click()
{
    apriPagina(17);
}

void OccupazioneDocenti1Click()
{
    apriPagina(18);
}

void Impostazioneprerequisiti1Click()
{
    apriPagina(19);
}

} // namespace MenuEntries
