/*
 * Splits a command's arguments into positional values, single options and repeatable options, and
 * reads a date option.
 */
#include "CommandOptions.h"

#include "DateText.h"

QString CommandArguments::value(const QString &option) const
{
    const auto found = options.find(option);
    return found == options.end() ? QString() : found->second;
}

std::optional<QString> splitArguments(const QStringList &args, const std::set<QString> &valued,
                                      const std::set<QString> &switches, CommandArguments &out,
                                      const std::set<QString> &repeatable)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        // Anything not starting with "--" is positional, including a lone "-5".
        if (!arg.startsWith(QLatin1String("--"))) {
            out.positional << arg;
            continue;
        }
        // Repeatable options are tested before the unknown check, so they need not appear in
        // valued or switches. Each occurrence takes the next argument even if that argument starts
        // with "--".
        if (repeatable.count(arg)) {
            if (i + 1 >= args.size())
                return QStringLiteral("Manca il valore dell'opzione ") + arg;
            out.repeated[arg] << args[++i];
            continue;
        }
        if (!valued.count(arg) && !switches.count(arg))
            return QStringLiteral("Opzione sconosciuta: ") + arg;
        if (out.has(arg))
            return QStringLiteral("Opzione ripetuta: ") + arg;
        QString value;
        if (valued.count(arg)) {
            if (i + 1 >= args.size())
                return QStringLiteral("Manca il valore dell'opzione ") + arg;
            // The next argument is taken whatever it looks like, so "--dal --al" gives --dal the
            // value "--al".
            value = args[++i];
        }
        out.options[arg] = value;
    }
    return std::nullopt;
}

std::optional<QString> dateOption(const CommandArguments &arguments, const QString &option, QDate &date)
{
    date = QDate();
    if (!arguments.has(option))
        return std::nullopt;
    date = parseDate(arguments.value(option).trimmed());
    if (date.isValid())
        return std::nullopt;
    return QStringLiteral("Data non valida per %1: \"%2\" (usare gg/mm/aaaa)").arg(option, arguments.value(option));
}
