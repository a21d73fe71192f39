#pragma once
// Brings the database to the current shape at every start: widens some
// text columns, adds columns and tables (with the id generator of the one
// that has ids), fills new columns, adds the indexes of the timetable's
// lookups. Each step
// probes the shape first and runs only when needed, so on an up-to-date
// database nothing changes. The shape of the tables is the version.

#include <QList>
#include <QString>
#include <functional>

class Tdm;

class SchemaUpgrade {
public:
    explicit SchemaUpgrade(Tdm &dm);

    // Called before each statement a step runs.
    std::function<void(int step, const QString &statement)> onStatement;

    // Runs every step still needed, in order, and returns their numbers.
    // A failing statement throws fb::Error; the steps already run stay.
    QList<int> run();
    // The steps a run would take now, none taken: empty when the database
    // already has the current shape.
    QList<int> pending();

    static constexpr int kStepCount = 23;

private:
    // Probes every step in order; applies the needed ones when apply is set.
    QList<int> walk(bool apply);
    // Declared characters + 1 (0 when the column is missing).
    int dataSize(const QString &table, const QString &column);
    int columnCount(const QString &table);
    bool hasColumn(const QString &table, const QString &column);
    bool hasTable(const QString &table);
    bool hasIndex(const QString &index);
    bool hasGenerator(const QString &generator);
    bool hasTrigger(const QString &trigger);
    // Whether the probe (one parameter, the upper-cased name) yields a row.
    bool found(const QString &sql, const QString &name);
    void exec(int step, const QString &sql, const QVariantList &params = {});
    QVariant organisationValue(const QString &column);

    Tdm &m_dm;
};
