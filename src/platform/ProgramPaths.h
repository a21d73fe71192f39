#pragma once
// Where the program's files live: program_root + "Quadrivo/...".

#include <QString>

// The folder that holds the "Quadrivo" tree, ending with "/":
// $QUADRIVO_ROOT when set, else the user's home folder.
QString programRoot();

// programRoot() + "Quadrivo/" + relative ("Sys/Orario.cnt", "Backup"...).
QString quadrivoPath(const QString &relative);

// Where the user keeps pictures (the logo pickers start there): the
// desktop's pictures folder when it exists, else the home folder.
QString picturesFolder();
