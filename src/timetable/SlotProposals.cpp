/*
 * Reads what the day editor proposes for a slot: the tutor from the course's row joined to its
 * trainer, or from the nearest earlier slot of the day on screen; the room from the other slots of
 * the day that hold the same distribution, or from the latest saved day that holds it. The two
 * database look-ups run on the data module's shared query and close it before returning, which
 * leaves it free for the next call. proposedTutor takes the course's tutor as already read and
 * does not query it again.
 */
#include "SlotProposals.h"

#include "SlotColumns.h"
#include "Tdm.h"

#include <QStringList>

namespace timetable {

std::optional<Proposal> courseTutor(Tdm &dm, qint64 courseId)
{
    // The inner join drops a course whose id_tut is null or matches no trainer, so rowCount is
    // zero and no tutor is proposed.
    dm.query.run(QStringLiteral("select f07docenti.id, f07docenti.nominativo from f12corsi "
                                "INNER JOIN f07docenti ON f12corsi.id_tut=f07docenti.id WHERE f12corsi.id=?"),
                 {courseId});
    std::optional<Proposal> tutor;
    if (dm.query.rowCount() > 0)
        tutor = Proposal{dm.query.field(QStringLiteral("id")).toLongLong(),
                         dm.query.field(QStringLiteral("nominativo")).toString()};
    dm.query.close();
    return tutor;
}

std::optional<Proposal> tutorBefore(const Day &day, int slot)
{
    // Walks back from the slot just before, so for slot 5 it tries 4, 3, 2 and 1, and the first
    // with a tutor id wins; slot 1 finds nothing.
    for (int n = slot - 1; n >= 1; --n)
        if (const Slot &s = day.slot(n); s.id_tut)
            return Proposal{*s.id_tut, s.tut};
    return std::nullopt;
}

std::optional<Proposal> proposedTutor(const std::optional<Proposal> &ofCourse, const Day &day, int slot)
{
    // A course tutor always wins, even over a different tutor in an earlier slot.
    return ofCourse ? ofCourse : tutorBefore(day, slot);
}

std::optional<Proposal> roomInDay(const Day &day, int slot, qint64 distributionId)
{
    // For slot 4 the visit order is 3, 2, 1, then 5 up to the last slot; the slot itself is never
    // looked at.
    QList<int> order;
    for (int n = slot - 1; n >= 1; --n)
        order << n;
    for (int n = slot + 1; n <= kSlotCount; ++n)
        order << n;
    for (int n : order)
        if (const Slot &s = day.slot(n); s.id_rud == Id(distributionId) && s.id_str)
            return Proposal{*s.id_str, s.str};
    return std::nullopt;
}

std::optional<Proposal> lastSavedRoom(Tdm &dm, qint64 distributionId)
{
    // Built once: the distribution, room id and room text columns of every slot, and a WHERE that
    // matches the distribution in any slot; ordering by date descending with ROWS 1 keeps only the
    // latest saved day.
    static const QString sql = [] {
        QStringList columns, holding;
        for (int n = 1; n <= kSlotCount; ++n) {
            columns << slotColumn(n, QStringLiteral("id_rud")) << slotColumn(n, QStringLiteral("id_str"))
                    << slotColumn(n, QStringLiteral("de_str"));
            holding << slotColumn(n, QStringLiteral("id_rud")) + QStringLiteral("=?");
        }
        return QStringLiteral("select ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" from f20orario WHERE ")
            + holding.join(QStringLiteral(" OR ")) + QStringLiteral(" ORDER BY data DESC ROWS 1");
    }();
    QVariantList params;
    // One bound value for each "=?" of the WHERE, one per slot, in the same order.
    for (int n = 1; n <= kSlotCount; ++n)
        params << distributionId;
    dm.query.run(sql, params);
    std::optional<Proposal> room;
    // Scanning from the last slot down gives the latest slot of that day; the rowCount check ends
    // the loop at once when no saved day holds the distribution.
    for (int n = kSlotCount; n >= 1 && dm.query.rowCount() > 0 && !room; --n) {
        const Id rud = idOf(dm.query.field(slotColumn(n, QStringLiteral("id_rud"))));
        const Id str = idOf(dm.query.field(slotColumn(n, QStringLiteral("id_str"))));
        if (rud == Id(distributionId) && str)
            room = Proposal{*str, dm.query.field(slotColumn(n, QStringLiteral("de_str"))).toString()};
    }
    dm.query.close();
    return room;
}

} // namespace timetable
