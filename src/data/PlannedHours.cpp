/*
 * Reads the planned hours and periods of the course, module and unit levels through a RowReader.
 * tablesOf gives each level its table, its children's table and the column that links them, so one
 * set of queries serves every level. The checks for a taken unit number or module code share
 * someOther, which ignores the row being edited.
 */
#include "PlannedHours.h"

namespace planning {

namespace {

// The table of a level and the column its children name it by.
struct LevelTables {
    const char *table;       // the parent's rows
    const char *childTable;  // its children's rows
    const char *childColumn; // the children's column that holds the parent's id
    const char *from, *to;   // the parent's period
};

const LevelTables &tablesOf(Level level)
{
    // Course children are modules linked by id_cor; only the course names its period data_dal and
    // data_al, while modules and units use dal and al.
    static const LevelTables course{"f12corsi", "f16moduli", "id_cor", "data_dal", "data_al"};
    static const LevelTables module{"f16moduli", "f17unita", "id_mod", "dal", "al"};
    static const LevelTables unit{"f17unita", "f13rip_ud", "id_uni", "dal", "al"};
    switch (level) {
    case Level::Course:
        return course;
    case Level::Module:
        return module;
    case Level::Unit:
        // Unit, and any value outside the three cases, falls through to the unit tables, whose
        // children are f13rip_ud rows.
        break;
    }
    return unit;
}

QString childrenWhere(Level parent)
{
    const LevelTables &t = tablesOf(parent);
    // Level::Module gives " from f17unita WHERE id_mod=?", ready to follow a select list.
    return QStringLiteral(" from %1 WHERE %2=?").arg(QLatin1String(t.childTable), QLatin1String(t.childColumn));
}

bool someOther(const fb::Rows &rows, const QVariant &ownId)
{
    // A null own id is compared as the empty text.
    const QString own = ownId.isNull() ? QString() : ownId.toString();
    for (int r = 0; r < rows.rowCount(); ++r)
        if (rows.value(r, QStringLiteral("id")).toString() != own)
            return true;
    return false;
}

} // namespace

std::optional<PlannedRow> parentRow(const RowReader &read, Level parent, qint64 id)
{
    const LevelTables &t = tablesOf(parent);
    // The period columns are renamed dal and al, so the reading below is the same for all three
    // levels.
    const fb::Rows rows = read.select(QStringLiteral("select hprev, %1 as dal, %2 as al from %3 WHERE id=?")
                                          .arg(QLatin1String(t.from), QLatin1String(t.to), QLatin1String(t.table)),
                                      {id});
    if (rows.rowCount() == 0)
        return std::nullopt;
    return PlannedRow{rows.value(0, QStringLiteral("hprev")).toLongLong(),
                      {rows.value(0, QStringLiteral("dal")).toDate(), rows.value(0, QStringLiteral("al")).toDate()}};
}

int plannedHours(const RowReader &read, Level parent, qint64 id)
{
    return int(read.number(QStringLiteral("select hprev from %1 WHERE id=?").arg(QLatin1String(tablesOf(parent).table)),
                           {id}));
}

QHash<qint64, int> courseHours(const RowReader &read)
{
    // Maps every course id to its hprev with one query.
    QHash<qint64, int> hours;
    const fb::Rows rows = read.select(QStringLiteral("select id, hprev from f12corsi"));
    for (int r = 0; r < rows.rowCount(); ++r)
        hours.insert(rows.value(r, QStringLiteral("id")).toLongLong(), rows.value(r, QStringLiteral("hprev")).toInt());
    return hours;
}

QVariant childrenHoursTotal(const RowReader &read, Level parent, const QVariant &parentId)
{
    const fb::Rows rows = read.select(QStringLiteral("select SUM(hprev) as tot_prev") + childrenWhere(parent), {parentId});
    // SUM over no children is null in SQL, so a parent without children gives a null value, not 0.
    return rows.rowCount() > 0 ? rows.value(0, 0) : QVariant();
}

ChildHours childHours(const RowReader &read, Level parent, const QVariant &parentId, const QVariant &ownId)
{
    const QString all = QStringLiteral("select SUM(hprev) as tot_prev") + childrenWhere(parent);
    ChildHours hours;
    hours.all = int(read.number(all, {parentId}));
    // With children of 10 and 20 hours and 20 as the own row, all is 30 and others is 10; a null
    // own id (an unsaved child) makes others equal all, and no second query runs.
    hours.others = ownId.isNull() ? hours.all : int(read.number(all + QStringLiteral(" AND id<>?"), {parentId, ownId}));
    return hours;
}

QList<PlannedRow> children(const RowReader &read, Level parent, qint64 parentId)
{
    // Children are read by dal and al directly, which modules, units and f13rip_ud rows all use.
    const fb::Rows rows = read.select(QStringLiteral("select hprev, dal, al") + childrenWhere(parent), {parentId});
    QList<PlannedRow> list;
    for (int r = 0; r < rows.rowCount(); ++r)
        list.append({rows.value(r, QStringLiteral("hprev")).toLongLong(),
                     {rows.value(r, QStringLiteral("dal")).toDate(), rows.value(r, QStringLiteral("al")).toDate()}});
    return list;
}

Period childrenSpan(const RowReader &read, Level parent, qint64 parentId)
{
    // The earliest start and latest end among the children; with no child both aggregates come
    // back null.
    const fb::Rows rows =
        read.select(QStringLiteral("select MIN(dal) as dal, MAX(al) as al") + childrenWhere(parent), {parentId});
    if (rows.rowCount() == 0)
        return {};
    return {rows.value(0, QStringLiteral("dal")).toDate(), rows.value(0, QStringLiteral("al")).toDate()};
}

UnitNumbers unitNumbers(const RowReader &read, qint64 moduleId)
{
    const fb::Rows rows =
        read.select(QStringLiteral("select count(*) as n, max(n_ud) as ultima from f17unita WHERE id_mod=?"), {moduleId});
    if (rows.rowCount() == 0)
        return {};
    return {rows.value(0, QStringLiteral("n")).toLongLong(), rows.value(0, QStringLiteral("ultima")).toLongLong()};
}

int unitQuantity(const RowReader &read, qint64 moduleId)
{
    return int(read.number(QStringLiteral("select qunidid from f16moduli WHERE id=?"), {moduleId}));
}

bool unitNumberTaken(const RowReader &read, qint64 moduleId, int number, const QVariant &ownId)
{
    return someOther(read.select(QStringLiteral("select id from f17unita WHERE id_mod=? AND n_ud=?"), {moduleId, number}),
                     ownId);
}

bool moduleCodeTaken(const RowReader &read, const QString &code, qint64 courseId, const QVariant &ownId)
{
    // Both sides are compared in lower case, so codes that differ only in case clash, but only
    // within the same course.
    return someOther(read.select(QStringLiteral("select id from f16moduli WHERE lower(sigla_mod)=? AND id_cor=?"),
                                 {code.toLower(), courseId}),
                     ownId);
}

bool moduleInCourse(const RowReader &read, qint64 moduleId, qint64 courseId)
{
    return read.any(QStringLiteral("select id from f16moduli WHERE id=? AND id_cor=?"), {moduleId, courseId});
}

} // namespace planning
