/*
 * Deletes one row by id on the shared statement, refusing any table whose lower-cased name is not
 * lockable.
 */
#include "RecordDelete.h"

#include "FbError.h"
#include "Tdm.h"

void deleteRecord(Tdm &dm, const QString &table, qint64 id)
{
    const QString name = table.toLower();
    if (!Tdm::isLockableTable(name))
        throw fb::Error(QStringLiteral("Tabella %1 non eliminabile").arg(table));
    dm.query.run(QStringLiteral("DELETE FROM %1 WHERE id=?").arg(name), {id});
    dm.query.close();
}
