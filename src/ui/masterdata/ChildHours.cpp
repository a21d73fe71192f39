#include "ChildHours.h"

#include "PlanningRules.h"
#include "Tdm.h"
#include "WriteTransaction.h"

SumQuery sumOnSharedStatement()
{
    return [](const QString &sql, const QVariantList &params) -> qint64 {
        dm->query.run(sql, params);
        const fb::Rows &rows = dm->query.rows();
        const qint64 value = rows.rowCount() > 0 && rows.columnCount() > 0 ? rows.value(0, 0).toLongLong() : 0;
        dm->query.close();
        return value;
    };
}

SumQuery sumIn(WriteTransaction &write)
{
    return [&write](const QString &sql, const QVariantList &params) { return write.sum(sql, params); };
}

ChildHours childHours(const SumQuery &sum, const QString &childTable, const QString &parentColumn,
                      const QVariant &parentId, const QVariant &ownId)
{
    const QString all = QStringLiteral("select SUM(hprev) as tot_prev from %1 WHERE %2=?").arg(childTable, parentColumn);
    ChildHours hours;
    hours.all = int(sum(all, {parentId}));
    hours.others = ownId.isNull() ? hours.all : int(sum(all + QStringLiteral(" AND id<>?"), {parentId, ownId}));
    return hours;
}

QString budgetRefusal(int parentHours, const ChildHours &children, int hours, bool inserting, const QString &afterOre)
{
    if (planning::Budget{parentHours, children.others}.allows(hours))
        return QString();
    return planning::overBudgetNotice(parentHours, children.all,
                                      inserting ? std::nullopt : std::optional<int>(children.all - children.others),
                                      afterOre);
}

int orePreviste(const QString &table, qint64 id)
{
    return int(sumOnSharedStatement()(QStringLiteral("select hprev from %1 WHERE id=?").arg(table), {id}));
}
