#pragma once
// The application's objects on a fresh database, the master-data form
// ready to be driven through its widgets. Only the forms a test drives are
// made: the master-data form alone unless the test asks for more.

#include "ApplicationObjects.h"
#include "DataFixture.h"
#include "Tfrm_tabelle.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The master-data form alone.
inline constexpr FormSet kTablesForm{.menu = false, .tables = true, .timetable = false, .planning = false};
// The timetable form besides (the day editor, the prints).
inline constexpr FormSet kTimetableForms{.menu = false, .tables = true, .timetable = true, .planning = false};
// Every form, the main menu with them (its entries open the others).
inline constexpr FormSet kAllForms{};

class TablesFixture : public ::testing::Test {
protected:
    explicit TablesFixture(const FormSet &forms = kTablesForm);
    ~TablesFixture() override;

    // Opens a page as the menu does: the page's own opening (its lists and
    // its clear action), then the page shown.
    void openPage(int index);
    template <typename W = QWidget>
    W *widget(const QString &name) const
    {
        W *w = frm_tabelle->findChild<W *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    void type(const QString &field, const QString &text) { widget<QLineEdit>(field)->setText(text); }
    void press(const QString &button) { widget<QPushButton>(button)->click(); }
    QString label(const QString &name) const { return widget<QLabel>(name)->text(); }
    // "No" queued for the question about unsaved edits that the next step
    // leaving the page shown (Pulisci, another row) asks, when it has edits;
    // answers queued for questions a refusal never asked are forgotten.
    void dropEdits();
    fb::Rows select(const QString &sql, const QVariantList &params = {});

    QTemporaryDir root;
    QString dbPath;
    ScriptedDialogs dialogs;
};

// A widget of a form by its object name; a test failure when it is missing.
template <typename W = QWidget>
W *childNamed(const QObject *form, const QString &name)
{
    W *found = form->findChild<W *>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}
