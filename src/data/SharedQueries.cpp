/*
 * Assembles the SELECT texts of the list pages into one set: most are fixed strings, the course
 * and unit lists splice in the course filter, and both timetable lists are generated from the slot
 * column specs. Each text names its columns with the pages' aliases and closes its column list
 * with the ids; the agency and note lists are fixed texts returned on their own.
 */
#include "SharedQueries.h"

#include "DaySlotColumns.h"

#include <QStringList>

namespace {

// The LEFT JOIN keeps subjects with no category, whose Categoria is then null.
const char *const kSqlMat =
        "select sigla_mat as Sigla, descr_mat AS Materia, f05cat_materie.descr_cat as Categoria, "
        "maxh as MaxOre, id_cat, f04materie.id from f04materie LEFT JOIN f05cat_materie ON "
        "id_cat=f05cat_materie.id ";

// No WHERE or ORDER BY: every teacher is listed, in no set order.
const char *const kSqlDoc =
        "select cogn_doc AS Cognome, nome_doc as Nome, figura, sigla, note, lres_doc as "
        "Luogo_residenza, prov_doc as pr, via_doc as indirizzo, lnasc_doc as Luogo_Nascita, "
        "dnasc_doc as Data_nascita, cap_doc as cap, cofisc_doc as CF, tel_doc as telefono, "
        "fax_doc as fax, email_doc as email, pec_doc as pec, ore, nominativo, id from f07docenti ";

// The course list up to its WHERE: sql_cor takes every course, sql_cor2
// leaves out those whose `attivo` is the filter's value.
const char *const kSqlCorFrom =
        "select attivo, sigla_cso as Sigla_Corso, descr2 as descrizione_breve, Descr as "
        "descrizione, data_dal, data_al, f07docenti.cogn_doc||' '||f07docenti.nome_doc as tutor, "
        "hprev as ore_previste, nalunni as num_alunni, ag_ass.denom as Agenzia_ass, ag_esec.denom "
        "as Agenzia_esec, ora1, ora2, ora3, ora4, ora5, ora6, ora7, ora8, ora9, ora10, ora11, "
        "ora12, f12corsi.note, id_tut, id_ag_ass, id_ag_esec, f12corsi.id from f12corsi LEFT JOIN "
        "f06agenzie as ag_ass ON id_ag_ass=ag_ass.id LEFT JOIN f06agenzie as ag_esec ON "
        "id_ag_esec=ag_esec.id LEFT JOIN f07docenti ON f12corsi.id_tut=f07docenti.id ";

// The INNER JOINs drop any assignment whose teacher, subject or course row is missing.
const char *const kSqlDoma =
        "select f12corsi.sigla_cso||' - '||f12corsi.descr2 as Corso, f04materie.descr_mat as "
        "Materia, f07docenti.cogn_doc||' '||f07docenti.nome_doc as Docente, id_mat, id_doc, "
        "id_cor from f08doc_mat INNER JOIN f07docenti ON id_doc=f07docenti.id INNER JOIN "
        "f04materie ON id_mat=f04materie.id INNER JOIN f12corsi ON id_cor=f12corsi.id ";

// Ends with WHERE 1=1 and a space, so an AND condition can be appended directly.
const char *const kSqlLim =
        "select f04materie.descr_mat as materia, f12corsi.sigla_cso as sigla_corso, giorno, h1, "
        "h2, h3, h4, h5, h6, h7, h8, h9, h10, h11, h12, id_mat, id_cor, f18limiti_mat.id from "
        "f18limiti_mat INNER JOIN f04materie ON id_mat=f04materie.id INNER JOIN f12corsi ON "
        "id_cor=f12corsi.id WHERE 1=1 ";

// Only modules of courses whose attivo is 'S'; ore_prev_cor carries the course's own planned hours
// beside each module's.
const char *const kSqlMod =
        "select sigla_mod as sigla, f12corsi.sigla_cso as sigla_corso, f04materie.descr_mat as "
        "materia, f16moduli.hprev as ore_previste, f16moduli.dal, f16moduli.al, descr_mod as "
        "descrizione, qunidid as QUD, f12corsi.hprev as ore_prev_cor, id_mat, id_cor, "
        "f16moduli.id from f16moduli INNER JOIN f04materie ON id_mat=f04materie.id INNER JOIN "
        "f12corsi ON id_cor=f12corsi.id WHERE f12corsi.attivo='S' ";

// Ends inside an open quote after attivo<>; build appends the filter value and closes it.
const char *const kSqlUniHead =
        "select f12corsi.sigla_cso as corso, sigla_mod as modulo, N_ud, f17unita.hprev as "
        "ore_previste, f04materie.descr_mat as Materia, f16moduli.dal as modulo_dal, f16moduli.al "
        "as modulo_al, descr_uni as descrizione, descr_mod as Descr_Modulo, f17unita.dal, "
        "f17unita.al, f16moduli.hprev as ore_modulo, f15obiettivi.descr_ob as Obiettivo, "
        "f17unita.id_mod, f17unita.id, f16moduli.id_mat, f12corsi.id as id_cor, f15obiettivi.id "
        "as id_obi from f17unita INNER JOIN f16moduli ON id_mod=f16moduli.id INNER JOIN f12corsi "
        "ON f16moduli.id_cor=f12corsi.id INNER JOIN f04materie ON f16moduli.id_mat=f04materie.id "
        "LEFT JOIN f15obiettivi ON f17unita.id_obi=f15obiettivi.id WHERE f12corsi.attivo<>'";

// Inner joins to the unit, teacher, module, subject and course, so a distribution missing any of
// them is not listed; only active courses appear.
const char *const kSqlRud =
        "select f12corsi.sigla_cso as corso, f16moduli.sigla_mod as sigla_modulo, f17unita.N_ud "
        "as nud, f04materie.sigla_mat as materia, f07docenti.nominativo as docente, "
        "f13rip_ud.hresto as ore_residue, f13rip_ud.hassegn as ore_assegnate, f13rip_ud.hprev as "
        "ore_previste, f17unita.descr_uni as descrizione_unita, f13rip_ud.dal as data_dal, "
        "f13rip_ud.al as data_al, ncontr as contratto, f15obiettivi.descr_ob as obiettivo, "
        "f17unita.dal as data_dal_unita, f17unita.al as data_al_unita, f17unita.hprev as "
        "ore_prev_ud, f13rip_ud.id_uni, f13rip_ud.id_doc, f04materie.id as id_mat, f12corsi.id as "
        "id_cor, f16moduli.id as id_mod, f13rip_ud.id_obi, f13rip_ud.id from f13rip_ud INNER JOIN "
        "f17unita ON id_uni=f17unita.id INNER JOIN f07docenti ON id_doc=f07docenti.id INNER JOIN "
        "f16moduli ON f17unita.id_mod=f16moduli.id INNER JOIN f04materie ON "
        "f16moduli.id_mat=f04materie.id INNER JOIN f12corsi ON f16moduli.id_cor=f12corsi.id LEFT "
        "JOIN f15obiettivi ON f13rip_ud.id_obi=f15obiettivi.id WHERE f12corsi.attivo='S' ";

// Every structure, with no filter or order.
const char *const kSqlStr =
        "select sigla_lab AS Sigla, descr_lab_a AS Descrizione_Struttura, ente_lab as Azienda, "
        "Luogo_lab as Localita, pr_lab as PR, cap_lab as Cap, indir_lab AS Indirizzo, descr_lab_b "
        "as Descrizione_Breve, tel_lab AS Telefono, fax_lab AS Fax, email_lab as email, pec_lab "
        "as pec, refer_lab as referente, dotaz_lab as dotazioni, att_did_lab as "
        "Attivita_didattiche, id from f02strutture ";

// Like the limits and the teacher-state texts, the occupation text ends in WHERE 1=1, ready for
// appended AND conditions.
const char *const kSqlOcc =
        "select data, giorno, descr_lab_a as Struttura, H1, H2, H3, H4, H5, H6, H7, H8, H9, H10, "
        "H11, H12, f03occ_stru.id_lab, f03occ_stru.id from f03occ_stru INNER JOIN f02strutture ON "
        "id_lab=f02strutture.id WHERE 1=1 ";

const char *const kSqlSta =
        "select data_doc as data, giorno, cogn_doc||' '||nome_doc as Docente, H1, H2, H3, H4, H5, "
        "H6, H7, H8, H9, H10, H11, H12, f07docenti.note, f09stato_doc.id_doc, f09stato_doc.id "
        "from f09stato_doc INNER JOIN f07docenti ON id_doc=f07docenti.id WHERE 1=1 ";

// The timetable list: each slot's texts joined by the row's line break
// (column cr) into one multi-line cell, then every slot column.
QString buildSqlOra(bool withSlotColumns)
{
    // For each slot the text columns, in kSlotColumns order, are joined with ||cr|| into one cell:
    // with two text columns the cell reads a||cr||b AS ORA1, a and b being the names
    // slotColumnName gives for slot 1.
    QStringList cells, slotTexts, slotIds;
    for (int n = 1; n <= kDaySlotCount; ++n) {
        QStringList parts;
        for (const SlotColumnSpec &column : kSlotColumns)
            if (column.kind == SlotColumnKind::Text)
                parts << slotColumnName(n, column);
        // In SQL a null anywhere in a || chain makes the whole result null, so a slot with one
        // empty text shows an empty cell.
        cells << parts.join(QStringLiteral("||cr||")) + QStringLiteral(" AS ORA%1").arg(n);
        // The same text column names are kept to list them again, one by one, after the cells in
        // the full form.
        slotTexts << parts;
        for (const SlotColumnSpec &column : kSlotColumns)
            if (column.kind == SlotColumnKind::Id)
                slotIds << slotColumnName(n, column);
    }
    // The tail filters to active courses and ends in a space, so an AND or ORDER BY can follow.
    const QString from = QStringLiteral(
        "f20orario.id_cor, f20orario.id from f20orario INNER JOIN f12corsi ON id_cor=f12corsi.id "
        "WHERE f12corsi.attivo='S' ");
    const QString head = QStringLiteral("select giorno, data, ") + cells.join(QStringLiteral(", "))
                         + QStringLiteral(", f12corsi.sigla_cso as SIGLA_CORSO, f12corsi.descr2 as DESCR_CORSO, ");
    // The short form stops after the cells and the course columns, with only the two ids.
    if (!withSlotColumns)
        return head + from;
    return head + slotTexts.join(QStringLiteral(", ")) + QStringLiteral(", ") + slotIds.join(QStringLiteral(", "))
           + QStringLiteral(", f20orario.annualita, f20orario.giorno, ") + from;
}

} // namespace

// Under SQL comparison a course whose attivo is null fails attivo<>'...' and so drops out of
// sql_cor2 and sql_uni; with filter N, courses marked N and those with a null attivo are both left
// out.
SharedQueries SharedQueries::build(const QString &filtro_corsi)
{
    SharedQueries q;
    q.sql_mat = QString::fromUtf8(kSqlMat);
    q.sql_doc = QString::fromUtf8(kSqlDoc);
    // sql_cor is complete with its ORDER BY, unlike the texts that end in WHERE 1=1.
    q.sql_cor = QString::fromUtf8(kSqlCorFrom) + QStringLiteral("WHERE 1=1 ORDER BY Sigla_Corso");
    q.sql_cor2 = QString::fromUtf8(kSqlCorFrom) + QStringLiteral("WHERE f12corsi.attivo<>'") + filtro_corsi
                 + QStringLiteral("' ORDER BY Sigla_Corso");
    q.sql_doma = QString::fromUtf8(kSqlDoma);
    q.sql_lim = QString::fromUtf8(kSqlLim);
    q.sql_mod = QString::fromUtf8(kSqlMod);
    // The closing quote and a space follow the filter, so filter N gives attivo<>'N' with nothing
    // after it.
    q.sql_uni = QString::fromUtf8(kSqlUniHead) + filtro_corsi + QStringLiteral("' ");
    q.sql_rud = QString::fromUtf8(kSqlRud);
    q.sql_str = QString::fromUtf8(kSqlStr);
    q.sql_occ = QString::fromUtf8(kSqlOcc);
    q.sql_sta = QString::fromUtf8(kSqlSta);
    // One builder gives both timetable texts: the full one with every text and id slot column plus
    // annualita, the short one without them.
    q.sql_ora = buildSqlOra(true);
    q.sql_ora_elenco = buildSqlOra(false);
    return q;
}

QString SharedQueries::agencies()
{
    // Ordered by the Denominazione alias.
    return QStringLiteral("select denom AS Denominazione, sigla, local AS Localita, cap, indir AS Indirizzo, pr, "
                          "cofisc AS CF, piva AS Partita_Iva, tel as Telefono, fax, sito, Email, Pec, Referente, "
                          "path_logo, id from f06agenzie ORDER BY Denominazione");
}

QString SharedQueries::notes()
{
    return QStringLiteral("select nota, id from f19note ORDER BY Nota");
}
