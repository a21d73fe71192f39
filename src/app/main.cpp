// Quadrivo: the program entry.

#include "ApplicationObjects.h"
#include "BusyIndicator.h"
#include "Connector.h"
#include "DefaultDialogs.h"
#include "DialogService.h"
#include "QuadrivoApplication.h"
#include "SingleInstance.h"
#include "TerminationSignals.h"
#include "Tfrm_avvia.h"

#include <QCommandLineParser>
#include <QCursor>

// Starts the program: termination signals are blocked and the embedded lock folder prepared before
// the application object exists, then the --avvia and --database-qui options are parsed and the
// default dialogs and a wait-cursor busy hook installed. If guard_single_instance returns true, it
// exits with 0 before creating application objects. Otherwise it creates them from the options and
// shows frm_avvia; the event loop runs only when applicationEnded() is false, and teardown clears
// the dialog pointer while the local DefaultDialogs still exists.
int main(int argc, char *argv[])
{
    blockTerminationSignals();
    fb::prepareEmbeddedLockFolder();
    QuadrivoApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Quadrivo - orario dei corsi di formazione"));
    parser.addHelpOption();
    const QCommandLineOption autoStart(QStringLiteral("avvia"), QStringLiteral("Preme \"AVVIA\" all'apertura."));
    const QCommandLineOption here(QStringLiteral("database-qui"),
                                  QStringLiteral("Questa postazione contiene la base dei dati: al primo avvio "
                                                 "non chiede il server e crea il database mancante."));
    parser.addOption(autoStart);
    parser.addOption(here);
    parser.process(app);

    DefaultDialogs realDialogs;
    setDialogs(&realDialogs);
    BusyIndicator::install([](bool on) {
        if (on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });

    if (guard_single_instance(nullptr, 1))
        return 0;
    watchTerminationSignals(&app);

    StartOptions options;
    options.autoStart = parser.isSet(autoStart);
    options.databaseHere = parser.isSet(here);
    createApplicationObjects(options);

    frm_avvia->show();
    const int rc = applicationEnded() ? 0 : app.exec();
    destroyApplicationObjects();
    setDialogs(nullptr);
    return rc;
}
