#include "StampaCommand.h"

#include "AppSettings.h"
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
#include <functional>

using timetable::SceltaStampa;

namespace {

QTextStream &err()
{
    static QTextStream s(stderr);
    return s;
}

// The folder of the file must take a new file (written beside, then renamed).
std::optional<StampaFailure> checkFolder(const QString &file)
{
    const QFileInfo folder(QFileInfo(file).absolutePath());
    if (!folder.isDir() || !folder.isWritable())
        return StampaFailure{QStringLiteral("Impossibile scrivere nella cartella %1")
                                 .arg(QDir::toNativeSeparators(folder.filePath()))};
    return std::nullopt;
}

// The one row of a list the user's text names: unknown names none of
// them, ambiguous more than one.
struct Lookup {
    QString unknown, ambiguous; // messages with %1: the text given
};
std::optional<StampaFailure> find(const fb::Rows &list, const std::function<bool(int)> &matches,
                            timetable::FiltroScelto (*pick)(const fb::Rows &, int), const Lookup &lookup,
                            const QString &given, timetable::FiltroScelto &found)
{
    QList<int> rows;
    for (int r = 0; r < list.rowCount(); ++r)
        if (matches(r))
            rows << r;
    if (rows.size() != 1)
        return StampaFailure{(rows.isEmpty() ? lookup.unknown : lookup.ambiguous).arg(given)};
    found = pick(list, rows.first());
    return std::nullopt;
}

// The course, trainer and room the options name, from the lists the page
// picks them from.
std::optional<StampaFailure> findFilters(Tdm &module, const StampaRequest &request, SceltaStampa &scelta)
{
    module.imposta_sql_comuni();
    if (request.has("--corso")) {
        const fb::Rows corsi = timetable::readList(module, QStringLiteral("t_cor"), module.sql.sql_cor2);
        const QString code = request.value("--corso").trimmed();
        const auto matches = [&](int r) { return corsi.value(r, QStringLiteral("Sigla_Corso")).toString() == code; };
        if (auto failure = find(corsi, matches, timetable::corsoScelto,
                                {QStringLiteral("Corso sconosciuto: %1"),
                                 QStringLiteral("Il codice %1 è di più corsi: impossibile scegliere")},
                                code, scelta.corso))
            return failure;
    }
    if (request.has("--formatore")) {
        const QString given = request.value("--formatore").trimmed();
        bool ok = false;
        const qint64 id = given.toLongLong(&ok);
        const fb::Rows docenti = ok ? timetable::readList(module, QStringLiteral("t_doc"), module.sql.sql_doc)
                                    : fb::Rows();
        const auto matches = [&](int r) { return docenti.value(r, QStringLiteral("id")).toLongLong() == id; };
        if (auto failure = find(docenti, matches, timetable::formatoreScelto,
                                {QStringLiteral("Formatore sconosciuto: %1 (indicare il suo id)"), QString()}, given,
                                scelta.formatore))
            return failure;
    }
    if (request.has("--aula")) {
        const fb::Rows strutture = timetable::readList(module, QStringLiteral("t_str"), module.sql.sql_str);
        const QString code = request.value("--aula").trimmed();
        const auto matches = [&](int r) { return strutture.value(r, QStringLiteral("Sigla")).toString() == code; };
        if (auto failure = find(strutture, matches, timetable::strutturaScelta,
                                {QStringLiteral("Aula sconosciuta: %1"),
                                 QStringLiteral("Il codice %1 è di più aule: impossibile scegliere")},
                                code, scelta.struttura))
            return failure;
    }
    return std::nullopt;
}

// The headings and logos as the page shows them: the organisation's
// heading, the stored secondary heading, the two saved logos.
std::optional<StampaFailure> headingsAndLogos(Tdm &module, SceltaStampa &scelta)
{
    const timetable::Intestazioni intestazioni = timetable::leggiIntestazioni(module);
    scelta.intestazione = intestazioni.ente;
    scelta.testata2 = intestazioni.testata2.value_or(QString());
    const timetable::LogoPaths loghi = timetable::readLogoList().value_or(timetable::LogoPaths());
    QString error;
    if (!timetable::logoDaStampare(1, loghi.logo1, scelta.logo1, error)
        || !timetable::logoDaStampare(2, loghi.logo2, scelta.logo2, error))
        return StampaFailure{QString(error).replace(QLatin1Char('\r'), QLatin1Char('\n'))};
    return std::nullopt;
}

std::optional<StampaFailure> build(Tdm &module, const StampaRequest &request, SceltaStampa &scelta,
                             std::optional<reports::Report> &report)
{
    if (auto failure = findFilters(module, request, scelta))
        return failure;
    if (auto failure = headingsAndLogos(module, scelta))
        return failure;
    if (request.kind == StampaKind::Riepilogo) {
        timetable::RiepilogoSettings settings;
        settings.heading = scelta.intestazione;
        settings.secondaryHeading = scelta.testata2;
        report = timetable::stampaRiepilogoCorso(module, *scelta.corso.id, settings);
        if (!report)
            return StampaFailure{timetable::kNessunDatoRiepilogo};
        return std::nullopt;
    }
    if (request.kind == StampaKind::Docenti) {
        const QString rifiuto = timetable::rifiutoLezioni(scelta);
        if (!rifiuto.isEmpty())
            return StampaFailure{rifiuto};
    }
    const fb::Rows days = timetable::giorniDaStampare(module, scelta);
    if (days.isEmpty())
        return StampaFailure{QStringLiteral("Nessun giorno da stampare con i filtri indicati.")};
    if (request.kind == StampaKind::Docenti) {
        report = timetable::stampaLezioni(module, days, scelta);
        return std::nullopt;
    }
    const bool a3 = request.has("--a3");
    if (!a3 && timetable::usaOre11o12(days))
        err() << "Attenzione: sono presenti assegnazioni all'ora 11 e/o 12: il formato A4 stampa solo le prime "
                 "10 ore (con --a3 si stampano tutte).\n";
    report = timetable::stampaOrario(days, scelta, a3 ? timetable::PrintFormat::A3 : timetable::PrintFormat::A4);
    return std::nullopt;
}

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
    } catch (const fb::Error &e) {
        return StampaFailure{QStringLiteral("Operazione non effettuabile!\n") + e.text()};
    }
    const reports::PagedReport pages = reports::layoutReport(*report);
    QString error;
    if (!reports::writePdfFile(pages, request.file, &error))
        return StampaFailure{error};
    QTextStream(stdout) << "Stampa scritta: " << request.file << " (pagine: " << pages.pageCount() << ")\n";
    return std::nullopt;
}

} // namespace

bool isStampaCommand(int argc, char **argv)
{
    return argc > 1 && qstrcmp(argv[1], "stampa") == 0;
}

void prepareHeadlessPlatform()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int adminStampa(const QStringList &args)
{
    const std::optional<StampaFailure> failure = run(args);
    if (!failure)
        return 0;
    err() << failure->message;
    if (!failure->message.endsWith(QLatin1Char('\n')))
        err() << "\n";
    err().flush();
    return failure->code;
}
