// The headless prints of "quadrivo-admin stampa" against the previews of
// the pages "Stampe" and "Stampa generale" for the same filters: both
// written as PDF the same way, their texts as a reader sees them equal.

#include "DatasetGrid.h"
#include "DocumentReader.h"
#include "MaskedDateEdit.h"
#include "MenuEntries.h"
#include "ReportExport.h"
#include "ReportPreview.h"
#include "StampaSupport.h"
#include "TablesFixture.h"
#include "Tfrm_orario.h"

#include <QComboBox>
#include <functional>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Built with the timetable forms. SetUp writes the data to print and sets the course filter as the
// main menu does.
class StampaComandoTest : public TablesFixture {
protected:
    StampaComandoTest() : TablesFixture(kTimetableForms) {}
    void SetUp() override
    {
        dati = scriviDatiDaStampare();
        dm->filtro_corsi = "N"; // as the main menu sets it when shown
        // Previews are captured instead of shown: the presenter stores each report, and TearDown
        // restores the previous presenter.
        previous = reports::setPreviewPresenter([this](reports::ReportPreview &preview) {
            shown.push_back(preview.report());
        });
    }
    void TearDown() override { reports::setPreviewPresenter(previous); }

public: // the cases' lambdas choose through a reference to the fixture
    // Looks up a child of the timetable form by object name. It is public so the cases' lambdas
    // can call it.
    template <typename W = QWidget>
    W *w(const QString &name) const
    {
        return childNamed<W>(frm_orario, name);
    }
    void pick(const QString &grid, Dataset &list, qint64 id)
    {
        ASSERT_TRUE(list.locate("id", id)) << grid.toStdString() << " " << id;
        w<DatasetGrid>(grid)->clickRow(list.currentRow());
    }
    // The text of the one preview shown, written as PDF.
    QString guiText()
    {
        EXPECT_EQ(shown.size(), 1u);
        if (shown.size() != 1)
            return {};
        const QString pdf = root.filePath("anteprima.pdf");
        QString error;
        EXPECT_TRUE(reports::writePdfFile(shown.front(), pdf, &error)) << error.toStdString();
        shown.clear();
        return readPdfText(pdf);
    }
    QString commandText(const QStringList &args)
    {
        const QString pdf = root.filePath("comando.pdf");
        // The database path and the output file are inserted after the subcommand, for example
        // {"riepilogo", dbPath, pdf, "--corso", "C1"}.
        const StampaRun run = runStampa(QStringList{args.first(), dbPath, pdf} + args.mid(1), root.path());
        // The run must exit with code 0; its error output is printed when it does not.
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        return readPdfText(pdf);
    }

    StampaDati dati;
    reports::PreviewPresenter previous;
    std::vector<reports::PagedReport> shown;
};

TEST_F(StampaComandoTest, EachKindPrintsTheTextOfThePreviewForTheSameFilters)
{
    const QString rossi = QString::number(dati.rossi);
    const struct {
        const char *name;
        std::function<void(StampaComandoTest &)> chooseOnThePage;
        const char *button;
        QStringList answers;
        QStringList command;
    } cases[] = {
        {"A4 timetable of a week, a page per week",
         [](StampaComandoTest &t) {
             t.w<MaskedDateEdit>("mke_data_dal")->setText("02/03/2026");
             t.w<MaskedDateEdit>("mke_data_al")->setText("15/03/2026");
         },
         "btn_stampa_a4", {"S", "S"}, {"orario", "--dal", "02/03/2026", "--al", "15/03/2026", "--settimana"}},
        {"A3 of one teacher only, by course, a page per course, with a note",
         [](StampaComandoTest &t) {
             t.pick("SMDBGrid2", dm->t_doc, t.dati.rossi);
             t.w<QRadioButton>("rdb_week_no")->setChecked(true);
             t.w<QComboBox>("cmb_ordine_sta")->setCurrentText("sigla_corso, data");
             t.w<QPlainTextEdit>("memo_note")->setPlainText("Portare il libro");
         },
         "btn_stampa_a3", {"S", "S"},
         {"orario", "--a3", "--formatore", rossi, "--solo-formatore", "--ordine", "corso", "--pagina-per-corso",
          "--nota", "Portare il libro"}},
        {"lessons of a course in a room, under the agency's heading",
         [](StampaComandoTest &t) {
             t.pick("SMDBGrid5", dm->t_cor, t.dati.c1);
             t.pick("SMDBGrid3", dm->t_str, t.dati.aula);
             t.pick("SMDBGrid4", dm->t_age, t.dati.agenzia);
             t.w<QRadioButton>("rdb_age")->click();
         },
         "btn_stampa_docenti", {"S"},
         {"docenti", "--corso", "C1", "--aula", "A1", "--agenzia", QString::number(dati.agenzia)}},
    };
    // The previews first: the tool attaches the database file on its own.
    std::vector<std::pair<QStringList, QString>> expected;
    MenuEntries::Stampe1Click();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Before each case, the filters are cleared and the week and heading choices are reset, so
        // one case's choices do not carry into the next.
        w<QPushButton>("btn_pul_filtri")->click();
        w<QRadioButton>("rdb_week_si")->setChecked(true);
        w<QRadioButton>("rdb_ente")->setChecked(true);
        c.chooseOnThePage(*this);
        // The teacher-only radio follows the command: "rdb_doc_si" is checked only when the
        // command has --solo-formatore.
        w<QRadioButton>(c.command.contains("--solo-formatore") ? "rdb_doc_si" : "rdb_doc_no")->setChecked(true);
        dialogs.clear();
        // Each button's questions are answered in the order listed for the case.
        for (const QString &a : c.answers)
            dialogs.answer(a);
        w<QPushButton>(c.button)->click();
        expected.emplace_back(c.command, guiText());
    }
    // The last page case chose the agency heading, so the agency's name must appear in its text.
    EXPECT_TRUE(expected.back().second.contains("Agenzia Formare")) << "the agency heads the lessons";
    MenuEntries::StampaRiepilogoGenerale1Click();
    // The general summary prints course C1, picked in its grid.
    ASSERT_TRUE(dm->t_cor.locate("id", dati.c1));
    w<DatasetGrid>("dbg_cor")->clickRow(dm->t_cor.currentRow());
    dialogs.clear();
    dialogs.answer("S");
    w<QPushButton>("btn_stampa_riepilogo")->click();
    expected.emplace_back(QStringList{"riepilogo", "--corso", "C1"}, guiText());
    EXPECT_TRUE(expected.back().second.contains("RIEPILOGO")) << expected.back().second.toStdString();

    // The module stays disconnected while each command runs against the same database file, and is
    // reconnected once all texts are compared.
    dm->disconnect();
    for (const auto &[command, preview] : expected) {
        SCOPED_TRACE(command.join(' ').toStdString());
        ASSERT_FALSE(preview.trimmed().isEmpty());
        // Compared as std::string, so a mismatch prints both texts.
        EXPECT_EQ(commandText(command).toStdString(), preview.toStdString());
    }
    connectModule(*dm, dbPath);
}

} // namespace
