#pragma once
// What the form refuses before anything is read or computed, each with the
// Italian notice that says what to change.

#include <QString>
#include <optional>

namespace planform {

struct TypedChoices {
    int checkedCourses = 0;
    QString from, to; // as typed (the empty mask: the default)
    int minBlock = 2, maxBlock = 4;
    int checkedDistributions = 0, listedDistributions = 0;
};

// The notice of the first thing that cannot be planned as chosen; none
// when the choices can go to the planner.
std::optional<QString> refusalOf(const TypedChoices &choices);

} // namespace planform
