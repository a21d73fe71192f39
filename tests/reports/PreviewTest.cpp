// The preview dialog offscreen: navigation, zoom, and "Salva" answered by
// the scripted dialogs.

#include "ListReport.h"
#include "ReportPreview.h"
#include "ReportTestSupport.h"
#include "ScriptedDialogs.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace reports;
using namespace reports::test;

namespace {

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
        qputenv("QUADRIVO_ROOT", root.path().toUtf8() + "/");
        preview = std::make_unique<ReportPreview>(threePages());
        preview->show();
    }
    void TearDown() override { qunsetenv("QUADRIVO_ROOT"); }

    template <typename T>
    T *child(const char *name)
    {
        T *w = preview->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString pageLabel() { return child<QLabel>("lbl_pagina")->text(); }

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

    QWidget *sheet = child<QWidget>("pagina");
    const int width100 = sheet->width();
    QComboBox *zoom = child<QComboBox>("cmb_zoom");
    zoom->setCurrentIndex(zoom->findText(QStringLiteral("200%")));
    EXPECT_DOUBLE_EQ(preview->zoom(), 2.0);
    EXPECT_NEAR(sheet->width(), 2 * width100, 2);
    EXPECT_FALSE(sheet->grab().isNull());
}

TEST_F(Preview, SaveAsPdfWritesTheFileTheDialogNames)
{
    const QString path = root.filePath(QStringLiteral("docenti.pdf"));
    dialogs.answer(path);
    child<QPushButton>("btn_salva")->click();
    ASSERT_EQ(dialogs.textsOf(DialogKind::SaveFile).size(), 1);
    EXPECT_EQ(dialogs.textsOf(DialogKind::SaveFile).first(),
              root.path() + QStringLiteral("/Quadrivo/Documenti/Elenco Docenti.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 3);
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Error).isEmpty());
}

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
    EXPECT_TRUE(QDir(root.filePath(QStringLiteral("Quadrivo/Documenti"))).isEmpty());
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Error).isEmpty());
}

TEST_F(Preview, FailedSaveIsReportedNotHidden)
{
    dialogs.answer(root.filePath(QStringLiteral("manca/e.pdf")));
    EXPECT_FALSE(preview->saveAs());
    ASSERT_EQ(dialogs.textsOf(DialogKind::Error).size(), 1);
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Error).first().startsWith(QStringLiteral("Impossibile salvare il file")));
}

TEST(PreviewName, ProposedFileNameDropsWhatAFileNameCannotHold)
{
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
