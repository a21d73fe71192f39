#pragma once
// The data module: the only owner of database objects. It holds the
// connection, the list transaction and its datasets, the shared statement
// `query` for every change and check, the three lock channels and the
// shared list texts, and offers the routines every form uses.

#include "Connection.h"
#include "Dataset.h"
#include "DialogService.h"
#include "Query.h"
#include "SharedQueries.h"
#include "Transaction.h"

#include <QFlags>
#include <QString>
#include <memory>

class Tdm {
public:
    Tdm();
    ~Tdm();
    Tdm(const Tdm &) = delete;
    Tdm &operator=(const Tdm &) = delete;

    // --- connection ---
    fb::Connection db;
    // Set at start from the settings file.
    QString databaseName;
    fb::ConnectParams connectParams;
    // Connects to databaseName (server, or embedded for this machine).
    void connect();
    // Ends every transaction and the attachment.
    void disconnect();
    bool connected() const { return db.isAttached(); }

    // --- transactions and statements ---
    fb::Transaction tr;
    fb::Transaction tr_query;
    fb::Transaction tr_blocca1, tr_blocca2, tr_blocca3;
    Query query;
    Query q_blocca1, q_blocca2, q_blocca3;

    // --- datasets (all on tr) ---
    Dataset t_ente, t_cat, t_obi, t_fes, t_note, t_age, t_mat, t_doc, t_str, t_doma, t_cor, t_mod,
        t_uni, t_rud, t_rud2, t_rud_ver, t_lim, t_occ, t_sta, t_ora, t_ora_temp, t_ora_doc, t_req,
        t_tmp;
    Dataset *dataset(const QString &name);
    QList<Dataset *> datasets();
    void closeDatasets();

    // --- shared values ---
    QString filtro_corsi;
    SharedQueries sql;
    // Rebuilds the thirteen shared list texts from filtro_corsi.
    void imposta_sql_comuni();

    // --- messages ---
    // kind "OK": a notice; "SN": a question whose answer ("S"/"N") goes
    // into answer; closing it without "Sì" or "No" leaves answer unchanged.
    void messaggio(const QString &text, const QString &kind, QString &answer);
    void messaggio(const QString &text, const QString &kind = QStringLiteral("OK"));
    // Asks and returns "S", "N" or "" (closed). A question that deletes,
    // empties or overwrites passes DefaultAnswer::No.
    QString chiedi(const QString &text, DefaultAnswer defaultAnswer = DefaultAnswer::Yes);

    // --- row locks ---
    // Takes the write lock of one row on lock channel 1, 2 or 3 with a no-op
    // update in a no-wait transaction; false when another workstation holds
    // the row (or the statement fails), and the channel is then left idle.
    bool blocca(int channel, const QString &table, const QVariant &id);
    // The tables whose rows can be taken (lower-case names).
    static bool isLockableTable(const QString &table);
    // Ends the lock of a channel ("1", "2" or "3"); does nothing when idle.
    void fine_blocco(const QString &channel);
    bool bloccato(int channel) const;

    // --- dates ---
    enum DateCheck { Verifica = 1, Copia = 2, Festivi = 4 };
    Q_DECLARE_FLAGS(DateChecks, DateCheck)
    // Checks a typed date: Verifica refuses a date that is not real, Festivi
    // refuses Sundays and holidays. A refused date comes back as the empty
    // mask in both data and risultato, after a notice.
    void controlla_data(QString &data, DateChecks checks, QString &risultato);

private:
    void ask(const QString &text, const QString &kind, QString &answer, DefaultAnswer defaultAnswer);
    Query &lockQuery(int channel);
    fb::Transaction &lockTransaction(int channel);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Tdm::DateChecks)

// The one data module of the run.
extern Tdm *dm;
