// The course summary read from a real database and laid out into pages:
// modules, their units and distributions nested in that order, the band
// colours, the headings, the total of placed against planned hours and the
// course's period at the foot, the margin of the distributions with hours
// left; written as PDF and read back by pdftotext.

#include "DataFixture.h"
#include "DocumentReader.h"
#include "OrarioRowsSupport.h"
#include "PlanningRows.h"
#include "ReportExport.h"
#include "ReportLayout.h"
#include "RiepilogoPrint.h"

#include <QRegularExpression>

using namespace timetable;
using namespace planning_rows;
using orario_test::band;
using orario_test::item;

namespace {

// The day the summary is printed: the first distribution's period is over,
// the second's has half a month left.
const QDate kOggi(2025, 4, 15);

// Builds courses C1, C2 and C3 with modules, units, distributions and saved days, and gives
// helpers to lay out a course's summary for kOggi and list its body bands.
class Riepilogo : public DataFixture {
protected:
    void SetUp() override
    {
        // C1 plans 100 hours and C2 plans 50. C3 plans 20 and has a null end date, which later
        // gives a footer period with only its start.
        const QDate dal(2025, 1, 1), al(2025, 12, 31);
        c1 = corso("C1", 100, dal, al);
        const qint64 altro = corso("C2", 50, dal, al);
        vuoto = corso("C3", 20, dal, QDate());
        const qint64 tecnica = categoria("Area tecnica");
        const qint64 base = categoria("Area base");
        const qint64 inf = materiaIn("INF", tecnica);
        const qint64 ita = materiaIn("ITA", base);
        // Sorted by category: the Italian module (Area base) comes first.
        const qint64 modInf = modulo(c1, inf, "M-INF", 40, 2, dal, al, "Fogli di calcolo");
        modulo(c1, ita, "M-ITA", 30, 0, dal, al, "Scrittura");
        const qint64 u1 = unita(modInf, 1, 20, dal, al);
        unita(modInf, 2, 20, dal, al);
        const qint64 rossi = docente("Rossi");
        const qint64 bianchi = docente("Bianchi");
        // Rossi's distribution plans 12 hours over February and March, which ends before kOggi.
        const qint64 r1 = ripartizione(u1, rossi, 12, QDate(2025, 2, 1), QDate(2025, 3, 31));
        // Sets 3 hours assigned, 9 left and an objective, which the distribution line prints as
        // "9", "3", "12" after the dates.
        dm->query.run("UPDATE f13rip_ud SET hassegn=3, hresto=9, id_obi=? WHERE id=?",
                      {obiettivo("Usare le formule"), r1});
        dm->query.close();
        // Bianchi's 8 hours run through April, so on kOggi half the month is still open.
        ripartizione(u1, bianchi, 8, QDate(2025, 4, 1), QDate(2025, 4, 30));
        // Placed hours of C1: two on the first day (slot 3 holds a tutor
        // only), one in slot 12 of the second; C2's day is not counted.
        giorno(QDate(2025, 2, 3), c1, {{"h1_id_rud", r1}, {"h2_id_rud", r1}, {"h3_id_tut", rossi}});
        // Slot 12 counts too: together with the two distribution slots of 3 February this gives
        // the 3 hours in kTotale.
        giorno(QDate(2025, 2, 4), c1, {{"h12_id_rud", r1}});
        // This reuses r1 but on C2, so the C1 total must ignore it.
        giorno(QDate(2025, 2, 3), altro, {{"h1_id_rud", r1}});
    }

    // Inserts a subject category and returns its new id.
    qint64 categoria(const QString &nome)
    {
        return insert(*dm, "INSERT INTO f05cat_materie (descr_cat) VALUES (?)", {nome});
    }
    // Creates a subject and then links it to a category, because materia alone leaves it without
    // one.
    qint64 materiaIn(const QString &sigla, qint64 cat)
    {
        const qint64 id = materia(sigla);
        dm->query.run("UPDATE f04materie SET id_cat=? WHERE id=?", {cat, id});
        dm->query.close();
        return id;
    }
    // An empty `secondary` leaves the secondary heading unset. The SecondaryHeading test relies on
    // this.
    static RiepilogoSettings settings(const QString &secondary = {})
    {
        RiepilogoSettings s;
        s.heading = "Ente di prova  -  Roma (RM)";
        s.secondaryHeading = secondary;
        return s;
    }
    // Reads C1's summary as of kOggi and lays it out with FixedMeasurer, so page breaks and
    // rectangles do not depend on the installed fonts.
    reports::PagedReport layout(qint64 corso, const RiepilogoSettings &s = settings())
    {
        return reports::layoutReport(stampaRiepilogo(leggiRiepilogo(*dm, corso, kOggi), s), reports::test::FixedMeasurer());
    }

    // The body in print order, each band with the text that tells it apart.
    static QStringList body(const reports::PagedReport &paged)
    {
        // Maps each body band to the item whose text tells one instance from another. The summary
        // band is keyed by the riepilogo::total item.
        const QMap<QString, QString> key{{riepilogo::module, "q_materia"}, {riepilogo::units, "q_nud_ud"},
                                         {riepilogo::distributions, "q_doc_rud"},
                                         {riepilogo::distributionTitles, "titolo_docente"},
                                         {riepilogo::summary, riepilogo::total}};
        QStringList out;
        for (const reports::Page &page : paged.pages)
            for (const reports::PlacedBand &b : page.bands)
                if (key.contains(b.name)) {
                    // A band that lacks its key item still gives a line, with empty text after
                    // "name: ".
                    const reports::Item *i = item(b, key[b.name]);
                    out << b.name + ": " + (i ? i->text : QString());
                }
        return out;
    }

    // Set in SetUp: C1, which has the full data, and C3, which has no modules or days.
    qint64 c1 = 0, vuoto = 0;
};

// The 3 hours are the ones counted from C1's saved days in SetUp, and the 100 hours are C1's
// planned total.
const QString kTotale = "RIEPILOGO: per il corso \"C1\" sono state effettuate 3 ore sul totale previsto di 100 ore";

TEST_F(Riepilogo, NestsUnitsUnderModulesAndDistributionsUnderUnits)
{
    // This is a single page, so `body` shows the whole nesting in order.
    const reports::PagedReport paged = layout(c1);
    ASSERT_EQ(paged.pageCount(), 1);
    // This order is what the test asserts. ITA comes before INF, and Bianchi comes before Rossi
    // within unit 1.
    EXPECT_EQ(body(paged), (QStringList{
                               "modulo: Materia ITA", // no units: its line only
                               "modulo: Materia INF",
                               "sub_uni: 1",
                               "testata_rud: Docente",
                               "sub_rud: Bianchi A.",
                               "sub_rud: Rossi A.",
                               "sub_uni: 2", // no distributions: no header either
                               "riepilogo: " + kTotale,
                           }));
    // one distribution line and one module line in full
    const reports::Page &page = paged.pages[0];
    // Checks the full text items of selected bands. Bands that match none of the three conditions
    // are not checked.
    for (const reports::PlacedBand &b : page.bands) {
        QStringList texts;
        for (const reports::Item &i : b.items)
            if (i.kind == reports::ItemKind::Text)
                texts << i.text;
        // In print order the fields are the teacher, the objective, the start and end dates, then
        // 9 left, 3 assigned and 12 planned, as set in SetUp.
        if (b.name == riepilogo::distributions && texts.contains("Rossi A.")) {
            EXPECT_EQ(texts, (QStringList{"Rossi A.", "Usare le formule", "01/02/2025", "31/03/2025", "9", "3", "12"}));
        }
        if (b.name == riepilogo::module && texts.contains("Materia INF")) {
            // Course code, category, subject, module description and the module's 40 planned
            // hours.
            EXPECT_EQ(texts, (QStringList{"C1", "Area tecnica", "Materia INF", "Fogli di calcolo", "40"}));
        }
        if (b.name == riepilogo::units && texts.contains("1")) {
            // Matching on the text "1" picks unit 1's band only. Unit 2's band holds "2", and none
            // of the texts listed here is a "1" of another kind.
            EXPECT_EQ(texts, (QStringList{"N°", "1", "Unità Didattica:", "Unità 1", "Ore Prev.", "20"}));
        }
    }
    EXPECT_TRUE(page.hasText("Sigla Corso"));
    EXPECT_TRUE(page.hasText("Ore Prev."));
}

// Runs once with the default settings and once with colours set by hand. Each time it checks every
// coloured level and its legend square.
TEST_F(Riepilogo, PaintsEachLevelAndItsLegendSquareInItsColour)
{
    struct Case {
        const char *name;
        QColor mod, uni, rud;
    };
    // The "initial" colours are what an untouched RiepilogoSettings must produce.
    for (const Case &c : {Case{"initial", Qt::white, QColor(255, 255, 128), QColor(193, 224, 255)},
                          Case{"picked", QColor(10, 20, 30), QColor(200, 0, 0), QColor(0, 128, 0)}}) {
        SCOPED_TRACE(c.name);
        RiepilogoSettings s = settings();
        if (std::string(c.name) == "picked") {
            s.moduli = c.mod;
            s.unita = c.uni;
            s.ripartizioni = c.rud;
        }
        const reports::PagedReport paged = layout(c1, s);
        const reports::Page &page = paged.pages.at(0);
        const auto fill = [&](const QString &bandName, const QString &itemName) {
            const reports::PlacedBand *b = band(page, bandName);
            const reports::Item *i = b ? item(*b, itemName) : nullptr;
            return i ? i->fill : QColor();
        };
        // The module band carries its colour as the band background. The other levels carry it as
        // the fill of a background item.
        EXPECT_EQ(band(page, riepilogo::module)->background, c.mod);
        EXPECT_EQ(fill(riepilogo::moduleTitles, "sfondo_titoli"), c.mod);
        EXPECT_EQ(fill(riepilogo::units, riepilogo::background), c.uni);
        EXPECT_EQ(fill(riepilogo::distributionTitles, riepilogo::background), c.rud);
        EXPECT_EQ(fill(riepilogo::distributions, riepilogo::background), c.rud);
        // Legend squares 1, 2 and 3 in the footer show the module, unit and distribution colours,
        // in that order.
        EXPECT_EQ(fill(riepilogo::pageFooter, riepilogo::legendSquare(1)), c.mod);
        EXPECT_EQ(fill(riepilogo::pageFooter, riepilogo::legendSquare(2)), c.uni);
        EXPECT_EQ(fill(riepilogo::pageFooter, riepilogo::legendSquare(3)), c.rud);
        // the nested bands are indented: the unit's strip starts right of
        // the module's left edge, the distribution's further right
        const reports::Item *uni = item(*band(page, riepilogo::units), riepilogo::background);
        const reports::Item *rud = item(*band(page, riepilogo::distributions), riepilogo::background);
        // This assumes band-relative x: the unit strip starts after x=0, and the distribution
        // strip starts further right.
        EXPECT_GT(uni->rect.left(), 0);
        EXPECT_GT(rud->rect.left(), uni->rect.left());
    }
}

// The main heading shrinks to less than half the content width only when a secondary heading is
// printed beside it.
TEST_F(Riepilogo, SecondaryHeadingBesideTheMainOneOnlyWhenItHasText)
{
    // This is the content width of landscape A4, the page the summary is laid out on.
    const qreal whole = reports::PageFormat::a4Landscape().contentWidth();
    struct Case {
        QString secondary;
        bool shown;
    };
    // A string of blanks and a newline counts as no text: nothing is printed beside the main
    // heading, and the main heading keeps at least half the width.
    for (const Case &c : {Case{"Sede di Latina", true}, Case{"", false}, Case{"   \n ", false}}) {
        SCOPED_TRACE(c.secondary.toStdString());
        const reports::PagedReport paged = layout(c1, settings(c.secondary));
        const reports::PlacedBand *header = band(paged.pages.at(0), riepilogo::pageHeader);
        const reports::Item *main = item(*header, riepilogo::heading);
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->text, "Ente di prova  -  Roma (RM)");
        EXPECT_EQ(item(*header, riepilogo::secondaryHeading) != nullptr, c.shown);
        EXPECT_EQ(main->rect.width() < whole / 2, c.shown) << main->rect.width();
    }
}

TEST_F(Riepilogo, TotalAndPeriodAtTheFootOfEveryPage)
{
    dm->imposta_sql_comuni();
    // The same 3 hours that kTotale states come from C1's rows through oreSvolte, so the printed
    // total matches the saved days.
    EXPECT_EQ(oreSvolte(select(dm->sql.sql_ora + " AND id_cor=? ORDER BY data", {c1})), 3);
    const reports::PagedReport paged = layout(c1);
    // The footer, with the period and the legend captions, must appear on every page, not just the
    // first.
    for (const reports::Page &page : paged.pages) {
        const reports::PlacedBand *foot = band(page, riepilogo::pageFooter);
        ASSERT_NE(foot, nullptr);
        EXPECT_EQ(item(*foot, riepilogo::period)->text, "dal 01/01/2025 al 31/12/2025");
        for (const char *caption : {"Moduli", "Unità Didattiche", "Ripartizioni Unità Didattica", "Annualità:"})
            EXPECT_TRUE(page.hasText(caption)) << caption;
    }
    // The total appears once, in the summary band on the last page.
    EXPECT_EQ(item(*band(paged.pages.back(), riepilogo::summary), riepilogo::total)->text, kTotale);
}

TEST_F(Riepilogo, CourseWithoutModulesOrDaysPrintsItsTotalOnly)
{
    // C1 has saved days in SetUp, while C3 has none.
    EXPECT_TRUE(haGiorniSalvati(*dm, c1));
    EXPECT_FALSE(haGiorniSalvati(*dm, vuoto));
    const reports::PagedReport paged = layout(vuoto);
    ASSERT_EQ(paged.pageCount(), 1);
    // With no modules, only the summary band remains, counting 0 of C3's 20 planned hours.
    EXPECT_EQ(body(paged), QStringList{"riepilogo: RIEPILOGO: per il corso \"C3\" sono state effettuate 0 ore sul "
                                       "totale previsto di 20 ore"});
    // only the start of the period is known
    EXPECT_EQ(item(*band(paged.pages[0], riepilogo::pageFooter), riepilogo::period)->text, "dal 01/01/2025");
}

// MAT is created with plain materia and never gets an id_cat. Its module must still print, as the
// only one in C4.
TEST_F(Riepilogo, ASubjectWithoutCategoryKeepsItsModuleInTheSummary)
{
    const QDate dal(2025, 1, 1), al(2025, 12, 31);
    const qint64 c4 = corso("C4", 60, dal, al);
    const qint64 mod = modulo(c4, materia("MAT"), "M-MAT", 30, 1, dal, al, "Calcolo");
    unita(mod, 1, 30, dal, al);
    // Only the first two lines are checked: the module, then its unit 1.
    const QStringList lines = body(layout(c4));
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], "modulo: Materia MAT");
    EXPECT_EQ(lines[1], "sub_uni: 1");
}

TEST_F(Riepilogo, MarginOfTheDistributionsWithHoursLeftAfterTheLastModule)
{
    // Two slots a day (the course's blank times hide the organisation's);
    // 25 April a holiday. Bianchi: 15-30 April less two Sundays and the
    // holiday, 13 days of two slots less one taken, for 8 hours.
    dm->query.run("UPDATE f12corsi SET ora1='08:00/09:00', ora2='09:00/10:00', ora3='', ora4='', ora5='', ora6='', "
                  "ora7='', ora8='', ora9='', ora10='', ora11='', ora12='' WHERE id=?",
                  {c1});
    dm->query.close();
    // Stores the holiday as day and month strings, with no year.
    insert(*dm, "INSERT INTO f10festivi (ggfest, mmfest, descr_fest) VALUES ('25', '04', 'Liberazione')", {});
    // An exam fixed in June takes nothing from April; a lesson on 16 April
    // takes its one slot.
    const qint64 r1 = select("select min(id) from f13rip_ud").value(0, 0).toLongLong();
    giorno(QDate(2025, 6, 5), c1, {{"h1_id_rud", r1}});
    // This lesson is Rossi's, yet it uses one of the course's two slots on 16 April, inside
    // Bianchi's period. That leaves 13×2−1 = 25 available slots.
    giorno(QDate(2025, 4, 16), c1, {{"h1_id_rud", r1}});
    const reports::PagedReport paged = layout(c1);
    QStringList lines;
    QList<QColor> colours;
    for (const reports::Page &page : paged.pages)
        for (const reports::PlacedBand &b : page.bands) {
            // Keeps only the first 26 characters of the title, which is exactly "MARGINE DELLE
            // RIPARTIZIONI".
            if (b.name == riepilogo::marginTitles)
                lines << item(b, "titolo_margini")->text.left(26);
            // Each margin row is joined as module, unit, teacher, period, hours left, slots
            // available, and margin or "scaduta".
            if (b.name != riepilogo::margins)
                continue;
            QStringList texts;
            for (const reports::Item &i : b.items)
                texts << i.text;
            lines << texts.join(" | ");
            colours << item(b, "q_margine")->fill;
        }
    EXPECT_EQ(lines, (QStringList{
                         "MARGINE DELLE RIPARTIZIONI",
                         "M-INF | 1 | Rossi Anna | 01/02/2025 - 31/03/2025 | 9 |  | scaduta",
                         "M-INF | 1 | Bianchi Anna | 01/04/2025 - 30/04/2025 | 8 | 25 | 17",
                     }));
    // Rossi's expired row is filled with light red. Bianchi's margin of 25 − 8 = 17 leaves the
    // default invalid QColor.
    EXPECT_EQ(colours, (QList<QColor>{QColor(255, 150, 150), QColor()}));
    // nothing left to place: no section
    dm->query.run("UPDATE f13rip_ud SET hassegn=hprev");
    dm->query.close();
    // Only the last page is checked for the absent section, which is where the margins come after
    // the last module.
    EXPECT_FALSE(band(layout(c1).pages.back(), riepilogo::marginTitles));
}

TEST_F(Riepilogo, PdfReadBack)
{
    // This uses the default measurer with real fonts, so the PDF matches what a user would print.
    const reports::PagedReport paged =
        reports::layoutReport(stampaRiepilogo(leggiRiepilogo(*dm, c1, kOggi), settings("Sede di Latina")));
    const QString pdf = dir.filePath("riepilogo.pdf");
    QString error;
    ASSERT_TRUE(reports::writePdfFile(paged, pdf, &error)) << error.toStdString();
    const QString raw = readPdfText(pdf);
    // pdftotext spaces words in its own way, so both sides are compared with every blank removed.
    const auto squeezed = [](QString t) { return t.remove(QRegularExpression("\\s")); };
    const QString text = squeezed(raw);
    for (const QString &expected :
         {QString("Ente di prova - Roma (RM)"), QString("Sede di Latina"), QString("Sigla Corso"),
          QString("Area tecnica"), QString("Fogli di calcolo"), QString("Unità Didattica:"), QString("Unità 1"),
          QString("Ore: Res."), QString("Usare le formule"), QString("01/02/2025"), QString("Rossi A."),
          QString("Bianchi A."), kTotale, QString("Annualità:"), QString("dal 01/01/2025 al 31/12/2025"),
          QString("Ripartizioni Unità Didattica"), QString("Pag. 1 di 1"), QString("MARGINE DELLE RIPARTIZIONI"),
          QString("scaduta")})
        EXPECT_TRUE(text.contains(squeezed(expected))) << expected.toStdString() << "\n" << raw.toStdString();
    // in print order: the Italian module before the computing one, the
    // unit before its distributions, the total last
    const QStringList order{"MateriaITA", "MateriaINF", "Unità1", "BianchiA.", "RossiA.", "Unità2",
                            "MARGINEDELLERIPARTIZIONI", "RIEPILOGO:"};
    // Each label is searched only after the previous match, so a label out of order yields a
    // smaller index. A missing label yields −1, and the next search then restarts from 0.
    qsizetype at = -1;
    for (const QString &next : order) {
        const qsizetype found = text.indexOf(next, at + 1);
        EXPECT_GT(found, at) << next.toStdString();
        at = found;
    }
}

TEST_F(Riepilogo, AfterABreakEachPartGoesOnUnderItsOwnColumnTitles)
{
    // Forty more trainers with an hour left each on the first unit: the
    // distributions and then their margins run over several pages.
    const qint64 u1 = select("SELECT MIN(f17unita.id) AS id FROM f17unita INNER JOIN f16moduli ON "
                             "f17unita.id_mod=f16moduli.id WHERE f16moduli.id_cor=?",
                             {c1})
                          .value(0, "id")
                          .toLongLong();
    // Each new trainer has one planned hour in April on unit 1, so each trainer adds one
    // distribution line and one margin row.
    for (int n = 1; n <= 40; ++n)
        ripartizione(u1, docente(QStringLiteral("Formatore%1").arg(n)), 1, QDate(2025, 4, 1), QDate(2025, 4, 30));
    const reports::PagedReport paged = layout(c1);
    // At least three pages are needed so that both the distributions and the margins cross a page
    // break.
    ASSERT_GE(paged.pageCount(), 3);
    const QStringList moduleBands{riepilogo::module, riepilogo::units, riepilogo::distributionTitles,
                                  riepilogo::distributions};
    bool marginsBegun = false;
    for (const reports::Page &page : paged.pages) {
        SCOPED_TRACE(page.number);
        QStringList names;
        for (const reports::PlacedBand &b : page.bands)
            if (b.name != riepilogo::pageHeader && b.name != riepilogo::pageFooter)
                names << b.name;
        ASSERT_FALSE(names.isEmpty());
        // A page belongs to the modules part when it has any module, unit or distribution band.
        const bool modules = std::any_of(names.begin(), names.end(),
                                         [&](const QString &n) { return moduleBands.contains(n); });
        // the modules' titles head every page of modules, and only those
        EXPECT_EQ(names.first() == riepilogo::moduleTitles, modules) << names.join(", ").toStdString();
        EXPECT_EQ(names.count(riepilogo::moduleTitles), modules ? 1 : 0);
        // a page that goes on with a unit's distributions repeats their titles
        if (modules && names.at(1) == riepilogo::distributions)
            ADD_FAILURE() << "distributions without their titles: " << names.join(", ").toStdString();
        // the margins go on under their own titles
        const qsizetype firstMargin = names.indexOf(riepilogo::margins);
        // indexOf gives −1 when the page has no margin rows, so only pages with margins are
        // checked.
        if (firstMargin >= 0) {
            EXPECT_EQ(names.at(firstMargin - 1), riepilogo::marginTitles) << names.join(", ").toStdString();
            EXPECT_EQ(names.count(riepilogo::marginTitles), 1);
            // A page that continues margins begun earlier must open with their titles.
            if (marginsBegun) {
                EXPECT_EQ(names.first(), riepilogo::marginTitles);
            }
            marginsBegun = true;
        }
    }
    // The margins must have begun on some page. Otherwise the page-break checks on the margins
    // would have passed vacuously.
    EXPECT_TRUE(marginsBegun);
    // The report name is checked after layout.
    EXPECT_EQ(paged.name, "Riepilogo corso");
}

} // namespace
