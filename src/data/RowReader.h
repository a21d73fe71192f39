#pragma once
// Where a check reads: on the shared statement (each read a statement of
// its own, as before a question) or inside a save's transaction (after the
// rows it depends on are taken, seeing what the save has written). The
// checks are written once and read through either.

#include "Rows.h"

#include <QString>
#include <QVariantList>
#include <functional>

class Tdm;
class WriteTransaction;

class RowReader {
public:
    static RowReader shared(Tdm &dm);
    static RowReader inside(WriteTransaction &write);

    fb::Rows select(const QString &sql, const QVariantList &params = {}) const;
    // The first column of the first row as a number (0 when there is no
    // row or the value is null).
    qint64 number(const QString &sql, const QVariantList &params = {}) const;
    // Some row found.
    bool any(const QString &sql, const QVariantList &params = {}) const;

private:
    using Select = std::function<fb::Rows(const QString &, const QVariantList &)>;
    explicit RowReader(Select select) : m_select(std::move(select)) {}

    Select m_select;
};
