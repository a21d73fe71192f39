#!/usr/bin/env bash
# Checks the two schema scripts on the embedded Firebird engine, on temporary database files:
#   - both scripts split into statements by the SET TERM rule the program uses, and isql-fb runs them;
#   - create.sql: column counts, generators, id triggers, unique indexes, the shared list queries,
#     the table emptying, and every start-up upgrade probe false;
#   - older.sql: every upgrade probe true; the twenty-three upgrade steps applied in order, each probe
#     true before its step and false after it; the result has exactly the shape of create.sql.
# Usage: verify.sh [schema folder]   (default: the folder of this script). Exit status 0 = all good.
# Environment: ISQL (default isql-fb); FIREBIRD_LOCK (default: a private folder under the temp dir).
set -uo pipefail

schema_dir=$(cd "${1:-$(dirname "$0")}" && pwd) || { echo "verify: no folder ${1:-}" >&2; exit 2; }
ISQL=${ISQL:-isql-fb}
command -v "$ISQL" >/dev/null || { echo "verify: $ISQL not found" >&2; exit 2; }
work=$(mktemp -d "${TMPDIR:-/tmp}/quadrivo-schema.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
export FIREBIRD_LOCK=${FIREBIRD_LOCK:-$work/lock}
mkdir -p "$FIREBIRD_LOCK"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# ---------------------------------------------------------------- isql helpers

newdb() {  # newdb FILE
    echo "CREATE DATABASE '$1' USER 'SYSDBA' PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8;" |
        "$ISQL" -q >"$work/create.out" 2>&1 || { cat "$work/create.out" >&2; exit 2; }
    # a scratch file: its commits need not wait for the disk
    gfix -write async -user SYSDBA "$1" >>"$work/create.out" 2>&1 || { cat "$work/create.out" >&2; exit 2; }
}

# run DB SCRIPTFILE: runs a script, stops at the first error; stdout without trailing blanks and
# empty lines goes to stdout; returns isql's status, the error text stays in $work/err.
run() {
    "$ISQL" -q -b -ch UTF8 -user SYSDBA "$1" -i "$2" >"$work/out" 2>"$work/err"
    local rc=$?
    [ -s "$work/err" ] && [ $rc -eq 0 ] && rc=1
    sed 's/^[[:space:]]*//; s/[[:space:]]*$//' "$work/out" | grep -v '^$'
    return $rc
}

# sql DB TEXT: runs SQL text (headings off) and prints the rows.
sql() {
    printf 'SET HEADING OFF;\n%s\n' "$2" >"$work/q.sql"
    run "$1" "$work/q.sql"
}

# must DB WHAT TEXT: the SQL must run without error.
must() {
    if ! sql "$1" "$3" >"$work/must.out"; then
        fail "$2: $(head -c 600 "$work/err")"
        return 1
    fi
    return 0
}

# expect DB WHAT SQL EXPECTED: the rows of SQL must equal EXPECTED (lines).
expect() {
    local got
    got=$(sql "$1" "$3") || { fail "$2: $(head -c 600 "$work/err")"; return; }
    if [ "$got" == "$4" ]; then pass "$2"; else
        fail "$2"; diff <(echo "$4") <(echo "$got") | head -20 >&2
    fi
}

# refused DB WHAT SQL: the SQL must fail with a duplicate-key error (unique index or key).
refused() {
    if sql "$1" "$3" >/dev/null; then fail "$2: accepted"
    elif grep -qE 'duplicate value|PRIMARY or UNIQUE KEY' "$work/err"; then pass "$2"
    else fail "$2: unexpected error: $(head -c 400 "$work/err")"; fi
}

# ------------------------------------------------------- the statement splitter

# The rule the program uses: whole-line "--" comments and blank lines outside a statement are skipped;
# "SET TERM <new> <old>" outside a statement changes the terminator; a statement ends at a line that
# ends with the terminator. Prints the statements re-terminated by a line "^" for isql.
split_statements() {
    awk '
        BEGIN { term = ";"; stmt = ""; n = 0; print "SET TERM ^ ;" }
        {
            line = $0; sub(/\r$/, "", line)
            t = line; sub(/^[ \t]+/, "", t); sub(/[ \t]+$/, "", t)
            if (stmt == "" && (t == "" || t ~ /^--/)) next
            if (stmt == "" && toupper(t) ~ /^SET[ \t]+TERM[ \t]/) {
                split(t, w, /[ \t]+/); term = w[3]; next
            }
            if (t ~ /^--/) next
            stmt = stmt line "\n"
            if (length(t) >= length(term) && substr(t, length(t) - length(term) + 1) == term) {
                sub(/[ \t]+$/, "", stmt); sub(/\n$/, "", stmt); sub(/[ \t]+$/, "", stmt)
                stmt = substr(stmt, 1, length(stmt) - length(term))
                if (index(stmt, "^") > 0) { print "statement contains ^" > "/dev/stderr"; exit 3 }
                print stmt; print "^"; stmt = ""; n++
            }
        }
        END {
            if (stmt != "") { print "unterminated statement at end of file" > "/dev/stderr"; exit 3 }
            print "SET TERM ; ^"
            print n " statements" > "/dev/stderr"
        }' "$1"
}

check_format() {  # check_format FILE
    local f=$1 name
    name=$(basename "$f")
    if grep -inE '^[[:space:]]*(CREATE[[:space:]]+DATABASE|CONNECT|SET[[:space:]]+SQL[[:space:]]+DIALECT|SET[[:space:]]+NAMES|COMMIT|ROLLBACK|INPUT)\b' "$f"; then
        fail "$name holds a line that would stop a statement-by-statement run"
    else pass "$name has no database, connect, dialect or transaction lines"; fi
    if split_statements "$f" >"$work/$name.split" 2>"$work/$name.splitinfo"; then
        pass "$name splits into $(cut -d' ' -f1 "$work/$name.splitinfo") statements"
    else fail "$name does not split: $(cat "$work/$name.splitinfo")"; fi
}

# ------------------------------------------------------------------ shape dumps

SHAPE_SQL="
SELECT 'REL ' || TRIM(RDB\$RELATION_NAME) || IIF(RDB\$VIEW_BLR IS NULL, '', ' VIEW')
FROM RDB\$RELATIONS WHERE COALESCE(RDB\$SYSTEM_FLAG, 0) = 0 ORDER BY 1;
SELECT 'COL ' || TRIM(rf.RDB\$RELATION_NAME) || '.' || TRIM(rf.RDB\$FIELD_NAME) || ' ' ||
    DECODE(f.RDB\$FIELD_TYPE, 7, 'SMALLINT', 8, 'INTEGER', 12, 'DATE', 14, 'CHAR', 37, 'VARCHAR',
           16, 'BIGINT', 261, 'BLOB', 'TYPE' || f.RDB\$FIELD_TYPE) ||
    COALESCE('(' || f.RDB\$CHARACTER_LENGTH || ')', '') ||
    ' bytes=' || f.RDB\$FIELD_LENGTH || ' sub=' || COALESCE(f.RDB\$FIELD_SUB_TYPE, 0) ||
    ' scale=' || COALESCE(f.RDB\$FIELD_SCALE, 0) ||
    ' cs=' || COALESCE(TRIM(cs.RDB\$CHARACTER_SET_NAME), '-') ||
    ' coll=' || COALESCE(rf.RDB\$COLLATION_ID, f.RDB\$COLLATION_ID, 0) ||
    IIF(COALESCE(rf.RDB\$NULL_FLAG, f.RDB\$NULL_FLAG, 0) = 1, ' NOT NULL', '') ||
    IIF(rf.RDB\$DEFAULT_SOURCE IS NULL AND f.RDB\$DEFAULT_SOURCE IS NULL, '', ' DEFAULT') ||
    IIF(f.RDB\$COMPUTED_BLR IS NULL, '', ' COMPUTED')
FROM RDB\$RELATION_FIELDS rf
JOIN RDB\$RELATIONS r ON r.RDB\$RELATION_NAME = rf.RDB\$RELATION_NAME
JOIN RDB\$FIELDS f ON f.RDB\$FIELD_NAME = rf.RDB\$FIELD_SOURCE
LEFT JOIN RDB\$CHARACTER_SETS cs ON cs.RDB\$CHARACTER_SET_ID = f.RDB\$CHARACTER_SET_ID
WHERE COALESCE(r.RDB\$SYSTEM_FLAG, 0) = 0 ORDER BY 1;
SELECT 'IDX ' || TRIM(RDB\$INDEX_NAME) || ' ON ' || TRIM(RDB\$RELATION_NAME) ||
    IIF(RDB\$UNIQUE_FLAG = 1, ' UNIQUE', '') || IIF(RDB\$INDEX_TYPE = 1, ' DESC', '') ||
    IIF(RDB\$INDEX_INACTIVE = 1, ' INACTIVE', '') ||
    COALESCE(' COMPUTED BY ' || CAST(RDB\$EXPRESSION_SOURCE AS VARCHAR(1000)), '')
FROM RDB\$INDICES WHERE COALESCE(RDB\$SYSTEM_FLAG, 0) = 0 ORDER BY 1;
SELECT 'SEG ' || TRIM(RDB\$INDEX_NAME) || ' ' || RDB\$FIELD_POSITION || ' ' || TRIM(RDB\$FIELD_NAME)
FROM RDB\$INDEX_SEGMENTS WHERE RDB\$INDEX_NAME NOT STARTING WITH 'RDB\$' ORDER BY 1;
SELECT 'CON ' || TRIM(RDB\$CONSTRAINT_NAME) || ' ' || TRIM(RDB\$CONSTRAINT_TYPE) || ' ON ' ||
    TRIM(RDB\$RELATION_NAME) || ' INDEX ' || COALESCE(TRIM(RDB\$INDEX_NAME), '-')
FROM RDB\$RELATION_CONSTRAINTS WHERE RDB\$RELATION_NAME NOT STARTING WITH 'RDB\$'
    AND RDB\$CONSTRAINT_TYPE <> 'NOT NULL' ORDER BY 1;
SELECT 'GEN ' || TRIM(RDB\$GENERATOR_NAME) FROM RDB\$GENERATORS
WHERE COALESCE(RDB\$SYSTEM_FLAG, 0) = 0 ORDER BY 1;
SELECT 'TRG ' || TRIM(RDB\$TRIGGER_NAME) || ' ON ' || TRIM(RDB\$RELATION_NAME) ||
    ' type=' || RDB\$TRIGGER_TYPE || ' pos=' || RDB\$TRIGGER_SEQUENCE ||
    IIF(RDB\$TRIGGER_INACTIVE = 1, ' INACTIVE', '') || ' ' ||
    REPLACE(REPLACE(CAST(RDB\$TRIGGER_SOURCE AS VARCHAR(2000)), ASCII_CHAR(13), ''), ASCII_CHAR(10), ' ')
FROM RDB\$TRIGGERS WHERE COALESCE(RDB\$SYSTEM_FLAG, 0) = 0 ORDER BY 1;
SELECT 'OBJ ' || TRIM(RDB\$PROCEDURE_NAME) FROM RDB\$PROCEDURES WHERE COALESCE(RDB\$SYSTEM_FLAG, 0) = 0;
SELECT 'OBJ ' || TRIM(RDB\$FUNCTION_NAME) FROM RDB\$FUNCTIONS WHERE COALESCE(RDB\$SYSTEM_FLAG, 0) = 0;
"

COUNT_SQL="
SELECT TRIM(rf.RDB\$RELATION_NAME) || ' ' || COUNT(*) FROM RDB\$RELATION_FIELDS rf
JOIN RDB\$RELATIONS r ON r.RDB\$RELATION_NAME = rf.RDB\$RELATION_NAME
WHERE COALESCE(r.RDB\$SYSTEM_FLAG, 0) = 0 GROUP BY rf.RDB\$RELATION_NAME ORDER BY 1;"

ORDER_SQL="
SELECT TRIM(rf.RDB\$RELATION_NAME) || ' ' || TRIM(rf.RDB\$FIELD_NAME) FROM RDB\$RELATION_FIELDS rf
JOIN RDB\$RELATIONS r ON r.RDB\$RELATION_NAME = rf.RDB\$RELATION_NAME
WHERE COALESCE(r.RDB\$SYSTEM_FLAG, 0) = 0 ORDER BY rf.RDB\$RELATION_NAME, rf.RDB\$FIELD_POSITION;"

dump() {  # dump DB OUTFILE
    sql "$1" "$SHAPE_SQL" >"$2" || { fail "shape dump of $1: $(cat "$work/err")"; return 1; }
}

# --------------------------------------------------------- start-up upgrade probes

# The probe of step N as one SELECT yielding 'STEP N RUN' when the step is still needed.
size_probe()  { echo "SELECT 'STEP $1 ' || IIF(COALESCE((SELECT f.RDB\$CHARACTER_LENGTH + 1 FROM RDB\$RELATION_FIELDS rf JOIN RDB\$FIELDS f ON f.RDB\$FIELD_NAME = rf.RDB\$FIELD_SOURCE WHERE rf.RDB\$RELATION_NAME = '$2' AND rf.RDB\$FIELD_NAME = '$3'), 0) < $4, 'RUN', 'SKIP') FROM RDB\$DATABASE;"; }
count_probe() { echo "SELECT 'STEP $1 ' || IIF((SELECT COUNT(*) FROM RDB\$RELATION_FIELDS WHERE RDB\$RELATION_NAME = '$2') <= $3, 'RUN', 'SKIP') FROM RDB\$DATABASE;"; }
col_probe()   { echo "SELECT 'STEP $1 ' || IIF(EXISTS(SELECT 1 FROM RDB\$RELATION_FIELDS WHERE RDB\$RELATION_NAME = '$2' AND RDB\$FIELD_NAME = '$3'), 'SKIP', 'RUN') FROM RDB\$DATABASE;"; }
index_probe() { echo "SELECT 'STEP $1 ' || IIF((SELECT COUNT(*) FROM RDB\$INDICES WHERE RDB\$INDEX_NAME IN (${2%,})) < $3, 'RUN', 'SKIP') FROM RDB\$DATABASE;"; }
table_probe() { echo "SELECT 'STEP $1 ' || IIF(EXISTS(SELECT 1 FROM RDB\$RELATIONS WHERE RDB\$RELATION_NAME = '$2'), 'SKIP', 'RUN') FROM RDB\$DATABASE;"; }
# A table with ids: the table, its generator GEN_<TABLE>_ID and its trigger <TABLE>_BI.
keyed_probe() { echo "SELECT 'STEP $1 ' || IIF(EXISTS(SELECT 1 FROM RDB\$RELATIONS WHERE RDB\$RELATION_NAME = '$2') AND EXISTS(SELECT 1 FROM RDB\$GENERATORS WHERE RDB\$GENERATOR_NAME = 'GEN_$2_ID') AND EXISTS(SELECT 1 FROM RDB\$TRIGGERS WHERE RDB\$TRIGGER_NAME = '$2_BI'), 'SKIP', 'RUN') FROM RDB\$DATABASE;"; }

STEPS=23

probe() {
    case $1 in
        1) size_probe 1 F04MATERIE DESCR_MAT 150 ;;
        2) size_probe 2 F15OBIETTIVI DESCR_OB 1200 ;;
        3) size_probe 3 F17UNITA DESCR_UNI 600 ;;
        4) count_probe 4 F17UNITA 9 ;;
        5) col_probe 5 F13RIP_UD ID_OBI ;;
        6) count_probe 6 F20ORARIO 145 ;;
        7) count_probe 7 F07DOCENTI 18 ;;
        8) size_probe 8 F19NOTE NOTA 380 ;;
        9) size_probe 9 F02STRUTTURE SIGLA_LAB 15 ;;
        10) col_probe 10 F01ENTE ORA11 ;;
        11) col_probe 11 F18LIMITI_MAT H11 ;;
        12) col_probe 12 F09STATO_DOC H11 ;;
        13) col_probe 13 F03OCC_STRU H11 ;;
        14) col_probe 14 F20ORARIO H11_ORA ;;
        15) col_probe 15 F01ENTE TESTATA2 ;;
        16) col_probe 16 F12CORSI ORA1 ;;
        17) table_probe 17 F21REQUISITI ;;
        18) table_probe 18 TEMP ;;
        19) col_probe 19 F12CORSI ATTIVO ;;
        20) index_probe 20 "$(for n in $(seq 1 12); do echo -n "'IDX_F20ORARIO_H${n}_DOC',"; done)" 12 ;;
        21) col_probe 21 F12CORSI ORE_LEZIONE ;;
        22) keyed_probe 22 F22PIANIFICAZIONI ;;
        23) table_probe 23 F23PIAN_GIORNI ;;
    esac
}

all_probes() { local n; for n in $(seq 1 $STEPS); do probe "$n"; done; }
all_lines() { local n; for n in $(seq 1 $STEPS); do echo "STEP $n $1"; done; }

# The statements of each upgrade step, in order; the updates use the times of the older row.
TIMES12="ora1='08:00/09:00', ora2='09:00/10:00', ora3='10:00/11:00', ora4='11:00/12:00', ora5='12:00/13:00', ora6='13:00/14:00', ora7='14:00/15:00', ora8='15:00/16:00', ora9='16:00/17:00', ora10='17:00/18:00', ora11='18:00/19:00', ora12='19:00/20:00'"
step_sql() {
    case $1 in
        1) echo "ALTER TABLE F04MATERIE ALTER COLUMN DESCR_MAT TYPE VARCHAR(150);" ;;
        2) echo "ALTER TABLE F15OBIETTIVI ALTER COLUMN DESCR_OB TYPE VARCHAR(1200);"
           echo "ALTER TABLE F11ORA_DOC ALTER COLUMN OBIETTIVO TYPE VARCHAR(1200);" ;;
        3) echo "ALTER TABLE F17UNITA ALTER COLUMN DESCR_UNI TYPE VARCHAR(600);"
           echo "ALTER TABLE F11ORA_DOC ALTER COLUMN DE_UNITA TYPE VARCHAR(600);" ;;
        4) echo "ALTER TABLE F17UNITA ADD ID_OBI INTEGER;" ;;
        5) echo "ALTER TABLE F13RIP_UD ADD ID_OBI INTEGER;"
           echo "ALTER TABLE F13RIP_UD DROP OBIETTIVO;" ;;
        6) echo "ALTER TABLE F20ORARIO ADD GIORNO CHAR(10);" ;;
        7) echo "ALTER TABLE F07DOCENTI ADD NOMINATIVO VARCHAR(50);" ;;
        8) echo "ALTER TABLE F19NOTE ALTER COLUMN NOTA TYPE VARCHAR(380);" ;;
        9) echo "ALTER TABLE F02STRUTTURE ALTER COLUMN SIGLA_LAB TYPE CHAR(15);"
           echo "ALTER TABLE F11ORA_DOC ALTER COLUMN SIGLA_STR TYPE CHAR(15);" ;;
        10) echo "ALTER TABLE F01ENTE ADD ORA11 CHAR(11), ADD ORA12 CHAR(11);"
            echo "COMMIT;"
            echo "UPDATE f01ente SET ora11='18:00/19:00', ora12='19:00/20:00';" ;;
        11) echo "ALTER TABLE F18LIMITI_MAT ADD H11 CHAR, ADD H12 CHAR;" ;;
        12) echo "ALTER TABLE F09STATO_DOC ADD H11 CHAR, ADD H11_ORA CHAR(11), ADD H12 CHAR, ADD H12_ORA CHAR(11);" ;;
        13) echo "ALTER TABLE F03OCC_STRU ADD H11 CHAR, ADD H11_ORA CHAR(11), ADD H12 CHAR, ADD H12_ORA CHAR(11);" ;;
        14) local s="ALTER TABLE F20ORARIO" sep=" " n c
            for n in 11 12; do
                for c in "ORA CHAR(11)" "ID_RUD INTEGER" "DE_RUD CHAR(15)" "ID_MAT INTEGER" "DE_MAT CHAR(15)" \
                         "ID_DOC INTEGER" "DE_DOC VARCHAR(50)" "ID_STR INTEGER" "DE_STR CHAR(15)" "ID_MOD INTEGER" \
                         "ID_TUT INTEGER" "DE_TUT VARCHAR(50)" "ID_CODOC INTEGER" "DE_CODOC VARCHAR(50)"; do
                    s="$s${sep}ADD H${n}_$c"; sep=", "
                done
            done
            echo "$s;" ;;
        15) echo "ALTER TABLE F01ENTE ADD TESTATA2 VARCHAR(1000);" ;;
        16) echo "ALTER TABLE F12CORSI ADD ORA1 CHAR(11), ADD ORA2 CHAR(11), ADD ORA3 CHAR(11), ADD ORA4 CHAR(11), ADD ORA5 CHAR(11), ADD ORA6 CHAR(11), ADD ORA7 CHAR(11), ADD ORA8 CHAR(11), ADD ORA9 CHAR(11), ADD ORA10 CHAR(11), ADD ORA11 CHAR(11), ADD ORA12 CHAR(11);"
            echo "COMMIT;"
            echo "UPDATE f12corsi SET $TIMES12;" ;;
        17) echo "CREATE TABLE F21REQUISITI (ID_RUD INTEGER, ID_RUD_LIM INTEGER);" ;;
        18) echo "CREATE TABLE TEMP (CAMPO VARCHAR (150));" ;;
        19) echo "ALTER TABLE F12CORSI ADD ATTIVO CHAR;"
            echo "COMMIT;"
            echo "UPDATE F12CORSI SET ATTIVO='S';" ;;
        20) local n; for n in $(seq 1 12); do echo "CREATE INDEX IDX_F20ORARIO_H${n}_DOC ON F20ORARIO (H${n}_ID_DOC);"; done ;;
        21) echo "ALTER TABLE F12CORSI ADD ORE_LEZIONE VARCHAR(12);" ;;
        22) echo "CREATE TABLE F22PIANIFICAZIONI (ID INTEGER NOT NULL, MOMENTO TIMESTAMP, UTENTE VARCHAR(31), POSTAZIONE VARCHAR(100), CONSTRAINT PK_F22PIANIFICAZIONI PRIMARY KEY (ID));"
            echo "CREATE SEQUENCE GEN_F22PIANIFICAZIONI_ID;"
            echo "COMMIT;"
            echo "SET TERM ^ ;"
            printf '%s\n' "CREATE TRIGGER F22PIANIFICAZIONI_BI FOR F22PIANIFICAZIONI" "ACTIVE BEFORE INSERT POSITION 0" \
                "AS" "BEGIN" "  IF (NEW.ID IS NULL) THEN" "    NEW.ID = NEXT VALUE FOR GEN_F22PIANIFICAZIONI_ID;" "END^"
            echo "SET TERM ; ^" ;;
        23) echo "CREATE TABLE F23PIAN_GIORNI (ID_PIAN INTEGER NOT NULL, ID_ORA INTEGER NOT NULL, NUOVO CHAR(1), PRIMA BLOB SUB_TYPE TEXT, DOPO BLOB SUB_TYPE TEXT, CONSTRAINT PK_F23PIAN_GIORNI PRIMARY KEY (ID_PIAN, ID_ORA));" ;;
    esac
}

# ------------------------------------------------------------ shared list texts

sql_mat="select sigla_mat as Sigla, descr_mat AS Materia, f05cat_materie.descr_cat as Categoria, maxh as MaxOre, id_cat, f04materie.id from f04materie LEFT JOIN f05cat_materie ON id_cat=f05cat_materie.id "
sql_doc="select cogn_doc AS Cognome, nome_doc as Nome, figura, sigla, note, lres_doc as Luogo_residenza, prov_doc as pr, via_doc as indirizzo, lnasc_doc as Luogo_Nascita, dnasc_doc as Data_nascita, cap_doc as cap, cofisc_doc as CF, tel_doc as telefono, fax_doc as fax, email_doc as email, pec_doc as pec, ore, nominativo, id from f07docenti "
sql_cor_head="select attivo, sigla_cso as Sigla_Corso, descr2 as descrizione_breve, Descr as descrizione, data_dal, data_al, f07docenti.cogn_doc||' '||f07docenti.nome_doc as tutor, hprev as ore_previste, nalunni as num_alunni, ag_ass.denom as Agenzia_ass, ag_esec.denom as Agenzia_esec, ora1, ora2, ora3, ora4, ora5, ora6, ora7, ora8, ora9, ora10, ora11, ora12, f12corsi.note, id_tut, id_ag_ass, id_ag_esec, f12corsi.id from f12corsi LEFT JOIN f06agenzie as ag_ass ON id_ag_ass=ag_ass.id LEFT JOIN f06agenzie as ag_esec ON id_ag_esec=ag_esec.id LEFT JOIN f07docenti ON f12corsi.id_tut=f07docenti.id "
sql_cor="${sql_cor_head}WHERE 1=1 ORDER BY Sigla_Corso"
filtro_corsi="N"
sql_cor2="${sql_cor_head}WHERE f12corsi.attivo<>'${filtro_corsi}' ORDER BY Sigla_Corso"
sql_doma="select f12corsi.sigla_cso||' - '||f12corsi.descr2 as Corso, f04materie.descr_mat as Materia, f07docenti.cogn_doc||' '||f07docenti.nome_doc as Docente, id_mat, id_doc, id_cor from f08doc_mat INNER JOIN f07docenti ON id_doc=f07docenti.id INNER JOIN f04materie ON id_mat=f04materie.id INNER JOIN f12corsi ON id_cor=f12corsi.id "
sql_lim="select f04materie.descr_mat as materia, f12corsi.sigla_cso as sigla_corso, giorno, h1, h2, h3, h4, h5, h6, h7, h8, h9, h10, h11, h12, id_mat, id_cor, f18limiti_mat.id from f18limiti_mat INNER JOIN f04materie ON id_mat=f04materie.id INNER JOIN f12corsi ON id_cor=f12corsi.id WHERE 1=1 "
sql_mod="select sigla_mod as sigla, f12corsi.sigla_cso as sigla_corso, f04materie.descr_mat as materia, f16moduli.hprev as ore_previste, f16moduli.dal, f16moduli.al, descr_mod as descrizione, qunidid as QUD, f12corsi.hprev as ore_prev_cor, id_mat, id_cor, f16moduli.id from f16moduli INNER JOIN f04materie ON id_mat=f04materie.id INNER JOIN f12corsi ON id_cor=f12corsi.id WHERE f12corsi.attivo='S' "
sql_uni="select f12corsi.sigla_cso as corso, sigla_mod as modulo, N_ud, f17unita.hprev as ore_previste, f04materie.descr_mat as Materia, f16moduli.dal as modulo_dal, f16moduli.al as modulo_al, descr_uni as descrizione, descr_mod as Descr_Modulo, f17unita.dal, f17unita.al, f16moduli.hprev as ore_modulo, f15obiettivi.descr_ob as Obiettivo, f17unita.id_mod, f17unita.id, f16moduli.id_mat, f12corsi.id as id_cor, f15obiettivi.id as id_obi from f17unita INNER JOIN f16moduli ON id_mod=f16moduli.id INNER JOIN f12corsi ON f16moduli.id_cor=f12corsi.id INNER JOIN f04materie ON f16moduli.id_mat=f04materie.id LEFT JOIN f15obiettivi ON f17unita.id_obi=f15obiettivi.id WHERE f12corsi.attivo<>'${filtro_corsi}' "
sql_rud="select f12corsi.sigla_cso as corso, f16moduli.sigla_mod as sigla_modulo, f17unita.N_ud as nud, f04materie.sigla_mat as materia, f07docenti.nominativo as docente, f13rip_ud.hresto as ore_residue, f13rip_ud.hassegn as ore_assegnate, f13rip_ud.hprev as ore_previste, f17unita.descr_uni as descrizione_unita, f13rip_ud.dal as data_dal, f13rip_ud.al as data_al, ncontr as contratto, f15obiettivi.descr_ob as obiettivo, f17unita.dal as data_dal_unita, f17unita.al as data_al_unita, f17unita.hprev as ore_prev_ud, f13rip_ud.id_uni, f13rip_ud.id_doc, f04materie.id as id_mat, f12corsi.id as id_cor, f16moduli.id as id_mod, f13rip_ud.id_obi, f13rip_ud.id from f13rip_ud INNER JOIN f17unita ON id_uni=f17unita.id INNER JOIN f07docenti ON id_doc=f07docenti.id INNER JOIN f16moduli ON f17unita.id_mod=f16moduli.id INNER JOIN f04materie ON f16moduli.id_mat=f04materie.id INNER JOIN f12corsi ON f16moduli.id_cor=f12corsi.id LEFT JOIN f15obiettivi ON f13rip_ud.id_obi=f15obiettivi.id WHERE f12corsi.attivo='S' "
sql_str="select sigla_lab AS Sigla, descr_lab_a AS Descrizione_Struttura, ente_lab as Azienda, Luogo_lab as Localita, pr_lab as PR, cap_lab as Cap, indir_lab AS Indirizzo, descr_lab_b as Descrizione_Breve, tel_lab AS Telefono, fax_lab AS Fax, email_lab as email, pec_lab as pec, refer_lab as referente, dotaz_lab as dotazioni, att_did_lab as Attivita_didattiche, id from f02strutture "
sql_occ="select data, giorno, descr_lab_a as Struttura, H1, H2, H3, H4, H5, H6, H7, H8, H9, H10, H11, H12, f03occ_stru.id_lab, f03occ_stru.id from f03occ_stru INNER JOIN f02strutture ON id_lab=f02strutture.id WHERE 1=1 "
sql_sta="select data_doc as data, giorno, cogn_doc||' '||nome_doc as Docente, H1, H2, H3, H4, H5, H6, H7, H8, H9, H10, H11, H12, f07docenti.note, f09stato_doc.id_doc, f09stato_doc.id from f09stato_doc INNER JOIN f07docenti ON id_doc=f07docenti.id WHERE 1=1 "
build_sql_ora() {
    local s="select giorno, data, " n c sep=""
    for n in $(seq 1 12); do
        s="$s${sep}h${n}_ora||cr||h${n}_de_rud||cr||h${n}_de_mat||cr||h${n}_de_doc||cr||h${n}_de_str||cr||h${n}_de_tut||cr||h${n}_de_codoc AS ORA$n"
        sep=", "
    done
    s="$s, f12corsi.sigla_cso as SIGLA_CORSO, f12corsi.descr2 as DESCR_CORSO, "; sep=""
    for n in $(seq 1 12); do
        for c in ora de_rud de_mat de_doc de_str de_tut de_codoc; do s="$s${sep}h${n}_$c"; sep=", "; done
    done
    s="$s, "; sep=""
    for n in $(seq 1 12); do
        for c in id_rud id_mat id_doc id_str id_mod id_tut id_codoc; do s="$s${sep}h${n}_$c"; sep=", "; done
    done
    echo "$s, f20orario.annualita, f20orario.giorno, f20orario.id_cor, f20orario.id from f20orario INNER JOIN f12corsi ON id_cor=f12corsi.id WHERE f12corsi.attivo='S' "
}
sql_ora=$(build_sql_ora)

# Each shared text with the endings the forms append, plus the candidate lists of slot 12 and the
# other fixed reads of the program.
D="'01/13/2025'"; W="lunedì"; hN="h12"
LIST_QUERIES=(
    "sql_mat|${sql_mat}ORDER BY Sigla"
    "sql_mat by category|${sql_mat}ORDER BY Categoria, Sigla"
    "sql_mat search|${sql_mat} where lower(descr_mat) like '%x%'  ORDER BY Sigla"
    "sql_doc|${sql_doc} ORDER BY Cognome, Nome"
    "sql_doc tutors|${sql_doc} WHERE lower(figura)='tutor' ORDER BY Cognome, Nome"
    "sql_cor|${sql_cor}"
    "sql_cor2|${sql_cor2}"
    "sql_doma|${sql_doma} ORDER BY Corso, Materia, Docente"
    "sql_doma by subject|${sql_doma} where id_mat=1  ORDER BY Corso, Materia, Docente"
    "sql_lim|${sql_lim}ORDER BY materia, sigla_corso, giorno"
    "sql_lim filtered|${sql_lim}AND id_mat=1 AND id_cor=1 ORDER BY materia, sigla_corso, giorno"
    "sql_mod|${sql_mod} ORDER BY sigla_corso, sigla"
    "sql_mod by course|${sql_mod} AND id_cor=1 ORDER BY sigla_corso, sigla"
    "sql_mod by code|${sql_mod} AND f12corsi.sigla_cso='X' order by sigla_corso, sigla"
    "sql_uni|${sql_uni}ORDER BY corso, modulo, n_ud"
    "sql_uni by module|${sql_uni} AND id_mod=1 ORDER BY corso, modulo, n_ud"
    "sql_rud|${sql_rud}order by corso, sigla_modulo, nud"
    "sql_rud by course|${sql_rud} AND id_cor=1 order by corso, sigla_modulo, nud"
    "sql_rud order check|${sql_rud} and f12corsi.id=1 and f16moduli.id=1 and f17unita.N_ud<3 and hresto>0"
    "sql_rud slot candidates|${sql_rud} AND id_cor=1 AND f13rip_ud.hprev>f13rip_ud.hassegn  AND f13rip_ud.dal<=$D AND f13rip_ud.al>=$D AND f16moduli.id_mat NOT IN (select id_mat from f18limiti_mat where id_cor=1 and giorno='$W' and $hN='N') AND id_doc NOT IN (select id_doc from f09stato_doc where ((data_doc=$D) or ((data_doc is null) and (giorno='$W'))) and $hN='N') AND id_doc NOT IN (select ${hN}_id_doc from f20orario where data=$D AND ${hN}_id_doc IS NOT NULL) AND lower(f04materie.sigla_mat) LIKE '%x%' AND lower(f07docenti.cogn_doc||' '||f07docenti.nome_doc) LIKE '%x%' order by corso, sigla_modulo, nud"
    "sql_str|${sql_str} ORDER BY Sigla"
    "sql_str slot candidates|${sql_str} WHERE id NOT IN (select id_lab from f03occ_stru where ((data=$D) or ((data is null) and (giorno='$W'))) and ($hN='N')) ORDER BY Sigla"
    "sql_doc slot tutors|${sql_doc} WHERE lower(figura)='tutor'  AND id NOT IN (select id_doc from f09stato_doc where ((data_doc=$D) or ((data_doc is null) and (giorno='$W'))) and ($hN='N')) ORDER BY Cognome, Nome"
    "sql_occ|${sql_occ}ORDER BY struttura, data, ng"
    "sql_occ by room|${sql_occ} AND id_lab=1 ORDER BY struttura, data, ng"
    "sql_sta|${sql_sta}ORDER BY docente, data_doc, ng"
    "sql_ora|${sql_ora} ORDER BY data"
    "sql_ora by course|${sql_ora} AND f20orario.id_cor=1 ORDER BY data"
    "sql_ora filter|${sql_ora} AND id_cor=1 ORDER BY data"
    "last timetable row|select * from f20orario order by id DESC ROWS 1 to 1"
    "lesson list|select * from f11ora_doc ORDER BY docente, data, ora"
    "organisation|select * from f01ente"
    "prerequisites|select * from f21requisiti where id_rud=1"
    "scratch|select * from temp ROWS 1 to 1"
    "holiday check|select * from f10festivi where ggfest='25' AND mmfest='12'"
)

# ================================================================== the checks

cd "$work" || exit 2
create_sql="$schema_dir/create.sql"
older_sql="$schema_dir/older.sql"
for f in "$create_sql" "$older_sql"; do
    [ -r "$f" ] || { echo "verify: cannot read $f" >&2; exit 2; }
    check_format "$f"
done

# 1. Build each shape twice: straight through isql-fb, and statement by statement as the program does.
for shape in create older; do
    for how in isql split; do
        db="$work/$shape-$how.fdb"
        newdb "$db"
        if [ $how = isql ]; then script="$schema_dir/$shape.sql"; else script="$work/$shape.sql.split"; fi
        if run "$db" "$script" >/dev/null; then pass "$shape.sql runs ($how)"
        else fail "$shape.sql ($how): $(head -c 800 "$work/err")"; fi
    done
    dump "$work/$shape-isql.fdb" "$work/$shape-isql.shape"
    dump "$work/$shape-split.fdb" "$work/$shape-split.shape"
    if diff -q "$work/$shape-isql.shape" "$work/$shape-split.shape" >/dev/null; then
        pass "$shape.sql: the statement-by-statement run gives the same shape"
    else fail "$shape.sql: split and isql runs differ"; diff "$work/$shape-isql.shape" "$work/$shape-split.shape" | head >&2; fi
done
A="$work/create-isql.fdb"; O="$work/older-isql.fdb"

# 2. Column counts of both shapes.
expect "$A" "column counts, final shape" "$COUNT_SQL" "F01ENTE 29
F02STRUTTURE 16
F03OCC_STRU 19
F04MATERIE 5
F05CAT_MATERIE 2
F06AGENZIE 16
F07DOCENTI 19
F08DOC_MAT 3
F09STATO_DOC 19
F10FESTIVI 4
F11ORA_DOC 19
F12CORSI 30
F13RIP_UD 11
F14TUTOR 4
F15OBIETTIVI 2
F16MODULI 11
F17UNITA 10
F18LIMITI_MAT 18
F19NOTE 2
F20ORARIO 174
F21REQUISITI 2
F22PIANIFICAZIONI 4
F23PIAN_GIORNI 5
TEMP 1"
expect "$O" "column counts, older shape" "$COUNT_SQL" "F01ENTE 26
F02STRUTTURE 16
F03OCC_STRU 15
F04MATERIE 5
F05CAT_MATERIE 2
F06AGENZIE 16
F07DOCENTI 18
F08DOC_MAT 3
F09STATO_DOC 15
F10FESTIVI 4
F11ORA_DOC 19
F12CORSI 16
F13RIP_UD 11
F14TUTOR 4
F15OBIETTIVI 2
F16MODULI 11
F17UNITA 9
F18LIMITI_MAT 16
F19NOTE 2
F20ORARIO 145"

# 3. Generators and id triggers: one per table with ID, exactly the eighteen the emptying restarts
#    (the planning record's with the timetable's).
KEYED="F02STRUTTURE F03OCC_STRU F04MATERIE F05CAT_MATERIE F06AGENZIE F07DOCENTI F09STATO_DOC F10FESTIVI F12CORSI F13RIP_UD F14TUTOR F15OBIETTIVI F16MODULI F17UNITA F18LIMITI_MAT F19NOTE F20ORARIO F22PIANIFICAZIONI"
expected_gens=$(for t in $KEYED; do echo "GEN_${t}_ID"; done | sort)
expect "$A" "18 generators GEN_<TABLE>_ID" \
    "SELECT TRIM(RDB\$GENERATOR_NAME) FROM RDB\$GENERATORS WHERE COALESCE(RDB\$SYSTEM_FLAG,0)=0 ORDER BY 1;" "$expected_gens"
expected_id_tables=$(for t in $KEYED; do echo "$t"; done | sort)
expect "$A" "tables with ID" \
    "SELECT TRIM(RDB\$RELATION_NAME) FROM RDB\$RELATION_FIELDS WHERE RDB\$FIELD_NAME='ID' AND RDB\$RELATION_NAME NOT STARTING WITH 'RDB\$' AND RDB\$RELATION_NAME NOT STARTING WITH 'MON\$' AND RDB\$RELATION_NAME NOT STARTING WITH 'SEC\$' ORDER BY 1;" \
    "$expected_id_tables"
ins=""; sel=""; ones=""
for t in $KEYED; do
    ins="$ins INSERT INTO $t DEFAULT VALUES;"
    sel="$sel SELECT '$t ' || MAX(ID) || ' ' || COUNT(*) FROM $t;"
    ones="$ones$t 1 1"$'\n'
done
expect "$A" "triggers fill ID from the generators" "$ins COMMIT; $sel" "${ones%$'\n'}"
expect "$A" "date-only timetable rows, same date twice; date literal mm/dd/yyyy" \
    "INSERT INTO f20orario (data) VALUES ('12/31/2024'); INSERT INTO f20orario (data) VALUES ('12/31/2024'); COMMIT;
     SELECT ID || ' ' || EXTRACT(DAY FROM DATA) || '.' || EXTRACT(MONTH FROM DATA) || '.' || EXTRACT(YEAR FROM DATA) FROM f20orario WHERE DATA IS NOT NULL ORDER BY ID;" \
    "2 31.12.2024
3 31.12.2024"
expect "$A" "organisation row" \
    "SELECT COUNT(*) FROM f01ente; SELECT CHAR_LENGTH(local) || ' ' || denom || '|' || indir || '|' || local || '|' || sigla || '|' || larghezza_ora || '|' || testata2 FROM f01ente;
     SELECT ora1||ora2||ora3||ora4||ora5||ora6||ora7||ora8||ora9||ora10||ora11||ora12 FROM f01ente;" \
    "1
26 ...digitare la denominazione...|...digitare indirizzo...|...digitare la località...||100|
08:00/09:0009:00/10:0010:00/11:0011:00/12:0012:00/13:0013:00/14:0014:00/15:0015:00/16:0016:00/17:0017:00/18:0018:00/19:0019:00/20:00"
expect "$O" "organisation row, older shape" \
    "SELECT COUNT(*) FROM f01ente; SELECT ora1||ora2||ora3||ora4||ora5||ora6||ora7||ora8||ora9||ora10 FROM f01ente;" \
    "1
08:00/09:0009:00/10:0010:00/11:0011:00/12:0012:00/13:0013:00/14:0014:00/15:0015:00/16:0016:00/17:0017:00/18:00"

# 4. Unique indexes refuse a second copy; other combinations pass.
must "$A" "distinct combinations" "
    INSERT INTO f20orario (data, id_cor) VALUES ('01/02/2025', 1);
    INSERT INTO f20orario (data, id_cor) VALUES ('01/02/2025', 2);
    INSERT INTO f20orario (data, id_cor) VALUES ('01/03/2025', 1);
    INSERT INTO f13rip_ud (id_uni, id_doc) VALUES (1, 1);
    INSERT INTO f13rip_ud (id_uni, id_doc) VALUES (1, 2);
    INSERT INTO f08doc_mat (id_doc, id_mat, id_cor) VALUES (1, 2, 3);
    INSERT INTO f08doc_mat (id_doc, id_mat, id_cor) VALUES (1, 2, 4);
    INSERT INTO f10festivi (ggfest, mmfest, descr_fest) VALUES ('25','12','Natale');
    INSERT INTO f10festivi (ggfest, mmfest, descr_fest) VALUES ('26','12','S. Stefano');
    COMMIT;" && pass "unique indexes accept distinct combinations"
refused "$A" "f20orario refuses a second day of a course on one date" \
    "INSERT INTO f20orario (data, id_cor) VALUES ('01/02/2025', 1);"
refused "$A" "f20orario refuses completing a date-only row into a duplicate" \
    "UPDATE f20orario SET id_cor=1, data='01/02/2025' WHERE id=2;"
refused "$A" "f13rip_ud refuses a second (id_uni, id_doc)" "INSERT INTO f13rip_ud (id_uni, id_doc) VALUES (1, 1);"
refused "$A" "f08doc_mat refuses a second (id_doc, id_mat, id_cor)" \
    "INSERT INTO f08doc_mat (id_doc, id_mat, id_cor) VALUES (1, 2, 3);"
refused "$A" "f10festivi refuses a second (ggfest, mmfest)" \
    "INSERT INTO f10festivi (ggfest, mmfest, descr_fest) VALUES ('25','12','x');"
must "$A" "a planned day with its texts" "
    INSERT INTO f23pian_giorni (id_pian, id_ora, nuovo, prima, dopo) VALUES (1, 1, 'S', NULL, 'dopo');
    INSERT INTO f23pian_giorni (id_pian, id_ora, nuovo, prima, dopo) VALUES (2, 1, 'N', 'prima', 'dopo');
    COMMIT;" && pass "f23pian_giorni takes a day once per planning"
refused "$A" "f23pian_giorni refuses a day twice in one planning" \
    "INSERT INTO f23pian_giorni (id_pian, id_ora) VALUES (1, 1);"

# 5. The shared list texts with their endings, and the program's other fixed statements.
[ ${#sql_ora} -eq 3463 ] && pass "sql_ora is 3463 characters" || fail "sql_ora is ${#sql_ora} characters, not 3463"
for q in "${LIST_QUERIES[@]}"; do
    must "$A" "list query '${q%%|*}'" "${q#*|};" && pass "list query '${q%%|*}'"
done
locks=""
for t in $KEYED; do locks="$locks UPDATE $t SET id=id WHERE id=1;"; done
must "$A" "row locks and counters" "$locks
    UPDATE f13rip_ud SET hassegn=hassegn+1, hresto=hprev-hassegn WHERE id=1;
    UPDATE f13rip_ud SET hassegn=hassegn-1, hresto=hprev-hassegn WHERE id=1;
    DELETE FROM F11ORA_DOC;
    INSERT INTO f11ora_doc (id_cor, sigla_cor, de_corso, data, ora, id_doc, docente, id_mod, sigla_modulo, de_modulo, id_uni, nud, de_unita, id_rud, obiettivo, id_str, sigla_str, de_str, id_ora) VALUES(1, 'C1', 'Corso', '01/02/2025', '08:00/09:00', 1, 'Rossi Mario', 1, 'MOD', 'Materia', 1, 1, 'Unità', 1, 'Obiettivo', 1, 'LAB123456789012', 'Laboratorio', 1);
    INSERT INTO f21requisiti (id_rud, id_rud_lim )VALUES (1, 2);
    DELETE FROM TEMP; INSERT INTO TEMP (CAMPO) VALUES ('LAB1'); SELECT CAMPO, COUNT(*) FROM TEMP GROUP BY CAMPO;
    COMMIT;" && pass "row locks, hour counters, lesson list, prerequisites, scratch table"

# 6. Table emptying: the organisation reset, then every table in number order with its restart.
EMPTY="UPDATE f01ente SET denom='...digitare la denominazione...', sigla='', indir='...digitare indirizzo...', local='...digitare la località...', cofisc='', piva='', tel='', fax='', sito='', email='', pec='', leg_rappr='', cap='', pr='', path_logo=''; COMMIT;"
for t in F02STRUTTURE F03OCC_STRU F04MATERIE F05CAT_MATERIE F06AGENZIE F07DOCENTI F08DOC_MAT F09STATO_DOC \
         F10FESTIVI F11ORA_DOC F12CORSI F13RIP_UD F14TUTOR F15OBIETTIVI F16MODULI F17UNITA F18LIMITI_MAT F19NOTE F20ORARIO; do
    if [ $t = F12CORSI ]; then EMPTY="$EMPTY DELETE FROM $t WHERE ID<>0; COMMIT;"; else EMPTY="$EMPTY DELETE FROM $t; COMMIT;"; fi
    case $t in F08DOC_MAT|F11ORA_DOC) ;; *) EMPTY="$EMPTY ALTER SEQUENCE GEN_${t}_ID RESTART WITH 0; COMMIT;" ;; esac
done
# the record of the last automatic planning names days of the timetable: it goes with them
EMPTY="$EMPTY DELETE FROM F23PIAN_GIORNI; COMMIT; DELETE FROM F22PIANIFICAZIONI; COMMIT; ALTER SEQUENCE GEN_F22PIANIFICAZIONI_ID RESTART WITH 0; COMMIT;"
after=""; expected_after=""
for t in $KEYED; do
    after="$after INSERT INTO $t DEFAULT VALUES;"
done
after="$after COMMIT;"
for t in $KEYED; do
    after="$after SELECT '$t ' || CAST(LIST(ID, ',') AS VARCHAR(100)) FROM (SELECT ID FROM $t ORDER BY ID);"
    if [ $t = F12CORSI ]; then expected_after="$expected_after$t 0,1"$'\n'; else expected_after="$expected_after$t 1"$'\n'; fi
done
expect "$A" "table emptying keeps course 0, restarts every generator (next id 1)" "
    UPDATE f01ente SET denom='Ente', larghezza_ora='90', testata2='Testata';
    INSERT INTO f12corsi (id, sigla_cso) VALUES (0, 'ZERO');
    INSERT INTO f03occ_stru (id_lab, giorno, ng, h1) VALUES (1, 'lunedì', 1, 'N');
    COMMIT; $EMPTY $after" "${expected_after%$'\n'}"
expect "$A" "organisation reset keeps times, width and heading" \
    "SELECT denom || '|' || larghezza_ora || '|' || testata2 || '|' || ora1 || '|' || ora12 FROM f01ente;" \
    "...digitare la denominazione...|90|Testata|08:00/09:00|19:00/20:00"

# 7. Upgrade probes: all false on the final shape, all true on the older one.
expect "$work/create-split.fdb" "final shape: no upgrade step needed" "$(all_probes)" "$(all_lines SKIP)"
expect "$O" "older shape: every upgrade step needed" "$(all_probes)" "$(all_lines RUN)"

# 8. The upgrade on the older shape, with some rows in it, step by step.
sql "$O" "SELECT TRIM(RDB\$RELATION_NAME) || ' ' || TRIM(RDB\$FIELD_NAME) FROM RDB\$RELATION_FIELDS WHERE RDB\$RELATION_NAME NOT STARTING WITH 'RDB\$' AND RDB\$RELATION_NAME NOT STARTING WITH 'MON\$' AND RDB\$RELATION_NAME NOT STARTING WITH 'SEC\$';" | sort >"$work/older.names"
must "$O" "rows in the older shape" "
    INSERT INTO f12corsi (sigla_cso, descr, data_dal, data_al) VALUES ('C1', 'Corso uno', '09/01/2024', '06/30/2025');
    INSERT INTO f15obiettivi (descr_ob) VALUES ('Obiettivo');
    INSERT INTO f13rip_ud (id_uni, id_doc, hprev, hassegn, hresto, obiettivo) VALUES (1, 1, 10, 1, 9, 'vecchio');
    INSERT INTO f20orario (data, id_cor, h1_ora, h1_id_rud, h10_ora) VALUES ('01/13/2025', 1, '08:00/09:00', 1, '17:00/18:00');
    INSERT INTO f02strutture (sigla_lab, descr_lab_a) VALUES ('LAB1', 'Laboratorio');
    COMMIT;" && pass "older shape takes rows"
upgrade="$work/upgrade.sql"
{
    echo "SET HEADING OFF;"
    for n in $(seq 1 $STEPS); do
        probe "$n"
        step_sql "$n"
        echo "COMMIT;"
        probe "$n"
    done
} >"$upgrade"
expected_steps=$(for n in $(seq 1 $STEPS); do echo "STEP $n RUN"; echo "STEP $n SKIP"; done)
if got=$(run "$O" "$upgrade"); then
    if [ "$got" == "$expected_steps" ]; then pass "upgrade: each probe true before its step, false after"
    else fail "upgrade probes"; diff <(echo "$expected_steps") <(echo "$got") >&2; fi
else fail "upgrade statements: $(head -c 800 "$work/err")"; fi
expect "$O" "upgraded shape: no upgrade step needed" "$(all_probes)" "$(all_lines SKIP)"
expect "$O" "upgraded rows: courses active with the organisation's times, no teaching slots of their own; slots 11-12 empty" \
    "SELECT attivo || ' ' || ora1 || ' ' || ora12 || ' ' || COALESCE(ore_lezione, 'null') FROM f12corsi; SELECT ora11 || ' ' || ora12 FROM f01ente;
     SELECT COALESCE(TRIM(h11_ora), 'null') || ' ' || COALESCE(TRIM(giorno), 'null') || ' ' || h1_id_rud FROM f20orario;" \
    "S 08:00/09:00 19:00/20:00 null
18:00/19:00 19:00/20:00
null null 1"

# 9. The upgraded database has exactly the final shape.
dump "$O" "$work/upgraded.shape"
if diff "$work/create-isql.shape" "$work/upgraded.shape" >"$work/shape.diff"; then
    pass "upgraded older shape equals create.sql: columns, types, indexes, keys, generators, triggers"
else
    fail "upgraded older shape differs from create.sql (< create.sql, > upgraded)"; cat "$work/shape.diff" >&2
fi
# Column order: the columns the older shape already had keep their relative order in both.
sql "$A" "$ORDER_SQL" | grep -Fxf "$work/older.names" >"$work/create.order"
sql "$O" "$ORDER_SQL" | grep -Fxf "$work/older.names" >"$work/upgraded.order"
if diff "$work/create.order" "$work/upgraded.order" >/dev/null; then
    pass "column order agrees except for the columns the upgrade appends"
else fail "column order of the older columns differs"; diff "$work/create.order" "$work/upgraded.order" | head -20 >&2; fi

echo
if [ $failures -eq 0 ]; then echo "schema verification passed"; exit 0; fi
echo "schema verification FAILED: $failures check(s)" >&2
exit 1
