# Checks for the shell tests: each prints ok/FAILED and counts the failures.
# shellcheck shell=bash

failures=0

# expect WHAT [COMMAND...]: the command (else the status of the last one)
# must succeed.
expect() {
    local status=$? what=$1
    shift
    if [ $# -gt 0 ]; then
        "$@"
        status=$?
    fi
    if [ "$status" = 0 ]; then
        echo "ok: $what"
    else
        echo "FAILED: $what"
        failures=$((failures + 1))
    fi
}

same() { [ "$1" = "$2" ] || { printf '  got:      %s\n  expected: %s\n' "$1" "$2"; return 1; }; }
