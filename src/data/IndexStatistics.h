#pragma once
// Keeps the optimizer's picture of the tables current. Firebird computes an
// index's selectivity when the index is built (on an empty table, for a new
// database) and when told to; a stale figure makes the optimizer read whole
// tables where an index would do. A table's statistics are stale when its
// row count has moved by more than a factor of two since they were taken
// (read from its primary-key or unique index, whose selectivity is
// 1 / rows), or when they were never taken and the table has rows.

#include <QStringList>

class Tdm;

class IndexStatistics {
public:
    explicit IndexStatistics(Tdm &dm);

    // The program's tables whose index statistics are stale.
    QStringList staleTables();
    // Recomputes the statistics of every index of the stale tables, one
    // index per short transaction; returns the indexes recomputed. Throws
    // fb::Error (e.g. without the rights to do it); the indexes done stay.
    QStringList refresh();
    // The same at start: a failure is ignored and never stops the program.
    void refreshQuietly() noexcept;

private:
    bool isStale(const QString &table);
    QStringList indexesOf(const QString &table);

    Tdm &m_dm;
};
