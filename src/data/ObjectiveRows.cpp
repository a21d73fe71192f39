/*
 * Adds and renames rows of f15obiettivi through the shared query, closing it after each statement.
 */
#include "ObjectiveRows.h"

#include "Tdm.h"

QVariant insertObjective(Tdm &dm, const QString &text)
{
    // RETURNING gives back the new row's generated id as a field.
    dm.query.run(QStringLiteral("INSERT INTO f15obiettivi (descr_ob) VALUES (?) RETURNING id"), {text});
    const QVariant id = dm.query.field(QStringLiteral("id"));
    dm.query.close();
    return id;
}

void renameObjective(Tdm &dm, qint64 id, const QString &text)
{
    dm.query.run(QStringLiteral("UPDATE f15obiettivi SET descr_ob=? WHERE id=?"), {text, id});
    dm.query.close();
}
