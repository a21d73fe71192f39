#!/usr/bin/env bash
# scripts/install-server as the administrator runs it, whole, with Debian's
# server started and stopped by its own service script, in private mount,
# network and process namespaces: Debian's configuration, security
# database, lock, run and log folders, /usr/local, the systemd units and
# /run/systemd are private folders mounted over the machine's, so the
# machine's server, its SYSDBA password, its services and its port 3050 are
# never touched.
#   install_server_whole_test.sh QUADRIVO-ADMIN
# Exit 77 (skipped) without QUADRIVO_TEST_SERVER, without root or without
# namespaces.
set -uo pipefail

admin=$(readlink -f "${1:?quadrivo-admin}")
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${QUADRIVO_TEST_SERVER:-}" ] || [ "$(id -u)" != 0 ]; then
    echo "QUADRIVO_TEST_SERVER not set or not root: skipped"
    exit 77
fi
if [ -z "${QUADRIVO_IN_NAMESPACE:-}" ]; then
    if ! unshare -m -n -p -f --mount-proc true 2>/dev/null; then
        echo "no namespaces here: skipped"
        exit 77
    fi
    exec unshare -m -n -p -f --mount-proc env QUADRIVO_IN_NAMESPACE=1 bash "$0" "$admin"
fi

# shellcheck source=tests/tools/test_helpers.sh
. "$here/test_helpers.sh"

tmp=$(mktemp -d /tmp/quadrivo-install-whole.XXXXXX)
chmod 755 "$tmp"
trap 'service firebird3.0 stop >/dev/null 2>&1; rm -rf "$tmp"' EXIT
as_firebird() { setpriv --reuid firebird --regid firebird --init-groups "$@"; }

# --- a private machine --------------------------------------------------------
etc=/etc/firebird/3.0
sec_dir=/var/lib/firebird/3.0/system
mkdir -p "$tmp/etc"
for f in "$etc"/*; do
    [ "$(basename "$f")" = SYSDBA.password ] || cp -a "$f" "$tmp/etc/"
done
printf '# nota di Debian\nISC_USER=sysdba\nISC_PASSWORD="vecchia"\n' >"$tmp/etc/SYSDBA.password"
chmod 600 "$tmp/etc/SYSDBA.password"
# over DIR [SOURCE]: a private folder (SOURCE, else a new empty one) mounted over DIR.
over() {
    local dir=$1 source=${2:-$tmp/over$1}
    if ! { mkdir -p "$source" && chown --reference="$dir" "$source" && chmod --reference="$dir" "$source" &&
        mount --bind "$source" "$dir"; }; then
        echo "cannot mount a private $dir"
        exit 1
    fi
}
mount --make-rprivate / || exit 1
over "$etc" "$tmp/etc"
for d in "$sec_dir" /tmp/firebird /run/firebird3.0 /var/log/firebird /usr/local/bin /usr/local/lib \
    /etc/systemd/system; do
    over "$d"
done
# The machine's systemd (if it runs) out of sight: the command then works as
# in a container, through Debian's service script.
[ ! -d /run/systemd ] || over /run/systemd
# Nothing goes on unless the machine's own files and services are out of reach.
if [ -e "$sec_dir/security3.fdb" ] || ! grep -q vecchia "$etc/SYSDBA.password" || [ -d /run/systemd/system ]; then
    echo "the private folders are not in place"
    exit 1
fi
ip link set lo up || exit 1
if ! { echo "create database '$sec_dir/security3.fdb';" | as_firebird isql-fb -q >/dev/null &&
    as_firebird isql-fb -q -user SYSDBA -i /usr/share/firebird/3.0/security.sql "$sec_dir/security3.fdb" >/dev/null; }; then
    echo "cannot create the private security database"
    exit 1
fi

# The sources as they are, with the administrator's command already built.
src=$tmp/src
mkdir -p "$src/build-run/src/tools"
cp -a "$here/../../scripts" "$src/"
cp "$admin" "$src/build-run/src/tools/"

# The workstation's data, as the program leaves them.
home=$tmp/casa
db=$home/Quadrivo/Database/Orario.FDB
cnt=$home/Quadrivo/Sys/Orario.cnt
ini=$home/Quadrivo/Sys/quadrivo.ini
mkdir -p "$home/Quadrivo/Sys"
FIREBIRD_LOCK=$tmp/rootlock "$admin" create-db "$db" >/dev/null || exit 1
printf 'localhost:%s\r\n' "$db" >"$cnt"
printf '[database]\nuser=SYSDBA\npassword=plumbfern\n' >"$ini"
chmod 600 "$ini"
chown -R nobody:nogroup "$home"
data=$tmp/data
target=$data/Orario.FDB

install_server() {
    QUADRIVO_ROOT=$home QUADRIVO_DATA_DIR=$data "$src/scripts/install-server" --utente nobody >"$tmp/out" 2>&1
}
server_runs() { pidof fbguard >/dev/null; }
db_sum=$(md5sum <"$db")
ini_text=$(cat "$ini")
untouched() {
    [ "$(cat "$cnt")" = "$(printf 'localhost:%s\r' "$db")" ] && [ "$(md5sum <"$db")" = "$db_sum" ] &&
        [ ! -e "$data/Orario.FDB.nuovo" ] && ! server_runs
}

# --- refusals ------------------------------------------------------------------
exec 3<"$db"
sleep 300 &
holder=$!
exec 3<&-
! install_server && grep -q "^Errore: il database .* è aperto" "$tmp/out" && untouched && [ "$(cat "$ini")" = "$ini_text" ]
expect "with the database open it stops at once, in Italian, changing nothing"
kill "$holder"
wait "$holder" 2>/dev/null

mkdir -p "$data"
: >"$target"
! install_server && grep -q "^Errore: .* esiste già" "$tmp/out" && untouched
expect "with the server's place taken it stops before the server starts"
rm -rf "$data"

# A file the server cannot open (here: not a database at all) is found out
# once the server runs: the server this command started stops again, so the
# program goes on with its own engine.
mv "$db" "$tmp/vero.fdb"
head -c 65536 /dev/urandom >"$db"
db_sum=$(md5sum <"$db")
! install_server && grep -q "^Errore: il server non apre la copia" "$tmp/out" && untouched && [ ! -e "$target" ]
expect "a copy the server cannot open stops it, the database where it was and the server stopped"
mv -f "$tmp/vero.fdb" "$db"
db_sum=$(md5sum <"$db")

# --- the installation ----------------------------------------------------------
install_server
expect "the installation ends well" same "$?" 0
password=$(sed -n 's/^password=//p' "$ini")
[ -n "$password" ] && [ "$password" != plumbfern ] && [ "$(stat -c %a:%U "$ini")" = 600:nobody ]
expect "quadrivo.ini holds a new password, the user's only"
# shellcheck disable=SC1091
[ "$(. "$etc/SYSDBA.password" && echo "$ISC_PASSWORD")" = "$password" ]
expect "Debian's note of the SYSDBA password holds it too"
server_runs && echo "select count(*) from f01ente;" |
    ISC_USER=SYSDBA ISC_PASSWORD=$password isql-fb -b -q "localhost:$target" >/dev/null 2>&1
expect "the server runs and opens the moved database with that password"
! grep -q '^[[:space:]]*RemoteBindAddress' "$etc/firebird.conf"
expect "the server answers on the network"
[ "$(cat "$cnt")" = "$(printf 'localhost:%s\r' "$target")" ] && [ "$(md5sum <"$db.spostato")" = "$db_sum" ]
expect "the connection file names it; the old file is kept aside as it was"
[ -x /usr/local/bin/quadrivo-admin ] && [ -x /usr/local/lib/quadrivo/nightly ] &&
    [ -f /etc/systemd/system/quadrivo-backup.service ] && [ -f /etc/systemd/system/quadrivo-backup.timer ] &&
    grep -q "systemctl enable --now quadrivo-backup.timer" "$tmp/out"
expect "the command, the nightly script and the timer are installed; without systemd it says what to do"

install_server && grep -q "già in" "$tmp/out" && [ -f "$target" ]
expect "run again, it ends well and leaves the database where it is"

[ "$failures" = 0 ] || { echo "$failures failed; the last run said:"; cat "$tmp/out"; exit 1; }
echo "all passed"
