/*
 * Helpers that insert the parent rows of the planning tables straight through the global dm's
 * query and return each new row's id. Every builder except abbina and giorno goes through insert,
 * which appends a RETURNING id clause, reads the id field and closes the query. Because of this,
 * builders can be chained by passing the returned ids on as foreign keys. Invalid dates become
 * null parameters through date, so the defaulted date ranges of units and distributions are stored
 * as nulls.
 */
#include "PlanningRows.h"

namespace planning_rows {

namespace {

// A default-constructed, invalid QDate maps to a null QVariant, so the column is stored as null
// and not as an invalid date.
QVariant date(QDate d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

} // namespace

qint64 insert(Tdm &module, const QString &sql, const QVariantList &params)
{
    // The sql must be a single INSERT without a RETURNING clause of its own; the suffix makes the
    // database hand back the generated key as a result row.
    module.query.run(sql + QStringLiteral(" RETURNING id"), params);
    const qint64 id = module.query.field(QStringLiteral("id")).toLongLong();
    // The id is read out before closing, and closing frees the shared query object for the next
    // builder.
    module.query.close();
    return id;
}

qint64 materia(const QString &sigla)
{
    return insert(*dm, QStringLiteral("INSERT INTO f04materie (sigla_mat, descr_mat) VALUES (?, ?)"),
                  {sigla, QStringLiteral("Materia ") + sigla});
}

qint64 corso(const QString &sigla, int ore, QDate dal, QDate al)
{
    // attivo is fixed to 'S' so the course counts as active, and descr2 repeats the sigla; for
    // sigla C1 the description becomes "Corso C1".
    return insert(*dm,
                  QStringLiteral("INSERT INTO f12corsi (sigla_cso, attivo, descr, descr2, hprev, data_dal, data_al) "
                                 "VALUES (?, 'S', ?, ?, ?, ?, ?)"),
                  {sigla, QStringLiteral("Corso ") + sigla, sigla, ore, date(dal), date(al)});
}

qint64 modulo(qint64 corso, qint64 materia, const QString &sigla, int ore, int qud, QDate dal, QDate al,
              const QString &descrizione)
{
    return insert(*dm,
                  QStringLiteral("INSERT INTO f16moduli (id_cor, id_mat, sigla_mod, descr_mod, hprev, qunidid, dal, al) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                  {corso, materia, sigla, descrizione, ore, qud, date(dal), date(al)});
}

qint64 unita(qint64 modulo, int numero, int ore, QDate dal, QDate al)
{
    // The unit's description is built from its number, so numero 2 gives "Unità 2".
    return insert(*dm,
                  QStringLiteral("INSERT INTO f17unita (id_mod, n_ud, descr_uni, hprev, dal, al) VALUES (?, ?, ?, ?, ?, ?)"),
                  {modulo, numero, QStringLiteral("Unità %1").arg(numero), ore, date(dal), date(al)});
}

qint64 docente(const QString &cognome)
{
    // The figure is fixed to 'Docente' and ore to 'N'; the nominativo is the surname plus " A.",
    // matching the fixed first name.
    return insert(*dm,
                  QStringLiteral("INSERT INTO f07docenti (cogn_doc, nome_doc, nominativo, figura, ore) "
                                 "VALUES (?, 'Anna', ?, 'Docente', 'N')"),
                  {cognome, cognome + QStringLiteral(" A.")});
}

qint64 formatore(const QString &cognome, const QString &figura)
{
    return insert(*dm,
                  QStringLiteral("INSERT INTO f07docenti (cogn_doc, nome_doc, nominativo, figura, ore) "
                                 "VALUES (?, 'Anna', ?, ?, 'N')"),
                  {cognome, cognome + QStringLiteral(" A."), figura});
}

qint64 struttura(const QString &sigla)
{
    return insert(*dm, QStringLiteral("INSERT INTO f02strutture (sigla_lab, descr_lab_a) VALUES (?, ?)"),
                  {sigla, QStringLiteral("Aula ") + sigla});
}

qint64 ripartizione(qint64 unita, qint64 docente, int ore, QDate dal, QDate al)
{
    // A new distribution starts with nothing assigned: hassegn is 0 and hresto equals ore, which
    // is why ore is passed twice; ncontr is an empty string.
    return insert(*dm,
                  QStringLiteral("INSERT INTO f13rip_ud (id_uni, id_doc, hprev, hassegn, hresto, ncontr, dal, al) "
                                 "VALUES (?, ?, ?, 0, ?, '', ?, ?)"),
                  {unita, docente, ore, ore, date(dal), date(al)});
}

qint64 obiettivo(const QString &testo)
{
    return insert(*dm, QStringLiteral("INSERT INTO f15obiettivi (descr_ob) VALUES (?)"), {testo});
}

void abbina(qint64 docente, qint64 materia, qint64 corso)
{
    // abbina and giorno need no id back, so they use the query directly instead of insert.
    dm->query.run(QStringLiteral("INSERT INTO f08doc_mat (id_doc, id_mat, id_cor) VALUES (?, ?, ?)"),
                  {docente, materia, corso});
    dm->query.close();
}

void giorno(QDate data, qint64 corso, const QList<QPair<QString, qint64>> &filled)
{
    // Every day row gets the weekday text 'lunedì' whatever the date, so callers must pick a date
    // that fits it.
    QString columns = QStringLiteral("data, giorno, id_cor"), marks = QStringLiteral("?, 'lunedì', ?");
    QVariantList values{data, corso};
    // Each pair adds one column name and one placeholder, which keeps columns, marks and values
    // aligned; an empty list writes only the date, the weekday and the course.
    for (const auto &[column, id] : filled) {
        columns += QStringLiteral(", ") + column;
        marks += QStringLiteral(", ?");
        values << id;
    }
    // Column names are concatenated into the SQL, so each one must be an existing column of
    // f20orario.
    dm->query.run(QStringLiteral("INSERT INTO f20orario (") + columns + QStringLiteral(") VALUES (") + marks
                      + QStringLiteral(")"),
                  values);
    dm->query.close();
}

} // namespace planning_rows
