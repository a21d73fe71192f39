// The planning pages' list prints, on the lists the pages show (the shared
// list texts over a real database): which rows land on which page, where
// the course breaks fall, the grey hours totals after each group, the
// calendars' ten slots and legend; and each print written as a PDF and
// read back by an independent reader.

#include "PlanningPrints.h"
#include "ListReport.h"
#include "ReportExport.h"
#include "TablesFixture.h"
#include "../reports/ReportTestSupport.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

using reports::Page;
using reports::PagedReport;
using reports::PlacedBand;

// The organisation heading as the pages hold it, with a carriage return between its two lines,
// quotes and a double space; expectFrame expects each page to print the carriage return as a
// newline, and the PDF test finds both lines as "Roma(RM)" and "ViaRoma1" once blanks are squeezed
// out.
const QString kHeading = QStringLiteral("Ente \"EF\"  -  Roma (RM)\rVia Roma 1");

// Every test starts from the same plan: course C1 (100 hours) with modules M1 and M2, course C2
// (50 hours) with M3, one or two units under each module and two teachers sharing the units; the
// expected totals below are computed from these hours.
class PlanningPrintsTest : public TablesFixture {
protected:
    PlanningPrintsTest()
    {
        dm->filtro_corsi = QStringLiteral("N");
        dm->imposta_sql_comuni();
        run("INSERT INTO f04materie (id, sigla_mat, descr_mat) VALUES (1, 'ITA', 'Italiano')");
        run("INSERT INTO f04materie (id, sigla_mat, descr_mat) VALUES (2, 'MAT', 'Matematica')");
        // Course hours are the right side of the module totals: C1's modules M1 60 + M2 30 give
        // "90 / 100", C2's M3 20 gives "20 / 50".
        run("INSERT INTO f12corsi (id, sigla_cso, attivo, hprev) VALUES (1, 'C1', 'S', 100)");
        run("INSERT INTO f12corsi (id, sigla_cso, attivo, hprev) VALUES (2, 'C2', 'S', 50)");
        // Only M1 has dates and a description, so M2's row prints empty "dal" and "descrizione"
        // cells.
        run("INSERT INTO f16moduli (id, id_cor, id_mat, sigla_mod, descr_mod, hprev, qunidid, dal, al) "
            "VALUES (11, 1, 1, 'M1', 'Lettura e scrittura', 60, 2, '2026-01-12', '2026-06-30')");
        run("INSERT INTO f16moduli (id, id_cor, id_mat, sigla_mod, hprev, qunidid) VALUES (12, 1, 2, 'M2', 30, 1)");
        run("INSERT INTO f16moduli (id, id_cor, id_mat, sigla_mod, hprev, qunidid) VALUES (21, 2, 1, 'M3', 20, 1)");
        // Unit hours against module hours: M1's units 8 + 8 give "16 / 60", M2's single unit gives
        // "30 / 30" and M3's gives "5 / 20".
        run("INSERT INTO f17unita (id, id_mod, n_ud, descr_uni, hprev, dal, al) "
            "VALUES (111, 11, 1, 'Leggere un testo', 8, '2026-01-12', '2026-02-27')");
        run("INSERT INTO f17unita (id, id_mod, n_ud, descr_uni, hprev) VALUES (112, 11, 2, 'Scrivere una lettera', 8)");
        run("INSERT INTO f17unita (id, id_mod, n_ud, descr_uni, hprev) VALUES (121, 12, 1, 'Frazioni', 30)");
        run("INSERT INTO f17unita (id, id_mod, n_ud, descr_uni, hprev) VALUES (211, 21, 1, 'Grammatica', 5)");
        run("INSERT INTO f07docenti (id, cogn_doc, nome_doc, nominativo) VALUES (1, 'Rossi', 'Anna', 'Rossi Anna')");
        run("INSERT INTO f07docenti (id, cogn_doc, nome_doc, nominativo) VALUES (2, 'Bianchi', 'Luca', 'Bianchi Luca')");
        // Distributions against unit hours: unit 111 split 6 + 2 between the two teachers gives "8
        // / 8", unit 121 gives "10 / 30" and unit 211 gives "5 / 5".
        run("INSERT INTO f13rip_ud (id_uni, id_doc, hprev, hassegn, hresto) VALUES (111, 1, 6, 2, 4)");
        run("INSERT INTO f13rip_ud (id_uni, id_doc, hprev, hassegn, hresto) VALUES (111, 2, 2, 0, 2)");
        run("INSERT INTO f13rip_ud (id_uni, id_doc, hprev, hassegn, hresto) VALUES (121, 1, 10, 0, 10)");
        run("INSERT INTO f13rip_ud (id_uni, id_doc, hprev, hassegn, hresto) VALUES (211, 2, 5, 0, 5)");
    }

    void run(const QString &sql) { dm->query.run(sql); }

    // Sets the list text on the page's dataset and opens it, returning that same dataset so a
    // print is built from the rows it now holds; calling a list helper again reopens the shared
    // dataset and replaces those rows.
    Dataset &openList(Dataset &dataset, const QString &sql)
    {
        dataset.setSql(sql);
        dataset.open();
        return dataset;
    }
    // The filter is pasted between the shared text and the ORDER BY, so it is written as an extra
    // condition such as " AND id_cor=2"; ordering by course and then module keeps each course's
    // rows together for its page and its total.
    Dataset &modules(const QString &filter = {})
    {
        return openList(dm->t_mod, dm->sql.sql_mod + filter + " ORDER BY sigla_corso, sigla");
    }
    Dataset &units() { return openList(dm->t_uni, dm->sql.sql_uni + "ORDER BY corso, modulo, n_ud"); }
    Dataset &distributions()
    {
        return openList(dm->t_rud, dm->sql.sql_rud + "order by corso, sigla_modulo, nud, docente");
    }
    // The hours of a course, module or unit, read as the pages read them.
    std::function<int(qint64)> hoursOf(const QString &table)
    {
        // The lambda holds the table name by value and the fixture by pointer, so it stays usable
        // after hoursOf returns for as long as the fixture lives; each call runs a new query with
        // the id bound as a parameter.
        return [this, table](qint64 id) {
            return select("select hprev from " + table + " where id=?", {id}).value(0, 0).toInt();
        };
    }

    // Lays out with the test support's fixed layout, unlike the PDF test, which uses layoutReport
    // with the real fonts.
    static PagedReport laidOut(const reports::Report &report)
    {
        return reports::test::layoutFixed(report);
    }
    // The body bands of a page, without its headers and footer.
    static QStringList body(const Page &page)
    {
        // removeAll drops every band of those names, so what remains is the detail and total bands
        // in page order, repeated names included.
        QStringList names = page.bandNames();
        names.removeAll(reports::list::pageHeader);
        names.removeAll(reports::list::columnTitles);
        names.removeAll(reports::list::pageFooter);
        return names;
    }
    // The texts of the items of that name on a page, top down.
    static QStringList itemTexts(const Page &page, const QString &item)
    {
        QStringList texts;
        // Walks every band, headers and footer included, so a name used in more than one band is
        // collected from each of them.
        for (const PlacedBand &band : page.bands)
            for (const reports::Item &i : band.items)
                if (i.name == item)
                    texts << i.text;
        return texts;
    }
    // Returns the first matching item in any band of that name, or nullptr; the pointer refers
    // into the page and is valid only while the page lives.
    static const reports::Item *find(const Page &page, const QString &band, const QString &item)
    {
        for (const PlacedBand &b : page.bands)
            if (b.name == band)
                for (const reports::Item &i : b.items)
                    if (i.name == item)
                        return &i;
        return nullptr;
    }
    static QStringList columnTitles(const Page &page)
    {
        QStringList titles;
        for (const PlacedBand &b : page.bands)
            if (b.name == reports::list::columnTitles)
                for (const reports::Item &i : b.items)
                    titles << i.text;
        return titles;
    }
    // Every page: the organisation heading under its own item name, the
    // title, "Pag." N and the column titles.
    static void expectFrame(const PagedReport &paged, const QString &headingItem, const QString &title,
                            const QStringList &titles)
    {
        for (const Page &page : paged.pages) {
            const reports::Item *heading = find(page, reports::list::pageHeader, headingItem);
            // ASSERT in this void helper returns from the helper only, so a missing heading ends
            // the checks of this and later pages while the calling test goes on.
            ASSERT_NE(heading, nullptr) << headingItem.toStdString();
            EXPECT_EQ(heading->text, QString(kHeading).replace('\r', '\n'));
            EXPECT_EQ(itemTexts(page, reports::list::title), QStringList{title});
            // The number printed comes from page.number, so the two-page module and unit prints
            // end with "Pag. 2".
            EXPECT_EQ(itemTexts(page, reports::list::pageNumber), QStringList{QString("Pag. %1").arg(page.number)});
            EXPECT_EQ(columnTitles(page), titles);
        }
    }
};

TEST_F(PlanningPrintsTest, ModulesPagePerCourseWithTheCourseTotal)
{
    const PagedReport paged = laidOut(stampaModuli(modules(), hoursOf("f12corsi"), kHeading));
    EXPECT_EQ(paged.name, "Elenco Moduli");
    EXPECT_EQ(paged.format.orientation, reports::Orientation::Landscape);
    // One page per course: C1's modules on the first, C2's on the second.
    ASSERT_EQ(paged.pageCount(), 2);
    expectFrame(paged, "q_ente6", "ELENCO MODULI",
                {"Sigla", "Sigla Corso", "Materia", "Ore Prev.", "Dal", "Al", "QUD", "Descrizione"});

    const Page &first = paged.pages[0];
    // The course total follows the course's last module, after both detail rows.
    EXPECT_EQ(body(first), (QStringList{"dettaglio", "dettaglio", "tot_mod"}));
    EXPECT_EQ(itemTexts(first, "sigla"), (QStringList{"M1", "M2"}));
    EXPECT_EQ(itemTexts(first, "dal"), (QStringList{"12/01/2026", ""}));
    EXPECT_EQ(itemTexts(first, "descrizione"), (QStringList{"Lettura e scrittura", ""}));
    EXPECT_EQ(itemTexts(first, "didascalia"), QStringList{"Tot. ore previste Moduli"});
    EXPECT_EQ(itemTexts(first, "q_tot_ore_mod"), QStringList{"90 / 100"});
    const reports::Item *total = find(first, "tot_mod", "q_tot_ore_mod");
    EXPECT_TRUE(total->font.bold);
    EXPECT_EQ(total->color, QColor(Qt::red));
    // The grey check falls on the second band from the end, which is the course total when the
    // page footer closes the page.
    EXPECT_EQ(first.bands[first.bands.size() - 2].background, QColor(0xC0, 0xC0, 0xC0));

    EXPECT_EQ(itemTexts(paged.pages[1], "sigla"), QStringList{"M3"});
    EXPECT_EQ(itemTexts(paged.pages[1], "q_tot_ore_mod"), QStringList{"20 / 50"});

    // A filtered list prints only what it shows, and a later reopening of
    // the list does not change a print already made.
    const reports::Report filtered = stampaModuli(modules(" AND id_cor=2"), hoursOf("f12corsi"), kHeading);
    // Puts t_mod back to all courses before the filtered print is laid out.
    modules();
    const PagedReport one = laidOut(filtered);
    ASSERT_EQ(one.pageCount(), 1);
    EXPECT_EQ(itemTexts(one.pages[0], "sigla"), QStringList{"M3"});
    EXPECT_EQ(itemTexts(one.pages[0], "q_tot_ore_mod"), QStringList{"20 / 50"});
}

TEST_F(PlanningPrintsTest, UnitsTotalPerModuleAndPagePerCourse)
{
    const PagedReport paged = laidOut(stampaUnita(units(), hoursOf("f16moduli"), kHeading));
    EXPECT_EQ(paged.name, "Elenco Unità Didattiche");
    // Two pages again, one per course, even though the totals are per module.
    ASSERT_EQ(paged.pageCount(), 2);
    expectFrame(paged, "q_ente7", "ELENCO UNITÀ DIDATTICHE",
                {"Corso", "Materia", "N° UD", "Descrizione", "Dal", "Al", "Ore Prev."});

    const Page &first = paged.pages[0];
    // A grey total closes each module: M1's two units, their total, then M2's unit and its total.
    EXPECT_EQ(body(first), (QStringList{"dettaglio", "dettaglio", "tot_uni", "dettaglio", "tot_uni"}));
    EXPECT_EQ(itemTexts(first, "descrizione"),
              (QStringList{"Leggere un testo", "Scrivere una lettera", "Frazioni"}));
    EXPECT_EQ(itemTexts(first, "materia"), (QStringList{"Italiano", "Italiano", "Matematica"}));
    EXPECT_EQ(itemTexts(first, "q_tot_ore_uni"), (QStringList{"16 / 60", "30 / 30"}));
    EXPECT_EQ(itemTexts(first, "q_gruppo"), (QStringList{"Modulo M1", "Modulo M2"})) << "the rows do not show it";
    EXPECT_EQ(itemTexts(first, "didascalia").value(0), "Tot. ore previste Unità Didattiche");
    EXPECT_EQ(itemTexts(paged.pages[1], "corso"), QStringList{"C2"});
    EXPECT_EQ(itemTexts(paged.pages[1], "q_tot_ore_uni"), QStringList{"5 / 20"});
}

TEST_F(PlanningPrintsTest, DistributionsTotalPerUnitPageBreakOnlyWhenAsked)
{
    struct Case {
        bool pageBreaks;
        std::vector<QStringList> totalsPerPage;
        std::vector<QStringList> teachersPerPage;
    };
    // With course breaks asked for, C2's unit and its "5 / 5" total move to a second page; without
    // them all three unit totals share one page. Within unit 111 Bianchi comes before Rossi,
    // following the ORDER BY on docente.
    const std::vector<Case> cases{
        {true, {{"8 / 8", "10 / 30"}, {"5 / 5"}}, {{"Bianchi Luca", "Rossi Anna", "Rossi Anna"}, {"Bianchi Luca"}}},
        {false, {{"8 / 8", "10 / 30", "5 / 5"}}, {{"Bianchi Luca", "Rossi Anna", "Rossi Anna", "Bianchi Luca"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pageBreaks ? "Si" : "No");
        const PagedReport paged =
            laidOut(stampaRipartizioni(distributions(), hoursOf("f17unita"), c.pageBreaks, kHeading));
        EXPECT_EQ(paged.name, "Ripartizioni Unità Didattiche");
        ASSERT_EQ(paged.pageCount(), int(c.totalsPerPage.size()));
        expectFrame(paged, "q_ente5", "RIPARTIZIONI UNITÀ DIDATTICHE",
                    {"Corso", "Materia", "NUD", "Docente", "Ore: Prev.", "Ass.", "Res.",
                     "Descrizione Unità Didattica", "Dal", "al"});
        for (int p = 0; p < paged.pageCount(); ++p) {
            EXPECT_EQ(itemTexts(paged.pages[p], "q_tot_ore_ud"), c.totalsPerPage[p]) << p;
            EXPECT_EQ(itemTexts(paged.pages[p], "docente"), c.teachersPerPage[p]) << p;
        }
        // the grey line closes each unit, after its last distribution
        EXPECT_EQ(body(paged.pages[0]).mid(0, 5),
                  (QStringList{"dettaglio", "dettaglio", "tot_rud", "dettaglio", "tot_rud"}));
        // The second group caption belongs to unit 121, the only unit of M2; the first is M1's
        // unit 1.
        EXPECT_EQ(itemTexts(paged.pages[0], "q_gruppo").value(1), "Modulo M2, U.D. 1");
        // The second detail row is Rossi Anna on unit 111, whose seeded row assigns 2 hours and
        // leaves 4.
        EXPECT_EQ(itemTexts(paged.pages[0], "ore_assegnate").value(1), "2");
        EXPECT_EQ(itemTexts(paged.pages[0], "ore_residue").value(1), "4");
    }
}

TEST_F(PlanningPrintsTest, CalendarsPrintTenCentredSlotsAndTheLegend)
{
    run("INSERT INTO f02strutture (id, sigla_lab, descr_lab_a) VALUES (1, 'A1', 'Aula magna')");
    // Twelve slot values, h1 to h12: "N" in the first, tenth, eleventh and twelfth, empty in
    // between; the prints show only ten slots, so the "N" in h11 and h12 must not appear.
    const QString flags = "'N', '', '', '', '', '', '', '', '', 'N', 'N', 'N'";
    // The undated row, shown with an empty DATA cell, comes before the dated one in the expected
    // order.
    run("INSERT INTO f03occ_stru (id_lab, data, giorno, ng, h1, h2, h3, h4, h5, h6, h7, h8, h9, h10, h11, h12) "
        "VALUES (1, NULL, 'lunedì', '1', " + flags + ")");
    run("INSERT INTO f03occ_stru (id_lab, data, giorno, ng, h1, h2, h3, h4, h5, h6, h7, h8, h9, h10, h11, h12) "
        "VALUES (1, '2026-03-09', 'lunedì', '1', " + flags + ")");
    run("INSERT INTO f09stato_doc (id_doc, data_doc, giorno, ng, h1, h2, h3, h4, h5, h6, h7, h8, h9, h10, h11, h12) "
        "VALUES (2, NULL, 'venerdì', '5', " + flags + ")");

    struct Case {
        const char *what;
        std::function<reports::Report()> print;
        QString name, title, headingItem, subjectTitle, subjectField;
        QStringList subjects, dates;
    };
    // Each case pairs a calendar with its report name, title, heading item name and the column
    // that names who is occupied.
    const std::vector<Case> cases{
        {"strutture",
         [&] {
             return stampaOccupazioniStrutture(
                 openList(dm->t_occ, dm->sql.sql_occ + "ORDER BY struttura, data, ng"), kHeading);
         },
         "Occupazione Strutture/Aule", "OCCUPAZIONE STRUTTURE / AULE", "q_ente2", "STRUTTURA / AULA", "struttura",
         {"Aula magna", "Aula magna"}, {"", "09/03/2026"}},
        {"docenti",
         [&] {
             return stampaOccupazioniDocenti(
                 openList(dm->t_sta, dm->sql.sql_sta + "ORDER BY docente, data_doc, ng"), kHeading);
         },
         "Occupazione Docenti", "OCCUPAZIONE DOCENTI", "q_ente", "DOCENTE", "docente", {"Bianchi Luca"}, {""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const PagedReport paged = laidOut(c.print());
        EXPECT_EQ(paged.name, c.name);
        EXPECT_EQ(paged.format.orientation, reports::Orientation::Landscape);
        ASSERT_EQ(paged.pageCount(), 1);
        // Three fixed columns, then ORA 1 to ORA 10.
        QStringList titles{"GIORNO", "DATA", c.subjectTitle};
        for (int slot = 1; slot <= 10; ++slot)
            titles << QString("ORA %1").arg(slot);
        expectFrame(paged, c.headingItem, c.title, titles);
        const Page &page = paged.pages[0];
        EXPECT_EQ(itemTexts(page, c.subjectField), c.subjects);
        EXPECT_EQ(itemTexts(page, "data"), c.dates);
        EXPECT_EQ(itemTexts(page, "H1").value(0), "N");
        EXPECT_EQ(itemTexts(page, "H2").value(0), "");
        EXPECT_EQ(itemTexts(page, "H10").value(0), "N");
        EXPECT_TRUE(itemTexts(page, "H11").isEmpty() && itemTexts(page, "H12").isEmpty());
        // Only the horizontal bits are compared, so any vertical alignment on the slot cell is
        // accepted.
        EXPECT_EQ(find(page, reports::list::detail, "H5")->alignment & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        EXPECT_EQ(page.bands.back().name, reports::list::pageFooter);
        EXPECT_EQ(itemTexts(page, reports::list::legend), QStringList{"[N]  =  NON DISPONIBILE"});
    }
}

// Each print laid out with the real fonts, written through the PDF writer
// and read back by pdftotext.
TEST_F(PlanningPrintsTest, EveryPrintWrittenAsPdfAndReadBack)
{
    run("INSERT INTO f02strutture (id, sigla_lab, descr_lab_a) VALUES (1, 'A1', 'Aula magna')");
    // The structure is busy in slots 1 and 11: the eleventh is stored, but with ten slots printed
    // no "ORA11" may appear in the text.
    run("INSERT INTO f03occ_stru (id_lab, giorno, ng, h1, h11) VALUES (1, 'martedì', '2', 'N', 'N')");
    run("INSERT INTO f09stato_doc (id_doc, giorno, ng, h3) VALUES (1, 'giovedì', '4', 'N')");
    struct Case {
        const char *file;
        std::function<reports::Report()> print;
        QStringList texts;
    };
    const std::vector<Case> cases{
        {"moduli.pdf", [&] { return stampaModuli(modules(), hoursOf("f12corsi"), kHeading); },
         {"ELENCO MODULI", "Sigla Corso", "Lettura e scrittura", "Tot. ore previste Moduli", "90 / 100",
          "20 / 50", "Pag. 2"}},
        {"unita.pdf", [&] { return stampaUnita(units(), hoursOf("f16moduli"), kHeading); },
         {"ELENCO UNITÀ DIDATTICHE", "N° UD", "Scrivere una lettera", "Tot. ore previste Unità Didattiche",
          "16 / 60", "5 / 20", "Pag. 2"}},
        {"ripartizioni.pdf",
         [&] { return stampaRipartizioni(distributions(), hoursOf("f17unita"), false, kHeading); },
         {"RIPARTIZIONI UNITÀ DIDATTICHE", "Bianchi Luca", "Tot. ore previste Rip. Unità Didattica", "8 / 8",
          "10 / 30", "5 / 5"}},
        {"occupazioni_strutture.pdf",
         [&] {
             return stampaOccupazioniStrutture(openList(dm->t_occ, dm->sql.sql_occ + "ORDER BY struttura, data, ng"),
                                               kHeading);
         },
         {"OCCUPAZIONE STRUTTURE / AULE", "STRUTTURA / AULA", "Aula magna", "martedì", "ORA 10",
          "NON DISPONIBILE"}},
        {"occupazioni_docenti.pdf",
         [&] {
             return stampaOccupazioniDocenti(openList(dm->t_sta, dm->sql.sql_sta + "ORDER BY docente, data_doc, ng"),
                                             kHeading);
         },
         {"OCCUPAZIONE DOCENTI", "DOCENTE", "Rossi Anna", "giovedì", "ORA 10", "NON DISPONIBILE"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        // Each print is written to its own file under the fixture's root folder.
        const QString pdf = root.filePath(c.file);
        QString error;
        // layoutReport lays out with the real fonts; on failure writePdfFile fills error, which
        // the assertion prints.
        ASSERT_TRUE(reports::writePdfFile(reports::layoutReport(c.print()), pdf, &error)) << error.toStdString();
        QProcess reader;
        // "-" sends the text to standard output, and UTF-8 keeps À and ì comparable with the
        // expected QStrings.
        reader.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
        // The case fails if the reader can't be run or hasn't finished within 20 seconds.
        ASSERT_TRUE(reader.waitForFinished(20000)) << "pdftotext";
        // the reader's idea of word spacing is its own: compare without blanks
        const auto squeezed = [](QString t) { return t.remove(QRegularExpression("\\s")); };
        const QString text = squeezed(QString::fromUtf8(reader.readAllStandardOutput()));
        // The heading's two lines, found with their blanks removed.
        EXPECT_TRUE(text.contains("Roma(RM)") && text.contains("ViaRoma1")) << text.toStdString();
        for (const QString &expected : c.texts)
            EXPECT_TRUE(text.contains(squeezed(expected))) << expected.toStdString() << "\n" << text.toStdString();
        // Only ten slot columns: "ORA11" could only come from an eleventh column title with its
        // blank removed.
        EXPECT_FALSE(text.contains("ORA11"));
    }
}

} // namespace
