#include "MenuEntries.h"

#include "CourseFilters.h"
#include "Modal.h"
#include "Tdm.h"
#include "Tfrm_tabelle.h"
#include "EntePage.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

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

// The times of the twelve slots of the organisation into lbl_h1_<page> …
// lbl_h12_<page>.
void orari_in_etichette(const QString &page)
{
    apri(dm->t_ente, QStringLiteral("select * from f01ente"));
    if (!dm->t_ente.isEmpty())
        for (int n = 1; n <= 12; ++n)
            if (auto *l = frm_tabelle->findChild<QLabel *>(QStringLiteral("lbl_h%1_%2").arg(n).arg(page)))
                l->setText(dm->t_ente.text(QStringLiteral("ora%1").arg(n)));
    dm->t_ente.close();
}

bool selezionato(const char *radio)
{
    auto *r = frm_tabelle->findChild<QRadioButton *>(QLatin1String(radio));
    return r && r->isChecked();
}

// The order of the subjects' list chosen on the subjects page.
QString ordine_materie()
{
    if (selezionato("rdb_ord_mat4"))
        return QStringLiteral("ORDER BY Materia");
    if (selezionato("rdb_ord_cat4"))
        return QStringLiteral("ORDER BY Categoria, Sigla");
    return QStringLiteral("ORDER BY Sigla");
}

QString ordine_docenti()
{
    return QStringLiteral(" ORDER BY Cognome, Nome");
}

QString elenco_rud()
{
    return dm->sql.sql_rud + QStringLiteral("order by corso, sigla_modulo, nud");
}

} // namespace

void EnteGestore1Click()
{
    if (auto *page = frm_tabelle->page<EntePage>())
        page->carica_ente();
    mostra(0);
}

void CategorieMaterie1Click()
{
    apri(dm->t_cat, QStringLiteral("select descr_cat AS Categoria, ID from f05cat_materie ORDER BY Categoria"));
    pulisci(QStringLiteral("btn_pul_cat"));
    mostra(1);
}

void Obiettivi1Click()
{
    apri(dm->t_obi, QStringLiteral("select descr_ob AS Obiettivo, id from f15obiettivi ORDER BY Obiettivo"));
    pulisci(QStringLiteral("btn_pul_obi"));
    mostra(2);
}

void Festivit1Click()
{
    apri(dm->t_fes, QStringLiteral("select ggfest AS GG, mmfest AS MM, descr_fest AS Descrizione, id from "
                                   "f10festivi ORDER BY mm,GG"));
    pulisci(QStringLiteral("btn_pul_fes"));
    mostra(4);
}

void Note1Click()
{
    apri(dm->t_note, QStringLiteral("select nota, id from f19note ORDER BY Nota"));
    pulisci(QStringLiteral("btn_pul_note"));
    mostra(5);
}

void Agenzie1Click()
{
    apri(dm->t_age,
         QStringLiteral("select denom AS Denominazione, sigla, local AS Localita, cap, indir AS Indirizzo, pr, "
                        "cofisc AS CF, piva AS Partita_Iva, tel as Telefono, fax, sito, Email, Pec, Referente, "
                        "path_logo, id from f06agenzie ORDER BY Denominazione"),
         QStringLiteral("t_age"));
    pulisci(QStringLiteral("btn_pul_age"));
    mostra(6);
}

void Materie1Click()
{
    dm->imposta_sql_comuni();
    apri(dm->t_mat, dm->sql.sql_mat + ordine_materie(), QStringLiteral("t_mat"));
    pulisci(QStringLiteral("btn_pul_mat"));
    mostra(7);
}

void Docenti1Click()
{
    apri(dm->t_doc, dm->sql.sql_doc + ordine_docenti(), QStringLiteral("t_doc"));
    pulisci(QStringLiteral("btn_pul_doc"));
    mostra(9);
}

void Strutture1Click()
{
    dm->imposta_sql_comuni();
    apri(dm->t_str, dm->sql.sql_str + QStringLiteral(" ORDER BY Sigla"), QStringLiteral("t_str"));
    pulisci(QStringLiteral("btn_pul_str"));
    mostra(10);
}

void DocentiMaterie1Click()
{
    apri(dm->t_mat, QStringLiteral("select sigla_mat as Sigla, descr_mat AS Materia, id from f04materie ORDER BY "
                                   "Sigla"));
    dm->imposta_sql_comuni();
    apri(dm->t_doc, dm->sql.sql_doc + ordine_docenti(), QStringLiteral("t_doc"));
    apri(dm->t_cor, dm->sql.sql_cor2, QStringLiteral("t_cor"));
    apri(dm->t_doma, dm->sql.sql_doma + QStringLiteral(" ORDER BY Corso, Materia, Docente"), QStringLiteral("t_doma"));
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
    apri(dm->t_rud, elenco_rud(), QStringLiteral("t_rud"));
    apri(dm->t_cor, dm->sql.sql_cor, QStringLiteral("t_cor"));
    riempi_filtro_corsi(dm->t_cor, QStringLiteral("cmb_filtro_corso2"), true);
    riempi_filtro_corsi(dm->t_cor, QStringLiteral("cmb_filtro_corso_rud"), false);
    pulisci(QStringLiteral("btn_pul_rud"));
    mostra(13);
}

void Moduli1Click()
{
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
    orari_in_etichette(QStringLiteral("lim"));
    mostra(15);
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
    apri(dm->t_rud2, elenco_rud(), QStringLiteral("t_rud"));
    if (auto *b = frm_tabelle->findChild<QPushButton *>(QStringLiteral("btn_salva_req")))
        b->setEnabled(false);
    mostra(19);
}

} // namespace MenuEntries
