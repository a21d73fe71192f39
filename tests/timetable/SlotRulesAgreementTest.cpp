// The slot lists are built from the SQL filters of the table of rules; the
// same rules, in memory, say why something cannot go into a slot. On a random planning (calendars by date and by
// weekday, limits, subjects' daily maxima, saved days of three courses)
// the two must agree for every slot of several dates, with no day on
// screen, a new day or the course's saved day reopened, its slots changed
// on screen: a list offers a candidate exactly when the rules find nothing
// that hides it, and a pick is refused exactly when the rules find another
// course holding the candidate.

#include "FactsLoading.h"
#include "PickChecks.h"
#include "RandomPlanning.h"
#include "RuleTable.h"
#include "SlotListFixture.h"
#include "SlotLists.h"
#include "SlotRules.h"

#include <set>

using namespace timetable;
using namespace timetable::rules;

namespace {

QList<qint64> sorted(QList<qint64> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

class SlotRulesAgreementTest : public SlotListFixture {
protected:
    // The candidates the rules leave in a list, by id.
    template <typename ReasonsOf>
    QList<qint64> offered(const QList<qint64> &candidates, ReasonsOf reasonsOf)
    {
        QList<qint64> kept;
        for (const qint64 id : candidates) {
            const QList<Finding> findings = reasonsOf(id);
            for (const Finding &f : findings)
                seen.insert(f.reason);
            if (!hidden(findings))
                kept << id;
        }
        return sorted(kept);
    }

    // For each listed candidate: the pick check names another course
    // exactly when the rules find it taken, with the same course.
    template <typename ReasonsOf>
    void picksAgree(Role role, const SlotContext &c, const QList<qint64> &listed, Reason taken, ReasonsOf reasonsOf,
                    const QString &opening)
    {
        for (const qint64 id : listed) {
            const QString course = otherCourseHolding(*dm, role, c, id);
            QStringList texts;
            for (const Finding &f : reasonsOf(id))
                if (f.reason == taken)
                    texts << f.text;
            const QStringList expected =
                course.isEmpty() ? QStringList() : QStringList{opening + course + ", " + slotOrdinal(c.slot)};
            EXPECT_EQ(texts, expected) << where(c) << " id " << id;
        }
    }

    static std::string where(const SlotContext &c)
    {
        return c.date.toString(Qt::ISODate).toStdString() + " slot " + std::to_string(c.slot);
    }

    std::set<Reason> seen;
};

TEST_F(SlotRulesAgreementTest, ListsOfferExactlyWhatTheRulesLeave)
{
    const qint64 c3 = planning_rows::corso("C3", 1000, kFrom, kTo);
    slot_rows::disattiva(c3); // an inactive course's days still hold people and rooms
    // Tuesday, Wednesday, Thursday, Saturday, and the next Tuesday and Wednesday.
    const QList<QDate> dates{D, D.addDays(1), D.addDays(2), D.addDays(4), D.addDays(7), D.addDays(8)};
    RandomPlanning plan(20270316, dates, {"martedì", "mercoledì", "giovedì", "sabato"});
    plan.people(8, 12, 4, 4, 8);
    const QList<QDate> starts{QDate(), kFrom, kFrom, D, D.addDays(1), D.addDays(7)};
    const QList<QDate> ends{QDate(), D.addDays(-1), D, D.addDays(2), D.addDays(8), kTo, kTo};
    plan.distributions(c1, 5, starts, ends, true);
    plan.distributions(c2, 2, starts, ends, true);
    plan.trainerCalendar(240);
    plan.roomCalendar(120);
    plan.limits({c1, c2}, 40);
    plan.savedDays({c1, c2, c3});

    const PlanningFacts facts = loadFacts(*dm, {dates.first(), dates.last()});
    const QList<DistributionFacts> distributions = loadDistributions(*dm, c1);
    QList<qint64> distributionIds;
    for (const DistributionFacts &d : distributions)
        distributionIds << d.id;

    int listed = 0;
    for (int i = 0; i < dates.size(); ++i) {
        const QDate date = dates.at(i);
        // No day on screen, a new day, the course's saved day reopened.
        EditedDay day;
        if (i % 3 == 1)
            day = plan.editedDay({}, distributionIds);
        else if (i % 3 == 2)
            day = plan.editedDay(idOf(select("select id from f20orario where id_cor=? and data=?", {c1, date})
                                          .value(0, 0)),
                                 distributionIds);
        for (int slot = 1; slot <= 12; ++slot) {
            SlotContext c = at(slot, date);
            c.day = day;
            const QList<qint64> fromSql = sorted(ids(distributionList(dm->sql, c, {}, {})));
            EXPECT_EQ(fromSql, offered(distributionIds, [&](qint64 id) {
                          return distributionReasons(facts, c, distributions.at(distributionIds.indexOf(id)));
                      })) << where(c);
            listed += int(fromSql.size());

            auto roomsOf = [&](qint64 id) { return roomReasons(facts, c, id); };
            auto tutorsOf = [&](qint64 id) { return tutorReasons(facts, c, id); };
            auto coTeachersOf = [&](qint64 id) { return coTeacherReasons(facts, c, id); };
            const QList<qint64> rooms = sorted(ids(roomList(dm->sql, c)));
            const QList<qint64> tutors = sorted(ids(tutorList(dm->sql, c)));
            const QList<qint64> coTeachers = sorted(ids(coTeacherList(dm->sql, c)));
            EXPECT_EQ(rooms, offered(plan.rooms, roomsOf)) << where(c);
            EXPECT_EQ(tutors, offered(plan.tutors, tutorsOf)) << where(c);
            EXPECT_EQ(coTeachers, offered(plan.coTeachers, coTeachersOf)) << where(c);
            picksAgree(Role::Room, c, rooms, Reason::RoomTaken, roomsOf, "Aula già assegnata al corso ");
            picksAgree(Role::Tutor, c, tutors, Reason::TutorTaken, tutorsOf, "Tutor già impegnato nel corso ");
            picksAgree(Role::CoTeacher, c, coTeachers, Reason::CoTeacherTaken, coTeachersOf,
                       "Co-docente già impegnato nel corso ");
        }
    }

    // The planning must give every rule of a slot's lists a chance to be missed.
    EXPECT_GT(listed, 0);
    for (const Rule *rule : ruleTable()) {
        if (rule->judges(Target::Date))
            continue;
        const Reason reason = rule->reason();
        EXPECT_TRUE(seen.count(reason)) << "reason " << int(reason) << " never found";
    }
}
