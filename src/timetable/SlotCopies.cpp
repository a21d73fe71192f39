/*
 * Maps each SlotRole to its column suffix and builds statements that cover all twelve slots.
 * rewriteSlotCopies runs one UPDATE per slot, setting the de_ column wherever the id_ column
 * matches. daysNamingSql combines with OR the id_ column of every slot for each role.
 * isNamedInSlots runs that query on the module's shared query and reports whether any row came
 * back.
 */
#include "SlotCopies.h"

#include "SlotColumns.h"
#include "Tdm.h"
#include "TimetableDay.h"
#include "WriteTransaction.h"

#include <QStringList>

namespace timetable {

namespace {

QString suffixOf(SlotRole role)
{
    switch (role) {
    case SlotRole::Subject:
        return QStringLiteral("mat");
    case SlotRole::Trainer:
        return QStringLiteral("doc");
    case SlotRole::Room:
        return QStringLiteral("str");
    case SlotRole::Tutor:
        return QStringLiteral("tut");
    case SlotRole::CoTeacher:
        return QStringLiteral("codoc");
    // Distribution leaves the switch and gets "rud" from the return after it.
    case SlotRole::Distribution:
        break;
    }
    return QStringLiteral("rud");
}

} // namespace

void rewriteSlotCopies(WriteTransaction &write, SlotRole role, const QString &text, const QVariant &id)
{
    const QString suffix = suffixOf(role);
    // There is one statement per slot, each binding the text and then the id.
    for (int n = 1; n <= kSlotCount; ++n)
        write.execute(QStringLiteral("UPDATE f20orario SET %1=? WHERE %2=?")
                          .arg(slotColumn(n, QStringLiteral("de_") + suffix), slotColumn(n, QStringLiteral("id_") + suffix)),
                      {text, id});
}

QString daysNamingSql(const QList<SlotRole> &roles)
{
    QStringList conditions;
    for (SlotRole role : roles)
        for (int n = 1; n <= kSlotCount; ++n)
            conditions << QStringLiteral("o.") + slotColumn(n, QStringLiteral("id_") + suffixOf(role))
                              + QStringLiteral("=p.id");
    // The one-row system table joined in gives the id a single bound parameter that every slot's
    // condition compares with; the cast gives that parameter a type.
    return QStringLiteral("select o.id from f20orario o CROSS JOIN (select CAST(? AS INTEGER) as id from rdb$database) p "
                          "WHERE ")
           + conditions.join(QStringLiteral(" OR "));
}

bool isNamedInSlots(Tdm &dm, SlotRole role, qint64 id)
{
    dm.query.run(daysNamingSql({role}), {id});
    // The count is taken before close, which frees the shared query for its other users.
    const bool named = dm.query.rowCount() > 0;
    dm.query.close();
    return named;
}

} // namespace timetable
