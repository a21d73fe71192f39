#pragma once
// The entries of the main menu that open a page of the master-data form:
// each has the form open the page of its index (its lists and its clear
// action "Pulisci", which also ends any row lock), show only that page,
// and shows the form modally. Named after the menu entry they serve.

namespace MenuEntries {

// The timetable's day editor.
void v_consulta_oraClick();
void Stampe1Click();
void StampaRiepilogoGenerale1Click();
// "Pianificazione automatica".
void v_pianificazioneClick();

// The checks of the menu "Utilità".
void v_verifica_orarioClick();
void v_verifica_datiClick();

void EnteGestore1Click();
void CategorieMaterie1Click();
void Obiettivi1Click();
void Festivit1Click();
void Note1Click();
void Agenzie1Click();
void Materie1Click();
void Docenti1Click();
void Strutture1Click();

// Pages that come with their own editors later: the openings are ready,
// their menu entries stay disabled until the pages are.
void DocentiMaterie1Click();
void Corsi1Click();
void v_rudClick();
void Moduli1Click();
void LimitazioniMaterie1Click();
void UnitDidattiche1Click();
void OccupazioneStrutture1Click();
void OccupazioneDocenti1Click();
void Impostazioneprerequisiti1Click();

} // namespace MenuEntries
