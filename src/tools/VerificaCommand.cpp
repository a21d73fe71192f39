/*
 * Runs the integrity check on one connection for an administrator. It refuses a database whose
 * schema still has upgrade steps pending, optionally repairs the counters first, then prints the
 * findings and a count per kind. An fb::Error raised after connecting ends in exit 1 with its text
 * on stderr.
 */
#include "VerificaCommand.h"

#include "AdminConnection.h"
#include "Console.h"
#include "CounterRepair.h"
#include "FbError.h"
#include "IntegrityCheck.h"
#include "SchemaUpgrade.h"
#include "Tdm.h"

#include <QTextStream>

namespace {

bool atCurrentShape(Tdm &module)
{
    // The shape counts as current when SchemaUpgrade lists no pending step.
    return SchemaUpgrade(module).pending().isEmpty();
}

// Returns false when the repair wrote nothing because it could not.
bool repair(Tdm &module, QTextStream &out, QTextStream &err)
{
    // On a refusal nothing goes to stdout; otherwise each change is listed and the total follows,
    // "Contatori corretti: 0" included.
    const integrity::RepairOutcome outcome = integrity::repairCounters(module);
    if (outcome.refusal) {
        err << *outcome.refusal << "\n";
        return false;
    }
    for (const QString &line : outcome.changes)
        out << line << "\n";
    out << "Contatori corretti: " << outcome.changes.size() << "\n";
    return true;
}

} // namespace

int adminVerifica(const QStringList &args)
{
    QTextStream &out = console::out();
    QTextStream &err = console::err();
    QStringList rest = args;
    // --ripara may appear anywhere and any number of times; what remains must be exactly one
    // argument that is not an option.
    const bool ripara = rest.removeAll(QStringLiteral("--ripara")) > 0;
    if (rest.size() != 1 || rest.first().startsWith(QLatin1String("--"))) {
        err << "Uso: quadrivo-admin verifica CONNESSIONE [--ripara]\n";
        return 2;
    }
    Tdm module;
    if (!connectAdmin(module, rest.first()))
        return 1;
    try {
        // Checked before the repair, so counters are never rewritten on an older schema.
        if (!atCurrentShape(module)) {
            err << "Il database ha uno schema precedente: eseguire prima quadrivo-admin upgrade.\n";
            return 1;
        }
        if (ripara && !repair(module, out, err))
            return 1;
        const QList<integrity::Finding> findings = integrity::checkIntegrity(module);
        for (const integrity::Finding &f : findings)
            out << f.text << "\n";
        for (const QString &line : integrity::countLines(findings))
            out << line << "\n";
        if (findings.isEmpty())
            out << "Nessun problema trovato.\n";
        // Findings left after a repair still give exit 1.
        return findings.isEmpty() ? 0 : 1;
    } catch (const fb::Error &e) {
        // Flushes what stdout already holds before the error text goes to stderr.
        out.flush();
        err << "Verifica non riuscita:\n" << e.text() << "\n";
        return 1;
    }
}
