#pragma once

#include <QString>
// "Copia" and "Ripristino" of the main menu: the database file into a
// compressed archive and back, only on the workstation that holds it.

class QWidget;

// The copy: questions, the save dialog in Quadrivo/Backup, the archive
// written under the server's backup lock, the outcome.
void copiaDatabase(QWidget *parent, const QString &serverMarker);
// The restore: questions, the open dialog, the connection closed, the
// database replaced only by a complete archive; the program then ends.
void ripristinaDatabase(QWidget *parent, const QString &serverMarker);

// "Copia BD-Orario (yyyy-mm-dd).bck" for the given day.
QString nomeCopiaProposto(const class QDate &day);
