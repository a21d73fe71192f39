#include "MenuEntries.h"

#include "CourseFilters.h"
#include "Modal.h"
#include "Tdm.h"
#include "Tfrm_tabelle.h"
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
#include "StrutturePage.h"

#include <QPushButton>

namespace MenuEntries {

namespace {

// Closes the dataset, gives it its text, reopens it and, with a key,
// applies the fixed column widths of its grid.
void apri(Dataset &dataset, const QString &sql, const QString &widthsKey = QString())
{
    dataset.close();
    dataset.setSql(sql);
    dataset.open();
    if (!widthsKey.isEmpty())
        frm_tabelle->larghezze_colonne(widthsKey);
}

// The page's clear action, as a click on its "Pulisci" button.
void pulisci(const QString &button)
{
    if (auto *b = frm_tabelle->findChild<QPushButton *>(button))
        b->click();
}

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

QString elenco_rud()
{
    return dm->sql.sql_rud + QStringLiteral("order by corso, sigla_modulo, nud");
}

} // namespace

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
    apri(dm->t_rud, elenco_rud(), QStringLiteral("t_rud"));
    apri(dm->t_cor, dm->sql.sql_cor, QStringLiteral("t_cor"));
    riempi_filtro_corsi(dm->t_cor, QStringLiteral("cmb_filtro_corso2"), true);
    riempi_filtro_corsi(dm->t_cor, QStringLiteral("cmb_filtro_corso_rud"), false);
    pulisci(QStringLiteral("btn_pul_rud"));
    mostra(13);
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
    apri(dm->t_uni, dm->sql.sql_uni + QStringLiteral("ORDER BY corso, modulo, n_ud"), QStringLiteral("t_uni"));
    apri(dm->t_cor, dm->sql.sql_cor, QStringLiteral("t_cor"));
    riempi_filtro_corsi(dm->t_cor, QStringLiteral("cmb_filtro_corso"), true);
    riempi_filtro_corsi(dm->t_cor, QStringLiteral("cmb_filtro_corso_uni"), false);
    pulisci(QStringLiteral("btn_pul_uni"));
    mostra(16);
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
