/*
 * Runs the calendari command. It validates options and positional arguments before touching the
 * database, then connects, exports the calendars and reports each written, unchanged and skipped
 * file. Usage errors return 2 and other failures return 1.
 */
#include "CalendariCommand.h"

#include "AdminConnection.h"
#include "CalendarExport.h"
#include "CommandOptions.h"
#include "Console.h"
#include "FbError.h"
#include "Tdm.h"

#include <QDir>
#include <QTextStream>

namespace {

const char *const kUsage =
    "Uso: quadrivo-admin calendari CONNESSIONE CARTELLA [--dal GG/MM/AAAA] [--al GG/MM/AAAA] [--formatore ID]\n";

using console::err;

} // namespace

int adminCalendari(const QStringList &args)
{
    CommandArguments arguments;
    // Only --dal, --al and --formatore are accepted, each taking a value; there are no switches.
    if (const auto reason = splitArguments(args, {QStringLiteral("--dal"), QStringLiteral("--al"),
                                                  QStringLiteral("--formatore")},
                                           {}, arguments)) {
        err() << *reason << "\n" << kUsage;
        return 2;
    }
    if (arguments.positional.size() != 2) {
        err() << kUsage;
        return 2;
    }
    timetable::CalendarRequest request;
    request.folder = arguments.positional[1];
    // Both dates go through the same check and are written straight into the request; an absent
    // option leaves its date invalid.
    for (const auto &[option, date] : {std::pair{QStringLiteral("--dal"), &request.dal},
                                       std::pair{QStringLiteral("--al"), &request.al}})
        if (const auto refusal = dateOption(arguments, option, *date)) {
            err() << *refusal << "\n";
            return 1;
        }
    if (request.dal.isValid() && request.al.isValid() && request.al < request.dal) {
        err() << "La data --al precede la data --dal\n";
        return 1;
    }
    if (arguments.has(QStringLiteral("--formatore"))) {
        const QString given = arguments.value(QStringLiteral("--formatore"));
        bool ok = false;
        // The id must parse as a whole number above zero, so "0", "-3" or "12a" are refused with
        // exit 1.
        request.trainer = given.toLongLong(&ok);
        if (!ok || *request.trainer <= 0) {
            err() << "Codice formatore non valido: \"" << given << "\"\n";
            return 1;
        }
    }

    Tdm module;
    if (!connectAdmin(module, arguments.positional[0]))
        return 1;
    timetable::CalendarOutcome outcome;
    try {
        outcome = timetable::exportCalendars(module, request);
    } catch (const fb::Error &e) {
        err() << "Lettura dell'orario non riuscita:\n" << e.text() << "\n";
        return 1;
    }
    // Skipped entries go to stderr but do not affect the exit code.
    for (const QString &skipped : outcome.skipped)
        err() << skipped << "\n";
    QTextStream out(stdout);
    for (const QString &file : outcome.files)
        out << "Scritto: " << QDir::toNativeSeparators(file) << "\n";
    for (const QString &file : outcome.unchanged)
        out << "Invariato: " << QDir::toNativeSeparators(file) << "\n";
    // The period line appears only when the export reports no error; the written and unchanged
    // files are listed either way.
    if (outcome.error.isEmpty())
        out << "Periodo aggiornato: " << timetable::calendarPeriodText(outcome.dal, outcome.al)
            << " (le lezioni fuori dal periodo già nei file restano)\n";
    if (!outcome.error.isEmpty()) {
        err() << outcome.error << "\n";
        return 1;
    }
    return 0;
}
