#pragma once
// The arguments of an administrator's command after its name: the
// positional ones and the options, read the same way by every command.

#include <QDate>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <set>

struct CommandArguments {
    QStringList positional;
    std::map<QString, QString> options; // a switch holds an empty text
    std::map<QString, QStringList> repeated; // the values of an option that may be given more than once

    bool has(const QString &option) const { return options.count(option) > 0; }
    QString value(const QString &option) const;
};

// Splits the arguments. An unknown option, a valued option without its
// value or an option given twice (unless repeatable: its values go to
// `repeated`) gives the reason, for the usage message.
std::optional<QString> splitArguments(const QStringList &args, const std::set<QString> &valued,
                                      const std::set<QString> &switches, CommandArguments &out,
                                      const std::set<QString> &repeatable = {});

// The dd/mm/yyyy date of an option, invalid when the option is absent; the
// Italian refusal when it is given but is not a real date.
std::optional<QString> dateOption(const CommandArguments &arguments, const QString &option, QDate &date);
