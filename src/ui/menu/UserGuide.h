#pragma once
// The user guide opened by "Help": an Italian guide shipped with the
// program, written as Quadrivo/Help.pdf when that file is missing (an
// office may put its own guide there instead).

#include <QString>

// Writes the guide as a PDF at path (its folder is created). False, with
// the reason in error, when the file cannot be written.
bool writeUserGuide(const QString &path, QString *error);
