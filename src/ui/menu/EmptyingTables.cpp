/*
 * Returns the fixed list of the panel's twenty check boxes. The list is built once on the first
 * call and shared by reference. TableEmptyingPanel creates one box per entry in this order and
 * later pairs the boxes back with the entries by index, so inserting or moving an entry changes
 * which table each box empties.
 */
#include "EmptyingTables.h"

const QList<EmptyingTable> &emptyingTables()
{
    // The first entry has no table name; the panel turns it into the organisation flag instead of
    // a table. Each column holds rows 0 to 9 exactly once. In the right column, "Ripartizioni
    // U.D." (F13) is third in the list but sits at row 6, so the list order and the on-screen
    // order differ there.
    static const QList<EmptyingTable> tables = {
        {QStringLiteral("ckb_ente"), QStringLiteral("Ente gestore"), QString(), 0, 0},
        {QStringLiteral("ckb_str"), QStringLiteral("Strutture"), QStringLiteral("F02STRUTTURE"), 0, 1},
        {QStringLiteral("ckb_occ"), QStringLiteral("Occupaz. Strutt."), QStringLiteral("F03OCC_STRU"), 0, 2},
        {QStringLiteral("ckb_mat"), QStringLiteral("Materie"), QStringLiteral("F04MATERIE"), 0, 3},
        {QStringLiteral("ckb_cat"), QStringLiteral("Categorie Mat."), QStringLiteral("F05CAT_MATERIE"), 0, 4},
        {QStringLiteral("ckb_age"), QStringLiteral("Agenzie"), QStringLiteral("F06AGENZIE"), 0, 5},
        {QStringLiteral("ckb_doc"), QStringLiteral("Docenti"), QStringLiteral("F07DOCENTI"), 0, 6},
        {QStringLiteral("ckb_doma"), QStringLiteral("Docenti/Materie"), QStringLiteral("F08DOC_MAT"), 0, 7},
        {QStringLiteral("ckb_sta"), QStringLiteral("Occupaz. Doc."), QStringLiteral("F09STATO_DOC"), 0, 8},
        {QStringLiteral("ckb_fes"), QStringLiteral("Festività"), QStringLiteral("F10FESTIVI"), 0, 9},
        {QStringLiteral("ckb_ora_doc"), QStringLiteral("Ora Doc. Temp."), QStringLiteral("F11ORA_DOC"), 1, 0},
        {QStringLiteral("ckb_cor"), QStringLiteral("Corsi"), QStringLiteral("F12CORSI"), 1, 1},
        {QStringLiteral("ckb_rud"), QStringLiteral("Ripartizioni U.D."), QStringLiteral("F13RIP_UD"), 1, 6},
        {QStringLiteral("ckb_tut"), QStringLiteral("Tutor"), QStringLiteral("F14TUTOR"), 1, 2},
        {QStringLiteral("ckb_obi"), QStringLiteral("Obiettivi"), QStringLiteral("F15OBIETTIVI"), 1, 3},
        {QStringLiteral("ckb_mod"), QStringLiteral("Moduli"), QStringLiteral("F16MODULI"), 1, 4},
        {QStringLiteral("ckb_uni"), QStringLiteral("Unità Didattiche"), QStringLiteral("F17UNITA"), 1, 5},
        {QStringLiteral("ckb_lim"), QStringLiteral("Limitaz. Materie"), QStringLiteral("F18LIMITI_MAT"), 1, 7},
        {QStringLiteral("ckb_not"), QStringLiteral("Note"), QStringLiteral("F19NOTE"), 1, 8},
        {QStringLiteral("ckb_ora"), QStringLiteral("Orario"), QStringLiteral("F20ORARIO"), 1, 9},
    };
    return tables;
}
