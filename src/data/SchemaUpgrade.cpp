/*
 * Brings the database's shape up to date by probing the system tables and the organisation row
 * through the shared query and running changes where a probe finds something missing. run and
 * pending share one walk, so both take the same probes in the same order, and only run changes
 * anything. Each probe and each change is a complete statement committed on its own, so the steps
 * already run stay when a later one throws. A step closes the dataset that reads its table before
 * changing it, and the walk ends by closing t_cor in both modes.
 */
#include "SchemaUpgrade.h"

#include "FbError.h"
#include "SlotTimes.h"
#include "Tdm.h"

#include <QStringList>

SchemaUpgrade::SchemaUpgrade(Tdm &dm) : m_dm(dm) {}

// Reads the declared character length and adds one: VARCHAR(100) gives 101, below 150, so step 1
// widens it; VARCHAR(150) gives 151 and is left as it is. No row gives 0.
int SchemaUpgrade::dataSize(const QString &table, const QString &column)
{
    m_dm.query.run(QStringLiteral("select f.RDB$CHARACTER_LENGTH AS chars from RDB$RELATION_FIELDS rf "
                                  "join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                                  "where rf.RDB$RELATION_NAME = ? and rf.RDB$FIELD_NAME = ?"),
                   {table.toUpper(), column.toUpper()});
    // rowCount is 1 for a select with a first row, so field finds one here; a null length reads as
    // 0, giving 1.
    const int size = m_dm.query.rowCount() ? m_dm.query.field(QStringLiteral("chars")).toInt() + 1 : 0;
    m_dm.query.close();
    return size;
}

int SchemaUpgrade::columnCount(const QString &table)
{
    // Names are upper-cased because the system tables hold unquoted names that way; count(*)
    // always yields one row, so field has a row to read.
    m_dm.query.run(QStringLiteral("select count(*) AS n from RDB$RELATION_FIELDS where RDB$RELATION_NAME = ?"),
                   {table.toUpper()});
    const int n = m_dm.query.field(QStringLiteral("n")).toInt();
    m_dm.query.close();
    return n;
}

bool SchemaUpgrade::hasColumn(const QString &table, const QString &column)
{
    // Unlike found, a failing probe here returns false instead of throwing, which makes the step
    // run.
    try {
        m_dm.query.run(QStringLiteral("select 1 AS uno from RDB$RELATION_FIELDS "
                                      "where RDB$RELATION_NAME = ? and RDB$FIELD_NAME = ?"),
                       {table.toUpper(), column.toUpper()});
    } catch (const fb::Error &) {
        return false; // a probe that fails counts as "missing"
    }
    const bool found = m_dm.query.rowCount() > 0;
    m_dm.query.close();
    return found;
}

bool SchemaUpgrade::hasTable(const QString &table)
{
    try {
        m_dm.query.run(QStringLiteral("select 1 AS uno from RDB$RELATIONS where RDB$RELATION_NAME = ?"),
                       {table.toUpper()});
    } catch (const fb::Error &) {
        return false;
    }
    const bool found = m_dm.query.rowCount() > 0;
    m_dm.query.close();
    return found;
}

bool SchemaUpgrade::hasIndex(const QString &index)
{
    return found(QStringLiteral("select 1 AS uno from RDB$INDICES where RDB$INDEX_NAME = ?"), index);
}

bool SchemaUpgrade::hasGenerator(const QString &generator)
{
    return found(QStringLiteral("select 1 AS uno from RDB$GENERATORS where RDB$GENERATOR_NAME = ?"), generator);
}

bool SchemaUpgrade::hasTrigger(const QString &trigger)
{
    return found(QStringLiteral("select 1 AS uno from RDB$TRIGGERS where RDB$TRIGGER_NAME = ?"), trigger);
}

bool SchemaUpgrade::found(const QString &sql, const QString &name)
{
    m_dm.query.run(sql, {name.toUpper()});
    const bool any = m_dm.query.rowCount() > 0;
    m_dm.query.close();
    return any;
}

// onStatement hears the statement before it runs, so a listener also sees the one that then
// throws.
void SchemaUpgrade::exec(int step, const QString &sql, const QVariantList &params)
{
    if (onStatement)
        onStatement(step, sql);
    m_dm.query.run(sql, params);
    m_dm.query.close();
}

QVariant SchemaUpgrade::organisationValue(const QString &column)
{
    // f01ente is read with select *, so a column not yet added gives a null value rather than an
    // error; with several rows the first one is used.
    m_dm.query.run(QStringLiteral("select * from f01ente"));
    QVariant v;
    if (m_dm.query.rowCount() > 0 && m_dm.query.rows().hasColumn(column))
        v = m_dm.query.field(column);
    m_dm.query.close();
    return v;
}

namespace {

bool isSlotTime(const QVariant &v)
{
    // A time counts only when present and exactly 11 characters, the width of the CHAR(11) slot
    // columns.
    return !v.isNull() && v.toString().size() == 11;
}

// The id trigger of the planning table, worded as the creation script
// words every id trigger, so both give the same stored source.
const char *const kPlanningIdTrigger = "CREATE TRIGGER F22PIANIFICAZIONI_BI FOR F22PIANIFICAZIONI\n"
                                       "ACTIVE BEFORE INSERT POSITION 0\n"
                                       "AS\n"
                                       "BEGIN\n"
                                       "  IF (NEW.ID IS NULL) THEN\n"
                                       "    NEW.ID = NEXT VALUE FOR GEN_F22PIANIFICAZIONI_ID;\n"
                                       "END";

} // namespace

QList<int> SchemaUpgrade::run()
{
    return walk(true);
}

QList<int> SchemaUpgrade::pending()
{
    // pending probes exactly as run does and changes nothing.
    return walk(false);
}

QList<int> SchemaUpgrade::walk(bool apply)
{
    QList<int> ran;
    // Every probe is evaluated as an argument before the step decides, in both modes, and in run
    // after the earlier steps' changes: step 14's probe of f20orario already sees step 6's column.
    auto step = [&](int n, Dataset &probed, bool needed, const std::function<void()> &change) {
        if (!needed)
            return;
        if (apply) {
            // The dataset is closed before the change so none stays open on the table's old shape.
            probed.close();
            change();
        }
        ran << n;
    };
    // A step that adds what no dataset reads yet: nothing to close first.
    auto added = [&](int n, bool needed, const std::function<void()> &change) {
        if (!needed)
            return;
        if (apply)
            change();
        ran << n;
    };

    step(1, m_dm.t_mat, dataSize("f04materie", "descr_mat") < 150, [&] {
        exec(1, "ALTER TABLE F04MATERIE ALTER COLUMN DESCR_MAT TYPE VARCHAR(150)");
    });
    step(2, m_dm.t_obi, dataSize("f15obiettivi", "descr_ob") < 1200, [&] {
        exec(2, "ALTER TABLE F15OBIETTIVI ALTER COLUMN DESCR_OB TYPE VARCHAR(1200)");
        exec(2, "ALTER TABLE F11ORA_DOC ALTER COLUMN OBIETTIVO TYPE VARCHAR(1200)");
    });
    step(3, m_dm.t_uni, dataSize("f17unita", "descr_uni") < 600, [&] {
        exec(3, "ALTER TABLE F17UNITA ALTER COLUMN DESCR_UNI TYPE VARCHAR(600)");
        exec(3, "ALTER TABLE F11ORA_DOC ALTER COLUMN DE_UNITA TYPE VARCHAR(600)");
    });
    // A unit table of 9 columns or fewer is taken to lack id_obi; after the add it has 10 and the
    // step is skipped from then on.
    step(4, m_dm.t_uni, columnCount("f17unita") <= 9, [&] {
        exec(4, "ALTER TABLE F17UNITA ADD ID_OBI INTEGER;");
    });
    step(5, m_dm.t_rud, !hasColumn("f13rip_ud", "id_obi"), [&] {
        exec(5, "ALTER TABLE F13RIP_UD ADD ID_OBI INTEGER;");
        exec(5, "ALTER TABLE F13RIP_UD DROP OBIETTIVO;");
    });
    // The same counting test: 145 columns or fewer means giorno is still to be added.
    step(6, m_dm.t_ora, columnCount("f20orario") <= 145, [&] {
        exec(6, "ALTER TABLE F20ORARIO ADD GIORNO CHAR(10);");
    });
    step(7, m_dm.t_doc, columnCount("f07docenti") <= 18, [&] {
        exec(7, "ALTER TABLE F07DOCENTI ADD NOMINATIVO VARCHAR(50);");
    });
    step(8, m_dm.t_note, dataSize("f19note", "nota") < 380, [&] {
        exec(8, "ALTER TABLE F19NOTE ALTER COLUMN NOTA TYPE VARCHAR(380)");
    });
    step(9, m_dm.t_str, dataSize("f02strutture", "sigla_lab") < 15, [&] {
        exec(9, "ALTER TABLE F02STRUTTURE ALTER COLUMN SIGLA_LAB TYPE CHAR(15);");
        exec(9, "ALTER TABLE F11ORA_DOC ALTER COLUMN SIGLA_STR TYPE CHAR(15);");
    });

    // The time of slot 10 is read before the probe: the two new slots
    // follow it. Without it the new columns stay empty.
    const QVariant ora10 = organisationValue(QStringLiteral("ora10"));
    // The new slots are filled only when slot 10 holds a time: slot 11 takes ora_successiva of
    // slot 10 and slot 12 ora_successiva of slot 11, set on every f01ente row.
    step(10, m_dm.t_ente, !hasColumn("f01ente", "ora11"), [&] {
        exec(10, "ALTER TABLE F01ENTE ADD ORA11 CHAR(11), ADD ORA12 CHAR(11);");
        if (isSlotTime(ora10)) {
            const QString ora11 = ora_successiva(ora10.toString());
            const QString ora12 = ora_successiva(ora11);
            exec(10, "UPDATE f01ente SET ora11=?, ora12=?", {ora11, ora12});
        }
    });
    // Steps 11 to 13 probe only the slot-11 column; the slot-12 columns come in the same
    // statement.
    step(11, m_dm.t_lim, !hasColumn("f18limiti_mat", "h11"), [&] {
        exec(11, "ALTER TABLE F18LIMITI_MAT ADD H11 CHAR, ADD H12 CHAR;");
    });
    step(12, m_dm.t_sta, !hasColumn("f09stato_doc", "h11"), [&] {
        exec(12, "ALTER TABLE F09STATO_DOC ADD H11 CHAR, ADD H11_ORA CHAR(11), ADD H12 CHAR, ADD H12_ORA CHAR(11);");
    });
    step(13, m_dm.t_occ, !hasColumn("f03occ_stru", "h11"), [&] {
        exec(13, "ALTER TABLE F03OCC_STRU ADD H11 CHAR, ADD H11_ORA CHAR(11), ADD H12 CHAR, ADD H12_ORA CHAR(11);");
    });
    // Separate from step 6's column count, this probe looks for the slot-11 time column.
    step(14, m_dm.t_ora, !hasColumn("f20orario", "h11_ora"), [&] {
        exec(14,
             "ALTER TABLE F20ORARIO ADD H11_ORA CHAR(11), ADD H11_ID_RUD INTEGER, ADD H11_DE_RUD CHAR(15), "
             "ADD H11_ID_MAT INTEGER, ADD H11_DE_MAT CHAR(15), ADD H11_ID_DOC INTEGER, ADD H11_DE_DOC "
             "VARCHAR(50), ADD H11_ID_STR INTEGER, ADD H11_DE_STR CHAR(15), ADD H11_ID_MOD INTEGER, ADD "
             "H11_ID_TUT INTEGER, ADD H11_DE_TUT VARCHAR(50), ADD H11_ID_CODOC INTEGER, ADD H11_DE_CODOC "
             "VARCHAR(50), ADD H12_ORA CHAR(11), ADD H12_ID_RUD INTEGER, ADD H12_DE_RUD CHAR(15), ADD "
             "H12_ID_MAT INTEGER, ADD H12_DE_MAT CHAR(15), ADD H12_ID_DOC INTEGER, ADD H12_DE_DOC "
             "VARCHAR(50), ADD H12_ID_STR INTEGER, ADD H12_DE_STR CHAR(15), ADD H12_ID_MOD INTEGER, ADD "
             "H12_ID_TUT INTEGER, ADD H12_DE_TUT VARCHAR(50), ADD H12_ID_CODOC INTEGER, ADD H12_DE_CODOC "
             "VARCHAR(50);");
    });
    step(15, m_dm.t_ente, !hasColumn("f01ente", "testata2"), [&] {
        exec(15, "ALTER TABLE F01ENTE ADD TESTATA2 VARCHAR(1000);");
    });
    step(16, m_dm.t_cor, !hasColumn("f12corsi", "ora1"), [&] {
        exec(16, "ALTER TABLE F12CORSI ADD ORA1 CHAR(11), ADD ORA2 CHAR(11), ADD ORA3 CHAR(11), ADD ORA4 "
                 "CHAR(11), ADD ORA5 CHAR(11), ADD ORA6 CHAR(11), ADD ORA7 CHAR(11), ADD ORA8 CHAR(11), ADD "
                 "ORA9 CHAR(11), ADD ORA10 CHAR(11), ADD ORA11 CHAR(11), ADD ORA12 CHAR(11);");
        // Every course takes the organisation's twelve times; when one of
        // them is missing the courses' times stay empty.
        QVariantList times;
        for (int n = 1; n <= 12; ++n)
            times << organisationValue(QStringLiteral("ora%1").arg(n));
        // A single null among the twelve leaves every course's times null.
        if (std::all_of(times.cbegin(), times.cend(), [](const QVariant &v) { return !v.isNull(); })) {
            QStringList sets;
            for (int n = 1; n <= 12; ++n)
                sets << QStringLiteral("ora%1=?").arg(n);
            // The update has no WHERE, so every course gets the same twelve times, bound in the
            // order of the ora1 to ora12 placeholders; each time was a read of its own.
            exec(16, "UPDATE f12corsi SET " + sets.join(", "), times);
        }
    });
    step(17, m_dm.t_req, !hasTable("f21requisiti"), [&] {
        exec(17, "CREATE TABLE F21REQUISITI (ID_RUD INTEGER, ID_RUD_LIM INTEGER)");
    });
    step(18, m_dm.t_tmp, !hasTable("temp"), [&] {
        exec(18, "CREATE TABLE TEMP (CAMPO VARCHAR (150))");
    });
    // Existing courses become active ('S'), the value the module, distribution and timetable lists
    // select on.
    step(19, m_dm.t_cor, !hasColumn("f12corsi", "attivo"), [&] {
        exec(19, "ALTER TABLE F12CORSI ADD ATTIVO CHAR;");
        exec(19, "UPDATE F12CORSI SET ATTIVO='S';");
    });
    // The timetable's lookups by the teacher of a slot; each index is
    // probed on its own, so an interrupted step resumes where it stopped.
    QStringList missing;
    // The missing indexes are gathered before the step in both modes, so step 20 is listed when
    // even one index is absent and run creates just those.
    for (int n = 1; n <= 12; ++n)
        if (!hasIndex(QStringLiteral("IDX_F20ORARIO_H%1_DOC").arg(n)))
            missing << QString::number(n);
    step(20, m_dm.t_ora, !missing.isEmpty(), [&] {
        for (const QString &n : missing)
            exec(20, QStringLiteral("CREATE INDEX IDX_F20ORARIO_H%1_DOC ON F20ORARIO (H%1_ID_DOC)").arg(n));
    });
    // Every course starts without teaching slots of its own: the default applies.
    step(21, m_dm.t_cor, !hasColumn("f12corsi", "ore_lezione"), [&] {
        exec(21, "ALTER TABLE F12CORSI ADD ORE_LEZIONE VARCHAR(12)");
    });
    // The record of the last accepted automatic planning: no list reads it
    // yet, so nothing is closed first. The table, its generator and its id
    // trigger are probed one by one, so an interrupted step resumes.
    const bool planningTable = hasTable("f22pianificazioni");
    const bool planningGenerator = hasGenerator("gen_f22pianificazioni_id");
    const bool planningTrigger = hasTrigger("f22pianificazioni_bi");
    // The three probes are taken before the step, and the parts are created in order table,
    // sequence, trigger, since the trigger's text draws on the sequence.
    added(22, !planningTable || !planningGenerator || !planningTrigger, [&] {
        if (!planningTable)
            exec(22, "CREATE TABLE F22PIANIFICAZIONI (ID INTEGER NOT NULL, MOMENTO TIMESTAMP, UTENTE VARCHAR(31), "
                     "POSTAZIONE VARCHAR(100), CONSTRAINT PK_F22PIANIFICAZIONI PRIMARY KEY (ID))");
        if (!planningGenerator)
            exec(22, "CREATE SEQUENCE GEN_F22PIANIFICAZIONI_ID");
        if (!planningTrigger)
            exec(22, QString::fromLatin1(kPlanningIdTrigger));
    });
    // The key is the ID_PIAN and ID_ORA pair, so one planning holds at most one row per ID_ORA.
    added(23, !hasTable("f23pian_giorni"), [&] {
        exec(23, "CREATE TABLE F23PIAN_GIORNI (ID_PIAN INTEGER NOT NULL, ID_ORA INTEGER NOT NULL, NUOVO CHAR(1), "
                 "PRIMA BLOB SUB_TYPE TEXT, DOPO BLOB SUB_TYPE TEXT, "
                 "CONSTRAINT PK_F23PIAN_GIORNI PRIMARY KEY (ID_PIAN, ID_ORA))");
    });
    // t_cor is closed even when no step ran, and in pending as well, so the course dataset is
    // closed after every walk.
    m_dm.t_cor.close();
    return ran;
}
