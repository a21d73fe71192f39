// "quadrivo-admin stampa" as a cron job runs it: no display, no platform
// chosen; each print written whole, every bad input refused in Italian
// with nothing written.

#include "DataFixture.h"
#include "DocumentReader.h"
#include "StampaSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

class StampaTest : public DataFixture {
protected:
    // scriviDatiDaStampare fills the database and returns the codes the cases use, such as those
    // of the teacher and of the tutor.
    void SetUp() override
    {
        dati = scriviDatiDaStampare();
        // The tool attaches the file on its own.
        module->disconnect();
    }
    // Each run is also given the fixture's temporary folder.
    StampaRun stampa(const QStringList &args) { return runStampa(args, dir.path()); }
    QString out(const QString &name) const { return dir.filePath(name); }
    // Hidden files are included and the list is sorted by name, so a leftover temporary file shows
    // up in every comparison.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    StampaDati dati;
};

// Removes every whitespace character, so text read from a PDF matches however it was spaced or
// broken into lines, e.g. "Sede di X" becomes "SedediX".
QString squeezed(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

TEST_F(StampaTest, EachKindIsWrittenWithoutADisplay)
{
    // Each case gives the kind of print, its arguments, the fragments to find in the PDF text
    // without regard to case, and whether standard error must warn about slots 11 and 12.
    const struct {
        const char *name;
        QStringList args;
        QStringList texts; // read back from the PDF, blanks ignored
        bool warnsOfSlots11And12;
    } cases[] = {
        {"A4 timetable of a week", {"orario", dbPath, out("a4.pdf"), "--dal", "02/03/2026", "--al", "08/03/2026"},
         {"EntediProva", "SedediLatina", "Orariodal02/03/2026al08/03/2026", "C1", "C2", "RossiAnna"}, true},
        {"A3 of one course and room",
         {"orario", dbPath, out("a3.pdf"), "--a3", "--corso", "C1", "--aula", "A1", "--nota", "Portare il libro"},
         {"Orariodelcorso:C1dellastruttura/aula:A1-AULAA1", "18:00/19:00", "Portareillibro"}, false},
        {"lessons of a teacher", {"docenti", dbPath, out("docenti.pdf"), "--formatore", QString::number(dati.rossi)},
         {"RossiAnna", "C1"}, false},
        {"lessons of a tutor, in that role",
         {"docenti", dbPath, out("tutor.pdf"), "--formatore", QString::number(dati.verdi)},
         {"Orariodeltutor:VERDIANNA", "VerdiAnna(Tutor)", "08:00/09:00"}, false},
        {"course summary", {"riepilogo", dbPath, out("riepilogo.pdf"), "--corso", "C1"}, {"RIEPILOGO", "C1", "INF"},
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const StampaRun run = stampa(c.args);
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        // Only the A4 week case expects the warning; every other case must not print it.
        EXPECT_EQ(run.err.contains("ora 11 e/o 12"), c.warnsOfSlots11And12) << run.err.toStdString();
        // The output path is the third argument in every case.
        const QString pdf = c.args.at(2);
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The file must begin with the PDF signature.
        EXPECT_TRUE(file.read(5) == "%PDF-");
        const QString text = squeezed(readPdfText(pdf));
        for (const QString &expected : c.texts)
            EXPECT_TRUE(text.contains(expected, Qt::CaseInsensitive)) << expected.toStdString() << "\n"
                                                                      << text.toStdString();
    }
    // nothing beside the prints: each temporary file was renamed
    EXPECT_EQ(files(), (QStringList{"Orario.FDB", "a3.pdf", "a4.pdf", "docenti.pdf", "riepilogo.pdf", "tutor.pdf"}));
}

TEST_F(StampaTest, BadInputIsRefusedInItalianAndWritesNothing)
{
    const QString pdf = out("stampa.pdf");
    QFile junk(out("non-un-db.fdb"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(9000, 'z'));
    junk.close();
    // Usage and option errors give code 2; bad dates, unknown codes, empty selections, an
    // unwritable folder and failed connections give code 1.
    const struct {
        QStringList args;
        int code;
        QString message;
    } cases[] = {
        {{}, 2, "Uso:"},
        {{"settimana", dbPath, pdf}, 2, "Uso:"},
        {{"orario", dbPath, pdf, "--dal"}, 2, "Manca il valore dell'opzione --dal"},
        {{"orario", dbPath, pdf, "--colore", "rosso"}, 2, "Opzione sconosciuta: --colore"},
        {{"orario", dbPath, pdf, "--ordine", "aula"}, 2, "Ordine non valido: aula"},
        {{"docenti", dbPath, pdf, "--a3"}, 2, "Opzione non valida per la stampa docenti: --a3"},
        {{"riepilogo", dbPath, pdf}, 2, "Il riepilogo richiede il corso"},
        {{"riepilogo", dbPath, pdf, "--corso", "C1", "--dal", "01/03/2026"}, 2, "Opzione non valida"},
        {{"orario", dbPath, pdf, "--dal", "2026-03-01", "--al", "31/03/2026"}, 1, "Data non valida per --dal"},
        {{"orario", dbPath, pdf, "--dal", "01/03/2026", "--al", "31/02/2026"}, 1, "Data non valida per --al"},
        {{"orario", dbPath, pdf, "--dal", "01/03/2026"}, 1, "Le date, se presenti, devono esserci entrambe"},
        {{"orario", dbPath, pdf, "--dal", "31/03/2026", "--al", "01/03/2026"}, 1, "Incongruenza fra le date!"},
        {{"orario", dbPath, pdf, "--corso", "XX"}, 1, "Corso sconosciuto: XX"},
        {{"orario", dbPath, pdf, "--corso", "C0"}, 1, "Corso sconosciuto: C0"}, // ceased: not listed
        {{"riepilogo", dbPath, pdf, "--corso", "ZZ"}, 1, "Corso sconosciuto: ZZ"},
        {{"orario", dbPath, pdf, "--formatore", "Rossi"}, 1, "Formatore sconosciuto: Rossi"},
        {{"orario", dbPath, pdf, "--formatore", "999999"}, 1, "Formatore sconosciuto: 999999"},
        {{"orario", dbPath, pdf, "--aula", "Z9"}, 1, "Aula sconosciuta: Z9"},
        {{"docenti", dbPath, pdf, "--agenzia", "999999"}, 1, "Agenzia sconosciuta: 999999"},
        {{"orario", dbPath, pdf, "--dal", "01/06/2026", "--al", "30/06/2026"}, 1,
         "Nessun giorno da stampare con i filtri indicati."},
        {{"riepilogo", dbPath, pdf, "--corso", "C3"}, 1, "Nessun dato stampabile per il Corso selezionato!"},
        {{"orario", dbPath, out("manca/stampa.pdf")}, 1, "Impossibile scrivere nella cartella"},
        {{"orario", out("non-un-db.fdb"), pdf}, 1, "Connessione al database fallita"},
        {{"orario", out("manca.fdb"), pdf}, 1, "Connessione al database fallita"},
    };
    // After every case, even those that reach the database, the folder holds only the database and
    // the junk file.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const StampaRun run = stampa(c.args);
        EXPECT_EQ(run.code, c.code);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_EQ(files(), (QStringList{"Orario.FDB", "non-un-db.fdb"})) << "nothing written";
    }
}

TEST_F(StampaTest, AnOldPrintStaysUntilANewOneIsWholeAndALogoMustLoad)
{
    const QString pdf = out("settimana.pdf");
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("stampa della settimana scorsa");
    old.close();
    const QString loghi = dir.filePath("Quadrivo/Loghi");
    ASSERT_TRUE(QDir().mkpath(loghi));
    QFile list(loghi + "/loghi.txt");
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // The list names logo.ppm, which does not exist yet, followed by an empty line.
    list.write((loghi + "/logo.ppm\n\n").toUtf8());
    list.close();

    // The missing logo makes the run exit with code 1 while the old file keeps its text, so an old
    // print is replaced only by a complete new one.
    StampaRun run = stampa({"orario", dbPath, pdf});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains("Impossibile caricare il logo 1")) << run.err.toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "stampa della settimana scorsa");
    old.close();

    QFile logo(loghi + "/logo.ppm"); // a picture of two pixels
    ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
    // A plain-text PPM of 2 by 1 pixels, one red and one blue, enough for the logo to load.
    logo.write("P3\n2 1\n255\n255 0 0 0 0 255\n");
    logo.close();
    run = stampa({"orario", dbPath, pdf});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // Now the run succeeds and the old text has become a PDF.
    EXPECT_TRUE(old.read(5) == "%PDF-");
}

} // namespace
