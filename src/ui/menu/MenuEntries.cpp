#include "MenuEntries.h"

#include "Modal.h"
#include "Tdm.h"
#include "Tfrm_orario.h"
#include "Tfrm_tabelle.h"
#include "OrarioPage.h"
#include "StampaGeneralePage.h"
#include "StampePage.h"
#include "AbbinamentiPage.h"
#include "AgenziePage.h"
#include "CalendarioPage.h"
#include "CategoriePage.h"
#include "CorsiPage.h"
#include "DocentiPage.h"
#include "EntePage.h"
#include "FestePage.h"
#include "LimitiMateriePage.h"
#include "MateriePage.h"
#include "ModuliPage.h"
#include "NotePage.h"
#include "ObiettiviPage.h"
#include "RequisitiPage.h"
#include "RipartizioniPage.h"
#include "StrutturePage.h"
#include "UnitaPage.h"

#include <QPushButton>

namespace MenuEntries {

namespace {

void mostra(int index)
{
    frm_tabelle->mostra_pagina(index);
    showModal(frm_tabelle);
}

// A page that opens its own lists: they are opened and the page cleared
// by the page itself, then the page is shown.
template <typename Page>
void apriPagina(int index)
{
    frm_tabelle->page<Page>()->apri();
    mostra(index);
}

} // namespace

void v_consulta_oraClick()
{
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
    frm_tabelle->page<EntePage>()->carica_ente();
    mostra(0);
}

void CategorieMaterie1Click()
{
    apriPagina<CategoriePage>(1);
}

void Obiettivi1Click()
{
    apriPagina<ObiettiviPage>(2);
}

void Festivit1Click()
{
    apriPagina<FestePage>(4);
}

void Note1Click()
{
    apriPagina<NotePage>(5);
}

void Agenzie1Click()
{
    apriPagina<AgenziePage>(6);
}

void Materie1Click()
{
    dm->imposta_sql_comuni();
    apriPagina<MateriePage>(7);
}

void Docenti1Click()
{
    apriPagina<DocentiPage>(9);
}

void Strutture1Click()
{
    dm->imposta_sql_comuni();
    apriPagina<StrutturePage>(10);
}

void DocentiMaterie1Click()
{
    frm_tabelle->page<AbbinamentiPage>()->apri();
    mostra(11);
}

void Corsi1Click()
{
    dm->imposta_sql_comuni();
    apriPagina<CorsiPage>(12);
}

void v_rudClick()
{
    dm->imposta_sql_comuni();
    apriPagina<RipartizioniPage>(13);
}

void Moduli1Click()
{
    apriPagina<ModuliPage>(14);
}

void LimitazioniMaterie1Click()
{
    dm->imposta_sql_comuni();
    apriPagina<LimitiMateriePage>(15);
}

void UnitDidattiche1Click()
{
    dm->imposta_sql_comuni();
    apriPagina<UnitaPage>(16);
}

void OccupazioneStrutture1Click()
{
    dm->imposta_sql_comuni();
    apriPagina<OccupazioneStrutturePage>(17);
}

void OccupazioneDocenti1Click()
{
    dm->imposta_sql_comuni();
    apriPagina<OccupazioneFormatoriPage>(18);
}

void Impostazioneprerequisiti1Click()
{
    frm_tabelle->page<RequisitiPage>()->apri();
    mostra(19);
}

} // namespace MenuEntries
