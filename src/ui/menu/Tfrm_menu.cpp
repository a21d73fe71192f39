/*
 * Builds and drives the main menu window: the constructor puts together the menu bar, tool bar,
 * picture panel, status bar and table emptying panel as children of the window or its central
 * widget. The picture panel and tool bar are not in a layout, so placePanels moves them by hand on
 * every show and resize to follow the window's size. Each menu slot hands its work to a helper
 * (host notice, guide, backup, restore) and reports through dm's messages. The emptying panel can
 * be reached only after a double click on the picture makes its action visible, and closing the
 * window ends the application.
 */
#include "Tfrm_menu.h"

#include "ApplicationEnd.h"

#include "BackupActions.h"
#include "HostInfo.h"
#include "MenuBars.h"
#include "MenuPictures.h"
#include "Modal.h"
#include "OpenDocument.h"
#include "ProgramPaths.h"
#include "TableEmptyingPanel.h"
#include "Tdm.h"
#include "UserGuide.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

// Set by createApplicationObjects and reset to null by destroyApplicationObjects.
Tfrm_menu *frm_menu = nullptr;

Tfrm_menu::Tfrm_menu(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frm_menu"));
    setWindowTitle(QStringLiteral("Quadrivo - Menu Generale"));
    setStyleSheet(QStringLiteral("Tfrm_menu { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                 "stop:0 #dfe8f6, stop:1 #7f9cc8); }"));
    setCentralWidget(new QWidget(this));

    lbl_server = new QLabel(this);
    lbl_server->setObjectName(QStringLiteral("lbl_server"));
    // Never shown: it only holds the server marker text, which serverMarker reads back for backup
    // and restore.
    lbl_server->hide();

    buildMenuBar(this);
    toolbar_menu = buildToolBar(this, centralWidget());
    buildYearPanel();
    buildStatusBar();

    pnl_svuota_tab = new TableEmptyingPanel(centralWidget());
    // At least 440 pixels wide, keeping the height of its size hint: a hint of 380 by 300 gives
    // 440 by 300.
    pnl_svuota_tab->resize(pnl_svuota_tab->sizeHint().expandedTo(QSize(440, 0)));
}

void Tfrm_menu::buildStatusBar()
{
    auto *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->addWidget(new QLabel(QStringLiteral(" QUADRIVO"), bar));
    bar->addWidget(new QLabel(QStringLiteral("Versione 2.4"), bar));
    bar->addWidget(new QLabel(QStringLiteral("Quadrivo - software per la formazione professionale"), bar), 1);
}

void Tfrm_menu::buildYearPanel()
{
    // A hidden picture wired to the same slot as the visible one; while hidden it gets no double
    // clicks from the user.
    auto *hidden = new DoubleClickImage(QStringLiteral("Image1"), centralWidget());
    hidden->hide();
    connect(hidden, &DoubleClickImage::doubleClicked, this, &Tfrm_menu::Image2DblClick);

    pnl_anno_gest = new QWidget(centralWidget());
    pnl_anno_gest->setObjectName(QStringLiteral("pnl_anno_gest"));
    auto *picture = new DoubleClickImage(QStringLiteral("Image2"), pnl_anno_gest);
    picture->setPixmap(quadrivoEmblem(160));
    connect(picture, &DoubleClickImage::doubleClicked, this, &Tfrm_menu::Image2DblClick);
    auto *text = new QLabel(QStringLiteral("QUADRIVO vers. 2.4"), pnl_anno_gest);
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt; color: #1c3c78;"));
    auto *layout = new QVBoxLayout(pnl_anno_gest);
    layout->addWidget(picture);
    layout->addWidget(text);
    pnl_anno_gest->resize(240, 230);
}

void Tfrm_menu::setServerMarker(const QString &marker)
{
    lbl_server->setText(marker);
}

QString Tfrm_menu::serverMarker() const
{
    return lbl_server->text();
}

void Tfrm_menu::mostra()
{
    // Adds the maximised flag to the current state instead of replacing it, before the modal show.
    setWindowState(windowState() | Qt::WindowMaximized);
    showModal(this);
}

void Tfrm_menu::placePanels()
{
    // Places are given in the form's coordinates; the panels live on the
    // central widget.
    const QPoint origin = centralWidget()->pos();
    // Keeps the 240 by 230 picture panel 15 pixels from the right edge and 30 from the bottom: a
    // 1280 by 800 window puts it at 1025, 540 in form coordinates, less the central widget's
    // origin.
    pnl_anno_gest->move(QPoint(width() - 255, height() - 260) - origin);
    toolbar_menu->move(QPoint(8, 100) - origin);
}

void Tfrm_menu::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    placePanels();
    // Runs on every show, so filtro_corsi is back to "N" before imposta_sql_comuni is called each
    // time the menu appears.
    dm->filtro_corsi = QStringLiteral("N");
    dm->imposta_sql_comuni();
    // One line for whoever started the program from a terminal or a script.
    static bool announced = false;
    if (!announced) {
        announced = true;
        qInfo("Quadrivo: menu generale aperto (%s)", qUtf8Printable(dm->databaseName));
    }
}

void Tfrm_menu::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // A maximised window gets its final size after it is shown.
    placePanels();
}

void Tfrm_menu::closeEvent(QCloseEvent *event)
{
    // The close is always accepted, and endApplication then runs for the whole program.
    event->accept();
    endApplication();
}

void Tfrm_menu::v_pcClick()
{
    dm->messaggio(hostIdentityNotice(lookupHostIdentity()));
}

void Tfrm_menu::Help1Click()
{
    const QString path = quadrivoPath(QStringLiteral("Help.pdf"));
    QString error;
    // An existing Help.pdf is opened as it is; the bundled guide is written only when the file is
    // missing.
    if (!QFileInfo::exists(path) && !writeUserGuide(path, &error)) {
        dm->messaggio(QStringLiteral("Impossibile preparare la guida ") + QDir::toNativeSeparators(path)
                      + QStringLiteral(":\r") + error);
        return;
    }
    if (!apri_file(path, false))
        dm->messaggio(QStringLiteral("Impossibile aprire la guida: nessun programma per leggere i file PDF.\r"
                                     "La guida si trova in ")
                      + QDir::toNativeSeparators(path));
}

void Tfrm_menu::Image2DblClick()
{
    findChild<QAction *>(QStringLiteral("v_svuota"))->setVisible(true);
}

void Tfrm_menu::v_svuotaClick()
{
    const QRect area = centralWidget()->rect();
    // Centres the panel on the central widget: with a 1000 by 600 area and a 440 by 300 panel,
    // 499,299 minus 219,149 moves it to 280,150.
    pnl_svuota_tab->move(area.center() - pnl_svuota_tab->rect().center());
    pnl_svuota_tab->apri();
}

void Tfrm_menu::v_copiaClick()
{
    // Passes lbl_server's text, which is "S" on the workstation that holds the database.
    copiaDatabase(this, serverMarker());
}

void Tfrm_menu::Ripristino1Click()
{
    ripristinaDatabase(this, serverMarker());
}
