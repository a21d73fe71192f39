// quadrivo-admin calendari: the files it writes and its answers to bad input.

#include "AdminRun.h"
#include "DataFixture.h"
#include "PlanningRows.h"

#include <QDir>

namespace {

// Puts the command name first so each case lists only its own arguments; the default 60-second
// timeout applies.
AdminRun calendari(const QStringList &args)
{
    return runAdmin(QStringList{"calendari"} + args);
}

// A database with two trainers, one with a lesson on 2 March 2027 (and one
// whose slot time cannot be read), the other with none.
class CalendariCommandTest : public ::testing::Test {
protected:
    // The planning_rows helpers write through the global dm, so dm points at the local module only
    // while it exists and is reset to null before the module is destroyed.
    CalendariCommandTest()
    {
        db = dir.filePath("orario.fdb");
        createSchemaDatabase(db, Shape::Current);
        Tdm module;
        connectModule(module, db);
        dm = &module;
        using namespace planning_rows;
        const qint64 course = corso("C1", 40, {}, {});
        rossi = docente("Rossi");
        neri = docente("Neri");
        // One distribution of 40 hours ties the course, a module of subject MAT and one unit to
        // the first trainer; the second trainer gets no rows at all.
        const qint64 rud = ripartizione(unita(modulo(course, materia("MAT"), "M1", 40, 1, {}, {}), 1, 40), rossi, 40);
        // Slot 1 holds a readable time range and slot 2 the text xx, so the command must warn
        // about slot 2 and still write one event for the day.
        insert(module,
               "INSERT INTO f20orario (data, giorno, id_cor, h1_ora, h1_id_rud, h1_id_doc, "
               "h2_ora, h2_id_rud, h2_id_doc) "
               "VALUES (?, 'martedì', ?, '09:00/10:00', ?, ?, 'xx', ?, ?)",
               {QDate(2027, 3, 2), course, rud, rossi, rud, rossi});
        module.disconnect();
        dm = nullptr;
    }

    QString folder() const { return dir.filePath("calendari"); }

    QTemporaryDir dir;
    QString db;
    qint64 rossi = 0, neri = 0;
};

TEST_F(CalendariCommandTest, WritesTheTrainersFilesKeepsThoseUpToDateAndRefusesAForeignOne)
{
    const AdminRun one = calendari({db, folder(), "--dal", "01/03/2027", "--al", "31/03/2027", "--formatore",
                               QString::number(rossi)});
    ASSERT_EQ(one.code, 0) << one.err.toStdString();
    const QString rossiFile = QDir(folder()).filePath(QString("Rossi_Anna_%1.ics").arg(rossi));
    EXPECT_EQ(one.out, "Scritto: " + QDir::toNativeSeparators(rossiFile)
                           + "\nPeriodo aggiornato: dal 01/03/2027 al 31/03/2027 (le lezioni fuori dal periodo già "
                             "nei file restano)\n");
    // The unreadable slot is reported on standard error with its date, slot label and quoted text,
    // while the exit code stays 0.
    EXPECT_TRUE(one.err.contains("02/03/2027") && one.err.contains("2ª ORA") && one.err.contains("\"xx\""))
        << one.err.toStdString();
    QFile file(rossiFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_EQ(text.count("BEGIN:VEVENT"), 1);
    // The only event starts at 09:00 in the Europe/Rome zone, taken from the range 09:00/10:00 of
    // slot 1.
    EXPECT_TRUE(text.contains("DTSTART;TZID=Europe/Rome:20270302T090000\r\n"));

    // Every trainer over the year: Rossi's file already holds that lesson
    // and is left as it was; Neri has no lesson and gets no file.
    const AdminRun all = calendari({db, folder(), "--dal", "01/01/2027", "--al", "31/12/2027"});
    ASSERT_EQ(all.code, 0) << all.err.toStdString();
    EXPECT_FALSE(all.out.contains("Scritto: ")) << all.out.toStdString();
    EXPECT_TRUE(all.out.contains("Invariato: " + QDir::toNativeSeparators(rossiFile))) << all.out.toStdString();
    // Exactly one file in the folder: a trainer with no lesson in the period gets no file.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{QString("Rossi_Anna_%1.ics").arg(rossi)});
    ASSERT_TRUE(file.seek(0));
    // Rereading through the same handle shows the bytes are the ones written by the first run.
    EXPECT_EQ(file.readAll(), text);

    // A file of that name that this program did not write is never lost.
    const QByteArray foreign = "BEGIN:VCALENDAR\r\nPRODID:-//Altro//IT\r\nEND:VCALENDAR\r\n";
    QFile other(QDir(folder()).filePath(QString("Neri_Anna_%1.ics").arg(neri)));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(foreign);
    other.close();
    // A file at the second trainer's name without this program's marker makes the run fail with
    // code 1, naming that file; the read below shows its content survives.
    const AdminRun refused = calendari({db, folder(), "--dal", "01/01/2027", "--al", "31/12/2027"});
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(refused.err.contains(QDir::toNativeSeparators(other.fileName()))
                && refused.err.contains("non è un calendario scritto da Quadrivo"))
        << refused.err.toStdString();
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), foreign);
}

TEST_F(CalendariCommandTest, BadInputGivesAnItalianMessageAndWritesNothing)
{
    // An empty plain file; using it as a parent folder makes creating the output folder fail.
    QFile blocker(dir.filePath("un-file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const struct {
        QStringList args;
        int code;
        QString message;
    } cases[] = {
        {{}, 2, "Uso:"},
        {{db}, 2, "Uso:"},
        {{db, folder(), "--dal"}, 2, "Uso:"},
        {{db, folder(), "--mese", "03"}, 2, "Uso:"},
        {{db, folder(), "--dal", "31/02/2027"}, 1, "Data non valida per --dal"},
        {{db, folder(), "--al", "2027-03-01"}, 1, "Data non valida per --al"},
        {{db, folder(), "--dal", "02/03/2027", "--al", "01/03/2027"}, 1, "La data --al precede la data --dal"},
        {{db, folder(), "--formatore", "Rossi"}, 1, "Codice formatore non valido"},
        {{db, folder(), "--formatore", "9999"}, 1, "Formatore non trovato: 9999"},
        {{dir.filePath("manca.fdb"), folder()}, 1, "Connessione al database fallita"},
        {{db, dir.filePath("un-file/calendari")}, 1, "Impossibile creare la cartella"},
    };
    // Usage errors give code 2, bad values and failed connections code 1, and every case leaves
    // standard output empty.
    for (const auto &c : cases) {
        const AdminRun r = calendari(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
    // None of the cases may create the output folder.
    EXPECT_FALSE(QFileInfo::exists(folder()));
}

} // namespace
