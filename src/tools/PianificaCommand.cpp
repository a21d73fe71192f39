/*
 * Runs the pianifica command. It checks the options, connects, and stops if the schema still has
 * pending upgrades. It then loads the planning problem for the chosen courses and period, searches
 * for a proposal within a time limit and prints one line per distribution plus totals. Only with
 * --salva does it save the proposed days, returning 1 if any day is refused. Usage errors return 2
 * and database or loading failures return 1.
 */
#include "PianificaCommand.h"

#include "AdminConnection.h"
#include "CommandOptions.h"
#include "Console.h"
#include "CourseCodes.h"
#include "DateText.h"
#include "FbError.h"
#include "PlanProblem.h"
#include "Planner.h"
#include "ProposalDays.h"
#include "SchemaUpgrade.h"
#include "Tdm.h"

#include <QHash>
#include <QTextStream>

using namespace timetable::autoplan;

namespace {

const QString kUsage = QStringLiteral(
    "Uso: quadrivo-admin pianifica CONNESSIONE [--corso CODICE]... [--dal GG/MM/AAAA] [--al GG/MM/AAAA]\n"
    "       [--secondi N] [--salva]\n");

int wrongArguments(QTextStream &err, const QString &why)
{
    err << why << "\n" << kUsage;
    return 2;
}

// "OSS-1 M1 UD 2 ROSSI MARIO: 20 ore su 24, mancano 4. <perché>"
QString outcomeLine(const PlanProblem &problem, const DistributionOutcome &o)
{
    QString course;
    QString label;
    for (const PlanDistribution &d : problem.distributions)
        if (d.facts.id == o.distributionId) {
            label = QStringLiteral("%1 UD %2 %3").arg(d.facts.moduleCode.trimmed(), d.facts.nud.trimmed(),
                                                      d.facts.trainerName.trimmed());
            for (const PlanCourse &c : problem.courses)
                if (c.id == d.facts.courseId)
                    course = c.code;
        }
    // Only a distribution with missing hours gets the missing count and its reason appended.
    QString line = QStringLiteral("%1 %2: %3 ore su %4").arg(course, label).arg(o.placed).arg(o.toPlace);
    if (o.missing() > 0)
        line += QStringLiteral(", mancano %1. %2").arg(o.missing()).arg(o.reason);
    return line;
}

} // namespace

int adminPianifica(const QStringList &args)
{
    QTextStream &out = console::out();
    QTextStream &err = console::err();
    CommandArguments arguments;
    // --corso may be given several times; --dal, --al and --secondi take one value each, and
    // --salva is a switch.
    if (const auto reason = splitArguments(args, {"--dal", "--al", "--secondi"}, {"--salva"}, arguments, {"--corso"}))
        return wrongArguments(err, *reason);
    if (arguments.positional.size() != 1)
        return wrongArguments(err, QStringLiteral("Indicare la connessione al database."));
    PlanRequest request;
    for (const QString &option : {QStringLiteral("--dal"), QStringLiteral("--al")})
        if (const auto refusal = dateOption(arguments, option, option == QLatin1String("--dal") ? request.from : request.to))
            return wrongArguments(err, *refusal);
    if (request.from.isValid() && request.to.isValid() && request.to < request.from)
        return wrongArguments(err, QStringLiteral("La data --al precede la data --dal."));
    // Ten seconds by default; a given value is read as a decimal and must be above zero and at
    // most 3600.
    double seconds = 10;
    if (arguments.has("--secondi")) {
        bool ok = false;
        seconds = arguments.value("--secondi").trimmed().toDouble(&ok);
        if (!ok || seconds <= 0 || seconds > 3600)
            return wrongArguments(err, QStringLiteral("Numero di secondi non valido: \"%1\" (da 1 a 3600)")
                                           .arg(arguments.value("--secondi")));
    }

    Tdm module;
    if (!connectAdmin(module, arguments.positional.first()))
        return 1;
    try {
        // Any pending upgrade step stops the command before courses are looked up or the problem
        // is loaded.
        if (!SchemaUpgrade(module).pending().isEmpty()) {
            err << "Il database ha uno schema precedente: eseguire prima quadrivo-admin upgrade.\n";
            return 1;
        }
        const auto codes = arguments.repeated.find(QStringLiteral("--corso"));
        if (codes != arguments.repeated.end()) {
            // Course codes are resolved to ids; the variant carries either the ids or a notice
            // that ends the command with 1.
            const auto ids = coursesByCode(module, codes->second);
            if (const QString *notice = std::get_if<QString>(&ids)) {
                err << *notice << "\n";
                return 1;
            }
            request.courseIds = std::get<QList<qint64>>(ids);
        }
        const auto loaded = loadPlanProblem(module, request, QDate::currentDate());
        if (const QString *notice = std::get_if<QString>(&loaded)) {
            err << *notice << "\n";
            return 1;
        }
        const PlanProblem &problem = std::get<PlanProblem>(loaded);
        // The search runs for at most the given seconds, and interrupted marks a proposal cut off
        // by that limit.
        const Proposal proposal = propose(problem, seconds);
        for (const DistributionOutcome &o : proposal.outcomes)
            out << outcomeLine(problem, o) << "\n";
        if (proposal.interrupted)
            out << "Ricerca fermata dopo " << seconds << " secondi: la proposta è la migliore trovata.\n";
        out << "Periodo: dal " << dateText(problem.from) << " al " << dateText(problem.to) << "\n";
        out << "Ore pianificabili al più: " << proposal.bound << "\n";
        out << "Ore da pianificare: " << proposal.toPlace() << "\n";
        out << "Ore pianificate: " << proposal.placed() << "\n";
        out << "Ore non pianificabili: " << proposal.toPlace() - proposal.placed() << "\n";
        if (!arguments.has("--salva"))
            return 0;
        // Saving happens only after the whole report is printed. Each refused day is reported with
        // its notice's carriage returns turned into spaces, so it stays on one line.
        const Acceptance accepted = acceptProposal(module, problem, proposal);
        for (const auto &[day, notice] : accepted.refused)
            err << "Giorno non salvato: " << day.courseCode << " " << dateText(day.date) << ": "
                << QString(notice).replace(QLatin1Char('\r'), QLatin1Char(' ')) << "\n";
        out << "Giorni salvati: " << accepted.saved.size() << "\n";
        // Exit 1 when any day was refused, even if others were saved.
        return accepted.refused.isEmpty() ? 0 : 1;
    } catch (const fb::Error &e) {
        // Output is flushed first so the report already written appears before the error.
        out.flush();
        err << "Pianificazione non riuscita:\n" << e.text() << "\n";
        return 1;
    }
}
