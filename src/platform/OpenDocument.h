#pragma once
// Opens a document with the program the desktop associates with it.

#include <QString>

// attendi: wait until that program ends. Failures are not reported.
void apri_file(const QString &path, bool attendi);
