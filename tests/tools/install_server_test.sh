#!/usr/bin/env bash
# The steps of scripts/install-server that need no systemd, run against a
# private Firebird server that keeps its users in a security database of
# the test's own (the machine's is never touched): the SYSDBA password,
# quadrivo.ini, the move or creation of the database with the refusals that
# leave it where it was, the timer's units, and the nightly copy they run
# with its pruning.
#   install_server_test.sh QUADRIVO-ADMIN
# Exit 77 (skipped) without QUADRIVO_TEST_SERVER or without root.
set -uo pipefail

admin=${1:?quadrivo-admin}
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
if [ -z "${QUADRIVO_TEST_SERVER:-}" ] || [ "$(id -u)" != 0 ]; then
    echo "QUADRIVO_TEST_SERVER not set or not root: skipped"
    exit 77
fi

# shellcheck source=tests/tools/test_helpers.sh
. "$(dirname "$0")/test_helpers.sh"

tmp=$(mktemp -d /tmp/quadrivo-install-server.XXXXXX)
chmod 755 "$tmp"
holder=""
cleanup() {
    [ -z "$holder" ] || kill "$holder" 2>/dev/null
    # the folder stays while a server that would not stop still has files in it
    if "$scripts/firebird-test-server" stop "$tmp/server" >/dev/null 2>&1; then
        rm -rf "$tmp"
    else
        echo "server still running: $tmp left" >&2
    fi
}
trap cleanup EXIT

# Root's own embedded work keeps its locks away from the server's.
export FIREBIRD_LOCK=$tmp/rootlock
mkdir -p "$FIREBIRD_LOCK"

# --- a private server with a security database of its own -------------------
mkdir -p "$tmp/system"
chown firebird:firebird "$tmp/system"
sec=$tmp/system/security3.fdb
port=$(FIREBIRD_TEST_SECURITY_DB=$sec "$scripts/firebird-test-server" start "$tmp/server") || exit 1
# as_server COMMAND...: as the server's user, with its configuration and locks.
as_server() {
    FIREBIRD=$tmp/server/conf FIREBIRD_LOCK=$tmp/server/lock setpriv --reuid firebird --regid firebird \
        --init-groups "$@"
}
new_security_db() {
    echo "create database '$1';" | as_server isql-fb -q >/dev/null &&
        as_server isql-fb -q -user SYSDBA -i /usr/share/firebird/3.0/security.sql "$1" >/dev/null
}
new_security_db "$sec" || { echo "cannot create the test's security database"; exit 1; }

# shellcheck source=scripts/server-steps.sh
. "$scripts/server-steps.sh"
QUADRIVO_DATA_DIR=$tmp/data
QUADRIVO_SYSTEMD_DIR=$tmp/systemd
QUADRIVO_LIB_DIR=$tmp/lib
QUADRIVO_ADMIN=$admin
FB_SERVER=localhost/$port
FB_SECURITY_DB=$sec
FB_PASSWORD_FILE=$tmp/SYSDBA.password

# connects PASSWORD DATABASE: SYSDBA with PASSWORD opens DATABASE.
connects() {
    echo "select 1 from rdb\$database;" | ISC_USER=SYSDBA ISC_PASSWORD=$1 isql-fb -b -q "$2" >/dev/null 2>&1
}
# The steps that work on a security database run with the server's configuration.
with_test_conf() { FIREBIRD=$tmp/server/conf FIREBIRD_LOCK=$tmp/server/lock "$@"; }

# --- the password ----------------------------------------------------------
# The change goes to the security database the configuration names: any
# other is refused (before the server has opened its own, so that a change
# sent there would go through and show).
decoy=$tmp/system/decoy.fdb
cp "$sec" "$decoy" && chown firebird:firebird "$decoy"
DB_PASSWORD=altra
! FB_SECURITY_DB=$decoy with_test_conf set_sysdba_password 2>/dev/null
expect "a security database other than the configured one is refused"
has_sysdba() { with_test_conf srp_verifier | grep -qF "PLG\$VERIFIER"; }
! has_sysdba && ! FB_SECURITY_DB=$decoy has_sysdba
expect "and neither database gets a SYSDBA"

password="Pr0va'con apice"
DB_PASSWORD=$password
expect "SYSDBA's password is set in the configured security database" with_test_conf set_sysdba_password
probe=$tmp/probe
mkdir -p "$probe" && chown firebird:firebird "$probe"
as_server isql-fb -q -user SYSDBA <<<"create database '$probe/p.fdb';" >/dev/null
expect "the server accepts the new password" connects "$password" "$FB_SERVER:$probe/p.fdb"
! connects "" "$FB_SERVER:$probe/p.fdb" && ! connects plumbfern "$FB_SERVER:$probe/p.fdb"
expect "and no other"


printf '# nota di Debian\nISC_USER=sysdba\nISC_PASSWORD="vecchia"\n' >"$FB_PASSWORD_FILE"
write_password_file
# shellcheck disable=SC1090
[ "$(stat -c %a:%U "$FB_PASSWORD_FILE")" = 600:root ] && grep -q "^# nota di Debian" "$FB_PASSWORD_FILE" &&
    [ "$(. "$FB_PASSWORD_FILE" && echo "$ISC_PASSWORD")" = "$password" ]
expect "Debian's password note holds the new password, root's only"

# Debian's configuration: the server answers on the network, nothing else changes.
conf=$tmp/conf
mkdir -p "$conf"
cp /etc/firebird/3.0/firebird.conf "$conf/"
FIREBIRD=$conf listen_on_network >/dev/null && FIREBIRD=$conf listen_on_network >/dev/null
! grep -q '^[[:space:]]*RemoteBindAddress' "$conf/firebird.conf" &&
    [ "$(diff /etc/firebird/3.0/firebird.conf "$conf/firebird.conf" | grep -c '^[<>]')" -le 2 ] &&
    [ "$(stat -c %a "$conf/firebird.conf")" = "$(stat -c %a /etc/firebird/3.0/firebird.conf)" ]
expect "the server's configuration no longer binds it to localhost, the rest as it was"

# --- quadrivo.ini ----------------------------------------------------------
home=$tmp/"casa di prova %"
mkdir -p "$home/Quadrivo/Sys" "$home/Quadrivo/Database"
ini=$home/Quadrivo/Sys/quadrivo.ini
QUADRIVO_ROOT=$home resolve_user nobody
expect "the data's user and folder" same "$DATA_USER|$DATA_ROOT|$INI_FILE" "nobody|$home|$ini"

# quadrivo.ini as the program writes it -> the password taken, or a new one
while IFS='|' read -r content expected; do
    printf '%b' "$content" >"$ini"
    choose_password
    if [ -z "$expected" ]; then
        [ "$PASSWORD_IS_NEW" = 1 ] && [ ${#DB_PASSWORD} -ge 16 ]
        expect "a new password instead of the one in $content"
    else
        expect "the password in $content" same "$PASSWORD_IS_NEW:$DB_PASSWORD" "0:$expected"
    fi
done <<'EOF'
[database]\npassword=Segreta1\nuser=SYSDBA\n|Segreta1
[database]\nuser=sysdba\npassword="a;b\\\\c\\"d"\n|a;b\c"d
[altro]\npassword=no\n[database]\nuser=SYSDBA\npassword=plumbfern\n|
[database]\nuser=SYSDBA\n|
EOF
rm -f "$ini"
choose_password
expect "a new password when quadrivo.ini is missing" same "$PASSWORD_IS_NEW" 1
printf '[database]\nuser=MARIO\npassword=x\n' >"$ini"
! choose_password 2>/dev/null
expect "a database user other than SYSDBA is refused"

printf '[database]\nuser=SYSDBA\npassword=plumbfern\n\n[svuota_tabelle]\npassword_hash=pbkdf2\n' >"$ini"
chmod 644 "$ini"
DB_PASSWORD=$password
write_ini_password
[ "$(ini_value "$ini" password)" = "$password" ] && [ "$(ini_value "$ini" user)" = SYSDBA ] &&
    grep -q "^password_hash=pbkdf2" "$ini" && [ "$(grep -c "^password=" "$ini")" = 1 ] &&
    [ "$(stat -c %a:%U "$ini")" = 600:nobody ]
expect "the new password replaces the old in quadrivo.ini, the rest kept, the owner's only"

# --- the database moves ----------------------------------------------------
src=$home/Quadrivo/Database/Orario.FDB
cnt=$home/Quadrivo/Sys/Orario.cnt
target=$QUADRIVO_DATA_DIR/Orario.FDB
"$admin" create-db "$src" >/dev/null || { echo "cannot create the workstation's database"; exit 1; }
src_sum=$(md5sum <"$src")

# unchanged LINE: the connection file still says LINE and the database is
# where it was, as it was, with nothing left behind.
unchanged() {
    [ "$(cat "$cnt")" = "$(printf '%s\r' "$1")" ] && [ -f "$src" ] && [ ! -e "$target" ] &&
        [ ! -e "$target.nuovo" ] && [ "$(md5sum <"$src")" = "$src_sum" ]
}
printf 'SRV:%s\r\n' "$src" >"$cnt"
! place_database 2>/dev/null && unchanged "SRV:$src"
expect "a connection to another machine is refused, nothing changed"

printf 'localhost:%s\r\n' "$src.perso" >"$cnt"
! place_database 2>/dev/null && unchanged "localhost:$src.perso"
expect "a database the connection file names but cannot be found is refused, none created"

printf 'localhost:%s\r\n' "$src" >"$cnt"
chown nobody: "$cnt"
exec 3<"$src"
sleep 300 &
holder=$!
exec 3<&-
! place_database 2>/dev/null && unchanged "localhost:$src"
expect "a database some program holds open is refused, nothing changed"
kill "$holder"
wait "$holder" 2>/dev/null
holder=""

expect "the database moves" place_database
[ "$(stat -c %a:%U:%G "$target")" = 660:firebird:firebird ] && [ ! -e "$src" ] && [ ! -e "$target.nuovo" ] &&
    [ "$(md5sum <"$src.spostato")" = "$src_sum" ]
expect "into the server's folder, the server's own; the old file kept aside as it was"
[ "$(cat "$cnt")" = "$(printf 'localhost:%s\r' "$target")" ] && [ "$(stat -c %U "$cnt")" = nobody ]
expect "the connection file names it on this machine, still the user's"
expect "the server opens it with the new password" connects "$password" "$FB_SERVER:$target"
place_database >/dev/null && [ -f "$target" ] && [ ! -e "$src" ]
expect "run again, nothing moves"

grant_user_access
as_user() { setpriv --reuid nobody --regid nogroup --clear-groups "$@"; }
# shellcheck disable=SC2016
as_user head -c 1 "$target" >/dev/null && as_user cp "$target" "$target.ripristino" &&
    setpriv --reuid firebird --regid firebird --init-groups sh -c ': >>"$1"' - "$target.ripristino"
expect "the user reaches the file, and a file the user writes there stays open to the server"
rm -f "$target.ripristino"

# --- a database created when the workstation has none ----------------------
other=$tmp/altra
mkdir -p "$other"
(QUADRIVO_ROOT=$other resolve_user nobody && QUADRIVO_DATA_DIR=$tmp/data2 place_database >/dev/null)
expect "a new database is created on the server when there is none"
[ "$(stat -c %a:%U "$tmp/data2/Orario.FDB")" = 660:firebird ] &&
    echo "select count(*) from f01ente;" | ISC_USER=SYSDBA ISC_PASSWORD=$password \
        isql-fb -b -q "$FB_SERVER:$tmp/data2/Orario.FDB" >/dev/null 2>&1 &&
    [ "$(head -n1 "$other/Quadrivo/Sys/Orario.cnt" | tr -d '\r')" = "localhost:$tmp/data2/Orario.FDB" ] &&
    [ "$(stat -c %U "$other/Quadrivo")" = nobody ]
expect "with the program's tables, the server's own, named by a connection file in folders of the user's"

# --- the timer and the nightly copy -----------------------------------------
write_units
service=$QUADRIVO_SYSTEMD_DIR/quadrivo-backup.service
timer=$QUADRIVO_SYSTEMD_DIR/quadrivo-backup.timer
grep -qx 'OnCalendar=\*-\*-\* 02:00:00' "$timer" && grep -qx 'Persistent=true' "$timer"
expect "the timer runs the service every night and catches up after a night off"

# The service as systemd runs it: its environment, its command.
service_env=()
while IFS= read -r line; do
    service_env+=("$line")
done < <(python3 - "$service" <<'EOF'
import shlex, sys
for line in open(sys.argv[1]):
    if line.startswith("Environment="):
        for word in shlex.split(line[len("Environment="):]):
            print(word.replace("%%", "%"))
EOF
)
exec_start=$(sed -n 's/^ExecStart=//p' "$service")
[[ " ${service_env[*]} " == *" QUADRIVO_ROOT=$home "* ]] && [[ " ${service_env[*]} " == *" QUADRIVO_USER=nobody "* ]] &&
    [ -x "$exec_start" ]
expect "the service knows the data's folder and user"

backups=$home/Quadrivo/Backup
mkdir -p "$backups"
for day in $(seq -w 1 20); do : >"$backups/Orario-2020-01-$day.bck"; done
: >"$backups/appunti.bck"
# the server here listens on a port of its own
printf 'localhost/%s:%s\r\n' "$port" "$target" >"$cnt"
nightly() { env -u FIREBIRD -u FIREBIRD_LOCK "${service_env[@]}" "$exec_start"; }

QUADRIVO_ROOT=$home resolve_user nobody
printf '[database]\nuser=SYSDBA\npassword=sbagliata\n' >"$ini"
! program_reaches_database 2>/dev/null
expect "a password in quadrivo.ini other than the server's is found out"
printf '[database]\nuser=SYSDBA\npassword=%s\n' "$password" >"$ini"
expect "the program, as it reads quadrivo.ini, opens the database on the server" program_reaches_database
# The folder's files, newest name first.
backup_files() { find "$backups" -mindepth 1 -printf '%f\n' | LC_ALL=C sort -r; }

before=$(backup_files)
printf '[database]\nuser=SYSDBA\npassword=sbagliata\n' >"$ini"
! nightly >/dev/null 2>&1 && [ "$(backup_files)" = "$before" ]
expect "a failed copy removes no old copy"

printf '[database]\nuser=SYSDBA\npassword=%s\n' "$password" >"$ini"
nightly >"$tmp/nightly.log" 2>&1
status=$?
today=Orario-$(date +%F).bck
"$admin" list "$backups/$today" 2>/dev/null | grep -qi "/data/Orario.FDB" &&
    [ "$(stat -c %a:%U "$backups/$today")" = 600:nobody ]
expect "the nightly copy is today's archive of the database, the user's only"
expect "the newest 14 copies are kept, other files untouched" \
    same "$(backup_files)" "$(printf '%s\n' appunti.bck "$today" Orario-2020-01-{20..08}.bck)"
if "$admin" --help 2>&1 | grep -q verifica; then
    expect "the check that follows finds the new database sound" same "$status" 0
else
    # this build has no verifica yet: its refusal is the service's failure
    [ "$status" != 0 ] && grep -q "Verifica del database" "$tmp/nightly.log"
    expect "the check follows the copy"
fi

# --- the machine's own server password was never touched -------------------
probe2=$tmp/probe2
mkdir -p "$probe2" && chmod 777 "$probe2"
isql-fb -b -q >/dev/null 2>&1 <<EOF
create database '$QUADRIVO_TEST_SERVER:$probe2/s.fdb' user SYSDBA password '${QUADRIVO_DB_PASSWORD:-plumbfern}';
EOF
expect "the shared test server still accepts its own password"

if [ "$failures" != 0 ]; then
    echo "$failures failed; the nightly copy said:"
    cat "$tmp/nightly.log"
    exit 1
fi
echo "all passed"
