/*
 * Sets the application's name, version, organisation and default locale. It overrides notify so
 * that an fb::Error or std::exception thrown while an event is delivered is shown in an error
 * dialog instead of leaving the event loop.
 */
#include "QuadrivoApplication.h"

#include "DialogService.h"
#include "FbError.h"

#include <QLocale>

QuadrivoApplication::QuadrivoApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Quadrivo"));
    setApplicationVersion(QStringLiteral("2.4"));
    setOrganizationName(QStringLiteral("Quadrivo"));
    // Dates are typed and shown day first.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}

bool QuadrivoApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const fb::Error &e) {
        dialogs().error(e.text());
    } catch (const std::exception &e) {
        dialogs().error(QString::fromLocal8Bit(e.what()));
    }
    // After a caught exception the event counts as not handled.
    return false;
}
