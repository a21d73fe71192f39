#pragma once
// The titles of a list's columns as the user reads them. The server gives
// the aliases upper-cased ("LUOGO_RESIDENZA"); the title is the alias as
// the query text writes it, underscores as spaces, each word starting with
// a capital ("Luogo Residenza", "Partita Iva", "CF").

#include <QStringList>

// The names of the select list's columns as written in the text, in order:
// the alias where there is one, otherwise the column without its table.
// An item the text gives no plain name for (a "*", an expression without
// alias) is an empty string.
QStringList writtenColumnNames(const QString &sql);

// The title of each column the server returned (its names in `columns`).
QStringList columnTitles(const QString &sql, const QStringList &columns);

// "luogo_residenza" -> "Luogo Residenza"; letters after the first of each
// word are kept as written, except the final accent a name cannot carry
// ("Localita" -> "Località", "Attivita_didattiche" -> "Attività Didattiche").
QString titleFromName(const QString &name);

// Key columns ("id", "id_…") stay in a list but are not shown.
bool isKeyColumn(const QString &name);
