#pragma once
// The colours of an hours margin, the same on screen and on paper: red
// when the hours no longer fit, amber when only a few days' worth are to
// spare, none otherwise.

#include "HoursMargin.h"

#include <QColor>

namespace timetable {

// An invalid colour: no colour.
inline QColor marginColour(rules::HoursMargin::Level level)
{
    switch (level) {
    case rules::HoursMargin::Level::Short:
        return QColor(255, 150, 150);
    case rules::HoursMargin::Level::Tight:
        return QColor(255, 205, 110);
    case rules::HoursMargin::Level::Fits:
        break;
    }
    return {};
}

} // namespace timetable
