#include "SingleInstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QWidget>

#include <unistd.h>

namespace {

QLocalServer *registration = nullptr;
std::function<void()> raisedHandler;

// The window to bring forward: the one given, else the modal window on
// top, else any visible window of the program.
QWidget *frontWindow(QWidget *given)
{
    if (given && given->isVisible())
        return given;
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow())
            return w;
    return given;
}

void raise(QWidget *given)
{
    QWidget *w = frontWindow(given);
    if (!w)
        return;
    if (w->isMinimized())
        w->showNormal();
    w->raise();
    w->activateWindow();
}

// True when a copy answers at name; it is asked to come to the front.
bool askToRaise(const QString &name)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(1000))
        return false;
    socket.write("raise\n");
    socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    return true;
}

} // namespace

void setInstanceRaisedHandler(std::function<void()> handler)
{
    raisedHandler = std::move(handler);
}

QString instanceName(const QString &programPath)
{
    QString path = programPath;
    path.remove('\\');
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    // One place per user, as a desktop session: another user's copy (or the
    // socket it left behind) never stands in the way.
    return QStringLiteral("quadrivo-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
}

bool guard_single_instance(QWidget *window, int max_instances)
{
    const QString base = instanceName(QCoreApplication::applicationFilePath());
    QString lastAnswering;
    for (int slot = 1; slot <= std::max(1, max_instances); ++slot) {
        const QString name = base + QStringLiteral("-%1").arg(slot);
        QLocalSocket probe;
        probe.connectToServer(name);
        if (probe.waitForConnected(500)) {
            probe.disconnectFromServer();
            lastAnswering = name;
            continue;
        }
        // Nobody answers: a file left by a copy that crashed is removed.
        QLocalServer::removeServer(name);
        auto *server = new QLocalServer(qApp);
        server->setSocketOptions(QLocalServer::UserAccessOption);
        if (!server->listen(name)) {
            delete server;
            continue;
        }
        QPointer<QWidget> target(window);
        QObject::connect(server, &QLocalServer::newConnection, server, [server, target] {
            while (QLocalSocket *c = server->nextPendingConnection()) {
                QObject::connect(c, &QLocalSocket::readyRead, c, [c, target] {
                    if (c->readAll().contains("raise")) {
                        raise(target);
                        if (raisedHandler)
                            raisedHandler();
                    }
                });
                QObject::connect(c, &QLocalSocket::disconnected, c, &QObject::deleteLater);
            }
        });
        registration = server;
        return false;
    }
    if (!lastAnswering.isEmpty())
        askToRaise(lastAnswering);
    return true;
}
