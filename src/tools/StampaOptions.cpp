/*
 * Reads and checks the arguments of "stampa" before anything is opened. splitArguments separates
 * positionals from the known valued options and switches, parseStampa fixes kind, connection and
 * file and refuses options the kind does not take, and sceltaDaOpzioni then copies the options
 * into the page's SceltaStampa. Usage refusals carry exit code 2 and the usage text, while date
 * refusals keep the default code 1.
 */
#include "StampaOptions.h"

#include "DateText.h"

#include <set>

using timetable::SceltaStampa;

namespace {

// Kind names are matched exactly, so "Orario" is not a kind.
const std::map<QString, StampaKind> kKinds = {
    {QStringLiteral("orario"), StampaKind::Orario},
    {QStringLiteral("docenti"), StampaKind::Docenti},
    {QStringLiteral("riepilogo"), StampaKind::Riepilogo},
};

// Options that take a value, and plain switches; what each kind accepts.
const std::set<QString> kValued = {"--dal",  "--al",   "--corso",  "--formatore",
                                   "--aula", "--nota", "--ordine", "--agenzia"};
const std::set<QString> kSwitches = {"--a3", "--settimana", "--solo-formatore", "--pagina-per-corso"};
// Every kind has an entry, so the at() lookups in parseStampa find one; riepilogo takes only
// --corso, and the trainers' print none of the layout switches or --ordine.
const std::map<StampaKind, std::set<QString>> kAccepted = {
    {StampaKind::Orario,
     {"--dal", "--al", "--corso", "--formatore", "--aula", "--nota", "--agenzia", "--ordine", "--a3", "--settimana",
      "--solo-formatore", "--pagina-per-corso"}},
    {StampaKind::Docenti, {"--dal", "--al", "--corso", "--formatore", "--aula", "--nota", "--agenzia"}},
    {StampaKind::Riepilogo, {"--corso"}},
};

// The reason comes first, then "Uso: quadrivo-admin" and the command's usage lines; the exit code
// is 2.
StampaFailure usageFailure(const QString &why)
{
    QString text;
    QTextStream s(&text);
    s << why << "\nUso: quadrivo-admin\n";
    stampaUsage(s);
    return {text, 2};
}

// A typed dd/mm/yyyy date as the page's field holds it; the empty mask
// when the option is absent.
std::optional<StampaFailure> date(const StampaRequest &request, const QString &option, QString &text)
{
    QDate date;
    // A refused date becomes a failure with code 1; a valid date is written back as dd/mm/yyyy
    // text, otherwise the empty mask.
    if (const auto refusal = dateOption(request, option, date))
        return StampaFailure{*refusal};
    text = date.isValid() ? dateText(date) : kEmptyDate;
    return std::nullopt;
}

} // namespace

// The checks run in order: option syntax, three positionals with a known kind, options the kind
// accepts, the course the summary needs, then the order value; e.g. "riepilogo db out.pdf --a3"
// stops at the third with "Opzione non valida per la stampa riepilogo: --a3".
std::optional<StampaFailure> parseStampa(const QStringList &args, StampaRequest &request)
{
    if (const auto reason = splitArguments(args, kValued, kSwitches, request))
        return usageFailure(*reason);
    const QStringList &positional = request.positional;
    if (positional.size() != 3 || !kKinds.count(positional[0]))
        return usageFailure(QStringLiteral("Indicare il tipo di stampa, la connessione e il file PDF."));
    request.kind = kKinds.at(positional[0]);
    request.database = positional[1];
    request.file = positional[2];
    for (const auto &[option, value] : request.options)
        if (!kAccepted.at(request.kind).count(option))
            return usageFailure(QStringLiteral("Opzione non valida per la stampa %1: %2").arg(positional[0], option));
    if (request.kind == StampaKind::Riepilogo && !request.has("--corso"))
        return usageFailure(QStringLiteral("Il riepilogo richiede il corso (--corso CODICE)."));
    const QString ordine = request.value("--ordine");
    // Only "data" and "corso" pass, and the value is checked only when the option was given.
    if (request.has("--ordine") && ordine != QLatin1String("data") && ordine != QLatin1String("corso"))
        return usageFailure(QStringLiteral("Ordine non valido: %1 (data oppure corso)").arg(ordine));
    return std::nullopt;
}

std::optional<StampaFailure> sceltaDaOpzioni(const StampaRequest &request, SceltaStampa &scelta)
{
    scelta.nota = request.value("--nota");
    // Anything but "corso", including an absent option, gives the date order.
    scelta.ordine = request.value("--ordine") == QLatin1String("corso") ? timetable::kOrdineCorso
                                                                         : timetable::kOrdineData;
    scelta.soloFormatore = request.has("--solo-formatore");
    scelta.paginaSettimana = request.has("--settimana");
    scelta.paginaPerCorso = request.has("--pagina-per-corso");
    if (auto failure = date(request, QStringLiteral("--dal"), scelta.dal))
        return failure;
    if (auto failure = date(request, QStringLiteral("--al"), scelta.al))
        return failure;
    // Both dates are converted before this check, which is the one that compares them as a pair.
    const QString rifiuto = timetable::rifiutoDate(scelta.dal, scelta.al);
    if (!rifiuto.isEmpty())
        return StampaFailure{rifiuto};
    return std::nullopt;
}

void stampaUsage(QTextStream &s)
{
    s << "  stampa orario|docenti|riepilogo CONNESSIONE FILE.pdf [OPZIONI]\n"
         "                            scrive in PDF le stampe della pagina \"Stampe\" (senza schermo):\n"
         "         --dal GG/MM/AAAA --al GG/MM/AAAA  il periodo (entrambe le date o nessuna)\n"
         "         --corso CODICE --formatore ID --aula CODICE  i filtri (riepilogo: solo --corso, obbligatorio)\n"
         "         --nota TESTO       la nota a piè di pagina (orario, docenti)\n"
         "         --agenzia ID       l'intestazione dell'agenzia invece di quella dell'ente (orario, docenti)\n"
         "         --a3 --settimana --solo-formatore --ordine data|corso --pagina-per-corso  (orario)\n";
}

