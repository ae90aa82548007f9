#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game started with no display to open: DISPLAY unset, and DISPLAY naming
# a display where no server runs. Each time the game must say so in one line
# that names the display, and end with status 1, without aborting (no core
# file, none of Qt's advice to reinstall).
#
#   sem_ecra.sh <path to velkaro>
set -euo pipefail
game=${1:?usage: sem_ecra.sh <path to velkaro>}
work=$(mktemp -d "${TMPDIR:-/tmp}/velkaro-sem-ecra.XXXXXX")
trap 'rm -rf "$work"' EXIT
failed=0

# A display number with no server: no socket and no lock file.
dead=
for n in $(seq 1000 1100); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || {
        dead=:$n
        break
    }
done

# check WHAT EXPECTED-LINE ENV...: runs the game in an empty folder that may
# take a core file, with the window platform left to Qt's own choice.
check() {
    local what=$1 expected=$2 status output
    shift 2
    mkdir -p "$work/$what" && cd "$work/$what" || exit 1
    status=0
    output=$(ulimit -c unlimited 2>/dev/null
        env -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "$@" \
            "$game" 2>&1 </dev/null) || status=$?
    cd "$work" || exit 1
    if [ "$status" -ne 1 ] || [ "$output" != "$expected" ] || [ -n "$(ls -A "$work/$what")" ]; then
        echo "FAIL ($what): status $status, expected 1; folder: $(ls -A "$work/$what")" >&2
        echo "--- output:" >&2
        echo "$output" >&2
        echo "--- expected:" >&2
        echo "$expected" >&2
        failed=1
    else
        echo "PASS ($what): $output"
    fi
}

check sem-display "velkaro: não foi possível abrir um ecrã (a variável DISPLAY não está definida)."
[ -n "$dead" ] || {
    echo "FAIL: no free display number between 1000 and 1100" >&2
    exit 1
}
check display-morto "velkaro: não foi possível abrir o ecrã '$dead'." DISPLAY="$dead"
exit "$failed"
