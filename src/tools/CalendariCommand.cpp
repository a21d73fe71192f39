#include "CalendariCommand.h"

#include "AdminConnection.h"
#include "CalendarExport.h"
#include "DateText.h"
#include "FbError.h"
#include "Tdm.h"

#include <QDir>
#include <QTextStream>
#include <map>

namespace {

const char *const kUsage =
    "Uso: quadrivo-admin calendari CONNESSIONE CARTELLA [--dal GG/MM/AAAA] [--al GG/MM/AAAA] [--formatore ID]\n";

QTextStream &err()
{
    static QTextStream s(stderr);
    return s;
}

// The positional arguments and the options with their values; false on a
// usage error (an unknown option, an option without value or twice).
bool splitArguments(const QStringList &args, QStringList &positional, std::map<QString, QString> &options)
{
    static const QStringList known{QStringLiteral("--dal"), QStringLiteral("--al"), QStringLiteral("--formatore")};
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (!arg.startsWith(QLatin1String("--"))) {
            positional << arg;
            continue;
        }
        if (!known.contains(arg) || i + 1 >= args.size() || options.count(arg))
            return false;
        options[arg] = args[++i];
    }
    return positional.size() == 2;
}

// The date of an option, or an invalid date when it is not given; false
// when it is given but is not a dd/mm/yyyy date.
bool dateOption(const std::map<QString, QString> &options, const QString &name, QDate &date)
{
    const auto found = options.find(name);
    if (found == options.end())
        return true;
    date = parseDate(found->second);
    if (date.isValid())
        return true;
    err() << "Data non valida per " << name << ": \"" << found->second << "\" (usare GG/MM/AAAA)\n";
    return false;
}

} // namespace

int adminCalendari(const QStringList &args)
{
    QStringList positional;
    std::map<QString, QString> options;
    if (!splitArguments(args, positional, options)) {
        err() << kUsage;
        return 2;
    }
    timetable::CalendarRequest request;
    request.folder = positional[1];
    if (!dateOption(options, QStringLiteral("--dal"), request.dal)
        || !dateOption(options, QStringLiteral("--al"), request.al))
        return 1;
    if (request.dal.isValid() && request.al.isValid() && request.al < request.dal) {
        err() << "La data --al precede la data --dal\n";
        return 1;
    }
    if (const auto trainer = options.find(QStringLiteral("--formatore")); trainer != options.end()) {
        bool ok = false;
        request.trainer = trainer->second.toLongLong(&ok);
        if (!ok || *request.trainer <= 0) {
            err() << "Codice formatore non valido: \"" << trainer->second << "\"\n";
            return 1;
        }
    }

    Tdm module;
    if (!connectAdmin(module, positional[0]))
        return 1;
    timetable::CalendarOutcome outcome;
    try {
        outcome = timetable::exportCalendars(module, request);
    } catch (const fb::Error &e) {
        err() << "Lettura dell'orario non riuscita:\n" << e.text() << "\n";
        return 1;
    }
    for (const QString &skipped : outcome.skipped)
        err() << skipped << "\n";
    QTextStream out(stdout);
    for (const QString &file : outcome.files)
        out << "Scritto: " << QDir::toNativeSeparators(file) << "\n";
    if (!outcome.error.isEmpty()) {
        err() << outcome.error << "\n";
        return 1;
    }
    return 0;
}
