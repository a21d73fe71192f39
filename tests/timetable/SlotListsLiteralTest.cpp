// The shaped slot lists against the statements they replace (NOT IN
// subqueries, values written into the text), on a random fixture: the same
// rows for every slot on two dates. The literal distribution list reads the
// subject limits of the chosen course only, and its teachers already busy
// in other courses' days only (the course's own day is the day being
// edited), as the shaped one does.

#include "RandomPlanning.h"
#include "SlotListFixture.h"
#include "SlotLists.h"

using namespace timetable;

namespace {

// Doubled quotes in a Qt date format give literal single quotes, so QDate(2026, 2, 1) becomes
// '02/01/2026', month first.
QString literalDate(QDate d)
{
    return d.toString("''MM/dd/yyyy''");
}

// All values are written into the text and the parameter list is empty. It keeps distributions
// with hours still to place, whose period contains the date, whose subject is not marked 'N' for
// the course in this weekday's slot, and whose teacher is neither unavailable nor placed in the
// same slot of another course's day.
Statement literalDistributions(const SharedQueries &sql, const SlotContext &c)
{
    const QString D = literalDate(c.date), W = "'" + c.weekday + "'", hN = QString("h%1").arg(c.slot);
    return {sql.sql_rud + " AND id_cor=" + QString::number(c.courseId) + " AND f13rip_ud.hprev>f13rip_ud.hassegn "
                + " AND f13rip_ud.dal<=" + D + " AND f13rip_ud.al>=" + D
                + " AND id_mat NOT IN (select id_mat from f18limiti_mat where id_cor=" + QString::number(c.courseId)
                + " and giorno=" + W + " and " + hN + "='N')"
                + " AND id_doc NOT IN (select id_doc from f09stato_doc where ((data_doc=" + D
                + ") or ((data_doc is null) and (giorno=" + W + "))) and " + hN + "='N')"
                + " AND id_doc NOT IN (select " + hN + "_id_doc from f20orario where data=" + D + " AND id_cor<>"
                + QString::number(c.courseId) + " AND " + hN + "_id_doc IS NOT NULL)"
                + " order by corso, sigla_modulo, nud",
            {}};
}

// Leaves out rooms marked 'N' in this slot, either on the exact date or on the weekday when the
// occupancy row has no date.
Statement literalRooms(const SharedQueries &sql, const SlotContext &c)
{
    const QString D = literalDate(c.date), W = "'" + c.weekday + "'", hN = QString("h%1").arg(c.slot);
    return {sql.sql_str + " WHERE id NOT IN (select id_lab from f03occ_stru where ((data=" + D
                + ") or ((data is null) and (giorno=" + W + "))) and (" + hN + "='N'))" + " ORDER BY Sigla",
            {}};
}

// lower(figura) makes Tutor and TUTOR match alike. Availability follows the same date-or-weekday
// pattern as the rooms.
Statement literalTutors(const SharedQueries &sql, const SlotContext &c)
{
    const QString D = literalDate(c.date), W = "'" + c.weekday + "'", hN = QString("h%1").arg(c.slot);
    return {sql.sql_doc + " WHERE lower(figura)='tutor' " + " AND id NOT IN (select id_doc from f09stato_doc where ((data_doc="
                + D + ") or ((data_doc is null) and (giorno=" + W + "))) and (" + hN + "='N'))"
                + " ORDER BY Cognome, Nome",
            {}};
}

} // namespace

class SlotListsLiteralTest : public SlotListFixture {
protected:
    // Only the distribution lists are compared sorted; rooms and tutors are compared as returned,
    // so their order must match too.
    QList<qint64> sortedIds(const Statement &s)
    {
        QList<qint64> v = ids(s);
        std::sort(v.begin(), v.end());
        return v;
    }
};

TEST_F(SlotListsLiteralTest, SameRowsAsTheLiteralStatementsOnARandomFixture)
{
    const QList<QDate> dates{D, D.addDays(1)};
    // A fixed seed makes the random planning the same on every run.
    RandomPlanning plan(20250311, dates, {"martedì", "mercoledì"});
    plan.people(6, 8, 3, 0, 5);
    // Paired with periodEnds: one null period, and periods whose edges fall on the day before D,
    // on D and on the day after, so each boundary of the date filter is reached.
    const QList<QDate> periodStarts{QDate(), kFrom, kFrom, kFrom, D, D.addDays(1)};
    const QList<QDate> periodEnds{QDate(), D.addDays(-1), D, D.addDays(1), kTo, kTo};
    for (qint64 course : {c1, c2})
        plan.distributions(course, 3, periodStarts, periodEnds, false);
    plan.trainerCalendar(14);
    plan.roomCalendar(8);
    plan.limits({c1, c2}, 8);
    plan.savedDays({c1, c2}, true);

    // Counts the listed distributions so the comparison cannot pass just because both statements
    // return nothing.
    int listed = 0;
    for (QDate date : dates)
        for (int slot = 1; slot <= 12; ++slot) {
            const SlotContext c = at(slot, date);
            const QList<qint64> shaped = sortedIds(distributionList(dm->sql, c, {}, {}));
            EXPECT_EQ(shaped, sortedIds(literalDistributions(dm->sql, c))) << date.toString().toStdString() << " slot " << slot;
            EXPECT_EQ(ids(roomList(dm->sql, c)), ids(literalRooms(dm->sql, c))) << date.toString().toStdString() << " slot " << slot;
            EXPECT_EQ(ids(tutorList(dm->sql, c)), ids(literalTutors(dm->sql, c))) << date.toString().toStdString() << " slot " << slot;
            listed += int(shaped.size());
        }
    EXPECT_GT(listed, 0) << "the fixture lists something";
}
