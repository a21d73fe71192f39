/*
 * The main menu window is built with a gradient background, a hidden server-marker label and a
 * status bar, then shown modally and maximised by mostra. Each time it is shown, it sets the
 * course filter in dm to "N" and refreshes the common texts. Closing it ends the application.
 */
#include "Tfrm_menu.h"

#include "ApplicationObjects.h"
#include "HostInfo.h"
#include "Modal.h"
#include "Tdm.h"

#include <QCloseEvent>
#include <QLabel>
#include <QStatusBar>

Tfrm_menu::Tfrm_menu(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frm_menu"));
    setWindowTitle(QStringLiteral("Quadrivo - Menu Generale"));
    setStyleSheet(QStringLiteral("Tfrm_menu { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                 "stop:0 #dfe8f6, stop:1 #7f9cc8); }"));
    setCentralWidget(new QWidget(this));

    lbl_server = new QLabel(this);
    lbl_server->setObjectName(QStringLiteral("lbl_server"));
    // The label is never made visible; it only stores the marker that serverMarker reads back.
    lbl_server->hide();

    auto *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->addWidget(new QLabel(QStringLiteral(" QUADRIVO"), bar));
    bar->addWidget(new QLabel(QStringLiteral("Versione 2.4"), bar));
    bar->addWidget(new QLabel(QStringLiteral("Quadrivo - software per la formazione professionale"), bar), 1);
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
    // Maximised is added to the current state rather than replacing it.
    setWindowState(windowState() | Qt::WindowMaximized);
    showModal(this);
}

void Tfrm_menu::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The filter is set before the common texts are refreshed.
    dm->filtro_corsi = QStringLiteral("N");
    dm->imposta_sql_comuni();
}

void Tfrm_menu::closeEvent(QCloseEvent *event)
{
    event->accept();
    endApplication();
}

void Tfrm_menu::v_pcClick()
{
    const HostIdentity id = lookupHostIdentity();
    dm->messaggio(QStringLiteral("IP:  ") + id.address + QStringLiteral("\r") + QStringLiteral("Nome PC:  ") + id.name);
}
