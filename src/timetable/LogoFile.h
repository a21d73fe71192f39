#pragma once
// The logos of the printed timetable: their folder and the file that
// remembers the two chosen pictures (two lines, logo 1 then logo 2; either
// may be empty).

#include <QImage>
#include <QString>
#include <optional>

namespace timetable {

// program_root/Quadrivo/Loghi/
QString logoFolder();
// program_root/Quadrivo/Loghi/loghi.txt
QString logoListPath();

struct LogoPaths {
    QString logo1, logo2;
};

// nullopt when the file is missing or cannot be read.
std::optional<LogoPaths> readLogoList(const QString &path = logoListPath());
// Replaces the file (folder made as needed). Empty on success, else the
// reason.
QString writeLogoList(const LogoPaths &paths, const QString &path = logoListPath());

// The picture of logo `which` (1 or 2) to print from its path: null when
// the path is empty. A file that cannot be loaded gives false and the
// reason in error.
bool logoDaStampare(int which, const QString &path, QImage &image, QString &error);

// Copies a chosen picture into the logo folder under its own name, unless
// a file of that name is already there (which is then kept, not
// overwritten). The destination path, or nullopt with the reason in error.
std::optional<QString> copyIntoLogoFolder(const QString &chosen, QString &error);

} // namespace timetable
