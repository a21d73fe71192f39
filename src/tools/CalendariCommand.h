#pragma once
// quadrivo-admin calendari CONNESSIONE CARTELLA [--dal D] [--al D]
// [--formatore ID]: the trainers' calendar files, one per trainer.

#include <QStringList>

int adminCalendari(const QStringList &args);
