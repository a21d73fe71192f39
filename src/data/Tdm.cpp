/*
 * Holds the connection, its transactions, the shared query, the datasets and three lock channels.
 * Connecting first disconnects, which closes the datasets and rolls back every transaction before
 * detaching. A row lock is a no-op update run in a channel's own transaction; it holds the row
 * until fine_blocco rolls that transaction back. Messages go through the dialog service, and
 * controlla_data chains the date validity, Sunday and holiday checks.
 */
#include "Tdm.h"

#include "Connector.h"
#include "DateNotices.h"
#include "DateText.h"
#include "DialogService.h"
#include "FbError.h"

#include <QStringList>

Tdm *dm = nullptr;

namespace {

// Tables whose rows the forms lock while they are edited.
const QStringList kLockableTables = {
    "f02strutture", "f03occ_stru", "f04materie", "f05cat_materie", "f06agenzie", "f07docenti",
    "f09stato_doc", "f10festivi",  "f12corsi",   "f13rip_ud",      "f15obiettivi", "f16moduli",
    "f17unita",     "f18limiti_mat", "f19note",  "f20orario"};

} // namespace

// Members are built in declaration order, so db and the transactions exist before the queries and
// datasets that take them.
Tdm::Tdm()
    : tr(db), tr_query(db), tr_blocca1(db), tr_blocca2(db), tr_blocca3(db),
      query(tr_query), q_blocca1(tr_blocca1), q_blocca2(tr_blocca2), q_blocca3(tr_blocca3),
      t_ente("t_ente", tr), t_cat("t_cat", tr), t_obi("t_obi", tr),
      t_fes("t_fes", tr), t_note("t_note", tr), t_age("t_age", tr),
      t_mat("t_mat", tr), t_doc("t_doc", tr), t_str("t_str", tr),
      t_doma("t_doma", tr), t_cor("t_cor", tr), t_mod("t_mod", tr),
      t_uni("t_uni", tr), t_rud("t_rud", tr), t_rud2("t_rud2", tr),
      t_rud_ver("t_rud_ver", tr), t_lim("t_lim", tr), t_occ("t_occ", tr),
      t_sta("t_sta", tr), t_ora("t_ora", tr), t_ora_temp("t_ora_temp", tr),
      t_ora_doc("t_ora_doc", tr), t_req("t_req", tr), t_tmp("t_tmp", tr)
{
    imposta_sql_comuni();
}

Tdm::~Tdm()
{
    // Errors are swallowed because a destructor must not throw.
    try {
        disconnect();
    } catch (...) {
    }
    if (dm == this)
        dm = nullptr;
}

void Tdm::connect()
{
    disconnect();
    fb::connectDatabase(db, databaseName, connectParams);
}

void Tdm::disconnect()
{
    closeDatasets();
    query.close();
    // Lock channels first, then the query and list transactions; a rollback that fails is
    // abandoned so the detach still runs.
    for (fb::Transaction *t : {&tr_blocca1, &tr_blocca2, &tr_blocca3, &tr_query, &tr}) {
        try {
            t->rollback();
        } catch (const fb::Error &) {
            t->abandon();
        }
    }
    db.detach();
}

Dataset *Tdm::dataset(const QString &name)
{
    // Linear search by object name; null when none matches.
    for (Dataset *d : datasets())
        if (d->objectName() == name)
            return d;
    return nullptr;
}

QList<Dataset *> Tdm::datasets()
{
    return {&t_ente, &t_cat, &t_obi, &t_fes, &t_note, &t_age, &t_mat, &t_doc, &t_str, &t_doma, &t_cor, &t_mod,
            &t_uni, &t_rud, &t_rud2, &t_rud_ver, &t_lim, &t_occ, &t_sta, &t_ora, &t_ora_temp, &t_ora_doc,
            &t_req, &t_tmp};
}

void Tdm::closeDatasets()
{
    for (Dataset *d : datasets())
        d->close();
}

void Tdm::imposta_sql_comuni()
{
    sql = SharedQueries::build(filtro_corsi);
}

void Tdm::messaggio(const QString &text, const QString &kind, QString &answer)
{
    ask(text, kind, answer, DefaultAnswer::Yes);
}

void Tdm::ask(const QString &text, const QString &kind, QString &answer, DefaultAnswer defaultAnswer)
{
    // kind is compared case-insensitively; any kind other than "SN", "OK" included, gives a notice
    // and leaves answer untouched.
    if (kind.toUpper() == QLatin1String("SN")) {
        const QString a = dialogs().question(text, defaultAnswer);
        // Any other reply, such as a closed dialog, leaves the caller's earlier answer in place.
        if (a == QLatin1String("S") || a == QLatin1String("N"))
            answer = a;
    } else {
        dialogs().notice(text);
    }
}

void Tdm::messaggio(const QString &text, const QString &kind)
{
    QString ignored;
    messaggio(text, kind, ignored);
}

QString Tdm::chiedi(const QString &text, DefaultAnswer defaultAnswer)
{
    QString answer;
    ask(text, QStringLiteral("SN"), answer, defaultAnswer);
    return answer;
}

Query &Tdm::lockQuery(int channel)
{
    switch (channel) {
    case 2:
        return q_blocca2;
    case 3:
        return q_blocca3;
    // Any channel other than 2 or 3 falls back to channel 1.
    default:
        return q_blocca1;
    }
}

fb::Transaction &Tdm::lockTransaction(int channel)
{
    switch (channel) {
    case 2:
        return tr_blocca2;
    case 3:
        return tr_blocca3;
    default:
        return tr_blocca1;
    }
}

bool Tdm::isLockableTable(const QString &table)
{
    return kLockableTables.contains(table.toLower());
}

bool Tdm::blocca(int channel, const QString &table, const QVariant &id)
{
    const QString name = table.toLower();
    // The name is spliced into the statement text, so only listed tables pass.
    if (!isLockableTable(name))
        throw fb::Error(QStringLiteral("Tabella %1 non bloccabile").arg(table));
    Query &q = lockQuery(channel);
    try {
        q.close();
        q.start();
        // The update changes nothing but takes the row's write lock in the channel's transaction
        // until fine_blocco.
        q.setSql(QStringLiteral("UPDATE ") + name + QStringLiteral(" SET id=id WHERE id=?"), {id});
        q.execute();
        return true;
    } catch (const fb::Error &) {
        // On failure the channel is rolled back so it is left idle.
        fine_blocco(QString::number(channel));
        return false;
    }
}

void Tdm::fine_blocco(const QString &channel)
{
    const int c = channel.toInt();
    // Text outside "1" to "3" does nothing; unreadable text converts to 0.
    if (c < 1 || c > 3)
        return;
    fb::Transaction &t = lockTransaction(c);
    if (!t.isActive())
        return;
    try {
        t.rollback();
    } catch (const fb::Error &) {
        t.abandon();
    }
    lockQuery(c).close();
}

bool Tdm::bloccato(int channel) const
{
    switch (channel) {
    case 1:
        return tr_blocca1.isActive();
    case 2:
        return tr_blocca2.isActive();
    case 3:
        return tr_blocca3.isActive();
    default:
        return false;
    }
}

void Tdm::controlla_data(QString &data, DateChecks checks, QString &risultato)
{
    // A date equal to the empty mask returns at once, skipping Copia and Festivi.
    if (checks.testFlag(Verifica)) {
        if (data == kEmptyDate)
            return;
        if (parseDate(data).isValid()) {
            risultato = data;
        } else {
            messaggio(notADateNotice(data));
            data = kEmptyDate;
            risultato = kEmptyDate;
        }
    }
    if (checks.testFlag(Copia))
        risultato = data;
    if (checks.testFlag(Festivi) && data != kEmptyDate) {
        const QDate d = parseDate(data);
        // A refused Sunday sets data to the mask, so the holiday lookup below is skipped.
        if (d.isValid() && d.dayOfWeek() == Qt::Sunday) {
            messaggio(sundayNotice(data));
            data = kEmptyDate;
            risultato = kEmptyDate;
        } else {
            risultato = data;
        }
        if (data != kEmptyDate) {
            // Only the first two characters (day) and characters 4 and 5 (month) are compared, so
            // a holiday matches in every year.
            query.run(QStringLiteral("select * from f10festivi where ggfest=? AND mmfest=?"),
                      {data.mid(0, 2), data.mid(3, 2)});
            const bool holiday = query.rowCount() > 0;
            query.close();
            if (!holiday) {
                risultato = data;
            } else {
                messaggio(holidayNotice(data));
                data = kEmptyDate;
                risultato = kEmptyDate;
            }
        }
    }
}
