# The steps of scripts/install-server, one function each. Every path comes
# from the environment so that the tests run the steps in temporary folders
# against a private server:
#   QUADRIVO_DATA_DIR     where the server keeps the database
#   QUADRIVO_SYSTEMD_DIR  where the timer's units are written
#   QUADRIVO_LIB_DIR      where the nightly script is installed
#   QUADRIVO_ADMIN        the administrator's command line
#   FB_SERVER             how this machine's server is reached (host or host/port)
#   FB_SECURITY_DB        the server's security database
#   FB_PASSWORD_FILE      Debian's note of the SYSDBA password
#   FIREBIRD              the Firebird configuration folder (Debian's when unset)
# A failing step prints an Italian message and returns 1, having changed
# nothing it could not undo.
# shellcheck shell=bash

QUADRIVO_DATA_DIR=${QUADRIVO_DATA_DIR:-/var/lib/quadrivo}
QUADRIVO_SYSTEMD_DIR=${QUADRIVO_SYSTEMD_DIR:-/etc/systemd/system}
QUADRIVO_LIB_DIR=${QUADRIVO_LIB_DIR:-/usr/local/lib/quadrivo}
QUADRIVO_ADMIN=${QUADRIVO_ADMIN:-/usr/local/bin/quadrivo-admin}
FB_SERVER=${FB_SERVER:-localhost}
FB_SECURITY_DB=${FB_SECURITY_DB:-/var/lib/firebird/3.0/system/security3.fdb}
FB_PASSWORD_FILE=${FB_PASSWORD_FILE:-/etc/firebird/3.0/SYSDBA.password}

STEPS_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The password the program writes by default: known to anyone, never kept
# on a server that the network reaches.
PROGRAM_DEFAULT_PASSWORD=plumbfern

fail() {
    echo "Errore: $*" >&2
    return 1
}

# --- the workstation's user and files --------------------------------------

# resolve_user [NAME]: sets DATA_USER and DATA_ROOT (the folder holding
# Quadrivo/). The user is NAME, else the one who ran sudo, else the owner of
# $QUADRIVO_ROOT; the folder is $QUADRIVO_ROOT, else that user's home.
resolve_user() {
    local name=${1:-}
    if [ -z "$name" ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
        name=$SUDO_USER
    fi
    if [ -z "$name" ] && [ -n "${QUADRIVO_ROOT:-}" ] && [ -e "$QUADRIVO_ROOT" ]; then
        name=$(stat -c %U "$QUADRIVO_ROOT")
    fi
    [ -n "$name" ] || { fail "indicare l'utente che contiene i dati: sudo scripts/install-server oppure --utente NOME"; return 1; }
    local home
    home=$(getent passwd "$name" | cut -d: -f6) || true
    [ -n "$home" ] || { fail "l'utente $name non esiste"; return 1; }
    DATA_USER=$name
    DATA_ROOT=${QUADRIVO_ROOT:-$home}
    [ -d "$DATA_ROOT" ] || { fail "la cartella $DATA_ROOT non esiste"; return 1; }
    CNT_FILE=$DATA_ROOT/Quadrivo/Sys/Orario.cnt
    INI_FILE=$DATA_ROOT/Quadrivo/Sys/quadrivo.ini
}

# user_dir DIR: DIR (under DATA_ROOT) exists, with every folder made for it
# owned by DATA_USER, as if the program had made them.
user_dir() {
    [ -d "$1" ] && return 0
    user_dir "$(dirname "$1")" || return 1
    mkdir "$1" && chown "$DATA_USER:" "$1"
}

# ini_value FILE KEY: the value of KEY in the [database] section, without the
# quotes the program's settings put around some values.
ini_value() {
    [ -r "$1" ] || return 0
    awk -v key="$2" '
        /^\[/ { section = ($0 ~ /^\[database\][[:space:]]*$/) ; next }
        section {
            i = index($0, "=")
            if (i == 0) next
            k = substr($0, 1, i - 1); gsub(/[[:space:]]/, "", k)
            if (k != key) next
            v = substr($0, i + 1); sub(/^[[:space:]]+/, "", v); sub(/[[:space:]\r]+$/, "", v)
            if (v ~ /^".*"$/) { v = substr(v, 2, length(v) - 2); gsub(/\\"/, "\"", v); gsub(/\\\\/, "\\", v) }
            print v; exit
        }' "$1"
}

new_password() {
    head -c 48 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | cut -c1-20
}

# choose_password: sets DB_PASSWORD from quadrivo.ini, or a new one (with
# PASSWORD_IS_NEW=1) when the file gives none or the program's default.
# shellcheck disable=SC2034 # both read by the caller
choose_password() {
    local user
    user=$(ini_value "$INI_FILE" user)
    if [ -n "$user" ] && [ "${user^^}" != SYSDBA ]; then
        fail "in $INI_FILE l'utente del database è $user: il server usa SYSDBA; correggere il file e riprovare"
        return 1
    fi
    DB_PASSWORD=$(ini_value "$INI_FILE" password)
    PASSWORD_IS_NEW=0
    if [ -z "$DB_PASSWORD" ] || [ "$DB_PASSWORD" = "$PROGRAM_DEFAULT_PASSWORD" ]; then
        DB_PASSWORD=$(new_password)
        PASSWORD_IS_NEW=1
    fi
    [ -n "$DB_PASSWORD" ] || { fail "impossibile generare una password"; return 1; }
}

# replace_file TARGET OWNER MODE: the standard input becomes TARGET, written
# beside it and renamed, so a failure leaves the old file whole.
replace_file() {
    local target=$1 owner=$2 mode=$3 tmp
    tmp=$(umask 077 && mktemp "$target.XXXXXX") || return 1
    if cat >"$tmp" && chown "$owner" "$tmp" && chmod "$mode" "$tmp" && mv -f "$tmp" "$target"; then
        return 0
    fi
    rm -f "$tmp"
    return 1
}

# write_ini_password: DB_PASSWORD into quadrivo.ini (created when missing),
# readable by its owner only.
write_ini_password() {
    user_dir "$(dirname "$INI_FILE")" || { fail "impossibile creare $(dirname "$INI_FILE")"; return 1; }
    {
        if [ -f "$INI_FILE" ]; then
            awk -v pw="$DB_PASSWORD" '
                function put() { if (!done) { print "password=" pw; done = 1 } }
                /^\[/ { if (section) put(); section = ($0 ~ /^\[database\][[:space:]]*$/); print; seen = seen || section; next }
                section && /^[[:space:]]*password[[:space:]]*=/ { put(); next }
                { print }
                END { if (section) put(); else if (!seen) { print "[database]"; print "user=SYSDBA"; put() } }' "$INI_FILE"
        else
            printf '[database]\nuser=SYSDBA\npassword=%s\n' "$DB_PASSWORD"
        fi
    } | replace_file "$INI_FILE" "$DATA_USER:" 600 ||
        { fail "impossibile scrivere $INI_FILE"; return 1; }
}

# --- the server's SYSDBA password -------------------------------------------

# The security database the configuration in $FIREBIRD names.
configured_security_db() {
    local conf=${FIREBIRD:-/etc/firebird/3.0}/firebird.conf value
    value=$(sed -n 's/^[[:space:]]*SecurityDatabase[[:space:]]*=[[:space:]]*//p' "$conf" 2>/dev/null | tail -n1)
    value=${value%%[[:space:]]}
    # shellcheck disable=SC2016
    [ -n "$value" ] || value='$(dir_secDb)/security3.fdb'
    # shellcheck disable=SC2016
    value=${value//'$(dir_secDb)'/\/var\/lib\/firebird\/3.0\/system}
    readlink -m "$value"
}

# isql_embedded DATABASE: runs the standard input as the server's own user
# on DATABASE, without the server; the output never shows the password.
isql_embedded() {
    local out status=0
    out=$(setpriv --reuid firebird --regid firebird --init-groups isql-fb -b -q -user SYSDBA "$1" 2>&1) || status=$?
    if [ -n "$out" ]; then
        printf '%s\n' "${out//"$DB_PASSWORD"/********}"
    fi
    return $status
}

srp_verifier() {
    isql_embedded "$FB_SECURITY_DB" <<'EOF'
set list on;
select plg$verifier from plg$srp where plg$user_name = 'SYSDBA';
EOF
}

# set_sysdba_password: the server's SYSDBA password becomes DB_PASSWORD.
# Run with the server stopped (Debian's way); refuses when the configuration
# would send the change to another security database than FB_SECURITY_DB.
set_sysdba_password() {
    local target configured before after
    target=$(readlink -m "$FB_SECURITY_DB")
    configured=$(configured_security_db)
    [ -f "$target" ] || { fail "il database di sicurezza $target non esiste"; return 1; }
    if [ "$configured" != "$target" ]; then
        fail "la configurazione di Firebird usa $configured, non $target: password non cambiata"
        return 1
    fi
    # (a new security database has no users' table before its first user)
    before=$(srp_verifier) || before=""
    local quoted=${DB_PASSWORD//\'/\'\'} out
    if ! out=$(isql_embedded "$target" <<EOF
create or alter user SYSDBA password '$quoted';
commit;
EOF
    ); then
        fail "la password di SYSDBA non è stata cambiata:"$'\n'"$out"
        return 1
    fi
    after=$(srp_verifier) || true
    if [[ $after != *"PLG\$VERIFIER"* ]] || [ "$after" = "$before" ]; then
        fail "la password di SYSDBA in $target risulta invariata"
        return 1
    fi
}

# write_password_file: DB_PASSWORD into Debian's note of the SYSDBA password
# (root's only), as its maintenance scripts read it.
write_password_file() {
    local quoted=${DB_PASSWORD//\'/\'\\\'\'}
    {
        if [ -f "$FB_PASSWORD_FILE" ]; then
            grep -v '^[[:space:]]*ISC_PASSWORD=' "$FB_PASSWORD_FILE"
        else
            echo "ISC_USER=sysdba"
        fi
        printf "ISC_PASSWORD='%s'\n" "$quoted"
    } | replace_file "$FB_PASSWORD_FILE" root: 600 ||
        { fail "impossibile scrivere $FB_PASSWORD_FILE"; return 1; }
}

# --- the database file ------------------------------------------------------

# isql_server CONNECTION: the standard input through the server, as SYSDBA
# with DB_PASSWORD (given in the environment, never on the command line).
isql_server() {
    local out status=0
    out=$(ISC_USER=SYSDBA ISC_PASSWORD=$DB_PASSWORD isql-fb -b -q "$1" 2>&1) || status=$?
    [ -z "$out" ] || printf '%s\n' "${out//"$DB_PASSWORD"/********}"
    return $status
}

# opens_through_server PATH: the server opens the database and reads it.
opens_through_server() {
    local out
    out=$(isql_server "$FB_SERVER:$1" <<'EOF'
set list on;
select count(*) as tabelle from rdb$relations;
EOF
    ) && [[ $out == *TABELLE* ]] && return 0
    printf '%s\n' "$out" >&2
    return 1
}

# refuse_if_in_use FILE: fails while a program (the embedded engine of
# Quadrivo, an administrator's command) holds FILE open, or while Quadrivo
# runs for DATA_USER.
refuse_if_in_use() {
    local file fd pids=""
    file=$(readlink -m "$1")
    for fd in /proc/[0-9]*/fd/*; do
        if [ "$(readlink "$fd" 2>/dev/null)" = "$file" ]; then
            fd=${fd#/proc/}
            pids="$pids ${fd%%/*}"
        fi
    done
    if [ -n "$pids" ]; then
        fail "il database $file è aperto (processi:$pids): chiudere Quadrivo e riprovare"
        return 1
    fi
    local uid
    uid=$(id -u "$DATA_USER")
    if ss -xlH 2>/dev/null | grep -q "/quadrivo-$uid-"; then
        fail "Quadrivo è aperto per l'utente $DATA_USER: chiuderlo e riprovare"
        return 1
    fi
}

# The database the connection file names, when it lies on this machine.
current_database() {
    local line host
    if [ ! -f "$CNT_FILE" ]; then
        echo "$DATA_ROOT/Quadrivo/Database/Orario.FDB"
        return 0
    fi
    line=$(head -n1 "$CNT_FILE" | tr -d '\r')
    host=${line%%:*}
    if [ "$host" = "$line" ] || [ -z "${line#*:}" ]; then
        fail "$CNT_FILE non indica il percorso del database"
        return 1
    fi
    if [ "${host%%/*}" != localhost ]; then
        fail "$CNT_FILE indica il server $host: questa postazione non contiene il database"
        return 1
    fi
    echo "${line#*:}"
}

# write_connection PATH: the connection file names PATH on this machine.
write_connection() {
    user_dir "$(dirname "$CNT_FILE")" || return 1
    printf 'localhost:%s\r\n' "$1" | replace_file "$CNT_FILE" "$DATA_USER:" 644
}

# plan_database: sets DB_SOURCE (the database the workstation uses now),
# DB_TARGET and DB_PLACED (1 when it is there already); fails, changing
# nothing, when it cannot move: on another machine, held open, missing
# although the connection file names it, or the target taken.
plan_database() {
    DB_SOURCE=$(current_database) || return 1
    DB_TARGET=$QUADRIVO_DATA_DIR/Orario.FDB
    DB_PLACED=0
    if [ "$(readlink -m "$DB_SOURCE")" = "$(readlink -m "$DB_TARGET")" ]; then
        [ -f "$DB_TARGET" ] || { fail "il database $DB_TARGET indicato in $CNT_FILE non esiste"; return 1; }
        DB_PLACED=1
        return 0
    fi
    if [ -e "$DB_TARGET" ]; then
        fail "$DB_TARGET esiste già: non viene sovrascritto (spostarlo o rimuoverlo e riprovare)"
        return 1
    fi
    if [ -f "$DB_SOURCE" ]; then
        refuse_if_in_use "$DB_SOURCE" || return 1
    elif [ -f "$CNT_FILE" ] && [ "$DB_SOURCE" != "$DATA_ROOT/Quadrivo/Database/Orario.FDB" ]; then
        fail "il database $DB_SOURCE indicato in $CNT_FILE non esiste: nessun database creato"
        return 1
    fi
}

# place_database: the database moves to (or is created in) QUADRIVO_DATA_DIR,
# owned by the server; the connection file is switched only once the copy
# has been checked, and the old file stays beside its old place renamed
# Orario.FDB.spostato, as a copy.
place_database() {
    plan_database || return 1
    local source=$DB_SOURCE target=$DB_TARGET work
    if [ "$DB_PLACED" = 1 ]; then
        echo "Il database è già in $target."
        return 0
    fi
    if ! { mkdir -p "$QUADRIVO_DATA_DIR" && chown firebird:firebird "$QUADRIVO_DATA_DIR" &&
        chmod 770 "$QUADRIVO_DATA_DIR"; }; then
        fail "impossibile preparare la cartella $QUADRIVO_DATA_DIR"
        return 1
    fi
    work=$target.nuovo
    rm -f "$work"
    if [ -f "$source" ]; then
        echo "Copio $source in $target..."
        if ! cp --sparse=always "$source" "$work" || ! cmp -s "$source" "$work"; then
            rm -f "$work"
            fail "la copia di $source non è riuscita: il database resta dov'era"
            return 1
        fi
        refuse_if_in_use "$source" || { rm -f "$work"; return 1; }
    else
        echo "Nessun database in $source: ne creo uno nuovo in $target..."
        if ! QUADRIVO_DB_USER=SYSDBA QUADRIVO_DB_PASSWORD=$DB_PASSWORD "$QUADRIVO_ADMIN" create-db "$FB_SERVER:$work"; then
            rm -f "$work"
            fail "la creazione del database non è riuscita"
            return 1
        fi
    fi
    if ! chown firebird:firebird "$work" || ! chmod 660 "$work" || ! opens_through_server "$work"; then
        rm -f "$work"
        fail "il server non apre la copia del database: il database resta dov'era"
        return 1
    fi
    if ! mv "$work" "$target"; then
        rm -f "$work"
        fail "impossibile mettere il database in $target"
        return 1
    fi
    if ! write_connection "$target"; then
        rm -f "$target"
        fail "impossibile scrivere $CNT_FILE: il database resta dov'era"
        return 1
    fi
    if [ -f "$source" ]; then
        mv "$source" "$source.spostato" ||
            echo "Attenzione: il vecchio database $source non è stato rinominato; non è più quello in uso." >&2
        echo "Il vecchio database resta come copia in $source.spostato."
    fi
    echo "Database in $target; $CNT_FILE indica localhost:$target."
}

# grant_user_access: the data's user keeps reaching the file itself, as the
# program's own backup and restore on this workstation do (a restored file,
# made by the user beside the database, stays open to the server).
grant_user_access() {
    local dir=$QUADRIVO_DATA_DIR
    if ! { setfacl -m "u:$DATA_USER:rwx" "$dir" &&
        setfacl -d -m "u:$DATA_USER:rw,u:firebird:rw,g:firebird:rw" "$dir" &&
        setfacl -m "u:$DATA_USER:rw" "$dir/Orario.FDB"; }; then
        fail "impossibile dare all'utente $DATA_USER l'accesso a $dir (pacchetto acl?)"
        return 1
    fi
}

# program_reaches_database: the program, with the user and password of
# quadrivo.ini as it reads them, opens the database the connection file
# names (and brings its schema up to date, as every start of the program does).
program_reaches_database() {
    local connection out
    connection=$(head -n1 "$CNT_FILE" | tr -d '\r')
    if ! out=$(env -u QUADRIVO_DB_USER -u QUADRIVO_DB_PASSWORD QUADRIVO_ROOT="$DATA_ROOT" \
        "$QUADRIVO_ADMIN" upgrade "$connection" 2>&1); then
        printf '%s\n' "$out" >&2
        fail "con utente e password di $INI_FILE il programma non apre $connection"
        return 1
    fi
}

# --- the nightly copy -------------------------------------------------------

# systemd_value TEXT: TEXT as a quoted value of a unit file.
systemd_value() {
    local v=${1//%/%%}
    v=${v//\\/\\\\}
    printf '"%s"' "${v//\"/\\\"}"
}

# write_units: the nightly script and the timer that runs it at 02:00 (or
# at the next start when the machine was off).
write_units() {
    mkdir -p "$QUADRIVO_LIB_DIR" "$QUADRIVO_SYSTEMD_DIR" || { fail "impossibile creare le cartelle dei servizi"; return 1; }
    install -m 755 "$STEPS_DIR/nightly-backup" "$QUADRIVO_LIB_DIR/nightly" ||
        { fail "impossibile installare $QUADRIVO_LIB_DIR/nightly"; return 1; }
    replace_file "$QUADRIVO_SYSTEMD_DIR/quadrivo-backup.service" root: 644 <<EOF || { fail "impossibile scrivere il servizio"; return 1; }
[Unit]
Description=Quadrivo: copia notturna del database e verifica
Wants=firebird3.0.service
After=firebird3.0.service

[Service]
Type=oneshot
Environment=$(systemd_value "QUADRIVO_ROOT=$DATA_ROOT")
Environment=$(systemd_value "QUADRIVO_USER=$DATA_USER")
Environment=$(systemd_value "QUADRIVO_ADMIN=$QUADRIVO_ADMIN")
ExecStart=$QUADRIVO_LIB_DIR/nightly
EOF
    replace_file "$QUADRIVO_SYSTEMD_DIR/quadrivo-backup.timer" root: 644 <<EOF || { fail "impossibile scrivere il timer"; return 1; }
[Unit]
Description=Quadrivo: copia notturna del database

[Timer]
OnCalendar=*-*-* 02:00:00
Persistent=true

[Install]
WantedBy=timers.target
EOF
}

systemd_running() {
    [ -d /run/systemd/system ]
}

enable_timer() {
    if systemd_running; then
        if ! { systemctl daemon-reload && systemctl enable --now quadrivo-backup.timer; }; then
            fail "impossibile attivare quadrivo-backup.timer"
            return 1
        fi
        echo "Copia notturna attiva: systemctl list-timers quadrivo-backup.timer; registro: journalctl -u quadrivo-backup"
    else
        echo "systemd non è in esecuzione (contenitore?): il timer è scritto ma non attivo."
        echo "Sulla macchina vera: systemctl daemon-reload && systemctl enable --now quadrivo-backup.timer"
        echo "Oppure in cron (crontab -e di root): 0 2 * * * QUADRIVO_ROOT='$DATA_ROOT' QUADRIVO_USER='$DATA_USER' $QUADRIVO_LIB_DIR/nightly"
    fi
}

# --- the server -------------------------------------------------------------

# listen_on_network: Debian's server answers on localhost only; the other
# workstations need it on the network (the line is commented out, not
# removed, so the change shows).
listen_on_network() {
    local conf=${FIREBIRD:-/etc/firebird/3.0}/firebird.conf
    grep -q '^[[:space:]]*RemoteBindAddress[[:space:]]*=' "$conf" || return 0
    sed 's/^[[:space:]]*RemoteBindAddress[[:space:]]*=.*/# &   # (quadrivo: il server risponde in rete)/' "$conf" |
        replace_file "$conf" "$(stat -c %U:%G "$conf")" "$(stat -c %a "$conf")" ||
        { fail "impossibile modificare $conf"; return 1; }
    echo "Il server Firebird ora risponde in rete (porta 3050/tcp)."
}

firebird_service() {
    if systemd_running; then
        systemctl "$1" firebird3.0
    else
        service firebird3.0 "$1"
    fi
}

# The server answers on its port (3050 unless FB_SERVER names another).
server_answers() {
    local port=3050
    [[ $FB_SERVER == */* ]] && port=${FB_SERVER#*/}
    for _ in $(seq 50); do
        (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && return 0
        sleep 0.2
    done
    return 1
}

start_firebird() {
    if systemd_running; then
        systemctl enable firebird3.0 >/dev/null 2>&1 || true
    fi
    if ! { firebird_service start && server_answers; }; then
        fail "il server Firebird non si avvia"
        return 1
    fi
}
