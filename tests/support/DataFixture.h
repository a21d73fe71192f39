#pragma once
// A fresh database made by the creation script (or the older script) and a
// data module `dm` connected to it with the embedded engine.

#include "ScriptedDialogs.h"
#include "Tdm.h"
#include "TempDatabase.h"

#include <QMap>
#include <gtest/gtest.h>
#include <memory>

enum class Shape { Current, Older };

// Connects a data module to the database file at path (embedded engine).
void connectModule(Tdm &module, const QString &path);
// Another workstation: a second data module connected to the same file.
std::unique_ptr<Tdm> anotherWorkstation(const QString &path);

// Runs one statement on a module's shared statement and returns its rows.
fb::Rows selectRows(Tdm &module, const QString &sql, const QVariantList &params = {});

// Creates the database file of the given shape at path: a copy of the one
// the script made for this test executable (see DatabaseTemplate.h).
void createSchemaDatabase(const QString &path, Shape shape);

class DataFixture : public ::testing::Test {
protected:
    explicit DataFixture(Shape shape = Shape::Current);
    ~DataFixture() override;

    // A second data module on the same database (another workstation).
    std::unique_ptr<Tdm> secondModule();
    // Runs one statement on the shared statement and returns its rows.
    fb::Rows select(const QString &sql, const QVariantList &params = {});

    QTemporaryDir dir;
    QString dbPath;
    ScriptedDialogs dialogs;
    std::unique_ptr<Tdm> module;
};

// table → sorted "COLUMN TYPE(LENGTH)" of every user table, read from the
// system tables.
QMap<QString, QStringList> shapeOf(Tdm &module);
