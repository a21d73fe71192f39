// The shaped slot lists against the statements they replace (NOT IN
// subqueries, values written into the text), on a random fixture: the same
// rows for every slot on two dates. The literal distribution list reads the
// subject limits of the chosen course only, as the shaped one does.

#include "SlotListFixture.h"
#include "SlotLists.h"

#include <QRandomGenerator>

using namespace slot_rows;
using namespace timetable;

namespace {

QString literalDate(QDate d)
{
    return d.toString("''MM/dd/yyyy''");
}

Statement literalDistributions(const SharedQueries &sql, const SlotContext &c)
{
    const QString D = literalDate(c.date), W = "'" + c.weekday + "'", hN = QString("h%1").arg(c.slot);
    return {sql.sql_rud + " AND id_cor=" + QString::number(c.courseId) + " AND f13rip_ud.hprev>f13rip_ud.hassegn "
                + " AND f13rip_ud.dal<=" + D + " AND f13rip_ud.al>=" + D
                + " AND id_mat NOT IN (select id_mat from f18limiti_mat where id_cor=" + QString::number(c.courseId)
                + " and giorno=" + W + " and " + hN + "='N')"
                + " AND id_doc NOT IN (select id_doc from f09stato_doc where ((data_doc=" + D
                + ") or ((data_doc is null) and (giorno=" + W + "))) and " + hN + "='N')"
                + " AND id_doc NOT IN (select " + hN + "_id_doc from f20orario where data=" + D + " AND " + hN
                + "_id_doc IS NOT NULL)" + " order by corso, sigla_modulo, nud",
            {}};
}

Statement literalRooms(const SharedQueries &sql, const SlotContext &c)
{
    const QString D = literalDate(c.date), W = "'" + c.weekday + "'", hN = QString("h%1").arg(c.slot);
    return {sql.sql_str + " WHERE id NOT IN (select id_lab from f03occ_stru where ((data=" + D
                + ") or ((data is null) and (giorno=" + W + "))) and (" + hN + "='N'))" + " ORDER BY Sigla",
            {}};
}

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
    QList<qint64> sortedIds(const Statement &s)
    {
        QList<qint64> v = ids(s);
        std::sort(v.begin(), v.end());
        return v;
    }
};

TEST_F(SlotListsLiteralTest, SameRowsAsTheLiteralStatementsOnARandomFixture)
{
    QRandomGenerator rnd(20250311);
    auto pick = [&](const QList<qint64> &from) { return from.at(int(rnd.bounded(qsizetype(from.size())))); };
    const QList<QDate> dates{D, D.addDays(1)};
    const QList<QDate> periodStarts{QDate(), kFrom, kFrom, kFrom, D, D.addDays(1)};
    const QList<QDate> periodEnds{QDate(), D.addDays(-1), D, D.addDays(1), kTo, kTo};

    QList<qint64> subjects, teachers, tutors, rooms;
    for (int i = 0; i < 6; ++i)
        subjects << planning_rows::materia(QString("S%1").arg(i));
    for (int i = 0; i < 8; ++i)
        teachers << planning_rows::docente(QString("T%1").arg(i));
    for (int i = 0; i < 3; ++i)
        tutors << planning_rows::formatore(QString("U%1").arg(i), "Tutor");
    for (int i = 0; i < 5; ++i)
        rooms << planning_rows::struttura(QString("R%1").arg(i));
    for (qint64 course : {c1, c2})
        for (int m = 0; m < 3; ++m) {
            const qint64 mod = planning_rows::modulo(course, pick(subjects), QString("M%1-%2").arg(course).arg(m), 100,
                                                     3, kFrom, kTo);
            for (int u = 1; u <= 3; ++u) {
                const qint64 unit = planning_rows::unita(mod, u, 10);
                QList<qint64> free = teachers;
                for (int k = 0, n = 1 + int(rnd.bounded(2)); k < n; ++k) {
                    const qint64 teacher = free.takeAt(int(rnd.bounded(qsizetype(free.size()))));
                    const QDate dal = periodStarts.at(int(rnd.bounded(qsizetype(periodStarts.size()))));
                    const QDate al = periodEnds.at(int(rnd.bounded(qsizetype(periodEnds.size()))));
                    const qint64 rud = planning_rows::ripartizione(unit, teacher, 5, dal, al);
                    assegnate(rud, int(rnd.bounded(6)));
                }
            }
        }
    const QStringList weekdays{"martedì", "mercoledì"};
    QList<qint64> trainers = teachers + tutors;
    for (int i = 0; i < 14; ++i) {
        const int slot = 1 + int(rnd.bounded(12));
        if (rnd.bounded(2))
            docenteIndisponibile(pick(trainers), slot, dates.at(int(rnd.bounded(2))));
        else
            docenteIndisponibile(pick(trainers), slot, {}, weekdays.at(int(rnd.bounded(2))));
    }
    for (int i = 0; i < 8; ++i) {
        const int slot = 1 + int(rnd.bounded(12));
        if (rnd.bounded(2))
            strutturaOccupata(pick(rooms), slot, dates.at(int(rnd.bounded(2))));
        else
            strutturaOccupata(pick(rooms), slot, {}, weekdays.at(int(rnd.bounded(2))));
    }
    for (int i = 0; i < 8; ++i)
        limite(rnd.bounded(2) ? c1 : c2, pick(subjects), weekdays.at(int(rnd.bounded(2))), 1 + int(rnd.bounded(12)));
    for (QDate date : dates)
        for (qint64 course : {c1, c2})
            for (int slot = 1; slot <= 12; ++slot)
                if (rnd.bounded(3))
                    inGiorno(course, date, slot, "id_doc", pick(teachers));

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
