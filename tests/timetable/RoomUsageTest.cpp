/*
 * Builds a small timetable in the database fixture and checks the room usage summaries drawn from
 * it: a generic count of occupied slots per room id, and a detailed list per module grouped by
 * room code. The fixture's constructor writes course, module, distribution and room rows, then one
 * f20orario row per day through day(). days() reads a course's rows back through the shared
 * sql_ora statement, and generic() and detailed() pass them to roomUsageSummary. Other tests cover
 * cutting long descriptions, the period caption, and the .docx built from a template under a
 * temporary program root, which ProgramRoot points QUADRIVO_ROOT at and then restores.
 */
#include "DataFixture.h"
#include "DocumentReader.h"
#include "PlanningRows.h"
#include "RoomDescription.h"
#include "RoomUsage.h"
#include "RoomUsageDocument.h"
#include "RoomUsageRows.h"
#include "SimpleDocument.h"
#include "SlotColumns.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace timetable;

namespace {

// One slot of a day as day() writes it. A missing distribution is stored as null, which leaves the
// slot out of the detailed summary but not out of the generic one.
struct SlotUse {
    int slot;
    qint64 room;
    QString code; // the room code copied into the slot
    qint64 module;
    std::optional<qint64> distribution;
};

// Two courses: C1 with modules M01 and M02, C2 with X01. Rooms A1, LAB, a
// second room coded A1 (renamed after the first took the code) and one
// never used. C1 has two days, C2 one.
class RoomUsage : public DataFixture {
protected:
    // Rooms, modules and distributions are created before the days because day() stores their ids
    // in the slot columns.
    RoomUsage()
    {
        using namespace planning_rows;
        const QDate dal(2026, 2, 1), al(2026, 6, 30);
        c1 = corso("C1", 100, dal, al);
        c2 = corso("C2", 100, dal, al);
        const qint64 mat = materia("MAT");
        m01 = modulo(c1, mat, "M01", 20, 1, dal, al);
        m02 = modulo(c1, mat, "M02", 20, 1, dal, al);
        x01 = modulo(c2, mat, "X01", 20, 1, dal, al);
        const qint64 doc = docente("Rossi");
        rud01 = ripartizione(unita(m01, 1, 20), doc, 20);
        rud02 = ripartizione(unita(m02, 1, 20), doc, 20);
        rudx = ripartizione(unita(x01, 1, 20), doc, 20);
        a1 = struttura("A1");
        lab = struttura("LAB");
        // Inserted by direct SQL with the same sigla_lab as a1, so two rooms share the code 'A1'
        // but keep different ids and descriptions. The id it returns is what the slots reference.
        a1bis = insert(*dm, "INSERT INTO f02strutture (sigla_lab, descr_lab_a) VALUES ('A1', 'Aula A1 nuova')", {});
        struttura("VUOTA");

        // Worked count for C1: room a1 holds slots 1, 2 and 11 here and slot 5 on the next day
        // (4), a1bis holds slot 3 (1), and LAB holds slots 4 and 6 (2). In the detailed summary,
        // M01 gets slots 1, 2, 11 and 3, all coded A1, giving A1 (4); slot 6 has no distribution
        // and is dropped.
        day(c1, QDate(2026, 2, 2),
            {{1, a1, "A1", m01, rud01},
             {2, a1, "A1", m01, rud01},
             {11, a1, "A1", m01, rud01},
             {3, a1bis, "A1", m01, rud01},
             {4, lab, "LAB", m02, rud02},
             {6, lab, "LAB", m01, std::nullopt}});
        day(c1, QDate(2026, 2, 3), {{5, a1, "A1", m02, rud02}});
        day(c2, QDate(2026, 2, 2), {{1, lab, "LAB", x01, rudx}, {2, a1, "A1", x01, rudx}});
    }

    // Builds one INSERT with four columns per slot after data and id_cor, with a placeholder for
    // each. For example, the 3 February day has one use, so it has 6 columns and 6 markers.
    void day(qint64 corso, QDate data, const QList<SlotUse> &uses)
    {
        QStringList columns{"data", "id_cor"};
        QVariantList values{data, corso};
        for (const SlotUse &use : uses) {
            columns << slotColumn(use.slot, "id_str") << slotColumn(use.slot, "de_str")
                    << slotColumn(use.slot, "id_mod") << slotColumn(use.slot, "id_rud");
            values << use.room << use.code << use.module
                   << (use.distribution ? QVariant(*use.distribution) : QVariant());
        }
        // One '?' per column keeps the placeholder count equal to the number of bound values.
        QStringList marks(columns.size(), "?");
        planning_rows::insert(
            *dm, "INSERT INTO f20orario (" + columns.join(", ") + ") VALUES (" + marks.join(", ") + ")", values);
    }

    // The same statement and column set that roomUsageSummary receives in the program, restricted
    // to one course and sorted by date.
    fb::Rows days(qint64 corso) { return select(dm->sql.sql_ora + " AND f20orario.id_cor=? ORDER BY data", {corso}); }
    QString generic(qint64 corso) { return roomUsageSummary(*dm, RoomUsageKind::Generic, days(corso)); }
    QString detailed(qint64 corso) { return roomUsageSummary(*dm, RoomUsageKind::Detailed, days(corso)); }

    // Ids of the rows made by the constructor; they stay 0 until it runs.
    qint64 c1 = 0, c2 = 0, m01 = 0, m02 = 0, x01 = 0, rud01 = 0, rud02 = 0, rudx = 0, a1 = 0, lab = 0, a1bis = 0;
};

// Each module entry is a heading "code (subject):   total", a lone \r, then one "room code
// (count)\r\n" per room. Entries are separated by an empty \r\n line. M02 totals 2: LAB on the
// first day and A1 on the second.
const QString kDetailedC1 = "M01 (Materia MAT):   4\rA1 (4)\r\n"
                            "\r\n"
                            "M02 (Materia MAT):   2\rA1 (1)\r\nLAB (1)\r\n";

// Points QUADRIVO_ROOT at a folder of the test for its lifetime.
class ProgramRoot {
public:
    // Saves whether the variable was set, and its value, before overriding it, so the destructor
    // can put back exactly the earlier state.
    ProgramRoot() : m_old(qgetenv("QUADRIVO_ROOT")), m_had(qEnvironmentVariableIsSet("QUADRIVO_ROOT"))
    {
        qputenv("QUADRIVO_ROOT", m_dir.path().toUtf8());
    }
    // The variable is restored in the body, which runs before m_dir is destroyed, so the temporary
    // folder is removed only after nothing points at it.
    ~ProgramRoot()
    {
        if (m_had)
            qputenv("QUADRIVO_ROOT", m_old);
        else
            qunsetenv("QUADRIVO_ROOT");
    }
    // Every folder the program uses, such as Documenti and Sys, lives under a Quadrivo subfolder
    // of the temporary directory.
    QString path(const QString &relative) const { return m_dir.filePath("Quadrivo/" + relative); }

private:
    QTemporaryDir m_dir;
    QByteArray m_old;
    bool m_had;
};

// \r\n is replaced before lone \r. The other order would turn each \r\n into two breaks: "A1
// (4)\r\n" would become "A1 (4)\n\n".
QString asBreaks(QString text)
{
    return text.replace("\r\n", "\n").replace('\r', '\n');
}

} // namespace

TEST_F(RoomUsage, GenericCountsEverySlotOfEveryDayByRoomId)
{
    // A1 in slots 1, 2 and 11 of one day and slot 5 of the other: 4. The
    // second room coded A1 is told apart by its id; a slot without a
    // distribution still occupies its room; unused rooms and the other
    // course's days give nothing.
    EXPECT_EQ(generic(c1).toStdString(), "A1 (Aula A1):   4\r\nA1 (Aula A1 nuova):   1\r\nLAB (Aula LAB):   2");
    // Only C2's own day counts: LAB in slot 1 and A1 in slot 2.
    EXPECT_EQ(generic(c2).toStdString(), "A1 (Aula A1):   1\r\nLAB (Aula LAB):   1");
    // Only the rooms of the list passed in are counted.
    EXPECT_EQ(roomUsageGeneric(days(c1), select(dm->sql.sql_str + " WHERE sigla_lab=?", {"LAB"})).toStdString(),
              "LAB (Aula LAB):   2");
}

TEST_F(RoomUsage, DetailedGroupsTheLessonsOfEachModuleByRoomCode)
{
    // The two rooms coded A1 make one line; the slot without a
    // distribution does not count; X01 of the other course gives no entry.
    EXPECT_EQ(detailed(c1).toStdString(), kDetailedC1.toStdString());
    // X01 totals 2, one lesson each in LAB and A1. With a single course the heading carries no
    // course prefix.
    EXPECT_EQ(detailed(c2).toStdString(), "X01 (Materia MAT):   2\rA1 (1)\r\nLAB (1)\r\n");
    // An empty row set with the right columns yields an empty string, not an empty heading.
    EXPECT_EQ(roomUsageDetailed(fb::Rows(days(c1).columns(), {}), readModules(*dm)), QString());
}

// A text typed or pasted longer than the column, as the field keeps it.
const QString kLongRoom = QStringLiteral("Laboratorio di cucina e pasticceria al piano terra, con forni a convezione, "
                                         "abbattitori e piani di lavoro in acciaio")
                              .left(kRoomDescriptionLength);
// The result cutAtWord gives for a 100-character column. roomDescription returns the same text, so
// the two agree on this length.
const QString kLongRoomShown = QStringLiteral("Laboratorio di cucina e pasticceria al piano terra, con forni a "
                                              "convezione, abbattitori e piani di…");

// The ellipsis counts as one character within the column. "Aula magna grande" at 10 keeps no more
// than "Aula", because "Aula magna…" would be 11; a single word with no break, such as
// "Abbattitore" at 5, is cut mid-word to 4 letters plus the ellipsis.
TEST(RoomDescriptionTest, ATextThatFillsItsColumnEndsAtAWholeWord)
{
    const struct {
        const char *name;
        QString text;
        int column;
        QString shown;
    } cases[] = {
        {"short", "Aula A1", 100, "Aula A1"},
        {"one shorter than the column", QString(99, 'x'), 100, QString(99, 'x')},
        {"cut mid-word by the field", kLongRoom, 100, kLongRoomShown},
        {"last word dropped", "Aula magna grande", 10, "Aula…"},
        {"separator before the cut dropped", "Aula A, piano terra", 10, "Aula A…"},
        {"word ending where the ellipsis goes", "Aula uno", 5, "Aula…"},
        {"one word longer than the column", "Abbattitore", 5, "Abba…"},
    };
    // The exact result and the length bound are both checked, so a cut that is right in words but
    // one character too long still fails.
    for (const auto &c : cases) {
        EXPECT_EQ(cutAtWord(c.text, c.column), c.shown) << c.name;
        EXPECT_LE(cutAtWord(c.text, c.column).size(), c.column) << c.name;
    }
    EXPECT_EQ(roomDescription(kLongRoom), kLongRoomShown);
}

TEST_F(RoomUsage, ARoomDescriptionCutByItsFieldEndsAtAWord)
{
    // The long text replaces LAB's description; the generic line must then show its cut form.
    dm->query.run("UPDATE f02strutture SET descr_lab_a=? WHERE id=?", {kLongRoom, lab});
    dm->query.close();
    EXPECT_EQ(generic(c2).toStdString(), ("A1 (Aula A1):   1\r\nLAB (" + kLongRoomShown + "):   1").toStdString());
}

// The February range covers every day of both courses, so the counts add up: A1 4 + 1 = 5 and LAB
// 2 + 1 = 3. Here each detailed heading names the module's course, unlike the single-course
// summaries above.
TEST_F(RoomUsage, AllCoursesOfAPeriodNameEachModulesCourse)
{
    const fb::Rows february =
        select(dm->sql.sql_ora + " AND f20orario.data>=? AND f20orario.data<=? ORDER BY data",
               {QDate(2026, 2, 1), QDate(2026, 2, 28)});
    EXPECT_EQ(roomUsageSummary(*dm, RoomUsageKind::Generic, february).toStdString(),
              "A1 (Aula A1):   5\r\nA1 (Aula A1 nuova):   1\r\nLAB (Aula LAB):   3");
    EXPECT_EQ(roomUsageSummary(*dm, RoomUsageKind::Detailed, february).toStdString(),
              "C1 - M01 (Materia MAT):   4\rA1 (4)\r\n"
              "\r\n"
              "C1 - M02 (Materia MAT):   2\rA1 (1)\r\nLAB (1)\r\n"
              "\r\n"
              "C2 - X01 (Materia MAT):   2\rA1 (1)\r\nLAB (1)\r\n");
}

// A caption is produced only when both dates are filled. A blank date mask or an empty string on
// either side gives a single space.
TEST(RoomUsagePeriod, BothDatesOrASingleBlank)
{
    struct {
        QString dal, al, expected;
    } const cases[] = {
        {"01/02/2026", "28/02/2026", "PERIODO:   dal 01/02/2026   al 28/02/2026"},
        {"  /  /    ", "  /  /    ", " "},
        {"01/02/2026", "  /  /    ", " "},
        {"  /  /    ", "28/02/2026", " "},
        {"", "", " "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(roomUsagePeriod(c.dal, c.al), c.expected) << c.dal.toStdString() << " " << c.al.toStdString();
}

// ProgramRoot comes first so that both the template and the documents resolve under the temporary
// folder.
TEST_F(RoomUsage, DocumentFromTheDefaultTemplateUnderADatedNameNeverOverwritten)
{
    ProgramRoot root;
    // a phone and no fax (saved blank): no "Fax" label
    dm->query.run("UPDATE f01ente SET denom=?, indir=?, cap=?, local=?, pr=?, tel=?, fax='', email=NULL",
                  {"Ente \"L'Àncora\" & C.", "Via Po 3", "10100", "Torino", "TO", "011 123"});
    dm->query.close();
    // The name stamp is taken from this value, 2026-12-13 10.42.05, not from the clock, so the
    // expected paths are fixed.
    const QDateTime when(QDate(2026, 12, 13), QTime(10, 42, 5));
    const QString period = roomUsagePeriod("01/02/2026", "28/02/2026");

    // No template exists yet, so this call writes the default one into Sys, as checked just below.
    const RoomUsageDocument first =
        makeRoomUsageDocument(detailed(c1), "C1 - Cucina", period, readOrganisation(*dm), when);
    ASSERT_EQ(first.error, QString());
    EXPECT_EQ(first.path, root.path("Documenti/Riepilogo Strutture-Aule 2026-12-13 10.42.05.docx"));
    EXPECT_TRUE(QFileInfo::exists(root.path("Sys/Riepilogo Strutture-Aule.docx")));
    // The same stamp would give the same name; the existing file is kept and " (2)" is added
    // instead.
    const RoomUsageDocument second = makeRoomUsageDocument("", "C1", " ", readOrganisation(*dm), when);
    ASSERT_EQ(second.error, QString());
    EXPECT_EQ(second.path, root.path("Documenti/Riepilogo Strutture-Aule 2026-12-13 10.42.05 (2).docx"));

    EXPECT_EQ(zipTestFailure(first.path), QString());
    const ReadDocument document = readDocument(first.path);
    // The document reader may be unavailable on the machine; the test is then skipped rather than
    // failed.
    if (!document.unavailable.isEmpty())
        GTEST_SKIP() << document.unavailable.toStdString();
    ASSERT_EQ(document.error, QString());
    // The address lines are joined as "street - postcode town (province)". Fax is blank and email
    // is NULL, so neither adds a line.
    EXPECT_EQ(document.body, QStringList({"Ente \"L'Àncora\" & C.", "Via Po 3 - 10100 Torino (TO)", "Tel. 011 123",
                                          "", "Riepilogo ore di utilizzo Strutture/Aule", "C1 - Cucina",
                                          "PERIODO:   dal 01/02/2026   al 28/02/2026", "", asBreaks(kDetailedC1)}));
}

// A template already in place is used as found. Its modification time must not change, and its
// <#…> fields are filled in.
TEST_F(RoomUsage, ATemplateTheUserKeepsIsUsedAndLeftAsItIs)
{
    ProgramRoot root;
    const QString templatePath = roomUsageTemplatePath();
    ASSERT_EQ(templatePath, root.path("Sys/Riepilogo Strutture-Aule.docx"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(templatePath).path()));
    ASSERT_EQ(docx::writeSimpleDocument(templatePath, {{"<#E.DENOM>: <#corso> <#riepilogo>"}}), QString());
    const QDateTime stamp = QFileInfo(templatePath).lastModified();

    const RoomUsageDocument made = makeRoomUsageDocument("A1 (Aula A1):   4", "C1", " ", readOrganisation(*dm),
                                                         QDateTime(QDate(2026, 1, 5), QTime(8, 0)));
    ASSERT_EQ(made.error, QString());
    EXPECT_EQ(QFileInfo(templatePath).lastModified(), stamp);
    const ReadDocument document = readDocument(made.path);
    if (!document.unavailable.isEmpty())
        GTEST_SKIP() << document.unavailable.toStdString();
    // The organisation name is read from the database because this test does not set it.
    const QString denom = select("select denom from f01ente").value(0, "denom").toString();
    EXPECT_EQ(document.body, QStringList({denom + ": C1 A1 (Aula A1):   4"}));
}

// Each case puts a plain file where a folder or a valid template is needed. A new ProgramRoot for
// each case starts from an empty folder.
TEST_F(RoomUsage, ADocumentThatCannotBeMadeIsRefusedWithAMessage)
{
    struct {
        const char *name;
        QString blockedFile; // a plain file put where the program needs something else
        QString messageStart;
    } const cases[] = {
        {"documents folder taken by a file", "Documenti", "Impossibile creare la cartella \""},
        {"template folder taken by a file", "Sys", "Impossibile creare la cartella \""},
        {"template that is not a .docx", "Sys/Riepilogo Strutture-Aule.docx", "Il modello \""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRoot root;
        const QString blocked = root.path(c.blockedFile);
        // Creates the parent of the blocking file; for "Documenti" and "Sys" that parent is the
        // Quadrivo folder itself.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(blocked).path()));
        QFile file(blocked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("testo");
        file.close();

        const RoomUsageDocument made = makeRoomUsageDocument("A1 (Aula A1):   4", "C1", " ", readOrganisation(*dm));
        EXPECT_TRUE(made.error.startsWith(c.messageStart)) << made.error.toStdString();
        EXPECT_EQ(made.path, QString());
        // A refused document leaves no file behind in Documenti.
        EXPECT_TRUE(QDir(root.path("Documenti")).entryList(QDir::Files).isEmpty());
    }
}
