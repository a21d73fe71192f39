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

// The forms made besides the start form and the data module: the program
// makes them all; a test makes only those it drives (the others stay null).
struct FormSet {
    bool menu = true;
    bool tables = true;
    bool timetable = true;
    bool planning = true;
};

// Creates, in this order, the start form, the data module, the main menu,
// the master-data form, the timetable form and the automatic planning, and
// sets the references.
void createApplicationObjects(const StartOptions &options = {}, const FormSet &forms = {});
// Deletes them in the opposite order (tests, end of the run).
void destroyApplicationObjects();
