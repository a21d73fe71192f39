#pragma once
// A list read once into memory, on a dataset of its own: the prints and
// documents take what they need without moving the forms' lists.

#include "Rows.h"

#include <QVariantList>

class Tdm;

namespace timetable {

// The rows of sql (name: the dataset's name, as the lists are named).
fb::Rows readList(Tdm &module, const QString &name, const QString &sql, const QVariantList &params = {});

} // namespace timetable
