/*
 * Prepares and runs one statement inside a started transaction, binding the parameters through
 * InputMessage and turning output into rows through OutputDecoder. execute and forEachRow share
 * run and differ only in where fetched rows go: into Result.rows, or to the caller's sink one at a
 * time. The work runs inside api::call, so Firebird failures surface as fb::Error.
 */
#include "Execute.h"

#include "Connection.h"
#include "FbApi.h"
#include "Messages.h"
#include "Transaction.h"

#include <ibase.h>

using namespace Firebird;

namespace fb {

namespace {

// Runs the statement; the rows of a SELECT go to take when given, into the
// result otherwise.
Result run(Transaction &tr, const QString &sql, const QVariantList &params, const RowSink *take)
{
    // Checked before any API use, so an unstarted transaction fails with a plain message rather
    // than a Firebird status.
    if (!tr.isActive())
        throw Error(QStringLiteral("Transazione non avviata"));
    IAttachment *att = tr.connection().handle();
    const QByteArray text = sql.toUtf8();

    return api::call([&](ThrowStatusWrapper &status) {
        Result result;
        IStatement *stmt = att->prepare(&status, tr.handle(), unsigned(text.size()), text.constData(),
                                        3, IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata *inDeclared = nullptr;
        IMessageMetadata *outMeta = nullptr;
        IResultSet *cursor = nullptr;
        try {
            inDeclared = stmt->getInputMetadata(&status);
            // Built before the output side, so a wrong parameter count throws before anything
            // executes.
            api::InputMessage input(status, inDeclared, params);
            outMeta = stmt->getOutputMetadata(&status);
            const unsigned type = stmt->getType(&status);
            // Both SELECT forms are read through a cursor; other statements with output columns,
            // such as one with RETURNING, give a single row.
            const bool select = type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd;
            const bool hasOutput = outMeta->getCount(&status) > 0;
            result.isSelect = select;

            if (select) {
                api::OutputDecoder out(status, outMeta, att, tr.handle());
                // Names are set before fetching, so an empty result still carries its columns.
                result.rows = Rows(out.columnNames(), {});
                cursor = stmt->openCursor(&status, tr.handle(), input.metadata(), input.buffer(),
                                          out.metadata(), 0);
                while (cursor->fetchNext(&status, out.buffer()) == IStatus::RESULT_OK) {
                    // With a sink each row is handed over and not kept, leaving Result.rows with
                    // column names only.
                    if (take)
                        (*take)(out.decode(status));
                    else
                        result.rows.append(out.decode(status));
                }
                cursor->close(&status);
                cursor = nullptr;
            } else if (hasOutput) {
                api::OutputDecoder out(status, outMeta, att, tr.handle());
                result.rows = Rows(out.columnNames(), {});
                stmt->execute(&status, tr.handle(), input.metadata(), input.buffer(), out.metadata(),
                              out.buffer());
                result.rows.append(out.decode(status));
            } else {
                stmt->execute(&status, tr.handle(), input.metadata(), input.buffer(), nullptr, nullptr);
            }
            if (!select)
                result.affected = qint64(stmt->getAffectedRecords(&status));

            // On success the statement is freed; on failure it is only released, together with the
            // metadata and any open cursor.
            outMeta->release();
            inDeclared->release();
            stmt->free(&status);
        } catch (...) {
            if (cursor)
                cursor->release();
            if (outMeta)
                outMeta->release();
            if (inDeclared)
                inDeclared->release();
            stmt->release();
            throw;
        }
        return result;
    });
}

} // namespace

Result execute(Transaction &tr, const QString &sql, const QVariantList &params)
{
    return run(tr, sql, params, nullptr);
}

void forEachRow(Transaction &tr, const QString &sql, const QVariantList &params, const RowSink &take)
{
    run(tr, sql, params, &take);
}

} // namespace fb
