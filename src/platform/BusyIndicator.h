#pragma once
// Shows the wait cursor for the life of the object. The forms install the
// real cursor; without them (data code, tests, command line) it does nothing.

#include <functional>

class BusyIndicator {
public:
    BusyIndicator();
    ~BusyIndicator();
    BusyIndicator(const BusyIndicator &) = delete;
    BusyIndicator &operator=(const BusyIndicator &) = delete;

    // on(true) when the first indicator starts, on(false) when the last ends.
    static void install(std::function<void(bool)> on);
};
