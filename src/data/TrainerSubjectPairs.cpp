/*
 * Reads and changes trainer-subject-course pairs through the shared query, closing it after each
 * statement so it is free for the next caller.
 */
#include "TrainerSubjectPairs.h"

#include "Tdm.h"

namespace {

QVariantList params(const TrainerSubjectPair &pair)
{
    return {pair.trainer, pair.subject, pair.course};
}

bool found(Tdm &dm, const QString &sql, const QVariantList &values)
{
    dm.query.run(sql, values);
    const bool any = dm.query.rowCount() > 0;
    dm.query.close();
    return any;
}

} // namespace

bool pairExists(Tdm &dm, const TrainerSubjectPair &pair)
{
    // The pair binds in trainer, subject, course order, matching id_doc, id_mat, id_cor.
    return found(dm, QStringLiteral("select * from f08doc_mat WHERE id_doc=? AND id_mat=? AND id_cor=?"), params(pair));
}

bool teachesSubject(Tdm &dm, qint64 trainer, qint64 subject)
{
    return found(dm, QStringLiteral("select * from f08doc_mat WHERE id_mat=? AND id_doc=?"), {subject, trainer});
}

void addPair(Tdm &dm, const TrainerSubjectPair &pair)
{
    // A failing insert also closes the query before the error is rethrown.
    try {
        dm.query.run(QStringLiteral("INSERT INTO f08doc_mat (id_doc, id_mat, id_cor) VALUES (?, ?, ?)"), params(pair));
    } catch (...) {
        dm.query.close();
        throw;
    }
    dm.query.close();
}

void removePair(Tdm &dm, const TrainerSubjectPair &pair)
{
    dm.query.run(QStringLiteral("DELETE FROM f08doc_mat WHERE id_doc=? AND id_mat=? AND id_cor=?"), params(pair));
    dm.query.close();
}
