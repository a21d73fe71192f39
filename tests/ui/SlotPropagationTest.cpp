// A code or printed name copied into the timetable slots is rewritten there
// when it changes on its page: only in the slots that refer to the changed
// record, and only when that text changed.

#include "DatasetGrid.h"
#include "DocentiPage.h"
#include "MateriePage.h"
#include "StrutturePage.h"
#include "TablesFixture.h"

namespace {

// Describes one page whose record is copied into timetable slots. It holds the page index, the
// page's dataset and list query, its button and grid names, and an insert that takes the code and
// another text. It also holds the code's field and column, a field outside the code, and the role
// suffixes of the slot columns.
struct PropagationCase {
    const char *name;
    int page;
    // Stored as a function, so the dataset is read through dm when a test runs, not when the table
    // is built.
    Dataset &(*dataset)();
    QString (*listQuery)();
    const char *clearButton;
    const char *grid;
    const char *saveButton;
    // Inserts one record from its code (or printed name) and another text.
    const char *insert;
    const char *codeField;
    const char *codeColumn;
    const char *otherField;
    // For each role, a slot has an id column h<n>_id_<role> and a copy h<n>_de_<role>. Teachers
    // have three roles, and each one is checked.
    QStringList roles;
};

const PropagationCase kCases[] = {
    {"Materie", 7, [] () -> Dataset & { return dm->t_mat; },
     [] { return MateriePage::listQuery(MateriePage::Ordine::Sigla); }, "btn_pul_mat", "dbg_mat", "btn_salva_mat",
     "INSERT INTO f04materie (sigla_mat, descr_mat, id_cat) VALUES (?, ?, (select min(id) from f05cat_materie))",
     "edt_sigla_mat", "sigla_mat", "edt_descr_mat", {"mat"}},
    {"Strutture", 10, [] () -> Dataset & { return dm->t_str; }, &StrutturePage::listQuery, "btn_pul_str",
     "dbg_str", "btn_salva_str", "INSERT INTO f02strutture (sigla_lab, descr_lab_a) VALUES (?, ?)",
     "edt_sigla_lab", "sigla_lab", "edt_descr_lab_a", {"str"}},
    {"Formatori", 9, [] () -> Dataset & { return dm->t_doc; }, &DocentiPage::listQuery, "btn_pul_doc", "dbg_doc",
     "btn_salva_doc",
     "INSERT INTO f07docenti (nominativo, cogn_doc, nome_doc, figura, ore) VALUES (?, ?, 'Mario', 'Docente', 'N')",
     "edt_nome_sta", "nominativo", "edt_tel_doc", {"doc", "tut", "codoc"}},
};

// Where the two records sit in the two timetable days: (day, slot).
const QList<QPair<int, int>> kSlotsOfA = {{0, 2}, {0, 9}, {1, 12}};
// Record A sits in slots 2 and 9 of the first day and slot 12 of the second. B sits in slot 3 of
// the first day and slot 1 of the second, so each day row holds both, and B's copies show what
// must stay unchanged.
const QList<QPair<int, int>> kSlotsOfB = {{0, 3}, {1, 1}};
const QDate kDays[] = {QDate(2024, 3, 4), QDate(2024, 3, 5)};

class SlotPropagationTest : public TablesFixture, public ::testing::WithParamInterface<PropagationCase> {
protected:
    void SetUp() override
    {
        const PropagationCase &c = GetParam();
        // The subject insert takes the smallest category id, so a category is created first in
        // every case.
        dm->query.run("INSERT INTO f05cat_materie (descr_cat) VALUES ('Base')");
        dm->query.run(c.insert, {"Aaa", "Primo"});
        dm->query.run(c.insert, {"Bbb", "Secondo"});
        // The table name is the third word of the insert, for example "f04materie" from "INSERT
        // INTO f04materie (...".
        const QString table = QString(c.insert).section(' ', 2, 2);
        // Ordered by id, so A is the first record inserted and B the second.
        const fb::Rows ids = select("select id from " + table + " order by id");
        idA = ids.value(0, "id");
        idB = ids.value(1, "id");
        // Builds one timetable row per day for course 1. For Materie, day 0 gets data and id_cor,
        // then the id and copy columns of slots 2, 9 and 3 for role mat, with each copy set to
        // "Vecchio".
        for (int day = 0; day < 2; ++day) {
            QStringList columns = {"data", "id_cor"};
            QVariantList values = {kDays[day], 1};
            for (const QString &role : c.roles) {
                for (const auto &[slotsOf, id] : {qMakePair(kSlotsOfA, idA), qMakePair(kSlotsOfB, idB)}) {
                    for (const auto &[d, slot] : slotsOf) {
                        if (d != day)
                            continue;
                        columns << QString("h%1_id_%2").arg(slot).arg(role) << QString("h%1_de_%2").arg(slot).arg(role);
                        values << id << "Vecchio";
                    }
                }
            }
            // One placeholder per column, so every value is bound.
            QStringList marks;
            for (int i = 0; i < columns.size(); ++i)
                marks << "?";
            dm->query.run("INSERT INTO f20orario (" + columns.join(", ") + ") VALUES (" + marks.join(", ") + ")",
                          values);
        }
        openPage(c.page);
    }

    void loadA()
    {
        Dataset &d = GetParam().dataset();
        ASSERT_TRUE(d.locate("id", idA));
        widget<DatasetGrid>(GetParam().grid)->clickRow(d.currentRow());
        // The label name comes from the clear button: "btn_pul_mat".mid(8) gives "mat", hence
        // "lbl_sm_mat".
        ASSERT_EQ(label(QString("lbl_sm_") + QString(GetParam().clearButton).mid(8)), "...modifica");
    }
    void save()
    {
        // A single "S" is queued for the save's confirmation.
        dialogs.answer("S");
        press(GetParam().saveButton);
    }
    QString slotText(const QString &role, int day, int slot)
    {
        return select(QString("select h%1_de_%2 AS v from f20orario where data=?").arg(slot).arg(role), {kDays[day]})
            .value(0, "v")
            .toString();
    }

    QVariant idA, idB;
};

TEST_P(SlotPropagationTest, ChangedCodeRewritesOnlyTheRecordsSlots)
{
    loadA();
    type(GetParam().codeField, "Nuova");
    // The save must show no notice. Every slot of A in every role must then read "Nuova", every
    // slot of B must still read "Vecchio", and the page must record the code as changed.
    save();
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty()) << dialogs.texts().join('|').toStdString();
    for (const QString &role : GetParam().roles) {
        for (const auto &[day, slot] : kSlotsOfA)
            EXPECT_EQ(slotText(role, day, slot), "Nuova") << role.toStdString() << " " << day << "/" << slot;
        for (const auto &[day, slot] : kSlotsOfB)
            EXPECT_EQ(slotText(role, day, slot), "Vecchio") << role.toStdString() << " " << day << "/" << slot;
    }
    EXPECT_EQ(frm_tabelle->sigla_cambiata, "S");
}

TEST_P(SlotPropagationTest, OtherChangesRewriteNothing)
{
    loadA();
    // Changing a field outside the code leaves sigla_cambiata at "N" and A's copies untouched.
    type(GetParam().otherField, "Cambiato");
    save();
    EXPECT_EQ(frm_tabelle->sigla_cambiata, "N");
    for (const QString &role : GetParam().roles)
        for (const auto &[day, slot] : kSlotsOfA)
            EXPECT_EQ(slotText(role, day, slot), "Vecchio") << role.toStdString() << " " << day << "/" << slot;
}

TEST_P(SlotPropagationTest, ARenameTheTimetableCannotTakeIsNotSavedAtAll)
{
    // Another workstation has one of the days open: the copies cannot all
    // be rewritten, so neither the record nor any slot changes.
    const std::unique_ptr<Tdm> other = anotherWorkstation(dbPath);
    // A's slot 12 sits in this second-day row.
    const QVariant heldDay = select("select id from f20orario where data=?", {kDays[1]}).value(0, "id");
    ASSERT_TRUE(other->blocca(1, "f20orario", heldDay));
    loadA();
    type(GetParam().codeField, "Nuova");
    save();
    const QStringList notices = dialogs.textsOf(DialogKind::Notice);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].startsWith("Operazione non effettuabile!\r")) << notices[0].toStdString();
    const QString table = QString(GetParam().insert).section(' ', 2, 2);
    // The value is read back trimmed, so only its text is compared; the record keeps "Aaa".
    EXPECT_EQ(select(QString("select %1 AS v from %2 where id=?").arg(GetParam().codeColumn, table), {idA})
                  .value(0, "v")
                  .toString()
                  .trimmed(),
              "Aaa");
    for (const QString &role : GetParam().roles)
        for (const auto &[day, slot] : kSlotsOfA)
            EXPECT_EQ(slotText(role, day, slot), "Vecchio") << role.toStdString() << " " << day << "/" << slot;
    // The other workstation ends its lock before the test ends.
    other->fine_blocco("1");
}

// Each case runs under its page's name.
INSTANTIATE_TEST_SUITE_P(Pagine, SlotPropagationTest, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
