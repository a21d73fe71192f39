#pragma once
// The thirteen list query texts that every form shares. Texts ending with a
// blank are followed by the caller's clause (ORDER BY, AND, WHERE).

#include <QString>

struct SharedQueries {
    QString sql_mat, sql_doc, sql_cor, sql_cor2, sql_doma, sql_lim, sql_mod, sql_uni, sql_rud,
        sql_str, sql_occ, sql_sta, sql_ora;
    // The saved days as the day editor lists them: the columns of sql_ora
    // up to DESCR_CORSO, then the course's id and the day's id. A day is
    // opened by reading its whole row again (sql_ora by id).
    QString sql_ora_elenco;

    // The agencies and the notes as their pages list them; the timetable
    // form's prints read the same lists.
    static QString agencies();
    static QString notes();

    // Builds the texts; filtro_corsi is the one-letter value of `attivo`
    // that the course and unit lists leave out.
    static SharedQueries build(const QString &filtro_corsi);
};
