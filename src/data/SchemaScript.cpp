/*
 * Splits SQL scripts into statements and runs them one per committed transaction, reading the
 * bundled scripts from the Qt resources; creating a database runs the creation script on the new
 * file and drops the file if any statement fails.
 */
#include "SchemaScript.h"

#include "Connection.h"
#include "Execute.h"
#include "FbError.h"
#include "Transaction.h"

#include <QFile>
#include <QRegularExpression>

namespace SchemaScript {

namespace {

bool isSkipped(const QString &statement)
{
    // Dialect, character set, connect and create-database commands and a bare COMMIT are dropped,
    // the last because each statement is committed on its own.
    static const QRegularExpression skipped(
        QStringLiteral("^\\s*(SET\\s+SQL\\s+DIALECT|SET\\s+NAMES|CONNECT\\s|CREATE\\s+DATABASE|COMMIT\\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    return skipped.match(statement).hasMatch();
}

QString resource(const QString &name)
{
    QFile f(QStringLiteral(":/schema/") + name);
    if (!f.open(QIODevice::ReadOnly))
        throw fb::Error(QStringLiteral("Script %1 mancante").arg(name));
    return QString::fromUtf8(f.readAll());
}

} // namespace

QStringList split(const QString &script)
{
    static const QRegularExpression setTerm(QStringLiteral("^\\s*SET\\s+TERM\\s+(\\S+)\\s*(\\S+)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList statements;
    QString terminator = QStringLiteral(";");
    QString current;
    for (const QString &rawLine : script.split('\n')) {
        QString line = rawLine;
        if (line.endsWith('\r'))
            line.chop(1);
        const QString trimmed = line.trimmed();
        // Blank and comment lines are skipped only between statements; inside one they are kept as
        // written.
        if (current.isEmpty() && (trimmed.isEmpty() || trimmed.startsWith(QLatin1String("--"))))
            continue;
        const auto term = setTerm.match(trimmed);
        // SET TERM counts only between statements and its first token becomes the terminator, so
        // "SET TERM ^ ;" makes "^" end statements until "SET TERM ; ^".
        if (current.isEmpty() && term.hasMatch()) {
            // "SET TERM ^ ;" in ";" mode, "SET TERM ; ^" in "^" mode
            terminator = term.captured(1);
            continue;
        }
        // A terminator ends a statement only at the end of a line: in "^" mode a line ending "x =
        // 1;" stays part of the body.
        if (trimmed.endsWith(terminator)) {
            QString last = trimmed;
            last.chop(terminator.size());
            current += (current.isEmpty() ? QString() : QStringLiteral("\n")) + last;
            const QString statement = current.trimmed();
            if (!statement.isEmpty() && !isSkipped(statement))
                statements << statement;
            current.clear();
        } else {
            current += (current.isEmpty() ? QString() : QStringLiteral("\n")) + line;
        }
    }
    // A last statement with no terminator still runs.
    const QString rest = current.trimmed();
    if (!rest.isEmpty() && !isSkipped(rest))
        statements << rest;
    return statements;
}

void run(fb::Connection &connection, const QString &script)
{
    fb::Transaction tr(connection);
    for (const QString &statement : split(script)) {
        fb::TransactionScope scope(tr);
        fb::execute(tr, statement);
        scope.commit();
    }
}

QString createScript()
{
    return resource(QStringLiteral("create.sql"));
}

QString olderScript()
{
    return resource(QStringLiteral("older.sql"));
}

void createDatabase(fb::Connection &connection, const QString &database, const fb::ConnectParams &params)
{
    connection.create(database, params);
    try {
        run(connection, createScript());
    } catch (...) {
        // No half-made database is left behind.
        try {
            // When the drop fails too, its error is swallowed and the first error is rethrown.
            connection.drop();
        } catch (...) {
        }
        throw;
    }
}

} // namespace SchemaScript
