// Automatic planning on a real database: the problem read from it, the
// notices when there is nothing to plan, the proposal written through the
// day save (counters exact, the integrity check clean), a day another
// workstation saved meanwhile refused and listed while the others are saved.

#include "DataFixture.h"
#include "DayChecks.h"
#include "DaySave.h"
#include "DateText.h"
#include "IntegrityCheck.h"
#include "PlanProblem.h"
#include "Planner.h"
#include "PlanningRows.h"
#include "PlanningRecord.h"
#include "ProposalDays.h"
#include "RuleCheck.h"

#include <gtest/gtest.h>

using namespace timetable;
using namespace timetable::autoplan;
namespace pr = planning_rows;

namespace {

// One course over March 2025 with a module of two units (Rossi 12 hours,
// then Bianchi 8 hours), two rooms and the organisation's times.
class AutoPlanDatabaseTest : public DataFixture {
public:
    // Rows are built in dependency order: subject and course, then the module, its two units, the
    // teachers, the rooms, and one distribution per unit. The second room is created but its id is
    // not kept.
    AutoPlanDatabaseTest()
    {
        mat = pr::materia("ING");
        course = pr::corso("C1", 100, QDate(2025, 1, 1), QDate(2025, 12, 31));
        module_ = pr::modulo(course, mat, "M1", 40, 2, march, marchEnd);
        const qint64 u1 = pr::unita(module_, 1, 12, march, marchEnd), u2 = pr::unita(module_, 2, 8, march, marchEnd);
        rossi = pr::docente("Rossi");
        bianchi = pr::docente("Bianchi");
        a1 = pr::struttura("A1");
        pr::struttura("A2");
        // The distribution hours equal the unit hours, 12 and 8, which leaves the 20 hours the
        // first test expects from toPlace.
        first = pr::ripartizione(u1, rossi, 12, march, marchEnd);
        second = pr::ripartizione(u2, bianchi, 8, march, marchEnd);
        // The request covers only this course over march..marchEnd, and distributionIds stays
        // empty.
        request.courseIds = {course};
        request.from = march;
        request.to = marchEnd;
    }

    PlanProblem load()
    {
        // loadPlanProblem returns either a PlanProblem or a notice string. A notice records a
        // failure here, and std::get then throws because the variant holds the string.
        auto loaded = loadPlanProblem(*module, request, march);
        if (const QString *notice = std::get_if<QString>(&loaded))
            ADD_FAILURE() << qPrintable(*notice);
        return std::get<PlanProblem>(loaded);
    }
    QString refusal()
    {
        // refusal is the counterpart of load: it returns the notice, or a fixed placeholder when a
        // problem loaded, so a failed startsWith check still shows readable text.
        auto loaded = loadPlanProblem(*module, request, march);
        const QString *notice = std::get_if<QString>(&loaded);
        return notice ? *notice : QStringLiteral("(nessun avviso)");
    }
    void run(const QString &sql)
    {
        // Runs a statement with no parameters and closes the query, so later selects can reuse it.
        module->query.run(sql, {});
        module->query.close();
    }
    qint64 assigned(qint64 distribution)
    {
        // Returns hassegn, the assigned hours of one distribution, from the first row and column
        // of the result.
        return select("select hassegn from f13rip_ud where id=?", {distribution}).value(0, 0).toLongLong();
    }

    // march falls on a Monday and marchEnd on the Saturday of the fourth week.
    const QDate march{2025, 3, 3}, marchEnd{2025, 3, 29};
    qint64 mat = 0, course = 0, module_ = 0, rossi = 0, bianchi = 0, first = 0, second = 0, a1 = 0;
    PlanRequest request;
};

} // namespace

TEST_F(AutoPlanDatabaseTest, PlansAndSavesTheRemainingHoursThroughTheDaySave)
{
    const PlanProblem problem = load();
    ASSERT_EQ(problem.distributions.size(), 2);
    // 12 + 8 = 20 hours to place, and all of them are expected to be placed.
    const Proposal proposal = propose(problem);
    EXPECT_EQ(proposal.toPlace(), 20);
    EXPECT_EQ(proposal.placed(), 20);
    // An empty list from judgeProposal means the proposed lessons break no rule.
    EXPECT_EQ(judgeProposal(problem, proposal.lessons), QStringList());

    const Acceptance accepted = acceptProposal(*module, problem, proposal);
    EXPECT_TRUE(accepted.refused.isEmpty());
    EXPECT_FALSE(accepted.saved.isEmpty());
    // After acceptance each distribution's hassegn equals its full hours, which shows the day save
    // updated the counters.
    EXPECT_EQ(assigned(first), 12);
    EXPECT_EQ(assigned(second), 8);
    EXPECT_TRUE(integrity::checkIntegrity(*module).isEmpty());
    // The slots hold what the day editor's picks put there.
    const fb::Rows slot = select("select h1_de_rud, h1_de_mat, h1_de_doc, h1_de_str, h1_ora from f20orario "
                                 "where h1_id_rud is not null order by data");
    // Only the earliest row is checked: its unit text is the unit number, its subject is the code,
    // it has some teacher text, and slot 1 holds the first time.
    ASSERT_FALSE(slot.isEmpty());
    EXPECT_EQ(slot.value(0, 0).toString().trimmed(), QStringLiteral("1"));
    EXPECT_EQ(slot.value(0, 1).toString().trimmed(), QStringLiteral("ING"));
    EXPECT_FALSE(slot.value(0, 2).toString().trimmed().isEmpty());
    EXPECT_EQ(slot.value(0, 4).toString().trimmed(), QStringLiteral("08:00/09:00"));

    // Nothing is left to plan afterwards.
    EXPECT_TRUE(refusal().startsWith(QStringLiteral("Nessuna ripartizione dei corsi scelti ha ore da pianificare")));
}

TEST_F(AutoPlanDatabaseTest, ADaySavedMeanwhileIsRefusedAndTheOthersSaved)
{
    const PlanProblem problem = load();
    const Proposal proposal = propose(problem);
    ASSERT_FALSE(proposal.lessons.isEmpty());
    // Another connection saves a day on the first proposed lesson's date before the proposal is
    // accepted.
    const QDate taken = proposal.lessons.first().date;
    // Another workstation saves a day of the course on the first planned date.
    const std::unique_ptr<Tdm> other = secondModule();
    Day day;
    day.courseId = course;
    day.courseCode = QStringLiteral("C1");
    day.date = taken;
    day.weekday = giorno_settimana(taken);
    // Slot n runs from 7+n to 8+n o'clock, zero-padded, so slot 1 is 08:00/09:00.
    for (int n = 1; n <= kSlotCount; ++n)
        day.slot(n).ora = QStringLiteral("%1:00/%2:00").arg(7 + n, 2, 10, QLatin1Char('0')).arg(8 + n, 2, 10, QLatin1Char('0'));
    // Only slot 1 carries a lesson, and it uses the first distribution.
    Slot &lesson = day.slot(1);
    lesson.id_mod = module_;
    lesson.id_rud = first;
    lesson.id_mat = mat;
    lesson.id_doc = rossi;
    lesson.id_str = a1;
    lesson.rud = QStringLiteral("1");
    lesson.mat = QStringLiteral("ING");
    lesson.str = QStringLiteral("A1");
    const Outcome saved = saveDay(*other, day);
    ASSERT_EQ(saved.kind, Outcome::Kind::Done) << qPrintable(saved.message);

    const Acceptance accepted = acceptProposal(*module, problem, proposal);
    // Exactly one day is refused, the taken date, with kDuplicateDate as its reason, while the
    // remaining days are still saved.
    ASSERT_EQ(accepted.refused.size(), 1);
    EXPECT_EQ(accepted.refused.first().first.date, taken);
    EXPECT_EQ(accepted.refused.first().second, kDuplicateDate);
    EXPECT_FALSE(accepted.saved.isEmpty());
    EXPECT_TRUE(integrity::checkIntegrity(*module).isEmpty());
}

TEST_F(AutoPlanDatabaseTest, TakingTheLastPlanningBackLeavesTheDaysChangedSince)
{
    // Before any planning nothing is recorded, so undoing reports nothingRecorded.
    EXPECT_TRUE(undoLastPlanning(*module).nothingRecorded);
    const PlanProblem problem = load();
    const Acceptance accepted = acceptProposal(*module, problem, propose(problem));
    // At least two saved days are needed, so that one can be changed while the others are still
    // restored.
    ASSERT_GE(accepted.saved.size(), 2);
    const auto last = lastPlanning(*module);
    ASSERT_TRUE(last.has_value());
    // The second member of lastPlanning equals the number of days the acceptance saved.
    EXPECT_EQ(last->second, accepted.saved.size());

    // Another workstation empties a slot of the last day planned.
    const std::unique_ptr<Tdm> other = secondModule();
    Day changed = accepted.saved.last();
    // Each slot's id_rud_caricato is set to its current id_rud before one slot is emptied.
    for (int n = 1; n <= kSlotCount; ++n)
        changed.slot(n).id_rud_caricato = changed.slot(n).id_rud;
    // Scans down from the last slot to the highest one holding a unit, and empties that one.
    int filled = kSlotCount;
    while (!changed.slot(filled).id_rud)
        --filled;
    changed.slot(filled).empty();
    ASSERT_EQ(saveDay(*other, changed).kind, Outcome::Kind::Done);

    // The changed day is kept and every other saved day restored, so f20orario ends with a count
    // of 1 and no planning is left recorded.
    const PlanningUndo undo = undoLastPlanning(*module);
    EXPECT_EQ(undo.restored.size(), accepted.saved.size() - 1);
    ASSERT_EQ(undo.kept.size(), 1);
    EXPECT_EQ(undo.kept.first().first.dayId, changed.dayId);
    EXPECT_EQ(select("select count(*) from f20orario").value(0, 0).toLongLong(), 1);
    EXPECT_TRUE(integrity::checkIntegrity(*module).isEmpty());
    EXPECT_FALSE(lastPlanning(*module).has_value());
}

TEST_F(AutoPlanDatabaseTest, NothingToPlanIsToldInItalian)
{
    // Each case changes the fixture or the request and expects the notice to start with its text.
    const struct {
        const char *name;
        std::function<void(AutoPlanDatabaseTest &)> change;
        QString startsWith;
    } cases[] = {
        {"inactive course", [](AutoPlanDatabaseTest &t) { t.run("update f12corsi set attivo='N'"); },
         QStringLiteral("Il corso C1 non è attivo")},
        {"no active course at all",
         [](AutoPlanDatabaseTest &t) {
             // With every course inactive and courseIds cleared, there is no course left to plan
             // at all.
             t.run("update f12corsi set attivo='N'");
             t.request.courseIds.clear();
         },
         QStringLiteral("Nessun corso attivo da pianificare.")},
        {"period of a Sunday",
         [](AutoPlanDatabaseTest &t) { t.request.from = t.request.to = QDate(2025, 3, 9); },
         QStringLiteral("Il periodo da pianificare (dal 09/03/2025 al 09/03/2025) ha solo domeniche")},
        {"course without a time",
         [](AutoPlanDatabaseTest &t) {
             // An empty time for the third hour on the course is reported with that slot's number.
             t.run("update f12corsi set ora3=''");
         },
         QStringLiteral("Il corso C1 non ha l'orario della 3ª ora")},
        {"distribution gone", [](AutoPlanDatabaseTest &t) { t.request.distributionIds = {999999}; },
         QStringLiteral("Una delle ripartizioni scelte non è più presente in archivio")},
        {"period before the distributions",
         [](AutoPlanDatabaseTest &t) {
             // A period that ends before march, where both distributions start, holds none of
             // their hours.
             t.request.from = QDate(2025, 1, 7);
             t.request.to = QDate(2025, 1, 31);
         },
         QStringLiteral("Nessuna ripartizione dei corsi scelti ha ore da pianificare fra il 07/01/2025")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        AutoPlanDatabaseTest &self = *this;
        // The request is saved here and restored after each case, so every case starts from the
        // fixture's request.
        const PlanRequest kept = request;
        c.change(self);
        EXPECT_TRUE(refusal().startsWith(c.startsWith)) << qPrintable(refusal());
        request = kept;
        // This resets both fields any case changes: the course becomes active again and ora3
        // becomes null.
        run("update f12corsi set attivo='S', ora3=null");
    }
}
