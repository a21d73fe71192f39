/*
 * Writes one calendar file per trainer for a period. exportCalendars settles the period, reads the
 * lesson hours and groups them by trainer, and takes the trainers from the docenti rows. Each
 * trainer's new events are merged with the events of the existing file that lie outside the
 * period. Every file is read and built in memory before the first write, so a refused file stops
 * the export with nothing changed. The writes happen last, one by one, through writeFile.
 */
#include "CalendarExport.h"

#include "CalendarEvents.h"
#include "CalendarFile.h"
#include "CalendarLessons.h"
#include "DateText.h"
#include "ICalendarText.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSaveFile>

namespace timetable {

namespace {

struct TrainerFile {
    QString path;
    QByteArray text;
};

bool writeFile(const TrainerFile &file, QString &error)
{
    // QSaveFile writes to a temporary file and commit replaces the target. A failed open, a short
    // write or a failed commit reports the path with Qt's error text.
    QSaveFile out(file.path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file.text) != file.text.size() || !out.commit()) {
        error = QStringLiteral("Impossibile scrivere il file %1: %2")
                    .arg(QDir::toNativeSeparators(file.path), out.errorString());
        return false;
    }
    return true;
}

QString notOurs(const QString &path)
{
    return QStringLiteral("Il file %1 non è un calendario scritto da Quadrivo o non si legge: per non perderne il "
                          "contenuto nessun calendario è stato scritto.\rSpostare o rinominare quel file, oppure "
                          "scegliere un'altra cartella.")
        .arg(QDir::toNativeSeparators(path));
}

bool within(const QDate &date, const QDate &dal, const QDate &al)
{
    // An invalid bound leaves that side open, so with both invalid every date is within.
    return (!dal.isValid() || date >= dal) && (!al.isValid() || date <= al);
}

} // namespace

QString calendarFileName(const QString &cognome, const QString &nome, qint64 id)
{
    // The id keeps apart two trainers with the same surname and name.
    QString name = cognome.trimmed() + QLatin1Char('_') + nome.trimmed() + QLatin1Char('_') + QString::number(id);
    // Spaces, control characters and characters barred in Windows file names become '_'. "De
    // Luca", "Anna", 7 gives "De_Luca_Anna_7.ics".
    for (QChar &c : name)
        if (c.isSpace() || c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    return name + QStringLiteral(".ics");
}

QString calendarPeriodText(const QDate &dal, const QDate &al)
{
    if (dal.isValid() && al.isValid())
        return QStringLiteral("dal %1 al %2").arg(dateText(dal), dateText(al));
    if (dal.isValid())
        return QStringLiteral("dal %1").arg(dateText(dal));
    if (al.isValid())
        return QStringLiteral("fino al %1").arg(dateText(al));
    return QStringLiteral("tutte le date");
}

CalendarOutcome exportCalendars(Tdm &module, const CalendarRequest &request)
{
    CalendarOutcome outcome;
    outcome.dal = request.dal;
    outcome.al = request.al;
    // The default applies only when both dates are invalid; with one valid date the other side
    // stays open.
    if (!request.dal.isValid() && !request.al.isValid()) {
        outcome.dal = request.today.isValid() ? request.today : QDate::currentDate();
        const QDate end = activeCoursesEnd(module);
        // al is never before dal: with no active course end, or one not after dal, the period is
        // the single day dal.
        outcome.al = end.isValid() && end > outcome.dal ? end : outcome.dal;
    }
    const CalendarSources sources = readCalendarSources(module, outcome.dal, outcome.al);
    const LessonHours lessons = lessonHours(sources, request.trainer);
    outcome.skipped = lessons.skipped;

    QMap<qint64, std::vector<LessonHour>> byTrainer;
    for (const LessonHour &hour : lessons.hours)
        byTrainer[hour.trainerId].push_back(hour);

    struct Trainer {
        qint64 id;
        QString cognome, nome;
    };
    std::vector<Trainer> trainers;
    const fb::Rows &docenti = sources.docenti;
    // Trainers come from the docenti rows and not from the hours. A trainer with a file but no
    // lessons in the period still has that period's old events cleared.
    for (int row = 0; row < docenti.rowCount(); ++row) {
        const Id id = idOf(docenti.value(row, QStringLiteral("id")));
        if (id && (!request.trainer || id == request.trainer))
            trainers.push_back({*id, docenti.value(row, QStringLiteral("cogn_doc")).toString().trimmed(),
                                docenti.value(row, QStringLiteral("nome_doc")).toString().trimmed()});
    }
    // A requested trainer missing from the rows ends the export before the folder is touched.
    if (request.trainer && trainers.empty()) {
        outcome.error = QStringLiteral("Formatore non trovato: %1").arg(*request.trainer);
        return outcome;
    }
    if (!QDir().mkpath(request.folder) || !QFileInfo(request.folder).isDir()) {
        const QString folder = QDir::toNativeSeparators(request.folder);
        outcome.error = QStringLiteral("Impossibile creare la cartella %1").arg(folder);
        return outcome;
    }

    // Every existing file is read before anything is written: one that
    // cannot be kept stops the export with all files as they were.
    const QDateTime stamp = request.stamp.isValid() ? request.stamp : QDateTime::currentDateTimeUtc();
    const QDir folder(request.folder);
    std::vector<TrainerFile> files;
    for (const Trainer &trainer : trainers) {
        const QString path = folder.filePath(calendarFileName(trainer.cognome, trainer.nome, trainer.id));
        const std::vector<CalendarEvent> events = calendarEvents(byTrainer.value(trainer.id));
        std::vector<StoredEvent> kept;
        QByteArray before;
        const bool exists = QFileInfo::exists(path);
        if (exists) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                outcome.error = notOurs(path);
                return outcome;
            }
            before = file.readAll();
            // A file that cannot be opened, or that readOwnCalendar does not recognise, stops the
            // whole export before any write.
            std::optional<std::vector<StoredEvent>> stored = readOwnCalendar(before);
            if (!stored) {
                outcome.error = notOurs(path);
                return outcome;
            }
            // Stored events outside the period are kept as they were. Those inside are dropped and
            // replaced by the newly built events.
            for (StoredEvent &event : *stored)
                if (!within(event.date, outcome.dal, outcome.al))
                    kept.push_back(std::move(event));
        } else if (events.empty()) {
            continue;
        }
        const QString calendarName = (trainer.cognome + QLatin1Char(' ') + trainer.nome).trimmed();
        QByteArray text = calendarText(calendarName, events, stamp, kept);
        // sameCalendar compares the old and new text; a file that would not change is listed as
        // unchanged and not rewritten.
        if (exists && sameCalendar(before, text)) {
            outcome.unchanged << path;
            continue;
        }
        files.push_back({path, std::move(text)});
    }
    for (const TrainerFile &file : files) {
        // Files are written in order. On the first failure the outcome holds the error and only
        // the files already written.
        if (!writeFile(file, outcome.error))
            return outcome;
        outcome.files << file.path;
    }
    return outcome;
}

} // namespace timetable
