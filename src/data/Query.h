#pragma once
// A statement on its own transaction, used with the program's discipline:
// close, start the transaction (a no-op when active), set the text,
// execute, commit. Values are bound parameters ("?").

#include "Execute.h"

#include <QString>
#include <QVariantList>

namespace fb {
class Transaction;
}

class Query {
public:
    explicit Query(fb::Transaction &transaction);

    void close();
    void start();
    void setSql(const QString &sql, const QVariantList &params = {});
    // Runs the text; throws fb::Error with the server's text. On an error
    // the transaction stays open: the next statement runs in it and its
    // commit ends it.
    void execute();
    void commit();
    void rollback();

    // The whole discipline in one call: close, start, set, execute, commit.
    // The result stays readable after the commit.
    void run(const QString &sql, const QVariantList &params = {});

    // Right after a query: 1 when there is a first row, 0 otherwise.
    // After a change: the number of rows changed.
    qint64 rowCount() const;
    bool isOpen() const { return m_open; }
    // Field of the first row (invalid when null); throws when the column
    // does not exist or there is no row.
    QVariant field(const QString &column) const;
    const fb::Rows &rows() const { return m_result.rows; }
    const QString &sql() const { return m_sql; }
    fb::Transaction &transaction() const { return m_tr; }

private:
    fb::Transaction &m_tr;
    QString m_sql;
    QVariantList m_params;
    fb::Result m_result;
    bool m_open = false;
};
