/*
 * Empties tables named in a fixed list. A name is matched against the list before it goes into
 * statement text; each table's rows are deleted and committed on the shared query, and its id
 * sequence is restarted where the entry says so. emptyTables checks every name first, optionally
 * resets the organisation row, then empties in list order; on failure it rolls back the open
 * statement and rethrows.
 */
#include "TableEmptying.h"

#include "FbError.h"
#include "Tdm.h"

namespace {

const EmptiableTable *entryOf(const QString &table)
{
    if (table.isEmpty())
        return nullptr;
    for (const EmptiableTable &t : emptiableTables())
        if (t.table == table)
            return &t;
    return nullptr;
}

void runAndCommit(Tdm &dm, const QString &sql)
{
    // Each statement runs in its own started transaction and is committed at once, so deletions
    // already done stay when a later one fails.
    dm.query.start();
    dm.query.setSql(sql);
    dm.query.execute();
    dm.query.commit();
}

// The record of the last automatic planning names timetable days by their
// ids, which the emptied timetable gives out again from 1: it goes with them.
void emptyPlanningRecord(Tdm &dm)
{
    runAndCommit(dm, QStringLiteral("DELETE FROM F23PIAN_GIORNI"));
    runAndCommit(dm, QStringLiteral("DELETE FROM F22PIANIFICAZIONI"));
    // Restarting at 0 makes the next planning id 1.
    runAndCommit(dm, QStringLiteral("ALTER SEQUENCE GEN_F22PIANIFICAZIONI_ID RESTART WITH 0"));
}

} // namespace

const QList<EmptiableTable> &emptiableTables()
{
    // This order is the emptying order, whatever order the caller gives; F08DOC_MAT and F11ORA_DOC
    // are deleted without a sequence restart.
    static const QList<EmptiableTable> tables = {
        {QStringLiteral("F02STRUTTURE"), true},  {QStringLiteral("F03OCC_STRU"), true},
        {QStringLiteral("F04MATERIE"), true},    {QStringLiteral("F05CAT_MATERIE"), true},
        {QStringLiteral("F06AGENZIE"), true},    {QStringLiteral("F07DOCENTI"), true},
        {QStringLiteral("F08DOC_MAT"), false},   {QStringLiteral("F09STATO_DOC"), true},
        {QStringLiteral("F10FESTIVI"), true},    {QStringLiteral("F11ORA_DOC"), false},
        {QStringLiteral("F12CORSI"), true},      {QStringLiteral("F13RIP_UD"), true},
        {QStringLiteral("F14TUTOR"), true},      {QStringLiteral("F15OBIETTIVI"), true},
        {QStringLiteral("F16MODULI"), true},     {QStringLiteral("F17UNITA"), true},
        {QStringLiteral("F18LIMITI_MAT"), true}, {QStringLiteral("F19NOTE"), true},
        {QStringLiteral("F20ORARIO"), true},
    };
    return tables;
}

bool isEmptyingTable(const QString &table)
{
    return entryOf(table) != nullptr;
}

void svuota_tabella(Tdm &dm, const QString &table)
{
    // The name goes into the statements' text: only the tables of the list.
    const EmptiableTable *entry = entryOf(table);
    if (!entry)
        throw fb::Error(QStringLiteral("Tabella %1 non svuotabile").arg(table));
    dm.query.close();
    QString sql = QStringLiteral("DELETE FROM ") + entry->table;
    // The course with id 0 is kept, so the course table is never fully emptied.
    if (entry->table == QLatin1String("F12CORSI"))
        sql += QStringLiteral(" WHERE ID<>0");
    runAndCommit(dm, sql);
    if (entry->restartIds)
        runAndCommit(dm, QStringLiteral("ALTER SEQUENCE GEN_") + entry->table + QStringLiteral("_ID RESTART WITH 0"));
    if (entry->table == QLatin1String("F20ORARIO"))
        emptyPlanningRecord(dm);
    dm.query.close();
}

void emptyTables(Tdm &dm, bool resetOrganisation, const QStringList &tables)
{
    // Every name is checked before any statement runs, so one unknown name leaves the database
    // untouched.
    for (const QString &table : tables)
        if (!isEmptyingTable(table))
            throw fb::Error(QStringLiteral("Tabella %1 non svuotabile").arg(table));
    try {
        if (resetOrganisation)
            dm.query.run(QStringLiteral(
                "UPDATE f01ente SET denom='...digitare la denominazione...', sigla='', "
                "indir='...digitare indirizzo...', local='...digitare la località...', cofisc='', piva='', tel='', "
                "fax='', sito='', email='', pec='', leg_rappr='', cap='', pr='', path_logo=''"));
        dm.query.close();
        // Walking the fixed list, not the caller's names, empties a table only once even when its
        // name is given twice.
        for (const EmptiableTable &t : emptiableTables())
            if (tables.contains(t.table))
                svuota_tabella(dm, t.table);
    } catch (const fb::Error &) {
        // The rollback is guarded because a broken connection can make it fail too; the first
        // error is rethrown either way.
        try {
            dm.query.rollback();
        } catch (const fb::Error &) {
            // the connection itself failed: the caller reports the error
        }
        dm.query.close();
        throw;
    }
}
