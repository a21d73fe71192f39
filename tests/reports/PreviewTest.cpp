// The preview dialog offscreen: maximised at the page's width, navigation,
// zoom (fitted and remembered), keys, and "Salva" answered by the scripted
// dialogs.

#include "ListReport.h"
#include "ReportPreview.h"
#include "ReportTestSupport.h"
#include "ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace reports;
using namespace reports::test;

namespace {

// Sixty one-column rows laid out with the fixed-metric measurer, which the tests below expect to
// fill exactly three pages; the report's name, Elenco Docenti, is what the window title and the
// proposed file name are checked against.
PagedReport threePages()
{
    ListReportSpec definition;
    definition.name = QStringLiteral("Elenco Docenti");
    definition.title = QStringLiteral("ELENCO FORMATORI");
    definition.heading = QStringLiteral("Ente");
    definition.columns = {{"Cognome", "cognome", 1}};
    QList<QVariantList> rows;
    for (int i = 1; i <= 60; ++i)
        rows.append({QStringLiteral("Cognome%1").arg(i)});
    return layoutFixed(listReport(definition, table({"cognome"}, rows)));
}

class Preview : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        // Points the program's root at the temporary folder, with a trailing slash, so the path
        // the save dialog proposes falls under it, as SaveAsPdfWritesTheFileTheDialogNames checks.
        qputenv("QUADRIVO_ROOT", root.path().toUtf8() + "/");
        // The zoom chosen in one preview carries over to the next (see
        // RemembersTheLastZoomChosenForTheNextPreview), so it is set to an empty value before each
        // test and again in TearDown, so one test's choice cannot reach another.
        rememberPreviewZoom({});
        preview = open();
    }
    void TearDown() override
    {
        rememberPreviewZoom({});
        qunsetenv("QUADRIVO_ROOT");
    }

    // Shown before returning, so each test finds the dialog already laid out, with a real viewport
    // and window state.
    static std::unique_ptr<ReportPreview> open()
    {
        auto opened = std::make_unique<ReportPreview>(threePages());
        opened->show();
        return opened;
    }

    // Looks a widget up by object name; a missing one fails the test with its name, but the test
    // carries on.
    template <typename T>
    T *child(const char *name)
    {
        T *w = preview->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString pageLabel() { return child<QLabel>("lbl_pagina")->text(); }
    QComboBox *zoomList() { return child<QComboBox>("cmb_zoom"); }
    // Picks a zoom by its visible text in the list, as a user would, rather than through the
    // preview's own setters.
    void choose(const char *zoom) { zoomList()->setCurrentIndex(zoomList()->findText(QString::fromUtf8(zoom))); }
    QSize sheet() { return child<QWidget>("pagina")->size(); }
    QSize viewport() { return child<QScrollArea>("scr_pagina")->viewport()->size(); }
    int scrollBarWidth() { return child<QScrollArea>("scr_pagina")->verticalScrollBar()->sizeHint().width(); }
    // A horizontal scroll bar whose maximum is above zero means the page is wider than the
    // viewport.
    bool scrollsSideways() { return child<QScrollArea>("scr_pagina")->horizontalScrollBar()->maximum() > 0; }
    // The event is delivered synchronously, so its effect can be checked on the next line.
    void press(QWidget *target, Qt::Key key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }

    QTemporaryDir root;
    ScriptedDialogs dialogs;
    std::unique_ptr<ReportPreview> preview;
};

TEST_F(Preview, NavigatesPagesAndZooms)
{
    ASSERT_EQ(preview->pageCount(), 3);
    EXPECT_EQ(pageLabel(), QStringLiteral("Pagina 1 di 3"));
    EXPECT_FALSE(child<QPushButton>("btn_pagina_precedente")->isEnabled());

    child<QPushButton>("btn_pagina_successiva")->click();
    EXPECT_EQ(pageLabel(), QStringLiteral("Pagina 2 di 3"));
    child<QPushButton>("btn_ultima_pagina")->click();
    EXPECT_EQ(pageLabel(), QStringLiteral("Pagina 3 di 3"));
    EXPECT_FALSE(child<QPushButton>("btn_pagina_successiva")->isEnabled());
    child<QPushButton>("btn_prima_pagina")->click();
    EXPECT_EQ(preview->currentPage(), 0);

    choose("100%");
    EXPECT_DOUBLE_EQ(preview->zoom(), 1.0);
    // The sheet's width at 100% is the base: at 200% it must be about twice it, within 2 pixels of
    // rounding.
    const int width100 = sheet().width();
    choose("200%");
    EXPECT_DOUBLE_EQ(preview->zoom(), 2.0);
    EXPECT_EQ(preview->zoomMode(), ZoomMode::Factor);
    EXPECT_NEAR(sheet().width(), 2 * width100, 2);
    // grab() renders the sheet widget offscreen; a null pixmap would mean it could not be painted.
    EXPECT_FALSE(child<QWidget>("pagina")->grab().isNull());
}

TEST_F(Preview, OpensMaximisedWithTheWholeWidthOfThePageInView)
{
    EXPECT_TRUE(preview->isMaximized());
    QStringList zooms;
    for (int i = 0; i < zoomList()->count(); ++i)
        zooms << zoomList()->itemText(i);
    EXPECT_EQ(zooms, (QStringList{"Larghezza pagina", "Pagina intera", "50%", "75%", "100%", "125%", "150%", "200%"}));
    EXPECT_EQ(zoomList()->currentText(), QStringLiteral("Larghezza pagina"));
    EXPECT_EQ(preview->zoomMode(), ZoomMode::PageWidth);

    EXPECT_FALSE(scrollsSideways());
    EXPECT_LE(sheet().width(), viewport().width());
    // The fitted width leaves fittedSheetMargin on each side, room for a vertical scroll bar and
    // one pixel for rounding: say a 1000-pixel viewport, a margin of 10 and a 16-pixel scroll bar
    // give a floor of 1000 - 20 - 16 - 1 = 963.
    EXPECT_GE(sheet().width(), viewport().width() - 2 * fittedSheetMargin - scrollBarWidth() - 1);
    EXPECT_GT(sheet().height(), viewport().height()) << "A4 landscape fitted to a wide screen scrolls down";
}

TEST_F(Preview, FittedZoomsFollowTheWindow)
{
    // Leaves the maximised state so the sizes set below are the window's own.
    preview->showNormal();
    // Both wide-and-short and narrow-and-tall windows, so the fitted page is limited by its width
    // in some and by its height in others.
    const QSize windows[] = {QSize(900, 500), QSize(1200, 450), QSize(850, 900), QSize(1400, 1000)};
    choose("Larghezza pagina");
    for (const QSize &window : windows) {
        preview->resize(window);
        EXPECT_FALSE(scrollsSideways()) << window.width();
        EXPECT_GE(sheet().width(), viewport().width() - 2 * fittedSheetMargin - scrollBarWidth() - 1)
            << window.width();
    }
    choose("Pagina intera");
    for (const QSize &window : windows) {
        preview->resize(window);
        EXPECT_FALSE(scrollsSideways()) << window.width();
        EXPECT_LE(sheet().height(), viewport().height()) << window.width();
        // The room inside the margins, less a pixel of rounding; Pagina intera fits the whole
        // page, so only one side need reach its limit, e.g. a tall window leaves spare height but
        // the width must reach room.width().
        const QSize room = viewport() - QSize(2 * fittedSheetMargin + 1, 2 * fittedSheetMargin + 1);
        EXPECT_TRUE(sheet().width() >= room.width() || sheet().height() >= room.height())
            << "the page fills the window one way or the other, at " << window.width();
    }
    // Resizing recomputes the fitted size but keeps the chosen mode.
    EXPECT_EQ(zoomList()->currentText(), QStringLiteral("Pagina intera"));
}

TEST_F(Preview, RemembersTheLastZoomChosenForTheNextPreview)
{
    choose("150%");
    // The first preview is destroyed before the second opens, so only what was remembered can
    // carry over.
    preview.reset();
    preview = open();
    EXPECT_DOUBLE_EQ(preview->zoom(), 1.5);
    EXPECT_EQ(zoomList()->currentText(), QStringLiteral("150%"));

    // A mode set in code, not from the list, must be remembered in the same way.
    preview->setZoomMode(ZoomMode::WholePage);
    preview.reset();
    preview = open();
    EXPECT_EQ(preview->zoomMode(), ZoomMode::WholePage);
    EXPECT_EQ(zoomList()->currentText(), QStringLiteral("Pagina intera"));
}

TEST_F(Preview, EnterPressesNoButtonAndEscCloses)
{
    // A default or auto-default button would be clicked by Return, so none may be either.
    for (QPushButton *b : preview->findChildren<QPushButton *>())
        EXPECT_FALSE(b->autoDefault() || b->isDefault()) << b->objectName().toStdString();
    // Return on the zoom list must neither close the dialog nor move the page.
    press(zoomList(), Qt::Key_Return);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->currentPage(), 0);
    press(zoomList(), Qt::Key_Escape);
    EXPECT_FALSE(preview->isVisible());
}

TEST_F(Preview, SaveAsPdfWritesTheFileTheDialogNames)
{
    const QString path = root.filePath(QStringLiteral("docenti.pdf"));
    // The scripted dialogs answer the next save dialog with this path and record the text it was
    // opened with, here the proposed file name.
    dialogs.answer(path);
    child<QPushButton>("btn_salva")->click();
    ASSERT_EQ(dialogs.textsOf(DialogKind::SaveFile).size(), 1);
    EXPECT_EQ(dialogs.textsOf(DialogKind::SaveFile).first(),
              root.path() + QStringLiteral("/Quadrivo/Documenti/Elenco Docenti.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // Page objects are counted with the character after the name, a newline or a space, so /Type
    // /Pages, the page tree, is not counted.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 3);
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Error).isEmpty());
}

// One save case: the suffix of the test's name, the file name given to the dialog, the file
// expected on disk and its expected first bytes; the empty prefix of the text case only checks
// that the file exists.
struct SaveCase {
    const char *name;
    QString chosen;
    QString written;
    QByteArray startsWith;
};

class PreviewSave : public Preview, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(PreviewSave, WritesTheFormatOfTheExtension)
{
    const SaveCase &c = GetParam();
    dialogs.answer(root.filePath(c.chosen));
    EXPECT_TRUE(preview->saveAs());
    QFile file(root.filePath(c.written));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.written.toStdString();
    EXPECT_TRUE(file.readAll().startsWith(c.startsWith));
}

// The lambda names each instance after its case; the last case expects .pdf added to a name given
// without an extension.
INSTANTIATE_TEST_SUITE_P(
    Formats, PreviewSave,
    ::testing::Values(SaveCase{"html", QStringLiteral("e.html"), QStringLiteral("e.html"), "<!DOCTYPE html>"},
                      SaveCase{"rtf", QStringLiteral("e.rtf"), QStringLiteral("e.rtf"), "{\\rtf1"},
                      SaveCase{"text", QStringLiteral("e.txt"), QStringLiteral("e.txt"), ""},
                      SaveCase{"no_extension_is_pdf", QStringLiteral("elenco"), QStringLiteral("elenco.pdf"), "%PDF-"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Preview, CancelledSaveWritesNothing)
{
    dialogs.answerCancel();
    EXPECT_FALSE(preview->saveAs());
    // A cancelled dialog must leave no file in the default documents folder and show no error
    // message.
    EXPECT_TRUE(QDir(root.filePath(QStringLiteral("Quadrivo/Documenti"))).isEmpty());
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Error).isEmpty());
}

TEST_F(Preview, FailedSaveIsReportedNotHidden)
{
    // The folder manca does not exist in the fresh temporary root, so writing there fails.
    dialogs.answer(root.filePath(QStringLiteral("manca/e.pdf")));
    EXPECT_FALSE(preview->saveAs());
    ASSERT_EQ(dialogs.textsOf(DialogKind::Error).size(), 1);
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Error).first().startsWith(QStringLiteral("Impossibile salvare il file")));
}

TEST(PreviewName, ProposedFileNameDropsWhatAFileNameCannotHold)
{
    // The slash is dropped from the name; a name left with nothing usable, like ../.., or an empty
    // one becomes Report.
    EXPECT_EQ(proposedFileName(QStringLiteral("Occupazione Strutture/Aule")), QStringLiteral("Occupazione StruttureAule"));
    EXPECT_EQ(proposedFileName(QStringLiteral("../..")), QStringLiteral("Report"));
    EXPECT_EQ(proposedFileName(QString()), QStringLiteral("Report"));
}

} // namespace

namespace {

TEST(PreviewPresenter, TestsSeeThePreviewWithoutBlocking)
{
    int shownPages = 0;
    QString title;
    // The presenter replaces the blocking display: it receives the preview, records its page count
    // and title, and returns; the presenter it replaces is kept and put back afterwards so other
    // tests get it again.
    const PreviewPresenter previous = setPreviewPresenter([&](ReportPreview &preview) {
        shownPages = preview.pageCount();
        title = preview.windowTitle();
    });
    showPreview(threePages());
    setPreviewPresenter(previous);
    EXPECT_EQ(shownPages, 3);
    EXPECT_EQ(title, QStringLiteral("Anteprima di stampa - Elenco Docenti"));
}

} // namespace
