// quadrivo-admin: the administrator's command line.

#include "AdminCommands.h"
#include "CalendariCommand.h"
#include "Connector.h"
#include "DatabaseArchiveCommands.h"
#include "PianificaCommand.h"
#include "StampaCommand.h"
#include "VerificaCommand.h"
#include "backup_commands.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <functional>
#include <map>
#include <memory>

namespace {

// Writes the whole help text to the stream it is given; main passes stderr for both the help and
// the unknown-command case.
void usage(QTextStream &s)
{
    s << "Uso: quadrivo-admin COMANDO [ARGOMENTI]\n"
         "  create-db PERCORSO        crea un database nuovo con lo schema attuale\n"
         "  upgrade CONNESSIONE       porta il database allo schema attuale\n"
         "  backup ARCHIVIO FILE-O-MODELLO... [--max-size BYTE] [--level fastest|none|default|max]\n"
         "         [--title TITOLO] [--no-file-id] [--incremental]\n"
         "                            archivia file\n"
         "  backup-db CONNESSIONE ARCHIVIO\n"
         "                            copia il database in uso (sotto il blocco di backup del server)\n"
         "  restore ARCHIVIO [--target CARTELLA] [--mode all|no-overwrite|newer|existing|existing-newer]\n"
         "         [--no-full-path]   ripristina i file di un archivio\n"
         "  restore-db ARCHIVIO CONNESSIONE\n"
         "                            sostituisce il database con quello dell'archivio\n"
         "  list ARCHIVIO             titolo, totale e file di un archivio\n"
         "  verifica CONNESSIONE [--ripara]\n"
         "                            controlla contatori, ore, date e orario; --ripara ricalcola\n"
         "                            i contatori delle ripartizioni dagli slot\n"
         "  calendari CONNESSIONE CARTELLA [--dal GG/MM/AAAA] [--al GG/MM/AAAA] [--formatore ID]\n"
         "                            un calendario iCalendar (.ics) per formatore; senza date da oggi\n"
         "                            alla fine dei corsi attivi; le lezioni fuori dal periodo restano\n"
         "  pianifica CONNESSIONE [--corso CODICE]... [--dal GG/MM/AAAA] [--al GG/MM/AAAA] [--secondi N]\n"
         "         [--salva]          pianifica le ore ancora da assegnare; --salva registra i giorni\n";
    // The stampa command's usage lines are appended after the fixed list, so they are the last
    // part of the help.
    stampaUsage(s);
}

} // namespace

int main(int argc, char *argv[])
{
    // The prints need fonts, hence a QGuiApplication, and no display.
    const bool stampa = isStampaCommand(argc, argv);
    // The choice is made from the raw argc/argv because it decides which application class to
    // construct, so it must come before any Qt application exists; the headless preparation
    // likewise has to run before the QGuiApplication is built.
    if (stampa)
        prepareHeadlessPlatform();
    const std::unique_ptr<QCoreApplication> app =
        stampa ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    // Runs once, after the application object exists and before any command handler.
    fb::prepareEmbeddedLockFolder();
    // mid(1) drops the program's own path, leaving the command name as the first element.
    QStringList args = app->arguments().mid(1);
    QTextStream err(stderr);
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        usage(err);
        // No arguments at all is a usage error and exits with 2; an explicit --help or -h exits
        // with 0. Both print the same help.
        return args.isEmpty() ? 2 : 0;
    }
    // Every handler takes the remaining arguments and returns an exit code, which main returns
    // unchanged.
    const std::map<QString, std::function<int(const QStringList &)>> commands = {
        {QStringLiteral("create-db"), adminCreateDb},
        {QStringLiteral("upgrade"), adminUpgrade},
        {QStringLiteral("backup"), adminBackup},
        {QStringLiteral("backup-db"), adminBackupDb},
        {QStringLiteral("restore"), adminRestore},
        {QStringLiteral("restore-db"), adminRestoreDb},
        {QStringLiteral("list"), adminList},
        {QStringLiteral("verifica"), adminVerifica},
        {QStringLiteral("calendari"), adminCalendari},
        {QStringLiteral("stampa"), adminStampa},
        {QStringLiteral("pianifica"), adminPianifica},
    };
    // takeFirst removes the command name, so each handler receives only the arguments after it, as
    // backup_commands.h describes.
    const QString name = args.takeFirst();
    const auto found = commands.find(name);
    // An unknown name gets the same exit code 2 as a missing one, followed by the help text.
    if (found == commands.end()) {
        err << "Comando sconosciuto: " << name << "\n";
        usage(err);
        return 2;
    }
    return found->second(args);
}
