// "Copia" and "Ripristino" from the main menu.

#include "BackupActions.h"
#include "TablesFixture.h"
#include "Tfrm_menu.h"

#include <QDate>

namespace {

class BackupMenuTest : public TablesFixture {
protected:
    // Built with kAllForms so the main menu form exists; backups are written under the fixture's
    // temporary root.
    BackupMenuTest() : TablesFixture(kAllForms) {}
    int notes()
    {
        // Reads through its own connection to dbPath, because after a restore the data module is
        // disconnected and cannot be queried.
        fb::Connection c;
        c.attach(dbPath, testParams());
        fb::Transaction tr(c);
        tr.start();
        return fb::execute(tr, "select count(*) AS n from f19note").rows.value(0, "n").toInt();
    }
    QString backupFolder() const { return root.path() + "/Quadrivo/Backup"; }
};

TEST_F(BackupMenuTest, OnlyOnTheServerWorkstation)
{
    // An empty marker means this is not the server workstation: both commands refuse with the same
    // notice and leave the connection open.
    frm_menu->setServerMarker("");
    frm_menu->v_copiaClick();
    frm_menu->Ripristino1Click();
    EXPECT_EQ(dialogs.texts(), (QStringList{"Funzione effettuabile solo dal server del programma Quadrivo!",
                                            "Funzione effettuabile solo dal server del programma Quadrivo!"}));
    EXPECT_TRUE(dm->connected());
}

TEST_F(BackupMenuTest, ProposedName)
{
    EXPECT_EQ(nomeCopiaProposto(QDate(2025, 3, 14)), "Copia BD-Orario (2025-03-14).bck");
}

TEST_F(BackupMenuTest, CopyThenRestoreEndsTheProgram)
{
    frm_menu->setServerMarker("S");
    // Answers are consumed in order: "S" for the confirmation, then the path the save dialog
    // returns.
    dialogs.answer("S");
    dialogs.answer(backupFolder() + "/notte"); // no extension: ".bck" is added
    frm_menu->v_copiaClick();
    EXPECT_EQ(dialogs.textsOf(DialogKind::SaveFile),
              QStringList{backupFolder() + "/" + nomeCopiaProposto(QDate::currentDate())});
    EXPECT_TRUE(dialogs.wasShown("Copia eseguita con successo!")) << dialogs.texts().join('|').toStdString();
    ASSERT_TRUE(QFile::exists(backupFolder() + "/notte.bck"));

    // A row written after the copy; restoring the copy must remove it, which notes() checks at the
    // end.
    dm->query.run("INSERT INTO f19note (nota) VALUES ('dopo la copia')");
    dialogs.clear();
    dialogs.answer("S");
    dialogs.answer(backupFolder() + "/notte.bck");
    frm_menu->Ripristino1Click();
    EXPECT_TRUE(dialogs.wasShown("Ripristino effettuato con successo!")) << dialogs.texts().join('|').toStdString();
    EXPECT_FALSE(dm->connected());
    EXPECT_TRUE(applicationEnded());
    EXPECT_EQ(notes(), 0);
}

TEST_F(BackupMenuTest, AnswerNoOrCancelDoesNothing)
{
    frm_menu->setServerMarker("S");
    // Three ways out are tried: "N" to the copy question, cancel on the save dialog, and cancel on
    // the restore's file dialog; none shows a notice or ends the program.
    dialogs.answer("N");
    frm_menu->v_copiaClick();
    dialogs.answer("S");
    dialogs.answerCancel();
    frm_menu->v_copiaClick();
    dialogs.answer("S");
    dialogs.answerCancel();
    frm_menu->Ripristino1Click();
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty());
    EXPECT_TRUE(dm->connected());
    EXPECT_FALSE(applicationEnded());
}

} // namespace
