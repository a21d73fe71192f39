#pragma once
// Reads that must agree with one another: every select sees the database
// as it was when the snapshot began, whatever other workstations commit
// meanwhile. It writes nothing and holds no row.

#include "Execute.h"
#include "Rows.h"
#include "Transaction.h"

#include <QString>
#include <QVariantList>

class Tdm;

class ReadSnapshot {
public:
    explicit ReadSnapshot(Tdm &dm);
    ~ReadSnapshot();
    ReadSnapshot(const ReadSnapshot &) = delete;
    ReadSnapshot &operator=(const ReadSnapshot &) = delete;

    // Throws fb::Error with the server's text.
    fb::Rows select(const QString &sql, const QVariantList &params = {});
    // Hands the rows over one at a time, keeping none: for large reads.
    void forEachRow(const QString &sql, const QVariantList &params, const fb::RowSink &take);

private:
    fb::Transaction m_tr;
};
