#pragma once
// The databases the tests need again and again (an empty one, one in the
// program's current shape, one in the older shape) made once per build of a
// test executable and copied for each test: every test still works on a
// file of its own, without paying for the engine's creation and the schema
// script each time. ctest runs every test in a process of its own, so the
// templates are kept on disk (beside the executable) and shared by its
// processes; a rebuilt executable or a changed recipe makes new ones.
// The templates write without forced writes (no wait for the disk at each
// commit): a test's database never outlives the test.

#include <QByteArray>
#include <QString>
#include <functional>

// Copies into path (which must not exist) the template called kind,
// first made by make(file) when this build of the executable has none with
// this recipe (the text the template is made from, e.g. the schema script).
// The copy keeps the template's permissions.
void copyOfTemplate(const QString &path, const QString &kind, const QByteArray &recipe,
                    const std::function<void(const QString &file)> &make);

// An empty database (no tables) at path, as fb::Connection::create makes
// it for the tests' user, without forced writes.
void copyOfEmptyDatabase(const QString &path);
