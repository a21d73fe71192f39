// The prerequisites of a distribution: the stored set shown as selected
// rows, the distribution itself never its own prerequisite, the set
// replaced whole by "Salva", the row lock of the chosen distribution.

#include "DatasetGrid.h"
#include "MenuEntries.h"
#include "RequisitiPage.h"
#include "TablesFixture.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

// Each test starts from one course, subject and teacher, one module and four units of it. Each
// unit has one distribution to teacher 1, with 10 planned hours and none assigned, so
// distributions 1 to 4 sit on units 1 to 4. The fixed ids 1 assume the tables start empty.
class RequisitiPageTest : public TablesFixture {
protected:
    void SetUp() override
    {
        run("INSERT INTO f12corsi (sigla_cso, attivo) VALUES ('C1', 'S')");
        run("INSERT INTO f04materie (descr_mat, sigla_mat) VALUES ('Chimica', 'CHI')");
        run("INSERT INTO f07docenti (cogn_doc, nome_doc, figura, nominativo) VALUES ('Neri', 'Ugo', 'Docente', 'Neri U.')");
        run("INSERT INTO f16moduli (id_cor, id_mat, sigla_mod, hprev) VALUES (1, 1, 'M-CHI', 40)");
        for (int n = 1; n <= 4; ++n) {
            run(QString("INSERT INTO f17unita (id_mod, n_ud, hprev) VALUES (1, %1, 10)").arg(n));
            run(QString("INSERT INTO f13rip_ud (id_uni, id_doc, hprev, hassegn, hresto) VALUES (%1, 1, 10, 0, 10)").arg(n));
        }
        // The page opens only after the rows exist, so its lists load them.
        MenuEntries::Impostazioneprerequisiti1Click();
    }
    void run(const QString &sql)
    {
        dm->query.run(sql);
        // Closing after each statement leaves dm->query free for the next run or select.
        dm->query.close();
    }
    RequisitiPage *page() const { return frm_tabelle->page<RequisitiPage>(); }
    // The list is ordered by unit number: row r is distribution r + 1.
    void choose(int row) { widget<DatasetGrid>("dbg_id_rud")->clickRow(row); }
    // Maps the page's selected row indexes through t_rud2 to distribution ids. Since row r is
    // distribution r + 1, rows {1, 2, 3} give {2, 3, 4}.
    QList<int> selectedIds() const
    {
        QList<int> ids;
        for (int r : page()->selezionate())
            ids << dm->t_rud2.rows().value(r, "id").toInt();
        return ids;
    }
    QList<int> stored(int id)
    {
        // Sorted by id, so comparisons do not depend on the order the rows were inserted.
        const fb::Rows r = select("select id_rud_lim from f21requisiti where id_rud=? ORDER BY id_rud_lim", {id});
        QList<int> ids;
        for (int i = 0; i < r.rowCount(); ++i)
            ids << r.value(i, 0).toInt();
        return ids;
    }
    void save(const char *answer)
    {
        // The answer is queued before the press because the confirmation question is asked during
        // the click.
        dialogs.answer(answer);
        press("btn_salva_req");
    }
};

// Distribution 1 starts with prerequisites 2, 3 and 4, and distribution 2 with 1. Distribution 2's
// set is there to show that a save touches only the chosen distribution's set.
TEST_F(RequisitiPageTest, TheStoredSetIsShownAndReplacedWhole)
{
    // With no distribution chosen yet, saving stays disabled.
    EXPECT_FALSE(page()->salvaAbilitato());
    for (int lim : {2, 3, 4})
        run(QString("INSERT INTO f21requisiti (id_rud, id_rud_lim) VALUES (1, %1)").arg(lim));
    run("INSERT INTO f21requisiti (id_rud, id_rud_lim) VALUES (2, 1)");
    choose(0);
    EXPECT_EQ(selectedIds(), (QList<int>{2, 3, 4}));
    EXPECT_TRUE(page()->salvaAbilitato());
    EXPECT_TRUE(dm->bloccato(1));

    // "N" keeps the stored set.
    page()->toggle(3);
    save("N");
    EXPECT_EQ(dialogs.textsOf(DialogKind::Question),
              QStringList{"Proseguendo tutti i pre-requisiti della Ripartizione appartenente al \rmodulo \"M-CHI\" "
                          "verranno reimpostati... Confermare?"});
    EXPECT_EQ(dialogs.shown.last().defaultAnswer, DefaultAnswer::No);
    EXPECT_EQ(stored(1), (QList<int>{2, 3, 4}));

    // Itself selected, one taken off: the others stored, never itself.
    page()->toggle(0);
    EXPECT_EQ(selectedIds(), (QList<int>{1, 2, 3}));
    save("S");
    EXPECT_EQ(stored(1), (QList<int>{2, 3}));
    EXPECT_TRUE(page()->selezionate().isEmpty());
    EXPECT_EQ(stored(2), QList<int>{1}); // another distribution's set untouched

    // Nothing selected empties the set.
    choose(0);
    EXPECT_EQ(selectedIds(), (QList<int>{2, 3}));
    // Clearing every row and saving deletes the whole stored set, and choosing again shows nothing
    // selected.
    press("btn_desel_req");
    save("S");
    EXPECT_TRUE(stored(1).isEmpty());
    choose(0);
    EXPECT_TRUE(page()->selezionate().isEmpty());
}

TEST_F(RequisitiPageTest, AFailedInsertKeepsTheOldSet)
{
    run("INSERT INTO f21requisiti (id_rud, id_rud_lim) VALUES (1, 2)");
    // The check refuses only id_rud_lim 4, so the new set {2, 3, 4} cannot be stored whole. The
    // test expects one notice and the old {2} kept, not a partial {2, 3}.
    run("ALTER TABLE f21requisiti ADD CONSTRAINT chk_prova CHECK (id_rud_lim <> 4)");
    choose(0);
    // Rows 2 and 3 add distributions 3 and 4 to the stored 2.
    page()->toggle(2);
    page()->toggle(3);
    EXPECT_EQ(selectedIds(), (QList<int>{2, 3, 4}));
    save("S");
    const QStringList notices = dialogs.textsOf(DialogKind::Notice);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].startsWith("Operazione non effettuabile!\r")) << notices[0].toStdString();
    EXPECT_EQ(stored(1), QList<int>{2});
}

TEST_F(RequisitiPageTest, ArrowKeysChooseEachDistributionUnderItsLock)
{
    run("INSERT INTO f21requisiti (id_rud, id_rud_lim) VALUES (2, 4)");
    auto other = anotherWorkstation(dbPath);
    // Distribution 3 is held by another workstation from the start, and distribution 2 has
    // prerequisite 4.
    ASSERT_TRUE(other->blocca(1, "f13rip_ud", 3)); // another workstation holds distribution 3

    auto *grid = widget<DatasetGrid>("dbg_id_rud");
    grid->setFocus();
    choose(0);
    auto down = [&] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(grid, &key);
    };
    // Down moves from distribution 1 to 2: its set {4} is shown and the lock moves with the
    // choice. A third workstation checks this by trying to lock both rows.
    down();
    EXPECT_EQ(dm->t_rud.field("id").toInt(), 2);
    EXPECT_EQ(selectedIds(), QList<int>{4});
    EXPECT_TRUE(dm->bloccato(1));
    auto third = anotherWorkstation(dbPath);
    EXPECT_FALSE(third->blocca(1, "f13rip_ud", 2)); // held by this workstation now
    EXPECT_TRUE(third->blocca(1, "f13rip_ud", 1)); // and the first one released
    third.reset();

    // Landing on a row locked elsewhere shows a warning, disables saving and leaves the selection
    // empty instead of showing that row's set.
    down(); // distribution 3: held elsewhere
    EXPECT_EQ(dialogs.textsOf(DialogKind::PlainBox), QStringList{"Record bloccato da un altro utente!"});
    EXPECT_FALSE(page()->salvaAbilitato());
    EXPECT_TRUE(page()->selezionate().isEmpty());

    // Once the other workstation ends its lock, the next Down reaches distribution 4 and saving is
    // enabled again.
    other->fine_blocco("1");
    down();
    EXPECT_EQ(dm->t_rud.field("id").toInt(), 4);
    EXPECT_TRUE(page()->salvaAbilitato());
}

} // namespace
