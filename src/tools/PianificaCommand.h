#pragma once
// quadrivo-admin pianifica CONNESSIONE [--corso CODICE]... [--dal GG/MM/AAAA]
// [--al GG/MM/AAAA] [--secondi N] [--salva]: automatic planning without the
// screens. One line per distribution (hours placed, missing, why), then
// the bound and exactly "Ore da pianificare: N", "Ore pianificate: M",
// "Ore non pianificabili: K"; with --salva the days go through the day
// save and "Giorni salvati: D" follows. Exit 0 when a plan was computed
// (even with missing hours), 1 on an error or a day refused, 2 on wrong
// arguments.

#include <QStringList>

int adminPianifica(const QStringList &args);
