#pragma once
// The entries of a zip file, read whole and written whole (libzip).

#include <QByteArray>
#include <QList>
#include <QString>

namespace docx {

struct ZipEntry {
    QString name; // a folder's name ends with "/"
    QByteArray data;
};

// Reads every entry in the archive's order. False, with the reason in
// error, when the file is missing or is not a readable zip.
bool readZip(const QString &path, QList<ZipEntry> &entries, QString &error);

// Writes the entries, in their order and compressed, as the file at path
// (replaced when it exists: callers write to a file of their own first).
bool writeZip(const QString &path, const QList<ZipEntry> &entries, QString &error);

} // namespace docx
