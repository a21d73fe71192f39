/*
 * Handlers for the menu's table entries. Each one readies the datasets or page behind one page of
 * frm_tabelle, then shows that form modally at the page's index. Pages that load their own lists
 * go through apriPagina. The others open shared dataset members of dm here with apri, often after
 * dm->imposta_sql_comuni() has refreshed dm->sql; they then click the page's clear button and, on
 * timetable pages, fill the slot labels. mostra comes last in every handler, since in blocking
 * mode it returns only when the form is hidden or closed.
 */
#include "MenuEntries.h"

#include "CourseFilters.h"
#include "Modal.h"
#include "Tdm.h"
#include "Tfrm_tabelle.h"
#include "AgenziePage.h"
#include "CategoriePage.h"
#include "DocentiPage.h"
#include "EntePage.h"
#include "FestePage.h"
#include "MateriePage.h"
#include "NotePage.h"
#include "ObiettiviPage.h"
#include "RipartizioniPage.h"
#include "StrutturePage.h"
#include "UnitaPage.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace MenuEntries {

namespace {

// Closes the dataset, gives it its text, reopens it and, with a key,
// applies the fixed column widths of its grid.
void apri(Dataset &dataset, const QString &sql, const QString &widthsKey = QString())
{
    // The order is close, replace the text, open. The width key is applied only after open, and an
    // empty key skips it.
    dataset.close();
    dataset.setSql(sql);
    dataset.open();
    if (!widthsKey.isEmpty())
        frm_tabelle->larghezze_colonne(widthsKey);
}

// The page's clear action, as a click on its "Pulisci" button.
void pulisci(const QString &button)
{
    // findChild searches the whole child tree of frm_tabelle by object name; when no button has
    // that name, nothing is clicked.
    if (auto *b = frm_tabelle->findChild<QPushButton *>(button))
        b->click();
}

void mostra(int index)
{
    // The page is selected before the modal show, so the form opens on it.
    frm_tabelle->mostra_pagina(index);
    showModal(frm_tabelle);
}

// A page that opens its own lists: they are opened and the page cleared
// by the page itself, then the page is shown.
template <typename Page>
void apriPagina(int index)
{
    // The page's own apri opens its lists and clears it before mostra shows the form.
    frm_tabelle->page<Page>()->apri();
    mostra(index);
}

// The times of the twelve slots of the organisation into lbl_h1_<page> …
// lbl_h12_<page>.
void orari_in_etichette(const QString &page)
{
    // t_ente is reopened on the organisation table and closed again at the end, so the labels get
    // a fresh read and t_ente is left closed.
    apri(dm->t_ente, QStringLiteral("select * from f01ente"));
    // Example: page "occ" sets lbl_h1_occ … lbl_h12_occ from fields ora1 … ora12. A missing label
    // is skipped, and with an empty table every label keeps its text.
    if (!dm->t_ente.isEmpty())
        for (int n = 1; n <= 12; ++n)
            if (auto *l = frm_tabelle->findChild<QLabel *>(QStringLiteral("lbl_h%1_%2").arg(n).arg(page)))
                l->setText(dm->t_ente.text(QStringLiteral("ora%1").arg(n)));
    dm->t_ente.close();
}

QString ordine_docenti()
{
    // The leading space is needed because the text is appended directly to dm->sql.sql_doc.
    return QStringLiteral(" ORDER BY Cognome, Nome");
}

QString elenco_rud()
{
    // t_rud and t_rud2 both take the same list text as the Ripartizioni page.
    return RipartizioniPage::listQuery();
}

} // namespace

void EnteGestore1Click()
{
    // The organisation page loads itself through carica_ente, not apri, then shows at index 0.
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
    // The common texts are refreshed before the page's apri runs.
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
    // t_mat opens on a literal text, so it does not depend on the refresh; the three datasets
    // after it open once dm->sql has been refreshed.
    apri(dm->t_mat, QStringLiteral("select sigla_mat as Sigla, descr_mat AS Materia, id from f04materie ORDER BY "
                                   "Sigla"));
    dm->imposta_sql_comuni();
    apri(dm->t_doc, dm->sql.sql_doc + ordine_docenti(), QStringLiteral("t_doc"));
    apri(dm->t_cor, dm->sql.sql_cor2, QStringLiteral("t_cor"));
    apri(dm->t_doma, dm->sql.sql_doma + QStringLiteral(" ORDER BY Corso, Materia, Docente"), QStringLiteral("t_doma"));
    // The frame's black title colour and its general-list title are set again each time this entry
    // opens the page.
    if (auto *frame = frm_tabelle->findChild<QGroupBox *>(QStringLiteral("pnl_abbina_doc_mat"))) {
        frame->setStyleSheet(QStringLiteral("QGroupBox { color: black; }"));
        frame->setTitle(QStringLiteral("Elenco abbinamenti generale"));
    }
    mostra(11);
}

void Corsi1Click()
{
    dm->imposta_sql_comuni();
    apri(dm->t_cor, dm->sql.sql_cor, QStringLiteral("t_cor"));
    pulisci(QStringLiteral("btn_pul_cor"));
    mostra(12);
}

void v_rudClick()
{
    dm->imposta_sql_comuni();
    apriPagina<RipartizioniPage>(13);
}

void Moduli1Click()
{
    // This entry does not call imposta_sql_comuni, so dm->sql keeps its current texts. t_cor must
    // be open before riempi_filtro_corsi fills cmb_filtro_corso_mod from it.
    apri(dm->t_mod, dm->sql.sql_mod + QStringLiteral(" ORDER BY sigla_corso, sigla"), QStringLiteral("t_mod"));
    apri(dm->t_cor, dm->sql.sql_cor, QStringLiteral("t_cor"));
    riempi_filtro_corsi(dm->t_cor, QStringLiteral("cmb_filtro_corso_mod"), false);
    pulisci(QStringLiteral("btn_pul_mod"));
    mostra(14);
}

void LimitazioniMaterie1Click()
{
    dm->imposta_sql_comuni();
    apri(dm->t_lim, dm->sql.sql_lim + QStringLiteral("ORDER BY materia, sigla_corso, giorno"), QStringLiteral("t_lim"));
    pulisci(QStringLiteral("btn_pul_lim"));
    // The "lim" slot labels are filled after the clear, from a fresh read of f01ente.
    orari_in_etichette(QStringLiteral("lim"));
    mostra(15);
}

void UnitDidattiche1Click()
{
    dm->imposta_sql_comuni();
    apriPagina<UnitaPage>(16);
}

void OccupazioneStrutture1Click()
{
    dm->imposta_sql_comuni();
    apri(dm->t_occ, dm->sql.sql_occ + QStringLiteral("ORDER BY struttura, data, ng"), QStringLiteral("t_occ"));
    pulisci(QStringLiteral("btn_pul_occ"));
    orari_in_etichette(QStringLiteral("occ"));
    mostra(17);
}

void OccupazioneDocenti1Click()
{
    dm->imposta_sql_comuni();
    apri(dm->t_sta, dm->sql.sql_sta + QStringLiteral("ORDER BY docente, data_doc, ng"), QStringLiteral("t_sta"));
    pulisci(QStringLiteral("btn_pul_sta"));
    orari_in_etichette(QStringLiteral("sta"));
    mostra(18);
}

void Impostazioneprerequisiti1Click()
{
    dm->imposta_sql_comuni();
    apri(dm->t_req, QStringLiteral("select * from f21requisiti"));
    apri(dm->t_rud, elenco_rud());
    // t_rud2 uses the t_rud width key, so both grids get the same widths, while t_req and t_rud
    // open without one.
    apri(dm->t_rud2, elenco_rud(), QStringLiteral("t_rud"));
    // Saving starts disabled each time the page is opened.
    if (auto *b = frm_tabelle->findChild<QPushButton *>(QStringLiteral("btn_salva_req")))
        b->setEnabled(false);
    mostra(19);
}

} // namespace MenuEntries
