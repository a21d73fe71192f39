/*
 * Turns the "stampa" command line into a PDF file without a screen. run parses the arguments into
 * a StampaRequest and the page's choices, checks the output folder, connects a Tdm module, and
 * then build fills the SceltaStampa with filters, headings and logos before producing one of three
 * reports, which is laid out into pages and written as PDF. Each step returns an optional
 * StampaFailure and the first one ends the chain, so adminStampa only has to print its message and
 * return its code. prepareHeadlessPlatform only sets environment variables, so it has effect only
 * when called before the QGuiApplication is created.
 */
#include "StampaCommand.h"

#include "AppSettings.h"
#include "Console.h"
#include "FbError.h"
#include "ListCopy.h"
#include "LogoFile.h"
#include "OrarioPrint.h"
#include "ReportExport.h"
#include "ReportLayout.h"
#include "SceltaStampa.h"
#include "StampaOptions.h"
#include "Tdm.h"

#include <QDir>
#include <QFileInfo>
#include <unistd.h>

using timetable::SceltaStampa;

namespace {

using console::err;

// The folder of the file must take a new file (written beside, then renamed).
std::optional<StampaFailure> checkFolder(const QString &file)
{
    // The folder is the file's absolute parent, so a bare name such as out.pdf checks the working
    // directory; a missing folder is refused with the same message as a read-only one.
    const QFileInfo folder(QFileInfo(file).absolutePath());
    if (!folder.isDir() || !folder.isWritable())
        return StampaFailure{QStringLiteral("Impossibile scrivere nella cartella %1")
                                 .arg(QDir::toNativeSeparators(folder.filePath()))};
    return std::nullopt;
}

// The course, trainer and room the options name: the one row of the
// list the page picks them from whose column holds the text given.
std::optional<StampaFailure> findFilters(Tdm &module, const StampaRequest &request, SceltaStampa &scelta)
{
    // Runs before the table below is built, because the table copies module.sql's query strings at
    // that moment.
    module.imposta_sql_comuni();
    // One entry per filter option: the list and query to read, the column to match, the function
    // that turns the matched row into a FiltroScelto, the two refusal texts, and the SceltaStampa
    // member to set through a pointer to member; the trainer is matched on its id column.
    const struct {
        const char *option;
        QString list, sql, column;
        timetable::FiltroScelto (*pick)(const fb::Rows &, int);
        QString unknown, ambiguous; // %1: the text given
        timetable::FiltroScelto SceltaStampa::*chosen;
    } filters[] = {
        {"--corso", QStringLiteral("t_cor"), module.sql.sql_cor2, QStringLiteral("Sigla_Corso"),
         timetable::corsoScelto, QStringLiteral("Corso sconosciuto: %1"),
         QStringLiteral("Il codice %1 è di più corsi: impossibile scegliere"), &SceltaStampa::corso},
        {"--formatore", QStringLiteral("t_doc"), module.sql.sql_doc, QStringLiteral("id"), timetable::formatoreScelto,
         QStringLiteral("Formatore sconosciuto: %1 (indicare il suo id)"), QString(), &SceltaStampa::formatore},
        {"--aula", QStringLiteral("t_str"), module.sql.sql_str, QStringLiteral("Sigla"), timetable::strutturaScelta,
         QStringLiteral("Aula sconosciuta: %1"), QStringLiteral("Il codice %1 è di più aule: impossibile scegliere"),
         &SceltaStampa::struttura},
    };
    // Entries are handled in order course, trainer, room; an absent option leaves its member
    // untouched, and the first option that does not match exactly one row stops the rest.
    for (const auto &filter : filters) {
        if (!request.has(filter.option))
            continue;
        // The text is trimmed but compared exactly against the column's string form, so "--aula '
        // A1 '" finds Sigla "A1" but "a1" finds nothing.
        const QString given = request.value(filter.option).trimmed();
        const fb::Rows rows = timetable::readList(module, filter.list, filter.sql);
        QList<int> matching;
        for (int r = 0; r < rows.rowCount(); ++r)
            if (rows.value(r, filter.column).toString() == given)
                matching << r;
        // No row gives the unknown text and two or more give the ambiguous one, both filled with
        // the text as given.
        if (matching.size() != 1)
            return StampaFailure{(matching.isEmpty() ? filter.unknown : filter.ambiguous).arg(given)};
        scelta.*filter.chosen = filter.pick(rows, matching.first());
    }
    return std::nullopt;
}

// The headings and logos as the page shows them: the organisation's
// heading or the agency's asked for, the stored secondary heading, the
// two saved logos.
std::optional<StampaFailure> headingsAndLogos(Tdm &module, const StampaRequest &request, SceltaStampa &scelta)
{
    // Starts from the organisation's heading; a missing secondary heading becomes an empty string,
    // and --agenzia below may replace the main heading.
    const timetable::Intestazioni intestazioni = timetable::leggiIntestazioni(module);
    scelta.intestazione = intestazioni.ente;
    scelta.testata2 = intestazioni.testata2.value_or(QString());
    if (request.has("--agenzia")) {
        const QString given = request.value("--agenzia").trimmed();
        bool ok = false;
        // Text that is not an integer and an id with no agency heading end in the same refusal,
        // e.g. "--agenzia abc" or an unused id.
        const qint64 id = given.toLongLong(&ok);
        const std::optional<QString> agenzia = ok ? timetable::intestazioneAgenzia(module, id) : std::nullopt;
        if (!agenzia)
            return StampaFailure{QStringLiteral("Agenzia sconosciuta: %1 (indicare il suo id)").arg(given)};
        scelta.intestazione = *agenzia;
    }
    // A missing logo list counts as an empty LogoPaths; logo 2 is tried only when logo 1 succeeds,
    // and the carriage returns in the error become newlines so it prints line by line on stderr.
    const timetable::LogoPaths loghi = timetable::readLogoList().value_or(timetable::LogoPaths());
    QString error;
    if (!timetable::logoDaStampare(1, loghi.logo1, scelta.logo1, error)
        || !timetable::logoDaStampare(2, loghi.logo2, scelta.logo2, error))
        return StampaFailure{QString(error).replace(QLatin1Char('\r'), QLatin1Char('\n'))};
    return std::nullopt;
}

// Fills scelta and report for the kind asked: filters first, then headings and logos, then the
// report itself; a failure leaves report unset.
std::optional<StampaFailure> build(Tdm &module, const StampaRequest &request, SceltaStampa &scelta,
                                   std::optional<reports::Report> &report)
{
    if (auto failure = findFilters(module, request, scelta))
        return failure;
    if (auto failure = headingsAndLogos(module, request, scelta))
        return failure;
    if (request.kind == StampaKind::Riepilogo) {
        timetable::RiepilogoSettings settings;
        settings.heading = scelta.intestazione;
        settings.secondaryHeading = scelta.testata2;
        // Dereferences the course id, relying on --corso, which parseStampa makes mandatory for
        // this kind and findFilters resolves to exactly one course; the summary carries today's
        // date.
        report = timetable::stampaRiepilogoCorso(module, *scelta.corso.id, settings, QDate::currentDate());
        if (!report)
            return StampaFailure{timetable::kNessunDatoRiepilogo};
        return std::nullopt;
    }
    if (request.kind == StampaKind::Docenti) {
        // The trainers' print checks the choices before any day is read, so its refusal wins over
        // the missing-days one.
        const QString rifiuto = timetable::rifiutoLezioni(scelta);
        if (!rifiuto.isEmpty())
            return StampaFailure{rifiuto};
    }
    // Both the timetable and the trainers' print need at least one day under the chosen filters
    // and dates.
    const fb::Rows days = timetable::giorniDaStampare(module, scelta);
    if (days.isEmpty())
        return StampaFailure{QStringLiteral("Nessun giorno da stampare con i filtri indicati.")};
    if (request.kind == StampaKind::Docenti) {
        // An empty result reaches run, which reports that no file was written.
        report = timetable::stampaLezioni(module, days, scelta); // nothing stops it here
        return std::nullopt;
    }
    const bool a3 = request.has("--a3");
    // Without --a3 a day with hours 11 or 12 only warns on stderr; the A4 print still goes ahead
    // with the first 10 hours.
    if (!a3 && timetable::usaOre11o12(days))
        err() << "Attenzione: sono presenti assegnazioni all'ora 11 e/o 12: il formato A4 stampa solo le prime "
                 "10 ore (con --a3 si stampano tutte).\n";
    report = timetable::stampaOrario(days, scelta, a3 ? timetable::PrintFormat::A3 : timetable::PrintFormat::A4);
    return std::nullopt;
}

// Arguments, dates and the output folder are all checked before connecting, so a wrong command
// line never opens the database; a database error while connecting and one while building get
// different headings.
std::optional<StampaFailure> run(const QStringList &args)
{
    StampaRequest request;
    if (auto failure = parseStampa(args, request))
        return failure;
    SceltaStampa scelta;
    if (auto failure = sceltaDaOpzioni(request, scelta))
        return failure;
    if (auto failure = checkFolder(request.file))
        return failure;

    Tdm module;
    module.databaseName = request.database;
    module.connectParams = AppSettings::connectParams();
    module.filtro_corsi = QStringLiteral("N"); // the courses the program lists
    try {
        module.connect();
    } catch (const fb::Error &e) {
        return StampaFailure{QStringLiteral("Connessione al database fallita:\n") + e.text()};
    }
    std::optional<reports::Report> report;
    try {
        if (auto failure = build(module, request, scelta, report))
            return failure;
        // build may return no failure and still no report, which happens on the trainers' path.
        if (!report)
            return StampaFailure{QStringLiteral("Stampa interrotta: nessun file scritto.")};
    } catch (const fb::Error &e) {
        return StampaFailure{QStringLiteral("Operazione non effettuabile!\n") + e.text()};
    }
    // Layout and PDF writing run after the database work and outside the try, so their errors come
    // back through the error text, not as fb::Error.
    const reports::PagedReport pages = reports::layoutReport(*report);
    QString error;
    if (!reports::writePdfFile(pages, request.file, &error))
        return StampaFailure{error};
    console::out() << "Stampa scritta: " << request.file << " (pagine: " << pages.pageCount() << ")\n";
    return std::nullopt;
}

} // namespace

bool isStampaCommand(int argc, char **argv)
{
    // Only the first argument counts and it must be exactly "stampa".
    return argc > 1 && qstrcmp(argv[1], "stampa") == 0;
}

void prepareHeadlessPlatform()
{
    // A platform already set in the environment is kept; only a missing one becomes "offscreen".
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Under cron there is no session folder; naming the one Qt would fall
    // back on keeps its warning out of the job's mail.
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toLocal8Bit() + "/runtime-" + QByteArray::number(getuid()));
}

int adminStampa(const QStringList &args)
{
    // Exit 0 on success; otherwise the message goes to stderr with one newline added when it lacks
    // one, and the exit code is the failure's, 1 unless it was built as a usage refusal with 2.
    const std::optional<StampaFailure> failure = run(args);
    if (!failure)
        return 0;
    err() << failure->message;
    if (!failure->message.endsWith(QLatin1Char('\n')))
        err() << "\n";
    err().flush();
    return failure->code;
}
