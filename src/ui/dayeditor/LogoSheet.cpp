/*
 * Builds two identical logo rows with makeLogo, lays them out as two grid columns and wires each
 * logo's choose and empty buttons. Each logo's path box holds its state. scegli copies a chosen
 * picture into the logo folder and shows the copy's path, the empty buttons clear the path,
 * btn_salva_loghi writes both paths, and leggiLoghi reads them back. logoDaStampare loads a
 * picture for printing only when that logo's box is checked. Failures to copy or save are shown
 * through dm->messaggio; a failure to load is returned to the caller.
 */
#include "LogoSheet.h"

#include "DialogService.h"
#include "LogoFile.h"
#include "PageWidgets.h"
#include "ProgramPaths.h"
#include "Tdm.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The longest path kept: it is the edit's maximum length and the limit scegli checks against,
// matching the 200 in its message.
constexpr int kPathLength = 200;
// The first filter accepts all three kinds; the other two narrow the dialog to one kind.
const QString kFilter =
    QStringLiteral("File (BMP - JPG - ICO) (*.bmp *.jpg *.ico);;File JPG (*.jpg);;File ICO (*.ico)");

} // namespace

LogoSheet::LogoSheet(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("p_loghi_sta"));
    m_logo1 = makeLogo(1, QStringLiteral("SpeedButton8"), QStringLiteral("SpeedButton10"));
    m_logo2 = makeLogo(2, QStringLiteral("SpeedButton6"), QStringLiteral("SpeedButton11"));
    btn_salva_loghi = new QPushButton(QStringLiteral("Salva Loghi"), this);
    btn_salva_loghi->setObjectName(QStringLiteral("btn_salva_loghi"));

    auto *grid = new QGridLayout;
    int column = 0;
    // Logo 1 goes in column 0 and logo 2 in column 1; row 0 holds the check, row 1 the preview,
    // row 2 the path with its buttons.
    for (Logo *logo : {&m_logo1, &m_logo2}) {
        auto *row = new QHBoxLayout;
        row->addWidget(logo->path, 1);
        row->addWidget(logo->choose);
        row->addWidget(logo->empty);
        grid->addWidget(logo->check, 0, column);
        grid->addWidget(logo->preview, 1, column, Qt::AlignCenter);
        grid->addLayout(row, 2, column);
        ++column;
    }
    auto *hint = new QLabel(QStringLiteral("Dimensioni ottimali logo:"), this);
    auto *size = new QLabel(QStringLiteral("larghezza 37mm - Altezza 22mm (105 x 60 pixel)"), this);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(hint);
    bottom->addWidget(size);
    bottom->addStretch(1);
    bottom->addWidget(btn_salva_loghi);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(bottom);

    connect(m_logo1.choose, &QToolButton::clicked, this, &LogoSheet::SpeedButton8Click);
    connect(m_logo2.choose, &QToolButton::clicked, this, &LogoSheet::SpeedButton6Click);
    connect(m_logo1.empty, &QToolButton::clicked, this, &LogoSheet::SpeedButton10Click);
    connect(m_logo2.empty, &QToolButton::clicked, this, &LogoSheet::SpeedButton11Click);
    connect(btn_salva_loghi, &QPushButton::clicked, this, &LogoSheet::btn_salva_loghiClick);
}

LogoSheet::Logo LogoSheet::makeLogo(int which, const QString &chooseName, const QString &emptyName)
{
    const QString n = QString::number(which);
    Logo logo;
    logo.preview = namedLabel(QStringLiteral("logo") + n, QString(), this);
    // The size is fixed and the contents scaled, so any picture is stretched to 140 x 83 pixels
    // and the preview does not keep the picture's proportions.
    logo.preview->setFixedSize(140, 83);
    logo.preview->setFrameShape(QFrame::Box);
    logo.preview->setScaledContents(true);
    logo.check = new QCheckBox(QStringLiteral("Logo ") + n, this);
    logo.check->setObjectName(QStringLiteral("ckb_logo") + n);
    // Both logos start checked, so both are printed unless unticked; the check is not part of the
    // stored list.
    logo.check->setChecked(true);
    // Read-only, so the path changes only through the choose and empty buttons.
    logo.path = readOnly(new QLineEdit(this));
    logo.path->setObjectName(QStringLiteral("edt_logo") + n);
    logo.path->setMaxLength(kPathLength);
    logo.choose = toolButton(chooseName, QStringLiteral("..."), QStringLiteral("Scegli il logo ") + n, this);
    logo.empty = toolButton(emptyName, QStringLiteral("X"), QStringLiteral("Nessun logo ") + n, this);
    return logo;
}

void LogoSheet::mostra(Logo &logo, const QString &path)
{
    logo.path->setText(path);
    // A path that does not load, such as a missing file, changes only the text; the preview keeps
    // the picture it had.
    const QPixmap picture(path);
    if (!picture.isNull())
        logo.preview->setPixmap(picture);
}

void LogoSheet::leggiLoghi()
{
    const std::optional<timetable::LogoPaths> paths = timetable::readLogoList();
    if (!paths)
        return;
    mostra(m_logo1, paths->logo1);
    mostra(m_logo2, paths->logo2);
}

void LogoSheet::scegli(Logo &logo)
{
    const std::optional<QString> chosen =
        dialogs().openFileName(QStringLiteral("Logo"), picturesFolder(), kFilter);
    // A cancelled dialog or an empty choice changes nothing.
    if (!chosen || chosen->isEmpty())
        return;
    QString error;
    // The picture is copied before anything is shown; if the copy fails, the reason is shown with
    // the logo folder and the path box keeps its old value.
    const std::optional<QString> destination = timetable::copyIntoLogoFolder(*chosen, error);
    if (!destination) {
        dm->messaggio(QStringLiteral("Impossibile copiare il logo in ") + QDir::toNativeSeparators(timetable::logoFolder())
                      + QStringLiteral(":\r") + error);
        return;
    }
    // QLineEdit would silently cut a text beyond its maximum length, so a longer path is refused
    // and shown in full instead.
    if (destination->size() > kPathLength) {
        dm->messaggio(QStringLiteral("Il percorso del logo supera i 200 caratteri!\r") + *destination);
        return;
    }
    mostra(logo, *destination);
}

void LogoSheet::SpeedButton8Click()
{
    scegli(m_logo1);
}

void LogoSheet::SpeedButton6Click()
{
    scegli(m_logo2);
}

void LogoSheet::SpeedButton10Click()
{
    // Only the path is cleared; the preview keeps its picture until another is chosen.
    m_logo1.path->clear();
}

void LogoSheet::SpeedButton11Click()
{
    m_logo2.path->clear();
}

void LogoSheet::btn_salva_loghiClick()
{
    // Both paths are written as they stand, empty ones included; the checks are not saved.
    const QString error = timetable::writeLogoList({m_logo1.path->text(), m_logo2.path->text()});
    if (!error.isEmpty()) {
        dm->messaggio(QStringLiteral("Impossibile salvare i loghi in ")
                      + QDir::toNativeSeparators(timetable::logoListPath()) + QStringLiteral(":\r") + error);
        return;
    }
    dm->messaggio(QStringLiteral("Loghi salvati correttamente!"));
}

bool LogoSheet::logoDaStampare(int which, QImage &image, QString &error) const
{
    // Any number other than 1 selects logo 2.
    const Logo &logo = which == 1 ? m_logo1 : m_logo2;
    // The image is reset first, so an unchecked logo gives a null image and true.
    image = QImage();
    if (!logo.check->isChecked())
        return true;
    return timetable::logoDaStampare(which, logo.path->text(), image, error);
}
