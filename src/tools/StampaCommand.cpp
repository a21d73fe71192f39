#include "StampaCommand.h"

#include "AppSettings.h"
#include "DateText.h"
#include "FbError.h"
#include "ListCopy.h"
#include "LogoFile.h"
#include "OrarioPrint.h"
#include "ReportExport.h"
#include "ReportLayout.h"
#include "SceltaStampa.h"
#include "Tdm.h"

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <map>
#include <set>

using timetable::SceltaStampa;

namespace {

enum class Kind { Orario, Docenti, Riepilogo };

const std::map<QString, Kind> kKinds = {
    {QStringLiteral("orario"), Kind::Orario},
    {QStringLiteral("docenti"), Kind::Docenti},
    {QStringLiteral("riepilogo"), Kind::Riepilogo},
};

// Options that take a value, and plain switches; what each kind accepts.
const std::set<QString> kValued = {"--dal", "--al", "--corso", "--formatore", "--aula", "--nota", "--ordine"};
const std::set<QString> kSwitches = {"--a3", "--settimana", "--solo-formatore", "--pagina-per-corso"};
const std::map<Kind, std::set<QString>> kAccepted = {
    {Kind::Orario,
     {"--dal", "--al", "--corso", "--formatore", "--aula", "--nota", "--ordine", "--a3", "--settimana",
      "--solo-formatore", "--pagina-per-corso"}},
    {Kind::Docenti, {"--dal", "--al", "--corso", "--formatore", "--aula", "--nota"}},
    {Kind::Riepilogo, {"--corso"}},
};

// A refusal: the message for stderr and the exit code.
struct Failure {
    QString message;
    int code = 1;
};

struct Request {
    Kind kind = Kind::Orario;
    QString database, file;
    std::map<QString, QString> options; // a switch holds an empty text
    bool has(const char *option) const { return options.count(QLatin1String(option)) > 0; }
    QString value(const char *option) const
    {
        const auto found = options.find(QLatin1String(option));
        return found == options.end() ? QString() : found->second;
    }
};

QTextStream &err()
{
    static QTextStream s(stderr);
    return s;
}

Failure usageFailure(const QString &why)
{
    QString text;
    QTextStream s(&text);
    s << why << "\nUso: quadrivo-admin\n";
    stampaUsage(s);
    return {text, 2};
}

std::optional<Failure> parse(const QStringList &args, Request &request)
{
    QStringList positional;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (!arg.startsWith(QLatin1String("--"))) {
            positional << arg;
            continue;
        }
        if (!kValued.count(arg) && !kSwitches.count(arg))
            return usageFailure(QStringLiteral("Opzione sconosciuta: ") + arg);
        QString value;
        if (kValued.count(arg)) {
            if (i + 1 >= args.size())
                return usageFailure(QStringLiteral("Manca il valore dell'opzione ") + arg);
            value = args[++i];
        }
        request.options[arg] = value;
    }
    if (positional.size() != 3 || !kKinds.count(positional[0]))
        return usageFailure(QStringLiteral("Indicare il tipo di stampa, la connessione e il file PDF."));
    request.kind = kKinds.at(positional[0]);
    request.database = positional[1];
    request.file = positional[2];
    for (const auto &[option, value] : request.options)
        if (!kAccepted.at(request.kind).count(option))
            return usageFailure(QStringLiteral("Opzione non valida per la stampa %1: %2").arg(positional[0], option));
    if (request.kind == Kind::Riepilogo && !request.has("--corso"))
        return usageFailure(QStringLiteral("Il riepilogo richiede il corso (--corso CODICE)."));
    const QString ordine = request.value("--ordine");
    if (request.has("--ordine") && ordine != QLatin1String("data") && ordine != QLatin1String("corso"))
        return usageFailure(QStringLiteral("Ordine non valido: %1 (data oppure corso)").arg(ordine));
    return std::nullopt;
}

// A typed dd/mm/yyyy date; the empty mask when the option is absent.
std::optional<Failure> date(const Request &request, const char *option, QString &text)
{
    text = kEmptyDate;
    if (!request.has(option))
        return std::nullopt;
    const QString typed = request.value(option).trimmed();
    if (!parseDate(typed).isValid())
        return Failure{QStringLiteral("Data non valida per %1: \"%2\" (usare gg/mm/aaaa)")
                           .arg(QLatin1String(option), request.value(option))};
    text = typed;
    return std::nullopt;
}

std::optional<Failure> checkDates(const Request &request, SceltaStampa &scelta)
{
    if (auto failure = date(request, "--dal", scelta.dal))
        return failure;
    if (auto failure = date(request, "--al", scelta.al))
        return failure;
    const QString rifiuto = timetable::rifiutoDate(scelta.dal, scelta.al);
    if (!rifiuto.isEmpty())
        return Failure{rifiuto};
    return std::nullopt;
}

// The folder of the file must take a new file (written beside, then renamed).
std::optional<Failure> checkFolder(const QString &file)
{
    const QFileInfo folder(QFileInfo(file).absolutePath());
    if (!folder.isDir() || !folder.isWritable())
        return Failure{QStringLiteral("Impossibile scrivere nella cartella %1").arg(QDir::toNativeSeparators(folder.filePath()))};
    return std::nullopt;
}

// The one row of a list the user's text names: unknown names none of
// them, ambiguous more than one.
struct Lookup {
    QString unknown, ambiguous; // messages with %1: the text given
};
std::optional<Failure> find(const fb::Rows &list, const std::function<bool(int)> &matches,
                            timetable::FiltroScelto (*pick)(const fb::Rows &, int), const Lookup &lookup,
                            const QString &given, timetable::FiltroScelto &found)
{
    QList<int> rows;
    for (int r = 0; r < list.rowCount(); ++r)
        if (matches(r))
            rows << r;
    if (rows.size() != 1)
        return Failure{(rows.isEmpty() ? lookup.unknown : lookup.ambiguous).arg(given)};
    found = pick(list, rows.first());
    return std::nullopt;
}

// The course, trainer and room the options name, from the lists the page
// picks them from.
std::optional<Failure> findFilters(Tdm &module, const Request &request, SceltaStampa &scelta)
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
std::optional<Failure> headingsAndLogos(Tdm &module, SceltaStampa &scelta)
{
    const timetable::Intestazioni intestazioni = timetable::leggiIntestazioni(module);
    scelta.intestazione = intestazioni.ente;
    scelta.testata2 = intestazioni.testata2.value_or(QString());
    const timetable::LogoPaths loghi = timetable::readLogoList().value_or(timetable::LogoPaths());
    QString error;
    if (!timetable::logoDaStampare(1, loghi.logo1, scelta.logo1, error)
        || !timetable::logoDaStampare(2, loghi.logo2, scelta.logo2, error))
        return Failure{QString(error).replace(QLatin1Char('\r'), QLatin1Char('\n'))};
    return std::nullopt;
}

std::optional<Failure> build(Tdm &module, const Request &request, SceltaStampa &scelta,
                             std::optional<reports::Report> &report)
{
    if (auto failure = findFilters(module, request, scelta))
        return failure;
    if (auto failure = headingsAndLogos(module, scelta))
        return failure;
    if (request.kind == Kind::Riepilogo) {
        timetable::RiepilogoSettings settings;
        settings.heading = scelta.intestazione;
        settings.secondaryHeading = scelta.testata2;
        report = timetable::stampaRiepilogoCorso(module, *scelta.corso.id, settings);
        if (!report)
            return Failure{timetable::kNessunDatoRiepilogo};
        return std::nullopt;
    }
    if (request.kind == Kind::Docenti) {
        const QString rifiuto = timetable::rifiutoLezioni(scelta);
        if (!rifiuto.isEmpty())
            return Failure{rifiuto};
    }
    const fb::Rows days = timetable::giorniDaStampare(module, scelta);
    if (days.isEmpty())
        return Failure{QStringLiteral("Nessun giorno da stampare con i filtri indicati.")};
    if (request.kind == Kind::Docenti) {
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

std::optional<Failure> run(const QStringList &args)
{
    Request request;
    if (auto failure = parse(args, request))
        return failure;
    SceltaStampa scelta;
    scelta.nota = request.value("--nota");
    scelta.ordine = request.value("--ordine") == QLatin1String("corso") ? timetable::kOrdineCorso
                                                                         : timetable::kOrdineData;
    scelta.soloFormatore = request.has("--solo-formatore");
    scelta.paginaSettimana = request.has("--settimana");
    scelta.paginaPerCorso = request.has("--pagina-per-corso");
    if (auto failure = checkDates(request, scelta))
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
        return Failure{QStringLiteral("Connessione al database fallita:\n") + e.text()};
    }
    std::optional<reports::Report> report;
    try {
        if (auto failure = build(module, request, scelta, report))
            return failure;
    } catch (const fb::Error &e) {
        return Failure{QStringLiteral("Operazione non effettuabile!\n") + e.text()};
    }
    const reports::PagedReport pages = reports::layoutReport(*report);
    QString error;
    if (!reports::writePdfFile(pages, request.file, &error))
        return Failure{error};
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

void stampaUsage(QTextStream &s)
{
    s << "  stampa orario|docenti|riepilogo CONNESSIONE FILE.pdf [OPZIONI]\n"
         "                            scrive in PDF le stampe della pagina \"Stampe\" (senza schermo):\n"
         "         --dal GG/MM/AAAA --al GG/MM/AAAA  il periodo (entrambe le date o nessuna)\n"
         "         --corso CODICE --formatore ID --aula CODICE  i filtri (riepilogo: solo --corso, obbligatorio)\n"
         "         --nota TESTO       la nota a piè di pagina (orario, docenti)\n"
         "         --a3 --settimana --solo-formatore --ordine data|corso --pagina-per-corso  (orario)\n";
}

int adminStampa(const QStringList &args)
{
    const std::optional<Failure> failure = run(args);
    if (!failure)
        return 0;
    err() << failure->message;
    if (!failure->message.endsWith(QLatin1Char('\n')))
        err() << "\n";
    err().flush();
    return failure->code;
}
