#pragma once
// What the tests of the headless prints share: a small timetable to print
// (two active courses, a ceased one, a teacher, a tutor, a room, a
// distribution) and the administrator's tool run as a cron job would run
// it, with no display and no platform chosen.

#include <QDate>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct StampaDati {
    qint64 c1 = 0, c2 = 0, vuoto = 0, spento = 0, rossi = 0, verdi = 0, aula = 0, agenzia = 0;
};

// Writes the data through the global dm: C1 on 2, 4 and 10 March 2026
// (slot 11 taught on the 4th), C2 on the 3rd, the ceased C0 on the 5th,
// C3 without days; an agency.
StampaDati scriviDatiDaStampare();

struct StampaRun {
    int code;
    QString out, err;
};

// Runs "quadrivo-admin stampa ARGS" without QT_QPA_PLATFORM and DISPLAY,
// with QUADRIVO_ROOT at root (the logos' folder).
StampaRun runStampa(const QStringList &args, const QString &root);
