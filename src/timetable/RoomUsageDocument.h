#pragma once
// The room-usage document: the template "Riepilogo Strutture-Aule.docx"
// filled with the summary, the course, the period and the organisation's
// row, written as a new dated file in the documents folder.

#include "Rows.h"

#include <QDateTime>
#include <QHash>
#include <QString>

namespace timetable {

// program_root/Quadrivo/Sys/Riepilogo Strutture-Aule.docx
QString roomUsageTemplatePath();
// program_root/Quadrivo/Documenti
QString documentsFolder();

// Writes the default template at path when no file is there (folders
// made as needed). Empty on success, else the Italian message to show.
QString ensureRoomUsageTemplate(const QString &path);

// Column name → text of the first row (null → empty, dates dd/mm/yyyy).
QHash<QString, QString> organisationFields(const fb::Rows &organisation);

// "Riepilogo Strutture-Aule 2026-12-13 10.42.05.docx" in folder, with
// " (2)", " (3)" … before the extension when that name is taken.
QString datedDocumentPath(const QString &folder, const QDateTime &when);

struct RoomUsageDocument {
    QString path;  // the document written, when error is empty
    QString error; // the Italian message to show
};

// Fills the template (made first when missing) with the tags "riepilogo",
// "corso", "date", the organisation's fields ("E.column") and its address
// and contacts lines ("indirizzo", "recapiti": fields without a value left
// out with their labels), and writes the result in the documents folder
// under a dated name that no file has.
RoomUsageDocument makeRoomUsageDocument(const QString &riepilogo, const QString &corso, const QString &date,
                                        const fb::Rows &organisation,
                                        const QDateTime &when = QDateTime::currentDateTime());

} // namespace timetable
