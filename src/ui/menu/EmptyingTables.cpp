#include "EmptyingTables.h"

const QList<EmptyingTable> &emptyingTables()
{
    static const QList<EmptyingTable> tables = {
        {QStringLiteral("ckb_ente"), QStringLiteral("Ente gestore"), QString(), false, 0, 0},
        {QStringLiteral("ckb_str"), QStringLiteral("Strutture"), QStringLiteral("F02STRUTTURE"), true, 0, 1},
        {QStringLiteral("ckb_occ"), QStringLiteral("Occupaz. Strutt."), QStringLiteral("F03OCC_STRU"), true, 0, 2},
        {QStringLiteral("ckb_mat"), QStringLiteral("Materie"), QStringLiteral("F04MATERIE"), true, 0, 3},
        {QStringLiteral("ckb_cat"), QStringLiteral("Categorie Mat."), QStringLiteral("F05CAT_MATERIE"), true, 0, 4},
        {QStringLiteral("ckb_age"), QStringLiteral("Agenzie"), QStringLiteral("F06AGENZIE"), true, 0, 5},
        {QStringLiteral("ckb_doc"), QStringLiteral("Docenti"), QStringLiteral("F07DOCENTI"), true, 0, 6},
        {QStringLiteral("ckb_doma"), QStringLiteral("Docenti/Materie"), QStringLiteral("F08DOC_MAT"), false, 0, 7},
        {QStringLiteral("ckb_sta"), QStringLiteral("Occupaz. Doc."), QStringLiteral("F09STATO_DOC"), true, 0, 8},
        {QStringLiteral("ckb_fes"), QStringLiteral("Festività"), QStringLiteral("F10FESTIVI"), true, 0, 9},
        {QStringLiteral("ckb_ora_doc"), QStringLiteral("Ora Doc. Temp."), QStringLiteral("F11ORA_DOC"), false, 1, 0},
        {QStringLiteral("ckb_cor"), QStringLiteral("Corsi"), QStringLiteral("F12CORSI"), true, 1, 1},
        {QStringLiteral("ckb_rud"), QStringLiteral("Ripartizioni U.D."), QStringLiteral("F13RIP_UD"), true, 1, 6},
        {QStringLiteral("ckb_tut"), QStringLiteral("Tutor"), QStringLiteral("F14TUTOR"), true, 1, 2},
        {QStringLiteral("ckb_obi"), QStringLiteral("Obiettivi"), QStringLiteral("F15OBIETTIVI"), true, 1, 3},
        {QStringLiteral("ckb_mod"), QStringLiteral("Moduli"), QStringLiteral("F16MODULI"), true, 1, 4},
        {QStringLiteral("ckb_uni"), QStringLiteral("Unità Didattiche"), QStringLiteral("F17UNITA"), true, 1, 5},
        {QStringLiteral("ckb_lim"), QStringLiteral("Limitaz. Materie"), QStringLiteral("F18LIMITI_MAT"), true, 1, 7},
        {QStringLiteral("ckb_not"), QStringLiteral("Note"), QStringLiteral("F19NOTE"), true, 1, 8},
        {QStringLiteral("ckb_ora"), QStringLiteral("Orario"), QStringLiteral("F20ORARIO"), true, 1, 9},
    };
    return tables;
}

bool isEmptyingTable(const QString &table)
{
    if (table.isEmpty())
        return false;
    for (const EmptyingTable &t : emptyingTables())
        if (t.table == table)
            return true;
    return false;
}

QString organisationResetSql()
{
    return QStringLiteral(
        "UPDATE f01ente SET denom='...digitare la denominazione...', sigla='', indir='...digitare indirizzo...', "
        "local='...digitare la località...', cofisc='', piva='', tel='', fax='', sito='', email='', pec='', "
        "leg_rappr='', cap='', pr='', path_logo=''");
}

QString emptyingSql(const QString &table)
{
    QString sql = QStringLiteral("DELETE FROM ") + table;
    if (table == QLatin1String("F12CORSI"))
        sql += QStringLiteral(" WHERE ID<>0");
    return sql;
}

QString restartSql(const QString &table)
{
    return QStringLiteral("ALTER SEQUENCE GEN_") + table + QStringLiteral("_ID RESTART WITH 0");
}
