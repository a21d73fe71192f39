#pragma once
// A list under its bold caption, as the pages without the record pattern
// lay out their lists side by side.

#include <QString>

class QWidget;

QWidget *captionedList(const QString &caption, QWidget *list, QWidget *parent);
