#pragma once
// The pictures of the menu's tool bar: the desktop's icon theme where it
// has a matching icon, a bundled drawing otherwise. A disabled entry's
// button shows its picture greyed and faded.

#include <QIcon>
#include <QStringList>

enum class ToolPicture { Exit, Timetable, Distribution, Trainers, RoomOccupancy, TrainerOccupancy };

QIcon toolIcon(ToolPicture picture);

// The bundled drawing of a picture (also the fallback of toolIcon).
QPixmap drawToolPicture(ToolPicture picture, int size);
