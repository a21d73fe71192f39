// Workstations saving days at the same moment, each on its own attachment
// and thread: through the embedded engine and, when QUADRIVO_TEST_SERVER
// names one, through the real server.
#include "Connector.h"
#include "SaveSteps.h"
#include "DayChecks.h"
#include "DaySave.h"
#include "DayWrite.h"
#include "DataFixture.h"
#include "DaySaveRows.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <chrono>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

using namespace timetable;
using namespace day_rows;

namespace {

enum class Engine { Embedded, Server };

// Each parameter builds its own database in a temporary folder instead of using the shared
// fixture.
class DaySaveConcurrencyTest : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        const bool server = GetParam() == Engine::Server;
        // The server run is skipped without an address, and it fails if the port does not answer
        // within 3000.
        if (server) {
            const QString address = testServer();
            if (address.isEmpty())
                GTEST_SKIP() << "QUADRIVO_TEST_SERVER not set";
            // The ":/x" suffix gives the parser a database part, so that the host and port can be
            // split off.
            const auto parsed = fb::DatabaseAddress::parse(address + ":/x");
            ASSERT_TRUE(fb::portAnswers(parsed.host, parsed.port, 3000)) << "server " << address.toStdString()
                                                                         << " does not answer";
            openToTheServer(dir.path());
        }
        const QString file = dir.filePath(QStringLiteral("Orario.FDB"));
        createSchemaDatabase(file, Shape::Current);
        if (server) {
            // Read and write for others lets a server process running as another user open the
            // file.
            QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther
                                            | QFileDevice::WriteOther);
            database = testServer() + QLatin1Char(':') + file;
        } else {
            database = file;
        }
        params = testParams(!server);
        // The first workstation stays open for the whole test, and the school is built after it
        // connects.
        first = workstation();
        dm = first.get();
        school = buildSchool();
    }

    // dm is cleared before first, which it points to, is destroyed with the fixture.
    void TearDown() override { dm = nullptr; }

    std::unique_ptr<Tdm> workstation()
    {
        // Each call connects a new module, giving each workstation its own attachment.
        auto module = std::make_unique<Tdm>();
        module->databaseName = database;
        module->connectParams = params;
        module->connect();
        return module;
    }

    // Saves each day on its own workstation, all released at the same moment.
    std::vector<Outcome> saveAtOnce(const std::vector<Day> &days)
    {
        // Every workstation connects before any thread starts, so connection time cannot spread
        // the saves apart.
        std::vector<std::unique_ptr<Tdm>> stations;
        for (std::size_t i = 0; i < days.size(); ++i)
            stations.push_back(workstation());
        std::vector<Outcome> outcomes(days.size());
        // The latch counts one arrival per day; no thread saves until all of them have arrived.
        std::latch start(std::ptrdiff_t(days.size()));
        std::vector<std::thread> threads;
        for (std::size_t i = 0; i < days.size(); ++i)
            threads.emplace_back([&, i] {
                start.arrive_and_wait();
                outcomes[i] = saveDay(*stations[i], days[i]);
            });
        // Joining before returning keeps the stations alive until every save ends and makes every
        // outcome final.
        for (std::thread &t : threads)
            t.join();
        return outcomes;
    }

    static int done(const std::vector<Outcome> &outcomes)
    {
        return int(std::count_if(outcomes.begin(), outcomes.end(),
                                 [](const Outcome &o) { return o.kind == Outcome::Kind::Done; }));
    }

    QTemporaryDir dir;
    QString database;
    fb::ConnectParams params;
    std::unique_ptr<Tdm> first;
    School school;
    const QDate monday{2025, 3, 3};
};

} // namespace

// Two workstations saving days that cannot both stand, at the same moment:
// whatever the timing, exactly one of them is saved.
TEST_P(DaySaveConcurrencyTest, ClashingSavesExactlyOneSucceeds)
{
    struct Case {
        const char *name;
        const Named *theirCourse;
        const Rud *theirs;
        QString refusal; // how the other save is refused
    };
    const Case cases[] = {
        {"the same room and teacher in two courses", &school.oss2, &school.c, kClashHeading},
        {"the same course and date twice", &school.oss1, &school.a, kDuplicateDate},
    };
    // offset gives each round a fresh date, so a round never clashes with an earlier one; it ends
    // as the count of rounds, each leaving one saved day.
    int offset = 0;
    for (const Case &c : cases) {
        // Three rounds per case vary the timing between the two threads.
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(c.name);
            const QDate date = monday.addDays(offset++);
            Day ours = newDay(school.oss1, date);
            place(ours, 1, school.b, school.roomA1);
            Day theirs = newDay(*c.theirCourse, date);
            // Both days put room A1 in slot 1 on the same date.
            place(theirs, 1, *c.theirs, school.roomA1);
            const std::vector<Outcome> outcomes = saveAtOnce({ours, theirs});
            EXPECT_EQ(done(outcomes), 1);
            for (const Outcome &o : outcomes) {
                // The save that loses must be refused with the case's heading, not fail or report
                // a lock.
                if (o.kind != Outcome::Kind::Done) {
                    EXPECT_EQ(o.kind, Outcome::Kind::Refused);
                    EXPECT_TRUE(o.message.startsWith(c.refusal)) << o.message.toStdString();
                }
            }
        }
    }
    EXPECT_EQ(dayCount(*first), offset);
    // The refused save must leave no hour behind in any counter.
    for (const Rud *rud : {&school.a, &school.b, &school.c})
        EXPECT_EQ(counters(*first, rud->id).hassegn, slotsHolding(*first, rud->id));
}

// Two days taking the last hour of one distribution: one gets it, the
// other is refused by the plan.
TEST_P(DaySaveConcurrencyTest, TheLastHourGoesToOneDayOnly)
{
    // Nine assigned hours leave one; the check below expects 10 assigned and none left.
    setAssigned(*first, school.a.id, 9);
    Day one = newDay(school.oss1, monday);
    place(one, 1, school.a, school.roomA1);
    Day other = newDay(school.oss1, monday.addDays(1));
    place(other, 1, school.a, school.roomA1);
    const std::vector<Outcome> outcomes = saveAtOnce({one, other});
    EXPECT_EQ(done(outcomes), 1);
    for (const Outcome &o : outcomes) {
        if (o.kind != Outcome::Kind::Done) {
            EXPECT_TRUE(o.message.startsWith(kOverPlanHeading)) << o.message.toStdString();
        }
    }
    const Counters a = counters(*first, school.a.id);
    EXPECT_EQ(a.hassegn, 10);
    EXPECT_EQ(a.hresto, 0);
}

// Workstations saving different days that share distributions never lose
// a count.
TEST_P(DaySaveConcurrencyTest, SharedDistributionsCountEverySave)
{
    // A planned count of 100 keeps the plan from refusing; six days with two slots of A each give
    // 12.
    setPlanned(*first, school.a.id, 100);
    setPlanned(*first, school.b.id, 100);
    std::vector<Day> days;
    for (int i = 0; i < 6; ++i) {
        Day day = newDay(school.oss1, monday.addDays(i));
        place(day, 1, school.a, school.roomA1);
        place(day, 2, school.b, school.roomA1);
        place(day, 3, school.a, school.roomA1);
        days.push_back(day);
    }
    const std::vector<Outcome> outcomes = saveAtOnce(days);
    for (const Outcome &o : outcomes)
        EXPECT_EQ(o.kind, Outcome::Kind::Done) << o.message.toStdString();
    for (const Rud *rud : {&school.a, &school.b}) {
        const Counters c = counters(*first, rud->id);
        EXPECT_EQ(c.hassegn, slotsHolding(*first, rud->id));
        EXPECT_EQ(c.hresto, c.hprev - c.hassegn);
    }
    EXPECT_EQ(counters(*first, school.a.id).hassegn, 12);
}

// A day open on another workstation cannot be written over.
TEST_P(DaySaveConcurrencyTest, AnOpenDayIsLocked)
{
    Day day = newDay(school.oss1, monday);
    place(day, 1, school.a, school.roomA1);
    const Outcome saved = saveDay(*first, day);
    ASSERT_EQ(saved.kind, Outcome::Kind::Done) << saved.message.toStdString();
    auto other = workstation();
    // The other workstation holds lock 1 on the saved day, as if it had it open.
    ASSERT_TRUE(other->blocca(1, QStringLiteral("f20orario"), *saved.dayId));
    Day opened = openDay(*first, *saved.dayId);
    place(opened, 1, school.b, school.roomA1);
    EXPECT_EQ(saveDay(*first, opened).kind, Outcome::Kind::Locked);
    // The refused save left slot 1 as it was stored, with A.
    EXPECT_EQ(openDay(*first, *saved.dayId).slot(1).id_rud, Id(school.a.id));
    other->fine_blocco(QStringLiteral("1"));
    // Once the lock is released, the same edited day saves.
    EXPECT_EQ(saveDay(*first, opened).kind, Outcome::Kind::Done);
}

// A write of days waits its turn for a short while: it goes on when the
// other write ends, and gives up, writing nothing, when it does not.
TEST_P(DaySaveConcurrencyTest, AWriteWaitsItsTurnBriefly)
{
    auto other = workstation();
    // The other workstation starts a transaction and updates the organisation row, setting a
    // column to its own value, and holds it until rollback.
    auto holdTheTurn = [&] {
        other->query.close();
        other->query.start();
        other->query.setSql(QStringLiteral("UPDATE f01ente SET larghezza_ora=larghezza_ora"));
        other->query.execute();
    };
    Day day = newDay(school.oss1, monday);
    place(day, 1, school.a, school.roomA1);

    holdTheTurn();
    // The hold is released after 200 ms, and the save must wait and then succeed.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        other->query.rollback();
    });
    const Outcome waited = saveDay(*first, day);
    release.join();
    EXPECT_EQ(waited.kind, Outcome::Kind::Done) << waited.message.toStdString();

    holdTheTurn();
    Day next = newDay(school.oss1, monday.addDays(1));
    place(next, 1, school.a, school.roomA1);
    // This time the hold outlasts the save, so the save gives up: it fails with the busy message,
    // and neither the day count nor A's hours change.
    const Outcome busy = saveDay(*first, next);
    other->query.rollback();
    EXPECT_EQ(busy.kind, Outcome::Kind::Failed);
    EXPECT_EQ(busy.message, kOperationFailed + kTimetableBusy);
    EXPECT_EQ(dayCount(*first), 1);
    EXPECT_EQ(counters(*first, school.a.id).hassegn, 1);
}

// Both engines run every test, and the test names are suffixed Embedded or Server.
INSTANTIATE_TEST_SUITE_P(Engines, DaySaveConcurrencyTest, ::testing::Values(Engine::Embedded, Engine::Server),
                         [](const auto &info) {
                             return std::string(info.param == Engine::Embedded ? "Embedded" : "Server");
                         });
