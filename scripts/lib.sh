# Shared by scripts/run and scripts/test: privileges, packages, build.
# shellcheck shell=bash

QUADRIVO_SRC=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# The Debian packages the program needs to build and run.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev firebird-dev firebird3.0-server-core
                firebird3.0-utils zlib1g-dev libdeflate-dev libzip-dev xdg-utils python3 qt6-translations-l10n
                adwaita-icon-theme fonts-liberation2 ccache coinor-libclp-dev)
# What the tests need besides: GoogleTest, Google Benchmark, clang's fuzzer
# runtime, the Firebird server, python-docx and unzip (the tests read the Word
# documents with a reader of their own), python3-icalendar (the calendar files
# are parsed back), acl (scripts/install-server).
TEST_PACKAGES=(googletest libgtest-dev libbenchmark-dev clang libclang-rt-14-dev poppler-utils python3-docx python3-icalendar unzip acl)

missing_packages() {
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
    done
}

install_packages() {
    local missing
    missing=$(missing_packages "$@")
    [ -z "$missing" ] && return 0
    echo "Installo i pacchetti mancanti: $missing" >&2
    as_root apt-get update -q
    # shellcheck disable=SC2086
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing
}

# The server package asks for the SYSDBA password on install: preseed it.
install_firebird_server() {
    [ -z "$(missing_packages firebird3.0-server)" ] && return 0
    local password=${QUADRIVO_DB_PASSWORD:-plumbfern}
    echo "firebird3.0-server shared/firebird/sysdba_password/first_install password $password" |
        as_root debconf-set-selections
    echo "firebird3.0-server shared/firebird/sysdba_password/new_password password $password" |
        as_root debconf-set-selections
    install_packages firebird3.0-server
}

# How scripts/run configures its build (scripts/install-server builds the
# administrator's command the same way).
RUN_CMAKE_OPTIONS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUADRIVO_TESTS=OFF -DQUADRIVO_BENCH=OFF)

# build DIR [cmake options...]
build() {
    local dir=$1
    shift
    cmake -S "$QUADRIVO_SRC" -B "$dir" -G Ninja $(compiler_launcher) "$@" >/dev/null
    cmake --build "$dir" -j"$(nproc)"
}

# ccache, when installed, with paths taken relative to the source tree so that
# two checkouts of the project share their compiled objects.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$QUADRIVO_SRC} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
compiler_launcher() {
    command -v ccache >/dev/null || return 0
    echo "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache"
}

# A lock folder the embedded engine can write when run by an ordinary user.
firebird_lock_env() {
    if [ -z "${FIREBIRD_LOCK:-}" ] && [ -d /tmp/firebird ] && [ ! -w /tmp/firebird ]; then
        export FIREBIRD_LOCK="${XDG_RUNTIME_DIR:-/tmp}/quadrivo-firebird-$(id -u)"
        mkdir -p "$FIREBIRD_LOCK"
    fi
}

# phase_begin NAME ... phase_end: how long a phase of a script took;
# phase_report prints them all (a phase cut short by a failure too).
QUADRIVO_PHASES=()
QUADRIVO_PHASE=""
QUADRIVO_PHASE_START=0
QUADRIVO_START=$(date +%s)
phase_begin() {
    QUADRIVO_PHASE=$1
    QUADRIVO_PHASE_START=$(date +%s)
}
phase_end() {
    QUADRIVO_PHASES+=("$(($(date +%s) - QUADRIVO_PHASE_START))|$QUADRIVO_PHASE")
    QUADRIVO_PHASE=""
}
# phase_add NAME SECONDS: a phase timed by the caller (one run beside another).
phase_add() {
    QUADRIVO_PHASES+=("$2|$1")
}
phase_report() {
    local now entry
    now=$(date +%s)
    [ -z "$QUADRIVO_PHASE" ] || QUADRIVO_PHASES+=("$((now - QUADRIVO_PHASE_START))|$QUADRIVO_PHASE (interrotta)")
    QUADRIVO_PHASE=""
    echo "Durata delle fasi:" >&2
    for entry in "${QUADRIVO_PHASES[@]}"; do
        printf '  %4d:%02d  %s\n' $((${entry%%|*} / 60)) $((${entry%%|*} % 60)) "${entry#*|}" >&2
    done
    printf '  %4d:%02d  totale\n' $(((now - QUADRIVO_START) / 60)) $(((now - QUADRIVO_START) % 60)) >&2
}
