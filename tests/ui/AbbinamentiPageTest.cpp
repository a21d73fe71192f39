// The teacher–subject–course pairs: the three lists paired by "Salva", the
// pairs list filtered by a click and told by its frame's title and colour,
// the pop-up delete keeping the filter.

#include "AbbinamentiPage.h"
#include "DatasetGrid.h"
#include "MenuEntries.h"
#include "TablesFixture.h"

#include <QAction>

namespace {

class AbbinamentiPageTest : public TablesFixture {
protected:
    void SetUp() override
    {
        dm->filtro_corsi = "N"; // as the menu sets it when shown
        // The doubled quotes escape the SQL literal, so the stored description holds plain single
        // quotes, and the title check further down expects them undoubled.
        run("INSERT INTO f04materie (descr_mat, sigla_mat) VALUES ('Diritto ''del lavoro''', 'DIR')");
        run("INSERT INTO f07docenti (cogn_doc, nome_doc, figura) VALUES ('Bianchi', 'Luca', 'Docente')");
        run("INSERT INTO f07docenti (cogn_doc, nome_doc, figura) VALUES ('Verdi', 'Sara', 'Docente')");
    }
    void run(const QString &sql)
    {
        dm->query.run(sql);
        dm->query.close();
    }
    AbbinamentiPage *page() const { return frm_tabelle->page<AbbinamentiPage>(); }
    // Picks the teacher row, queues "S" for the confirmation and presses "Salva"; the subject and
    // course paired are whatever rows are current in their own lists.
    void pair(int docente)
    {
        widget<DatasetGrid>("dbg_doc_doma")->clickRow(docente);
        dialogs.answer("S");
        press("AdvGlowButton2");
    }
    // Counts straight from f08doc_mat, so it sees what was written rather than what the page's
    // dataset shows.
    int pairs() { return select("select count(*) AS n from f08doc_mat").value(0, "n").toInt(); }
};

TEST_F(AbbinamentiPageTest, PairsSavedOnceAndOnlyWithThreeLists)
{
    MenuEntries::DocentiMaterie1Click();
    EXPECT_EQ(frm_tabelle->paginaCorrente(), 11);
    // No course exists yet, so only two of the three lists have rows and the save is refused
    // before any question.
    press("AdvGlowButton2");
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice),
              QStringList{"Le tabelle Docenti, Materie e Corsi devono essere tutte e tre presenti!"});
    EXPECT_EQ(pairs(), 0);

    run("INSERT INTO f12corsi (sigla_cso, attivo, descr2) VALUES ('WEB-2', 'S', 'Sviluppo web')");
    // With filtro_corsi at "N" from SetUp the inactive course is left out of t_cor, so only the
    // active one can be paired.
    run("INSERT INTO f12corsi (sigla_cso, attivo, descr2) VALUES ('OLD-1', 'N', 'Cessato')");
    MenuEntries::DocentiMaterie1Click();
    EXPECT_EQ(dm->t_cor.recordCount(), 1); // ceased courses are not offered
    // Clicking a subject filters the pairs list to it, and the frame shows this by naming the
    // subject in a red title.
    widget<DatasetGrid>("dbg_mat_doma")->clickRow(0);
    EXPECT_EQ(page()->titolo(), "Elenco abbinamenti della materia \"Diritto 'del lavoro'\"");
    EXPECT_EQ(page()->coloreTitolo(), QColor(Qt::red));
    dialogs.clear();
    pair(1);
    EXPECT_EQ(dialogs.textsOf(DialogKind::Question), QStringList{"Confermi Operazione?"});
    EXPECT_EQ(pairs(), 1);
    EXPECT_EQ(page()->titolo(), "Elenco abbinamenti generale"); // all pairs after a save
    EXPECT_EQ(page()->coloreTitolo(), QColor(Qt::black));
    EXPECT_EQ(dm->t_doma.text("Docente"), "Verdi Sara");

    dialogs.clear();
    // Pairing the same three rows again: the duplicate check runs before the confirmation, so no
    // question is recorded and the count stays at 1.
    pair(1);
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Abbinamento non salvabile in quanto già esistente!"});
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Question).isEmpty());
    EXPECT_EQ(pairs(), 1);
}

TEST_F(AbbinamentiPageTest, DeletingAPairKeepsTheFilter)
{
    run("INSERT INTO f12corsi (sigla_cso, attivo, descr2) VALUES ('WEB-2', 'S', 'Sviluppo web')");
    // With ids given in insertion order, both pairs share subject 1 and course 1 and differ only
    // by teacher.
    run("INSERT INTO f08doc_mat (id_doc, id_mat, id_cor) VALUES (1, 1, 1)");
    run("INSERT INTO f08doc_mat (id_doc, id_mat, id_cor) VALUES (2, 1, 1)");
    MenuEntries::DocentiMaterie1Click();
    EXPECT_EQ(page()->titolo(), "Elenco abbinamenti generale");
    widget<DatasetGrid>("dbg_cor_doma")->clickRow(0);
    EXPECT_EQ(page()->titolo(), "Elenco abbinamenti del corso \"WEB-2\"");
    ASSERT_EQ(dm->t_doma.recordCount(), 2);

    widget<DatasetGrid>("dbg_doma")->clickRow(1); // the three lists follow the pair
    EXPECT_EQ(dm->t_doc.text("Cognome"), "Verdi");
    auto *elimina = frm_tabelle->findChild<QAction *>("EliminaAbbinamento1");
    ASSERT_NE(elimina, nullptr);
    EXPECT_EQ(elimina->text(), "Elimina  abbinamento selezionato");
    // The "N" answer must leave both pairs; only the second trigger, answered "S", deletes the
    // selected one.
    dialogs.answer("N");
    elimina->trigger();
    EXPECT_EQ(pairs(), 2);
    dialogs.answer("S");
    elimina->trigger();
    const QString question = "Confermi eliminazione abbinamento [Verdi Sara - Diritto 'del lavoro' WEB-2 - "
                             "Sviluppo web] ?";
    // Both triggers ask the same question, built from the teacher, the subject, the course code
    // and the course description of the selected pair.
    EXPECT_EQ(dialogs.textsOf(DialogKind::Question), (QStringList{question, question}));
    EXPECT_EQ(dialogs.shown.last().defaultAnswer, DefaultAnswer::No);
    EXPECT_EQ(pairs(), 1);
    EXPECT_EQ(dm->t_doma.recordCount(), 1);
    // After the delete the list is reopened with the course filter and its parameter, not the
    // general query, which is why the title stays on the course.
    EXPECT_TRUE(dm->t_doma.sql().contains("where id_cor=?"));
    EXPECT_EQ(page()->titolo(), "Elenco abbinamenti del corso \"WEB-2\"");
}

} // namespace
