/*
 * These functions run the menu's database copy and restore. Each one checks the server marker,
 * asks for confirmation and lets the user pick a .bck file in the Quadrivo "Backup" folder. It
 * then sets up a TBackupFile and passes it to DatabaseArchive while an ArchiveProgress dialog
 * follows it, and riportaEsito reports the outcome. The dialog and the component are linked
 * through the archiver's OnProgress callback: each report moves the bar, and "Annulla" asks the
 * component to stop. The restore disconnects dm before replacing the database and ends the program
 * afterwards.
 */
#include "BackupActions.h"

#include "ApplicationEnd.h"
#include "DatabaseArchive.h"
#include "DialogService.h"
#include "ProgramPaths.h"
#include "TBackupFile.h"
#include "Tdm.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QProgressDialog>

namespace {

const QString kOnlyOnServer = QStringLiteral("Funzione effettuabile solo dal server del programma Quadrivo!");
const QString kFilter = QStringLiteral("File di backup (*.bck)");

// Progress of the archive in a dialog whose "Annulla" stops it.
class ArchiveProgress {
public:
    // The range 0 to 100 lets the component's percentage go straight into the bar, and a minimum
    // duration of 0 shows the dialog at once. The callback captures this, so it refers to a live
    // dialog only while the ArchiveProgress exists. Both callers therefore create it in a block
    // around the single archive call.
    ArchiveProgress(QWidget *parent, const QString &label, TBackupFile &archiver)
        : dialog(label, QStringLiteral("Annulla"), 0, 100, parent)
    {
        dialog.setObjectName(QStringLiteral("dlg_progresso"));
        dialog.setWindowTitle(QStringLiteral("Quadrivo"));
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setMinimumDuration(0);
        dialog.setValue(0);
        // cont is only ever set to false, and only after a click on "Annulla". Otherwise the
        // component's own value is left as it was.
        archiver.OnProgress = [this](TBackupFile &, const QString &, int percent, bool &cont) {
            dialog.setValue(percent);
            if (dialog.wasCanceled())
                cont = false;
        };
    }

private:
    QProgressDialog dialog;
};

// The outcome notice. A failure the component did not report itself is
// explained first.
void riportaEsito(bool ok, const TBackupFile &archiver, const QString &error, const QString &success,
                  const QString &failure)
{
    // With error "X" and errorCode() 0, two notices appear: "X", then the failure text. With a
    // non-zero code, or with error empty or equal to the failure text, only the failure text
    // appears.
    if (ok) {
        dm->messaggio(success);
        return;
    }
    if (!error.isEmpty() && archiver.errorCode() == 0 && error != failure)
        dm->messaggio(error);
    dm->messaggio(failure);
}

} // namespace

// The "yyyy-MM-dd" pattern gives a four-digit year and a zero-padded month and day, so the
// proposed names sort by date.
QString nomeCopiaProposto(const QDate &day)
{
    return QStringLiteral("Copia BD-Orario (") + day.toString(QStringLiteral("yyyy-MM-dd"))
           + QStringLiteral(").bck");
}

void copiaDatabase(QWidget *parent, const QString &serverMarker)
{
    // An empty marker means this workstation is not the server, and nothing is asked or written.
    if (serverMarker.isEmpty()) {
        dm->messaggio(kOnlyOnServer);
        return;
    }
    if (dm->chiedi(QStringLiteral("Avviare la copia del database?")) == QLatin1String("N"))
        return;
    const QString folder = quadrivoPath(QStringLiteral("Backup"));
    // mkpath also creates missing parent folders, and it does nothing if the folder already
    // exists. This lets the save dialog always open inside it.
    QDir().mkpath(folder);
    const std::optional<QString> chosen =
        dialogs().saveFileName(QStringLiteral("Copia"), folder, nomeCopiaProposto(QDate::currentDate()), kFilter);
    if (!chosen)
        return;
    QString archive = *chosen;

    TBackupFile archiver;
    // A name on the floppy drive spreads the archive over disks.
    archiver.setMaxSize(archive.startsWith(QLatin1Char('A'), Qt::CaseInsensitive) ? 1400000 : 0);
    archiver.setBackupTitle(QStringLiteral("Database"));
    archiver.setBackupMode(TBackupFile::bmAll);
    archiver.setCompressionLevel(TBackupFile::clMax);
    archiver.setSaveFileID(true);
    // The extension is added after the choice, so "copia" becomes "copia.bck". The comparison is
    // case-sensitive.
    if (archive.right(4) != QLatin1String(".bck"))
        archive += QStringLiteral(".bck");

    QString error;
    bool ok;
    {
        // The block closes the progress dialog before riportaEsito shows its notices.
        ArchiveProgress progress(parent, QStringLiteral("Copia del database in corso..."), archiver);
        ok = DatabaseArchive::backup(dm->databaseName, dm->connectParams, archiver, archive, error);
    }
    riportaEsito(ok, archiver, error, QStringLiteral("Copia eseguita con successo!"),
                 QStringLiteral("Copia fallita o annullata!"));
}

void ripristinaDatabase(QWidget *parent, const QString &serverMarker)
{
    if (serverMarker.isEmpty()) {
        dm->messaggio(kOnlyOnServer);
        return;
    }
    // Unlike the copy question, this one defaults to No.
    if (dm->chiedi(QStringLiteral("Avviare il ripristino del database?"), DefaultAnswer::No) == QLatin1String("N"))
        return;
    const std::optional<QString> archive =
        dialogs().openFileName(QStringLiteral("Ripristino"), quadrivoPath(QStringLiteral("Backup")), kFilter);
    if (!archive)
        return;

    // The connection is closed before the archive is read back and is not reopened here.
    // endApplication follows whatever the outcome.
    dm->disconnect();
    TBackupFile archiver;
    archiver.setRestoreMode(TBackupFile::rmAll);
    archiver.setRestoreFullPath(true);
    QString error;
    bool ok;
    {
        ArchiveProgress progress(parent, QStringLiteral("Ripristino del database in corso..."), archiver);
        ok = DatabaseArchive::restore(archiver, *archive, dm->databaseName, dm->connectParams, error);
    }
    riportaEsito(ok, archiver, error, QStringLiteral("Ripristino effettuato con successo!"),
                 QStringLiteral("Ripristino fallito o annullato!"));
    endApplication();
}
