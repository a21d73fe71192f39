#pragma once
// The application's objects, created once in a fixed order and reachable
// through one global reference each (declared beside each form's class).

#include "ApplicationEnd.h"

struct StartOptions {
    // Press "AVVIA" as soon as the start form is shown.
    bool autoStart = false;
    // This workstation holds the database: on the first start no server
    // is asked for, and a missing database is created without asking.
    bool databaseHere = false;
};

// Creates, in this order, the start form, the data module, the main menu,
// the master-data form and the timetable form, and sets the references.
void createApplicationObjects(const StartOptions &options = {});
// Deletes them in the opposite order (tests, end of the run).
void destroyApplicationObjects();
