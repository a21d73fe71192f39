// quadrivo-admin pianifica: its report, what --salva writes, its answers
// to bad input.

#include "AdminRun.h"
#include "DataFixture.h"
#include "IntegrityCheck.h"
#include "PlanningRows.h"


namespace {

// Allows 120 seconds, twice the default, for a planning run.
AdminRun pianifica(const QStringList &args)
{
    return runAdmin(QStringList{"pianifica"} + args, 120000);
}

// Course C1 with 10 hours of Rossi to place in March 2027, and a room.
class PianificaCommandTest : public ::testing::Test {
protected:
    // As in the other command fixtures, dm points at the local module only while the planning_rows
    // helpers run, and is reset to null before the module is destroyed.
    PianificaCommandTest()
    {
        db = dir.filePath("orario.fdb");
        createSchemaDatabase(db, Shape::Current);
        Tdm module;
        connectModule(module, db);
        dm = &module;
        using namespace planning_rows;
        const QDate from(2027, 3, 1), to(2027, 3, 31);
        const qint64 course = corso("C1", 40, from, to);
        // One unit of 10 hours for one trainer inside the course period, so the whole plan fits
        // and the report shows 10 of 10.
        ripartizione(unita(modulo(course, materia("MAT"), "M1", 40, 1, from, to), 1, 10), docente("Rossi"), 10,
                     from, to);
        struttura("A1");
        module.disconnect();
        dm = nullptr;
    }

    // Counts f20orario rows and also requires an empty integrity report, so a save that writes
    // inconsistent rows fails even when the count is right.
    int days()
    {
        Tdm module;
        connectModule(module, db);
        const int n = int(selectRows(module, "select count(*) from f20orario").value(0, 0).toLongLong());
        EXPECT_TRUE(integrity::checkIntegrity(module).isEmpty());
        module.disconnect();
        return n;
    }

    QTemporaryDir dir;
    QString db;
};

} // namespace

TEST_F(PianificaCommandTest, ReportsThePlanAndSavesItOnlyWhenAsked)
{
    const QStringList period{"--dal", "01/03/2027", "--al", "31/03/2027"};
    const AdminRun dry = pianifica(QStringList{db, "--corso", "C1"} + period);
    ASSERT_EQ(dry.code, 0) << dry.err.toStdString();
    EXPECT_TRUE(dry.out.startsWith("C1 M1 UD 1 Rossi Anna: 10 ore su 10\n")) << dry.out.toStdString();
    EXPECT_TRUE(dry.out.endsWith("Ore da pianificare: 10\nOre pianificate: 10\nOre non pianificabili: 0\n"))
        << dry.out.toStdString();
    // Without --salva nothing is written: the timetable still has zero rows.
    EXPECT_EQ(days(), 0);

    const AdminRun saved = pianifica(QStringList{db, "--corso", "C1", "--salva"} + period);
    ASSERT_EQ(saved.code, 0) << saved.err.toStdString();
    // The same plan as without --salva, then the days written.
    EXPECT_TRUE(saved.out.startsWith(dry.out)) << saved.out.toStdString();
    const int written = days();
    EXPECT_GT(written, 0);
    // The last line repeats the f20orario row count, e.g. 12 rows gives "Giorni salvati: 12".
    EXPECT_TRUE(saved.out.endsWith(QString("Giorni salvati: %1\n").arg(written))) << saved.out.toStdString();
}

TEST_F(PianificaCommandTest, BadInputIsRefusedInItalianAndWritesNothing)
{
    const struct {
        QStringList args;
        int code;
        QString err;
    } cases[] = {
        {{}, 2, "Indicare la connessione al database."},
        {{db, "--dal", "31/02/2027"}, 2, "Data non valida per --dal"},
        {{db, "--dal", "10/03/2027", "--al", "01/03/2027"}, 2, "La data --al precede la data --dal."},
        {{db, "--secondi", "mai"}, 2, "Numero di secondi non valido"},
        {{db, "--corso"}, 2, "Manca il valore dell'opzione --corso"},
        {{db, "--corso", "XX"}, 1, "Corso sconosciuto: XX"},
        {{db, "--dal", "07/03/2027", "--al", "07/03/2027", "--salva"}, 1, "ha solo domeniche e festività"},
    };
    // Argument errors give code 2; an unknown course or a period with no working day gives code 1.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const AdminRun run = pianifica(c.args);
        EXPECT_EQ(run.code, c.code);
        EXPECT_TRUE(run.err.contains(c.err)) << run.err.toStdString();
    }
    // No case wrote a timetable row, including the one with --salva.
    EXPECT_EQ(days(), 0);
}
