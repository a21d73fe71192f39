#pragma once
// A save that must see, and keep, a consistent state of other rows: in one
// transaction of the shared statement it first takes the rows it depends
// on (a no-op update, which fails at once when another workstation holds
// the row), then reads and checks, then writes. It commits whole or not at
// all: leaving the scope without commit() rolls everything back.

#include "Rows.h"

#include <QString>
#include <QVariantList>

class Tdm;

class WriteTransaction {
public:
    explicit WriteTransaction(Tdm &dm);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction &) = delete;
    WriteTransaction &operator=(const WriteTransaction &) = delete;

    // Takes one row of a lockable table for the rest of the transaction;
    // false when another workstation holds it (nothing is written then).
    bool take(const QString &table, const QVariant &id);
    // Reads inside the transaction (sees what it has written).
    fb::Rows select(const QString &sql, const QVariantList &params = {});
    // The sum of a column over rows (0 when there are none or all are null).
    qint64 sum(const QString &sql, const QVariantList &params = {});
    // Writes; throws fb::Error with the server's text.
    void execute(const QString &sql, const QVariantList &params = {});
    void commit();

private:
    Tdm &m_dm;
    bool m_done = false;
};
