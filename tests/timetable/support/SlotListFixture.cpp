/*
 * Creates courses C1 and C2 over kFrom..kTo for each test and makes distributions, each with its
 * own subject, module, unit and teacher. ids runs a list's statement on dm->t_rud_ver and returns
 * one column of its rows.
 */
#include "SlotListFixture.h"

using namespace planning_rows;

SlotListFixture::SlotListFixture()
{
    c1 = corso(QStringLiteral("C1"), 1000, kFrom, kTo);
    c2 = corso(QStringLiteral("C2"), 1000, kFrom, kTo);
}

SlotListFixture::Rud SlotListFixture::make(qint64 corso, const QString &tag, QDate dal, QDate al)
{
    Rud r{};
    r.mat = materia(tag);
    r.mod = modulo(corso, r.mat, QStringLiteral("M") + tag, 100, 1, kFrom, kTo);
    r.uni = unita(r.mod, 1, 10);
    r.doc = docente(QStringLiteral("Doc") + tag);
    r.id = ripartizione(r.uni, r.doc, 10, dal, al);
    return r;
}

QList<qint64> SlotListFixture::ids(const timetable::Statement &s, const QString &column)
{
    // The shared dataset is closed before the statement is set and closed again after reading, so
    // it is left closed.
    Dataset &d = dm->t_rud_ver;
    d.close();
    d.setSql(s.sql, s.params);
    d.open();
    QList<qint64> values;
    for (int i = 0; i < d.recordCount(); ++i)
        values << d.rows().value(i, column).toLongLong();
    d.close();
    return values;
}
