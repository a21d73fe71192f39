// The main menu: its entries, the tool bar, the picture panel and the
// openings of the master-data pages.

#include "CourseFilters.h"
#include "DatasetGrid.h"
#include "MenuEntries.h"
#include "MenuMnemonics.h"
#include "OpenDocument.h"
#include "ProgramPaths.h"
#include "TablesFixture.h"
#include "Tfrm_menu.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QHostInfo>
#include <QProcess>
#include <QCoreApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

namespace {

// The fixture is built with kAllForms. Its tests use frm_menu together with frm_tabelle and the
// data module dm.
class MenuTest : public TablesFixture {
protected:
    MenuTest() : TablesFixture(kAllForms) {}
    // The menu is on screen before any entry is chosen.
    void SetUp() override { frm_menu->show(); }
    // Finds a menu action by object name. A missing name records a failure naming it and the null
    // pointer is still returned.
    QAction *entry(const QString &name) const
    {
        auto *a = frm_menu->findChild<QAction *>(name);
        EXPECT_NE(a, nullptr) << name.toStdString();
        return a;
    }
    // trigger() runs the entry's slot as a click on the menu item would.
    void choose(const QString &name) { entry(name)->trigger(); }
    // The query is closed after running, so the shared dm->query is free for the code the entry
    // then runs.
    void run(const QString &sql, const QVariantList &params = {})
    {
        dm->query.run(sql, params);
        dm->query.close();
    }
};

// A menu title as shown on the bar, plus its entries in order.
struct MenuCase {
    QString title;
    QStringList entries; // "name=caption", "-" for a separator
};

TEST_F(MenuTest, MenuBarShowsEveryEntryInOrder)
{
    // Titles are compared with their trailing spaces.
    const QList<MenuCase> expected = {
        {"Gestione Orario   ",
         {"v_consulta_ora=Consultazione Orario", "v_pianificazione=Pianificazione automatica",
          "Stampe1=Stampe Orario", "StampaRiepilogoGenerale1=Stampa Riepilogo Generale"}},
        {"Tabelle   ",
         {"EnteGestore1=Ente Gestore", "CategorieMaterie1=Categorie Materie", "Materie1=Materie",
          "Obiettivi1=Obiettivi", "Festivit1=Festività", "Note1=Note", "Agenzie1=Agenzie",
          "Docenti1=Formatori (Docenti - Tutor - Co.Docenti)", "Strutture1=Strutture/Aule", "Corsi1=Corsi",
          "DocentiMaterie1=Docenti - Materie - Corsi", "Moduli1=Moduli", "UnitDidattiche1=Unità Didattiche",
          "v_rud=Ripartizione Unità Didattica", "-",
          "Impostazioneprerequisiti1=Impostazione pre-requisiti Ripartizioni",
          "LimitazioniMaterie1=Limitazioni Materie", "OccupazioneStrutture1=Occupazione Strutture",
          "OccupazioneDocenti1=Occupazione Formatori"}},
        {"Servizi   ",
         {"v_copia=Copia", "Ripristino1=Ripristino", "-", "v_svuota=Svuota Tabelle Database", "-",
          "v_pc=Visualizza nome PC o numero IP"}},
        {"Utilità   ", {"v_verifica_orario=Verifica orario", "v_verifica_dati=Verifica dati"}},
        {"Aiuto", {"Help1=Help"}},
    };
    const QList<QAction *> menus = frm_menu->menuBar()->actions();
    ASSERT_EQ(menus.size(), expected.size());
    for (int m = 0; m < menus.size(); ++m) {
        // The mnemonic markers are removed, so "&Tabelle   " compares as "Tabelle   ".
        EXPECT_EQ(QString(menus[m]->text()).remove('&'), expected[m].title);
        QStringList got;
        for (QAction *a : menus[m]->menu()->actions())
            got << (a->isSeparator() ? QString("-") : a->objectName() + "=" + QString(a->text()).remove('&'));
        EXPECT_EQ(got, expected[m].entries) << expected[m].title.toStdString();
    }

    // Every entry is offered; the emptying is hidden.
    EXPECT_TRUE(entry("StampaRiepilogoGenerale1")->isEnabled());
    for (const char *ready : {"v_consulta_ora", "v_pianificazione", "Stampe1", "EnteGestore1", "CategorieMaterie1", "Materie1", "Obiettivi1", "Festivit1", "Note1",
                              "Agenzie1", "Docenti1", "Strutture1", "Corsi1", "Moduli1", "DocentiMaterie1",
                              "UnitDidattiche1", "v_rud", "Impostazioneprerequisiti1", "LimitazioniMaterie1",
                              "OccupazioneStrutture1", "OccupazioneDocenti1", "v_copia", "Ripristino1", "v_pc",
                              "Help1"})
        EXPECT_TRUE(entry(ready)->isEnabled()) << ready;
    // v_svuota stays in the menu but hidden until a picture is double-clicked (see
    // DoubleClickOnThePictureRevealsTheEmptying).
    EXPECT_FALSE(entry("v_svuota")->isVisible());
    EXPECT_EQ(frm_menu->windowTitle(), "Quadrivo - Menu Generale");
}

// Alt and a letter opens a menu of the bar, then a letter picks its entry:
// every title and every entry has its letter, none shared in one menu.
TEST_F(MenuTest, EveryMenuAndEntryHasItsOwnAltLetter)
{
    // QKeySequence::mnemonic returns the Alt+letter sequence for the "&" in a caption, or an empty
    // sequence when there is none. Every non-separator must therefore carry a marked letter.
    auto letters = [](const QList<QAction *> &actions) {
        QStringList keys;
        for (QAction *a : actions) {
            if (a->isSeparator())
                continue;
            const QKeySequence key = QKeySequence::mnemonic(a->text());
            EXPECT_FALSE(key.isEmpty()) << a->text().toStdString();
            keys << key.toString();
        }
        return keys;
    };
    // Dropping duplicates and comparing sizes tells whether any letter repeats. For example,
    // {"Alt+O", "Alt+F"} keeps 2 of 2 and is unique; {"Alt+O", "Alt+O"} drops to 1.
    auto unique = [](QStringList keys) {
        const qsizetype all = keys.size();
        keys.removeDuplicates();
        return keys.size() == all;
    };
    const QList<QAction *> menus = frm_menu->menuBar()->actions();
    // The bar titles must be unique among themselves, then each menu's entries among themselves. A
    // letter may repeat across different menus.
    EXPECT_TRUE(unique(letters(menus)));
    for (QAction *m : menus) {
        const QStringList keys = letters(m->menu()->actions());
        EXPECT_TRUE(unique(keys)) << m->text().toStdString() << ": " << keys.join(' ').toStdString();
    }
    EXPECT_EQ(frm_menu->menuBar()->actions().value(1)->text(), "&Tabelle   ");
    EXPECT_EQ(entry("EnteGestore1")->text(), "&Ente Gestore");

    // A word initial first; an earlier caption yields its letter when a
    // later one has no other; accented letters are never marked.
    EXPECT_EQ(withMnemonics({"Occupazione Strutture", "Occupazione Formatori"}),
              (QStringList{"&Occupazione Strutture", "Occupazione &Formatori"}));
    // "a" has only the letter a, so the earlier "ab" gives a up and takes b.
    EXPECT_EQ(withMnemonics({"ab", "a"}), (QStringList{"a&b", "&a"}));
    // "à" has no unaccented letter, so it gets no mark. "Èa" skips È and marks a.
    EXPECT_EQ(withMnemonics({"à", "Èa"}), (QStringList{"à", "È&a"}));
}

TEST_F(MenuTest, ToolBarButtonsWithHintsFollowTheirEntries)
{
    auto *bar = frm_menu->findChild<QToolBar *>("toolbar_menu");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->orientation(), Qt::Vertical);
    QStringList got;
    for (QAction *a : bar->actions()) {
        if (a->isSeparator())
            continue;
        // widgetForAction gives the tool button made for each action. Its object name and tooltip
        // are what the user meets.
        QWidget *w = bar->widgetForAction(a);
        got << w->objectName() + "=" + w->toolTip();
        // Each hint stays for 6000 ms.
        EXPECT_EQ(w->toolTipDuration(), 6000);
    }
    EXPECT_EQ(got, (QStringList{"AdvGlowButton5=Chiudi applicazione", "AdvGlowButton1=Gestione Orario",
                                "AdvGlowButton7=Ripartizione Unità Didattiche", "AdvGlowButton2=Docenti",
                                "AdvGlowButton3=Occupazione Strutture", "AdvGlowButton4=Occupazione Docenti"}));

    auto button = [](const char *name) { return frm_menu->findChild<QToolButton *>(name); };
    EXPECT_TRUE(button("AdvGlowButton1")->isEnabled());
    EXPECT_TRUE(button("AdvGlowButton3")->isEnabled());
    EXPECT_TRUE(button("AdvGlowButton4")->isEnabled());
    // Disabling the entry disables its tool button too, which shows the buttons follow their
    // entries. The entry is re-enabled so the rest of the test sees the normal state.
    entry("OccupazioneStrutture1")->setEnabled(false);
    EXPECT_FALSE(button("AdvGlowButton3")->isEnabled());
    entry("OccupazioneStrutture1")->setEnabled(true);

    // The Docenti button opens page 9 with the same surname-then-name list as the Docenti1 entry
    // in the opening table below.
    button("AdvGlowButton2")->click();
    EXPECT_TRUE(frm_tabelle->isVisible());
    EXPECT_EQ(frm_tabelle->paginaCorrente(), 9);
    EXPECT_EQ(dm->t_doc.sql(), dm->sql.sql_doc + " ORDER BY Cognome, Nome");

    EXPECT_FALSE(applicationEnded());
    // The close button ends the application, as recorded by the fixture's applicationEnded.
    button("AdvGlowButton5")->click();
    EXPECT_TRUE(applicationEnded());
}

struct OpeningCase {
    const char *entry;
    int page;
    const char *dataset;
    QString sql; // empty: the shared text named below, then the clause
    const char *clearButton;
};

TEST_F(MenuTest, EntriesOpenTheirPageWithItsList)
{
    // Fills dm->sql, so the expected texts built from it match those the entries use. Some cases
    // append the clause with a leading space and some without, and each must match exactly. Corsi1
    // adds no clause.
    dm->imposta_sql_comuni();
    const QList<OpeningCase> cases = {
        {"CategorieMaterie1", 1, "t_cat",
         "select descr_cat AS Categoria, ID from f05cat_materie ORDER BY Categoria", "btn_pul_cat"},
        {"Obiettivi1", 2, "t_obi", "select descr_ob AS Obiettivo, id from f15obiettivi ORDER BY Obiettivo",
         "btn_pul_obi"},
        {"Festivit1", 4, "t_fes",
         "select ggfest AS GG, mmfest AS MM, descr_fest AS Descrizione, id from f10festivi ORDER BY mm,GG",
         "btn_pul_fes"},
        {"Note1", 5, "t_note", "select nota, id from f19note ORDER BY Nota", "btn_pul_note"},
        {"Agenzie1", 6, "t_age",
         "select denom AS Denominazione, sigla, local AS Localita, cap, indir AS Indirizzo, pr, cofisc AS CF, "
         "piva AS Partita_Iva, tel as Telefono, fax, sito, Email, Pec, Referente, path_logo, id from f06agenzie "
         "ORDER BY Denominazione",
         "btn_pul_age"},
        {"Materie1", 7, "t_mat", dm->sql.sql_mat + "ORDER BY Sigla", "btn_pul_mat"},
        {"Docenti1", 9, "t_doc", dm->sql.sql_doc + " ORDER BY Cognome, Nome", "btn_pul_doc"},
        {"Strutture1", 10, "t_str", dm->sql.sql_str + " ORDER BY Sigla", "btn_pul_str"},
        {"DocentiMaterie1", 11, "t_doma", dm->sql.sql_doma + " ORDER BY Corso, Materia, Docente", nullptr},
        {"LimitazioniMaterie1", 15, "t_lim", dm->sql.sql_lim + "ORDER BY materia, sigla_corso, giorno", "btn_pul_lim"},
        {"OccupazioneStrutture1", 17, "t_occ", dm->sql.sql_occ + "ORDER BY struttura, data, ng", "btn_pul_occ"},
        {"OccupazioneDocenti1", 18, "t_sta", dm->sql.sql_sta + "ORDER BY docente, data_doc, ng", "btn_pul_sta"},
        {"Impostazioneprerequisiti1", 19, "t_rud2", dm->sql.sql_rud + "order by corso, sigla_modulo, nud", nullptr},
        {"Corsi1", 12, "t_cor", dm->sql.sql_cor, "btn_pul_cor"},
        {"Moduli1", 14, "t_mod", dm->sql.sql_mod + " ORDER BY sigla_corso, sigla", "btn_pul_mod"},
    };
    for (const OpeningCase &c : cases) {
        SCOPED_TRACE(c.entry);
        // Hiding the window first makes isVisible prove that each entry shows it again.
        frm_tabelle->hide();
        choose(c.entry);
        EXPECT_TRUE(frm_tabelle->isVisible());
        EXPECT_EQ(frm_tabelle->paginaCorrente(), c.page);
        // The dataset is found by name. Being active and having exactly the expected SQL means the
        // entry set its text and opened it.
        Dataset *dataset = dm->dataset(c.dataset);
        ASSERT_NE(dataset, nullptr);
        EXPECT_TRUE(dataset->isActive());
        EXPECT_EQ(dataset->sql(), c.sql);
    }
}

TEST_F(MenuTest, SubjectsListFollowsTheOrderChosenOnTheirPage)
{
    const QList<QPair<QString, QString>> cases = {{"rdb_ord_mat4", "ORDER BY Materia"},
                                                  {"rdb_ord_cat4", "ORDER BY Categoria, Sigla"},
                                                  {"rdb_ord_sigla4", "ORDER BY Sigla"}};
    // Checking the radio on the subjects page first decides which clause Materie1 appends. For
    // example, rdb_ord_cat4 gives sql_mat + "ORDER BY Categoria, Sigla".
    for (const auto &[radio, order] : cases) {
        widget<QRadioButton>(radio)->setChecked(true);
        choose("Materie1");
        EXPECT_EQ(dm->t_mat.sql(), dm->sql.sql_mat + order) << radio.toStdString();
        EXPECT_TRUE(dm->t_mat.isActive());
    }
}

TEST_F(MenuTest, NoteEntryEmptiesALoadedNote)
{
    run("INSERT INTO f19note (nota) VALUES ('Portare il camice')");
    choose("Note1");
    // Clicking the row loads the note in edit mode and locks its record. The lock is checked for
    // id 1, the only note inserted.
    widget<DatasetGrid>("dbg_note")->clickRow(0);
    ASSERT_EQ(label("lbl_sm_note"), "...modifica");
    ASSERT_EQ(widget<QLineEdit>("edt_nota")->text(), "Portare il camice");
    ASSERT_TRUE(dm->bloccato(1));
    frm_tabelle->close(); // closing keeps the lock

    // Choosing the entry again resets the page to insert mode, empties the field and the id label,
    // and releases the lock. The stored note stays, with one row still listed.
    choose("Note1");
    EXPECT_EQ(widget<QLineEdit>("edt_nota")->text(), "");
    EXPECT_EQ(label("lbl_sm_note"), "...inserimento");
    EXPECT_EQ(label("lbl_id_note"), "");
    EXPECT_FALSE(dm->bloccato(1));
    EXPECT_EQ(dm->t_note.recordCount(), 1);
}

TEST_F(MenuTest, EnteGestoreShowsTheOrganisationRow)
{
    // Values go as parameters, so the apostrophe in the name needs no quoting. The morning combo
    // shows the part of ora1 before the slash ("08:30" from "08:30/09:30"), and the afternoon
    // combo does the same with ora7 ("14:30").
    run("UPDATE f01ente SET denom=?, ora1=?, ora7=?", {"Centro Formazione l'Incontro", "08:30/09:30", "14:30/15:30"});
    choose("EnteGestore1");
    EXPECT_EQ(frm_tabelle->paginaCorrente(), 0);
    EXPECT_EQ(widget<QLineEdit>("edt_denom")->text(), "Centro Formazione l'Incontro");
    EXPECT_EQ(widget<QComboBox>("cmb_amora")->currentText(), "08:30");
    EXPECT_EQ(widget<QComboBox>("cmb_pmora")->currentText(), "14:30");
}

TEST_F(MenuTest, CeasedCoursesAreLeftOutOfTheFiltersOnly)
{
    // Two active courses (C3, B2) and two ceased (A1, D4), inserted out of order.
    const QStringList courses[] = {{"C3", "S"}, {"A1", "N"}, {"B2", "S"}, {"D4", "N"}};
    for (const QStringList &c : courses)
        run("INSERT INTO f12corsi (sigla_cso, attivo) VALUES (?, ?)", {c[0], c[1]});
    // The shared texts are rebuilt and t_cor reopened with sql_cor, so the dataset holds the four
    // new rows before the filter reads it.
    dm->imposta_sql_comuni();
    dm->t_cor.close();
    dm->t_cor.setSql(dm->sql.sql_cor);
    dm->t_cor.open();

    QComboBox combo;
    combo.addItem("vecchio");
    // The stale item "vecchio" goes away. With false only the active courses are offered, as B2
    // then C3.
    riempi_filtro_corsi(dm->t_cor, &combo, false);
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    EXPECT_EQ(items, (QStringList{"B2", "C3"}));
    // With true "TUTTI" comes first, giving 3 items: TUTTI, B2, C3.
    riempi_filtro_corsi(dm->t_cor, &combo, true);
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), "TUTTI");

    // The courses' own list shows them all.
    MenuEntries::Corsi1Click();
    QStringList listed;
    for (int r = 0; r < dm->t_cor.recordCount(); ++r)
        listed << dm->t_cor.rows().value(r, "Sigla_Corso").toString();
    EXPECT_EQ(listed, (QStringList{"A1", "B2", "C3", "D4"}));
}

TEST_F(MenuTest, ShownMenuPlacesItsPanelsAndResetsTheCourseFilter)
{
    frm_menu->hide();
    // The filter is set to "S" before showing, to see that showing the menu resets it.
    dm->filtro_corsi = "S";
    frm_menu->resize(1000, 800);
    frm_menu->show();
    frm_menu->resize(1000, 800);
    auto *panel = frm_menu->findChild<QWidget *>("pnl_anno_gest");
    // The panel sits 255 px from the right edge and 260 px from the bottom. For a 1000×800 client
    // area that is (745, 540).
    EXPECT_EQ(panel->mapTo(frm_menu, QPoint(0, 0)), QPoint(frm_menu->width() - 255, frm_menu->height() - 260));
    EXPECT_EQ(frm_menu->findChild<QToolBar *>("toolbar_menu")->mapTo(frm_menu, QPoint(0, 0)).y(), 100);
    EXPECT_EQ(dm->filtro_corsi, "N");
    // Resetting the filter also rebuilds the shared texts for "N", so sql_mat matches a fresh
    // SharedQueries::build("N").
    EXPECT_EQ(dm->sql.sql_mat, SharedQueries::build("N").sql_mat);
}

TEST_F(MenuTest, DoubleClickOnThePictureRevealsTheEmptying)
{
    for (const char *picture : {"Image2", "Image1"}) {
        // The entry is hidden again before each picture, so each picture is shown to reveal it on
        // its own.
        entry("v_svuota")->setVisible(false);
        auto *image = frm_menu->findChild<QWidget *>(picture);
        ASSERT_NE(image, nullptr);
        // A left double click at (5, 5) inside the picture, with its global position mapped from
        // the same point.
        QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5), image->mapToGlobal(QPointF(5, 5)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(image, &click);
        EXPECT_TRUE(entry("v_svuota")->isVisible()) << picture;
    }
    // sendEvent delivers the click directly, so Image1 reveals the entry even though it is not
    // shown inside the menu.
    EXPECT_FALSE(frm_menu->findChild<QWidget *>("Image1")->isVisibleTo(frm_menu));
}

TEST_F(MenuTest, HelpWritesTheGuideWhenMissingAndSaysWhenNothingCanOpenIt)
{
    QStringList opened;
    bool viewerAnswers = false;
    const DocumentOpener desktop = setDocumentOpener([&](const QString &path, bool) {
        opened << path;
        return viewerAnswers;
    });
    const QString guide = quadrivoPath("Help.pdf");
    ASSERT_FALSE(QFileInfo::exists(guide));
    // With no guide on disk, Help1 writes it and then tries to open it. The opener answers false,
    // so a single notice follows, starting with the reason and ending with the guide's path.
    choose("Help1");
    ASSERT_TRUE(QFileInfo::exists(guide));
    EXPECT_EQ(opened, QStringList{guide});
    const QStringList notices = dialogs.textsOf(DialogKind::Notice);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].startsWith("Impossibile aprire la guida: nessun programma")) << notices[0].toStdString();
    EXPECT_TRUE(notices[0].endsWith(guide));

    // Read back by an independent reader.
    QProcess reader;
    // The written file is converted to UTF-8 text on standard output, waiting up to 20000 ms, so
    // the headings can be searched.
    reader.start("pdftotext", {"-enc", "UTF-8", guide, "-"});
    ASSERT_TRUE(reader.waitForFinished(20000)) << "pdftotext";
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    for (const char *heading : {"Guida rapida", "Dal database vuoto all'orario stampato", "server condiviso",
                                "Copie di sicurezza", "Consultazione Orario"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(heading))) << heading;

    // A guide the office put there itself is opened, never replaced.
    {
        // The guide is overwritten with a short text of the office's own, before Help1 is chosen
        // again.
        QFile own(guide);
        ASSERT_TRUE(own.open(QIODevice::WriteOnly | QIODevice::Truncate));
        own.write("%PDF-1.4 guida dell'ufficio");
    }
    // This time the opener reports success, so no dialog of any kind is expected. The file must
    // keep exactly the bytes written above.
    viewerAnswers = true;
    dialogs.clear();
    choose("Help1");
    EXPECT_TRUE(dialogs.shown.isEmpty());
    QFile own(guide);
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), QByteArray("%PDF-1.4 guida dell'ufficio"));
    setDocumentOpener(desktop);
}

TEST_F(MenuTest, WorkstationAddressIsNeverTheLoopback)
{
    choose("v_pc");
    const QStringList notices = dialogs.textsOf(DialogKind::Notice);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].startsWith("IP:  "));
    // The notice has the form "IP:  <address>\rNome PC:  <host name>". The host name is the one
    // QHostInfo reports.
    EXPECT_TRUE(notices[0].endsWith("\rNome PC:  " + QHostInfo::localHostName()));
    EXPECT_FALSE(notices[0].contains("127.0.0.1"));
}

} // namespace
