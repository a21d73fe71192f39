#pragma once
// The options of "quadrivo-admin stampa": the kind of print, the
// connection, the file, the filters and the options of the page "Stampe",
// read and checked before anything is opened.

#include "CommandOptions.h"
#include "SceltaStampa.h"

#include <QStringList>
#include <QTextStream>
#include <optional>

enum class StampaKind { Orario, Docenti, Riepilogo };

// A refusal: the Italian message for stderr and the exit code (2: usage).
struct StampaFailure {
    QString message;
    int code = 1;
};

struct StampaRequest : CommandArguments {
    StampaKind kind = StampaKind::Orario;
    QString database, file;
};

// The arguments after "stampa": positionals and options, each option
// known and valid for the kind.
std::optional<StampaFailure> parseStampa(const QStringList &args, StampaRequest &request);

// The page's choices the options give: dates (dd/mm/yyyy, both or
// neither, in order), order, note and switches.
std::optional<StampaFailure> sceltaDaOpzioni(const StampaRequest &request, timetable::SceltaStampa &scelta);

// The usage lines of the command, for the tool's help.
void stampaUsage(QTextStream &s);
