#pragma once
// The file subcommands of quadrivo-admin. `args` are the arguments after the
// subcommand's name. Errors are printed in Italian on stderr; the result is
// the process exit code (0 success, 1 failure, 2 wrong arguments).
//
//   backup ARCHIVIO FILE-O-MODELLO... [--max-size BYTE] [--level fastest|none|default|max]
//          [--title TITOLO] [--no-file-id] [--incremental]
//     (a pattern followed by " /s", or by a separate argument "/s", takes
//      its whole folder tree)
//   restore ARCHIVIO [--target CARTELLA] [--mode all|no-overwrite|newer|existing|existing-newer]
//          [--no-full-path]
//   list ARCHIVIO

#include <QStringList>

int adminBackup(const QStringList &args);
int adminRestore(const QStringList &args);
int adminList(const QStringList &args);

class TBackupFile;
// Progress on stderr when it is a terminal; the component's errors always on stderr.
void reportOnStderr(TBackupFile &component);
