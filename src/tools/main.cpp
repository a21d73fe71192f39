// quadrivo-admin: the administrator's command line.

#include "AdminCommands.h"

#include <QCoreApplication>
#include <QTextStream>
#include <functional>
#include <map>

namespace {

void usage(QTextStream &s)
{
    s << "Uso: quadrivo-admin COMANDO [ARGOMENTI]\n"
         "  create-db PERCORSO        crea un database nuovo con lo schema attuale\n"
         "  upgrade CONNESSIONE       porta il database allo schema attuale\n";
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        usage(err);
        return args.isEmpty() ? 2 : 0;
    }
    const std::map<QString, std::function<int(const QStringList &)>> commands = {
        {QStringLiteral("create-db"), adminCreateDb},
        {QStringLiteral("upgrade"), adminUpgrade},
    };
    const QString name = args.takeFirst();
    const auto found = commands.find(name);
    if (found == commands.end()) {
        err << "Comando sconosciuto: " << name << "\n";
        usage(err);
        return 2;
    }
    return found->second(args);
}
