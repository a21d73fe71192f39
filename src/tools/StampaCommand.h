#pragma once
// "quadrivo-admin stampa": the timetable prints of the page "Stampe" and
// the course summary written to a PDF file without a screen, for a job
// that runs on the server (e.g. the week's timetable mailed every night).

#include "StampaOptions.h"

#include <QStringList>

// Whether the command line asks for a print: it needs a QGuiApplication
// (the fonts), made on the "offscreen" platform unless one is set.
bool isStampaCommand(int argc, char **argv);
void prepareHeadlessPlatform();

int adminStampa(const QStringList &args);
