#pragma once
// Opens a document with the program the desktop associates with it.

#include <QString>
#include <functional>

// attendi: wait until that program ends. False when the document does not
// exist, no program is associated with its type, or the program could not
// be started; the caller tells the user.
bool apri_file(const QString &path, bool attendi);

// Tests replace the desktop's opener (a document must never open a real
// viewer there); setDocumentOpener returns the one it replaces, and an
// empty function restores the desktop's.
using DocumentOpener = std::function<bool(const QString &path, bool attendi)>;
DocumentOpener setDocumentOpener(DocumentOpener opener);
