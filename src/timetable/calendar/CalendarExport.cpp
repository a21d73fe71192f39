#include "CalendarExport.h"

#include "CalendarEvents.h"
#include "CalendarLessons.h"
#include "ICalendarText.h"

#include <QDir>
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
    QSaveFile out(file.path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file.text) != file.text.size() || !out.commit()) {
        error = QStringLiteral("Impossibile scrivere il file %1: %2")
                    .arg(QDir::toNativeSeparators(file.path), out.errorString());
        return false;
    }
    return true;
}

} // namespace

QString calendarFileName(const QString &cognome, const QString &nome, qint64 id)
{
    QString name = cognome.trimmed() + QLatin1Char('_') + nome.trimmed() + QLatin1Char('_') + QString::number(id);
    for (QChar &c : name)
        if (c.isSpace() || c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    return name + QStringLiteral(".ics");
}

CalendarOutcome exportCalendars(Tdm &module, const CalendarRequest &request)
{
    CalendarOutcome outcome;
    const CalendarSources sources = readCalendarSources(module, request.dal, request.al);
    const LessonHours lessons = lessonHours(sources, request.trainer);
    outcome.skipped = lessons.skipped;

    QMap<qint64, std::vector<LessonHour>> byTrainer;
    for (const LessonHour &hour : lessons.hours)
        byTrainer[hour.trainerId].push_back(hour);

    const QDateTime stamp = request.stamp.isValid() ? request.stamp : QDateTime::currentDateTimeUtc();
    const QDir folder(request.folder);
    std::vector<TrainerFile> files;
    const fb::Rows &docenti = sources.docenti;
    for (int row = 0; row < docenti.rowCount(); ++row) {
        const Id id = idOf(docenti.value(row, QStringLiteral("id")));
        if (!id || (request.trainer && id != request.trainer))
            continue;
        const QString cognome = docenti.value(row, QStringLiteral("cogn_doc")).toString().trimmed();
        const QString nome = docenti.value(row, QStringLiteral("nome_doc")).toString().trimmed();
        const QString calendarName = (cognome + QLatin1Char(' ') + nome).trimmed();
        files.push_back({folder.filePath(calendarFileName(cognome, nome, *id)),
                         calendarText(calendarName, calendarEvents(byTrainer.value(*id)), stamp)});
    }
    if (request.trainer && files.empty()) {
        outcome.error = QStringLiteral("Formatore non trovato: %1").arg(*request.trainer);
        return outcome;
    }
    if (!QDir().mkpath(request.folder) || !QFileInfo(request.folder).isDir()) {
        const QString folder = QDir::toNativeSeparators(request.folder);
        outcome.error = QStringLiteral("Impossibile creare la cartella %1").arg(folder);
        return outcome;
    }
    for (const TrainerFile &file : files) {
        if (!writeFile(file, outcome.error))
            return outcome;
        outcome.files << file.path;
    }
    return outcome;
}

} // namespace timetable
