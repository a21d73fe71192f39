// The page "Stampa generale" as the menu entry "Stampa Riepilogo Generale"
// shows it: the course chosen from the courses not ceased and cleared, the
// band colours picked, the summary refused or previewed.

#include "DatasetGrid.h"
#include "MenuEntries.h"
#include "PlanningRows.h"
#include "ReportPreview.h"
#include "RiepilogoPrint.h"
#include "StampaGeneralePage.h"
#include "TablesFixture.h"
#include "Tfrm_orario.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace planning_rows;

namespace {

// Builds a small planning: two active courses and a ceased one, a module for each active course
// under a subject with a category, and one saved day of C1. It then opens the page from its menu
// entry. The preview presenter is swapped, so a print is counted and its report kept instead of
// shown.
class StampaGeneraleTest : public TablesFixture {
protected:
    StampaGeneraleTest() : TablesFixture(kTimetableForms) {}
    void SetUp() override
    {
        const QDate dal(2025, 1, 1), al(2025, 12, 31);
        c1 = corso("C1", 100, dal, al);
        c2 = corso("C2", 60, dal, al);
        // C0 is made like the others and then set not active, so the course list on the page has
        // to leave it out.
        const qint64 spento = corso("C0", 10, dal, al);
        dm->query.run("UPDATE f12corsi SET attivo='N' WHERE id=?", {spento});
        // The subject gets a category so that the module list can show it under "categoria".
        const qint64 cat = insert(*dm, "INSERT INTO f05cat_materie (descr_cat) VALUES ('Area tecnica')", {});
        const qint64 inf = materia("INF");
        dm->query.run("UPDATE f04materie SET id_cat=? WHERE id=?", {cat, inf});
        const qint64 m1 = modulo(c1, inf, "M1", 40, 1, dal, al);
        modulo(c2, inf, "M2", 20, 1, dal, al);
        const qint64 rud = ripartizione(unita(m1, 1, 40), docente("Rossi"), 40);
        // The one day uses the distribution in two slots: the summary counts these as 2 hours done
        // out of C1's 100.
        giorno(QDate(2025, 3, 3), c1, {{"h1_id_rud", rud}, {"h2_id_rud", rud}});
        // testata2 is the secondary heading that the print shows while ckb_testata2 is checked.
        dm->query.run("UPDATE f01ente SET denom='Ente', testata2='Sede di Latina'");
        dm->query.close();
        // The presenter replaced here is kept in previous and put back in TearDown, so other tests
        // get it unchanged.
        previous = reports::setPreviewPresenter([this](reports::ReportPreview &preview) {
            ++previews;
            printed = preview.report();
        });
        dm->filtro_corsi = "N"; // as the main menu sets it when shown
        MenuEntries::StampaRiepilogoGenerale1Click();
    }
    void TearDown() override { reports::setPreviewPresenter(previous); }

    // Finds a named child of frm_orario. A missing widget adds a failure that names it and returns
    // null, so the name is reported before the null result is used.
    template <typename W = QWidget>
    W *w(const QString &name) const
    {
        W *found = frm_orario->findChild<W *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // Locates the course in t_cor and clicks its row in the grid, as a user would pick it.
    // ASSERT_TRUE returns from choose only, so the calling test goes on after a failed locate.
    void choose(qint64 corso)
    {
        ASSERT_TRUE(dm->t_cor.locate("id", corso));
        w<DatasetGrid>("dbg_cor")->clickRow(dm->t_cor.currentRow());
    }
    // The colour a picker button holds, read back through the page's own accessor.
    QColor colour(const char *picker) const { return StampaGeneralePage::colore(w<QPushButton>(picker)); }
    // The fill of a named item of the first band of that name in the preview.
    QColor printedFill(const QString &bandName, const QString &itemName) const
    {
        // Only the first page is searched. With no matching band or item an invalid QColor comes
        // back, and it compares unequal to any colour checked.
        for (const reports::PlacedBand &b : printed.pages.at(0).bands)
            if (b.name == bandName)
                for (const reports::Item &i : b.items)
                    if (i.name == itemName)
                        return i.fill;
        return {};
    }
    // The texts of every page in page order, so a check finds a line on whatever page it falls.
    QStringList printedTexts() const
    {
        QStringList texts;
        for (const reports::Page &page : printed.pages)
            texts << page.texts();
        return texts;
    }

public:
    // Public because the test bodies take &StampaGeneraleTest::c1 to fill their case tables.
    qint64 c1 = 0, c2 = 0;

protected:
    // previews counts presenter calls; printed holds the last report the presenter received.
    int previews = 0;
    reports::PagedReport printed;
    reports::PreviewPresenter previous;
};

// The colours the unit and distribution pickers start with at each opening.
const QColor kYellow(255, 255, 128), kBlue(193, 224, 255);

TEST_F(StampaGeneraleTest, TheMenuShowsThePageAloneOnTheCoursesNotCeased)
{
    // Opened from the menu, the form shows the general print sheet with no course chosen, the
    // secondary heading on and the default band colours.
    EXPECT_TRUE(frm_orario->isVisible());
    EXPECT_EQ(w<QTabWidget>("pgc_orario")->currentWidget()->objectName(), "p_sta_gen");
    QStringList courses;
    for (int r = 0; r < dm->t_cor.recordCount(); ++r)
        courses << dm->t_cor.rows().value(r, "Sigla_Corso").toString();
    EXPECT_EQ(courses, (QStringList{"C1", "C2"}));
    EXPECT_TRUE(w<QLineEdit>("edt_cor_sta2")->text().isEmpty());
    EXPECT_TRUE(w<QCheckBox>("ckb_testata2")->isChecked());
    EXPECT_EQ(colour("btn_color_mod"), QColor(Qt::white));
    EXPECT_EQ(colour("btn_color_uni"), kYellow);
    EXPECT_EQ(colour("btn_color_rud"), kBlue);
}

TEST_F(StampaGeneraleTest, ChoosingACourseNarrowsTheModulesAndPulisciFiltriWidensThem)
{
    // The chosen course fills both the text field and the id label, and the module list narrows to
    // C1's single module.
    choose(c1);
    EXPECT_EQ(w<QLineEdit>("edt_cor_sta2")->text(), "C1 - C1");
    EXPECT_EQ(w<QLabel>("lbl_id_cor_sta2")->text(), QString::number(c1));
    ASSERT_EQ(dm->t_mod.recordCount(), 1);
    EXPECT_EQ(dm->t_mod.text("sigla_corso"), "C1");
    EXPECT_EQ(dm->t_mod.text("categoria"), "Area tecnica");

    // Pulisci filtri empties both fields and lists the modules of both active courses again.
    w<QPushButton>("btn_pul_filtri_riepilogo")->click();
    EXPECT_TRUE(w<QLineEdit>("edt_cor_sta2")->text().isEmpty());
    EXPECT_TRUE(w<QLabel>("lbl_id_cor_sta2")->text().isEmpty());
    EXPECT_EQ(dm->t_mod.recordCount(), 2) << "every course's modules, still with their course code";
}

TEST_F(StampaGeneraleTest, StampaRefusesOrAsksThenPreviews)
{
    struct Case {
        const char *name;
        // A member pointer, so each case names a course whose id is known only after SetUp.
        qint64 StampaGeneraleTest::*course; // null: none chosen
        const char *answer;                 // to "Effettuare la stampa?", null: not asked
        QString notice;
        int previews;
    };
    // "answered N" is asked and then declined. "no saved days" picks C2, which has a module but no
    // day, so after "S" only the notice comes. Only "printed" reaches a preview.
    const Case cases[] = {
        {"no course", nullptr, nullptr, "Selezionare prima il Corso!", 0},
        {"answered N", &StampaGeneraleTest::c1, "N", "", 0},
        {"no saved days", &StampaGeneraleTest::c2, "S", "Nessun dato stampabile per il Corso selezionato!", 0},
        {"printed", &StampaGeneraleTest::c1, "S", "", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from cleared filters, so a course chosen by an earlier case does not
        // carry over.
        w<QPushButton>("btn_pul_filtri_riepilogo")->click();
        if (c.course)
            choose(this->*c.course);
        // Cleared here, so the checks see only the dialogs of this case's click.
        dialogs.shown.clear();
        if (c.answer)
            dialogs.answer(c.answer);
        previews = 0;
        w<QPushButton>("btn_stampa_riepilogo")->click();
        EXPECT_EQ(dialogs.textsOf(DialogKind::Question),
                  c.answer ? QStringList{"Effettuare la stampa?"} : QStringList{});
        EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), c.notice.isEmpty() ? QStringList{} : QStringList{c.notice});
        EXPECT_EQ(previews, c.previews);
    }
    // printed keeps the report of the last preview, which only the "printed" case produces, so
    // these checks read C1's summary.
    EXPECT_EQ(printed.name, "Riepilogo corso"); // the preview is titled by its report
    EXPECT_TRUE(printedTexts().contains(
        "RIEPILOGO: per il corso \"C1\" sono state effettuate 2 ore sul totale previsto di 100 ore"));
    // The secondary heading set in SetUp is printed because ckb_testata2 is checked by default.
    EXPECT_TRUE(printedTexts().contains("Sede di Latina"));
    EXPECT_TRUE(printedTexts().contains("dal 01/01/2025 al 31/12/2025"));
}

TEST_F(StampaGeneraleTest, PickedColoursAndHeadingChoiceReachThePrintUntilTheNextOpening)
{
    // the unit picker gets red, the distribution picker's dialog is cancelled
    dialogs.answer(0xC00000u);
    w<QPushButton>("btn_color_uni")->click();
    dialogs.answerCancel();
    w<QPushButton>("btn_color_rud")->click();
    // Both pickers opened a colour dialog, the cancelled one too. Cancelling leaves that picker at
    // kBlue.
    EXPECT_EQ(dialogs.textsOf(DialogKind::Colour).size(), 2);
    EXPECT_EQ(colour("btn_color_uni"), QColor(0xC0, 0, 0));
    EXPECT_EQ(colour("btn_color_rud"), kBlue);
    // Unchecked, the secondary heading is left out of the print.
    w<QCheckBox>("ckb_testata2")->setChecked(false);

    choose(c1);
    dialogs.answer("S");
    w<QPushButton>("btn_stampa_riepilogo")->click();
    ASSERT_EQ(previews, 1);
    // The picked red fills the units band and the second legend square of the page footer. The
    // distribution band keeps the blue whose picking was cancelled.
    EXPECT_EQ(printedFill(timetable::riepilogo::units, timetable::riepilogo::background), QColor(0xC0, 0, 0));
    EXPECT_EQ(printedFill(timetable::riepilogo::pageFooter, timetable::riepilogo::legendSquare(2)), QColor(0xC0, 0, 0));
    EXPECT_EQ(printedFill(timetable::riepilogo::distributions, timetable::riepilogo::background), kBlue);
    EXPECT_FALSE(printedTexts().contains("Sede di Latina")) << "one heading only";

    // Closing and reopening from the menu brings the pickers and the heading choice back to their
    // defaults, so picks last only while the form stays open.
    frm_orario->accept();
    MenuEntries::StampaRiepilogoGenerale1Click();
    EXPECT_EQ(colour("btn_color_uni"), kYellow);
    EXPECT_TRUE(w<QCheckBox>("ckb_testata2")->isChecked());
}

} // namespace
