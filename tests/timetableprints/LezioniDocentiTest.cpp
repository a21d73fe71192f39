// The trainers' lesson list of days saved in a real database: its lines,
// its pages (one trainer per page run), and the PDF read back by an
// independent reader (pdftotext).

#include "DataFixture.h"
#include "LezioniDocenti.h"
#include "PdfText.h"
#include "PlanningRows.h"
#include "ReportExport.h"
#include "ReportLayout.h"
#include "ReportTestSupport.h"
#include "ListCopy.h"
#include "SceltaStampa.h"

#include <QProcess>
#include <QRegularExpression>

using namespace timetable;

namespace {

// Fills a real database with one course, one module with one unit, two trainers with a
// distribution each, a room and two saved days. The tests read these back through days() and build
// the lists with righeLezioni.
class LezioniDocenti : public DataFixture {
protected:
    void SetUp() override
    {
        using namespace planning_rows;
        oss = corso("OSS-26", 100, QDate(2026, 1, 1), QDate(2026, 12, 31));
        // The long description is set so that a line's de_corso carries it.
        dm->query.run("UPDATE f12corsi SET descr=? WHERE id=?", {QString("Operatore socio sanitario"), oss});
        const qint64 inf = materia("INF");
        const qint64 mod = modulo(oss, inf, "M1", 50, 1, QDate(2026, 1, 1), QDate(2026, 12, 31));
        const qint64 ud = unita(mod, 1, 50);
        rossi = docente("Rossi");
        bianchi = docente("Bianchi");
        const qint64 a1 = struttura("A1");
        // The two distributions split the unit's 50 hours into 30 and 20. Only the first has an
        // objective, so only its lines carry "Saper curare".
        const qint64 rudRossi = ripartizione(ud, rossi, 30);
        const qint64 rudBianchi = ripartizione(ud, bianchi, 20);
        dm->query.run("UPDATE f13rip_ud SET id_obi=? WHERE id=?", {obiettivo("Saper curare"), rudRossi});
        // The slot number is ignored. The five values come in the order day() names the columns:
        // ora, id_rud, id_doc, id_mod, id_str.
        auto lesson = [&](int, const char *ora, qint64 rud, qint64 doc) {
            return QVariantList{QString(ora), rud, doc, mod, a1};
        };
        // Tuesday before Monday in the list: the lines sort by date.
        day(QDate(2026, 3, 3), {{1, lesson(1, "08:00/09:00", rudRossi, rossi)},
                                {2, lesson(2, "09:00/10:00", rudBianchi, bianchi)},
                                // a slot with a trainer but no distribution: no lesson
                                {3, QVariantList{QString("10:00/11:00"), QVariant(), rossi, mod, a1}}});
        // The Monday slots are given 12 before 2, yet the expected lines list 09:00 before 19:00.
        day(QDate(2026, 3, 2), {{12, lesson(12, "19:00/20:00", rudRossi, rossi)},
                                {2, lesson(2, "09:00/10:00", rudRossi, rossi)}});
    }

    // Builds one INSERT into f20orario. data and id_cor are bound, giorno is the literal 'x', and
    // each filled slot adds five columns such as h12_ora, h12_id_rud and so on. Every list in
    // filled must hold exactly five values, or the placeholders and the values no longer match.
    void day(QDate data, const QList<QPair<int, QVariantList>> &filled)
    {
        QStringList columns{"data", "giorno", "id_cor"}, marks{"?", "'x'", "?"};
        QVariantList values{data, oss};
        for (const auto &[slot, v] : filled) {
            for (const char *what : {"ora", "id_rud", "id_doc", "id_mod", "id_str"}) {
                columns << QStringLiteral("h%1_%2").arg(slot).arg(QLatin1String(what));
                marks << "?";
            }
            values += v;
        }
        planning_rows::insert(*dm, "INSERT INTO f20orario (" + columns.join(", ") + ") VALUES (" + marks.join(", ") + ")",
                              values);
    }

    // The saved days of the active courses (and a condition), by date.
    static fb::Rows days(Tdm &module, const QString &where = {})
    {
        // The common SQL is set up before sql_ora is read. where is appended as is, so it must
        // begin with " AND".
        module.imposta_sql_comuni();
        return readList(module, "t_ora", module.sql.sql_ora + where + " ORDER BY data");
    }

    // "trainer date time" of each line.
    static QStringList lines(const reports::RowTable &t)
    {
        QStringList out;
        for (int r = 0; r < t.rowCount(); ++r)
            out << t.value(r, "docente").toString() + " " + t.value(r, "data").toDate().toString("dd/MM") + " "
                       + t.value(r, "ora").toString();
        return out;
    }

    QString pdfText(const reports::PagedReport &paged)
    {
        return print_test::pdfText(paged, dir.filePath("lezioni.pdf"));
    }

    qint64 oss = 0, rossi = 0, bianchi = 0;
};

TEST_F(LezioniDocenti, OneLinePerLessonSortedByTrainerDateTimeAPageRunPerTrainer)
{
    const fb::Rows selected = days(*dm);
    // The two saved days of the fixture, both belonging to the active course.
    ASSERT_EQ(selected.rowCount(), 2);
    const LezioniLookups lookups = readLezioniLookups(*dm);
    struct Case {
        const char *name;
        Id trainer;
        QStringList lines;
        std::vector<std::vector<int>> pages; // line indexes per page
    };
    // With every trainer, the lines sort by trainer first. The single line of the trainer who
    // sorts first fills page 1 alone, and the other trainer's three lines fill page 2.
    const Case cases[] = {
        {"every trainer", {},
         {"Bianchi Anna 03/03 09:00/10:00", "Rossi Anna 02/03 09:00/10:00", "Rossi Anna 02/03 19:00/20:00",
          "Rossi Anna 03/03 08:00/09:00"},
         {{0}, {1, 2, 3}}},
        {"one trainer", rossi,
         {"Rossi Anna 02/03 09:00/10:00", "Rossi Anna 02/03 19:00/20:00", "Rossi Anna 03/03 08:00/09:00"},
         {{0, 1, 2}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto table = righeLezioni(selected, lookups, c.trainer);
        ASSERT_TRUE(table);
        EXPECT_EQ(lines(*table), c.lines);
        const reports::PagedReport paged =
            reports::layoutReport(stampaLezioniDocenti(table, {}), reports::test::FixedMeasurer());
        std::vector<std::vector<int>> pages;
        // For each page, collects the row index of each detail band, to compare with the expected
        // pages.
        for (const reports::Page &page : paged.pages) {
            pages.emplace_back();
            for (const reports::PlacedBand &b : page.bands)
                if (b.name == lezioni::detail)
                    pages.back().push_back(b.row);
        }
        EXPECT_EQ(pages, c.pages);
    }
    // What one line carries besides trainer, date and time.
    const auto all = righeLezioni(selected, lookups);
    ASSERT_TRUE(all);
    // Index 3 in the every-trainer ordering above.
    const int line = 3; // Rossi, 03/03, slot 1
    EXPECT_EQ(all->value(line, "sigla_cor").toString(), "OSS-26");
    EXPECT_EQ(all->value(line, "de_corso").toString(), "Operatore socio sanitario");
    EXPECT_EQ(all->value(line, "de_modulo").toString(), "Materia INF");
    EXPECT_EQ(all->value(line, "nud").toLongLong(), 1);
    EXPECT_EQ(all->value(line, "obiettivo").toString(), "Saper curare");
    EXPECT_EQ(all->value(line, "sigla_str").toString(), "A1");

    // Cancelled on the way: no lines.
    EXPECT_FALSE(righeLezioni(selected, lookups, {}, [](int, int) { return false; }));
}

TEST_F(LezioniDocenti, TwoWorkstationsPrintingAtOnceEachGetTheirOwnList)
{
    // A second data module reads a different day while the first reads its own. Each list holds
    // only its own day's lines.
    std::unique_ptr<Tdm> other = secondModule();
    // each workstation its own day, built at the same time
    const fb::Rows mondays = days(*dm, " AND data='2026-03-02'");
    const fb::Rows tuesdays = days(*other, " AND data='2026-03-03'");
    const auto monday = righeLezioni(mondays, readLezioniLookups(*dm));
    const auto tuesday = righeLezioni(tuesdays, readLezioniLookups(*other));
    ASSERT_TRUE(monday && tuesday);
    EXPECT_EQ(lines(*monday), (QStringList{"Rossi Anna 02/03 09:00/10:00", "Rossi Anna 02/03 19:00/20:00"}));
    EXPECT_EQ(lines(*tuesday), (QStringList{"Bianchi Anna 03/03 09:00/10:00", "Rossi Anna 03/03 08:00/09:00"}));
    // nothing written anywhere
    EXPECT_EQ(select("select count(*) from f11ora_doc").value(0, 0).toLongLong(), 0);
}

TEST_F(LezioniDocenti, PdfReadBack)
{
    TimetablePrintSettings s;
    s.heading = "Ente di prova  -  Roma (RM)";
    s.secondaryHeading = "Sede di Latina";
    // The course text is passed as "OSS-26 - Oss", and the printed filter line is expected in
    // upper case.
    s.filterLine = filtriLezioni("01/03/2026", "31/03/2026", "OSS-26 - Oss", "", "");
    s.note = "Portare il libro";
    const auto table = righeLezioni(days(*dm), readLezioniLookups(*dm));
    ASSERT_TRUE(table);
    const reports::PagedReport paged = reports::layoutReport(stampaLezioniDocenti(table, s));
    // Two pages, one per trainer, as in the layout test above.
    ASSERT_EQ(paged.pageCount(), 2);
    const QString raw = pdfText(paged);
    // pdftotext ends each page with a form feed, so two pages give two.
    EXPECT_EQ(raw.count('\f'), 2);
    // Whitespace is removed from both sides, so line breaks and spacing chosen by pdftotext do not
    // affect the match.
    const auto squeezed = [](QString t) { return t.remove(QRegularExpression("\\s")); };
    const QString text = squeezed(raw);
    for (const QString &expected :
         QStringList{"Ente di prova - Roma (RM)", "Sede di Latina", "Pag. 1 di 2", "Pag. 2 di 2",
                     "Orario dal 01/03/2026 al 31/03/2026 del corso: OSS-26 - OSS", "Sigla Corso", "Unità Didattica",
                     "Obiettivo", "Str./Aula", "Bianchi Anna", "Rossi Anna", "02/03/2026", "19:00/20:00",
                     "Saper curare", "NOTE:", "Portare il libro"})
        EXPECT_TRUE(text.contains(squeezed(expected))) << expected.toStdString() << "\n" << raw.toStdString();
    EXPECT_FALSE(text.contains("10:00/11:00")) << "a slot without a distribution is no lesson";
    // Bianchi's page holds no line of Rossi
    const QStringList pages = raw.split('\f');
    // The first page belongs to the trainer who sorts first, whose page must not show the other
    // one.
    EXPECT_FALSE(pages[0].contains("Rossi"));
}

TEST_F(LezioniDocenti, ATutorsOrCoTeachersLessonsInTheirRole)
{
    using namespace planning_rows;
    // The second argument is the role code that decides which slot columns count for this person.
    const qint64 neri = formatore("Neri", "Tutor");
    const qint64 gialli = formatore("Gialli", "Co-Docente");
    // Neri tutors slot 1 of the 3rd and slot 12 of the 2nd; Gialli
    // co-teaches slot 2 of the 2nd; Rossi is tutor once too (slot 2 of the
    // 3rd, taught by Bianchi) but his own list stays his teaching.
    dm->query.run("UPDATE f20orario SET h1_id_tut=?, h2_id_tut=? WHERE data=?", {neri, rossi, QDate(2026, 3, 3)});
    dm->query.run("UPDATE f20orario SET h12_id_tut=?, h2_id_codoc=? WHERE data=?", {neri, gialli, QDate(2026, 3, 2)});
    // a tutor in a slot without a distribution: no lesson
    dm->query.run("UPDATE f20orario SET h3_id_tut=? WHERE data=?", {neri, QDate(2026, 3, 3)});
    dm->query.close();
    const fb::Rows selected = days(*dm);
    const LezioniLookups lookups = readLezioniLookups(*dm);
    // A tutor's or co-teacher's lines carry the role in brackets after the name. The tutor's slot
    // 3, which has no distribution, yields no line.
    const struct {
        const char *name;
        LezioniDi chi;
        QStringList lines;
    } cases[] = {
        {"the tutor", {neri, PersonRole::Tutor}, {"Neri Anna (Tutor) 02/03 19:00/20:00", "Neri Anna (Tutor) 03/03 08:00/09:00"}},
        {"the co-teacher", {gialli, PersonRole::CoTeacher}, {"Gialli Anna (Co-docente) 02/03 09:00/10:00"}},
        {"a teacher", {rossi, PersonRole::Teacher},
         {"Rossi Anna 02/03 09:00/10:00", "Rossi Anna 02/03 19:00/20:00", "Rossi Anna 03/03 08:00/09:00"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto table = righeLezioni(selected, lookups, c.chi);
        ASSERT_TRUE(table);
        EXPECT_EQ(lines(*table), c.lines);
    }
    // The blank date masks leave the period out, and the person's name is printed in upper case
    // after the role word.
    EXPECT_EQ(filtriLezioni("  /  /    ", "  /  /    ", "", "Neri Anna", "", PersonRole::Tutor),
              "Orario del tutor: NERI ANNA");
    EXPECT_EQ(filtriLezioni("  /  /    ", "  /  /    ", "", "Gialli Anna", "", PersonRole::CoTeacher),
              "Orario del co-docente: GIALLI ANNA");

    // Refused only for a figure that is none of the three roles.
    SceltaStampa scelta;
    scelta.formatore = {neri, "Tutor", "Neri Anna"};
    // An accepted role gives an empty string. Any other figure code, such as "Esterno", gives the
    // refusal message.
    EXPECT_EQ(rifiutoLezioni(scelta), QString());
    scelta.formatore.sigla = "Esterno";
    EXPECT_EQ(rifiutoLezioni(scelta), "Per tale stampa è possibile filtrare solo i Docenti, i Tutor e i Co-Docenti!");
}

} // namespace
