#pragma once
// Course-code filters of the pages: the codes of the active
// courses (attivo 'S') of a course list, in the list's order.

#include <QString>

class Dataset;
class QComboBox;

// Empties combo and fills it with the code (Sigla_Corso) of every active
// course of corsi, after the item "TUTTI" when tutti is true.
void riempi_filtro_corsi(const Dataset &corsi, QComboBox *combo, bool tutti);
