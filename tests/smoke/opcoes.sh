#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The command line of the real program: --help, --version and an unknown
# option, each with no display at all and with one running, give their output
# and status without opening a window; Qt's own options still reach Qt.
#
#   opcoes.sh <path to velkaro> <version>
set -uo pipefail
here=$(dirname "$(readlink -f "$0")")
unset DISPLAY XAUTHORITY
# shellcheck source=SCRIPTDIR/xvfb.sh
. "$here/xvfb.sh"

game=$(readlink -f "${1:?usage: opcoes.sh <path to velkaro> <version>}")
version=${2:?usage: opcoes.sh <path to velkaro> <version>}
work=$(mktemp -d "${TMPDIR:-/tmp}/velkaro-opcoes.XXXXXX")
xvfb_pid=
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
failed=0

# check WHERE ARG STATUS STDOUT-PATTERN STDERR-PATTERN: runs the game with one
# argument in an empty folder that may take a core file; the outputs must
# match the patterns (bash glob patterns) whole.
check() {
    local where=$1 arg=$2 want=$3 out_pattern=$4 err_pattern=$5 status out err
    mkdir -p "$work/run" && cd "$work/run" || exit 1
    (
        ulimit -c unlimited 2>/dev/null
        exec env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
            timeout 20 "$game" "$arg" >"$work/out" 2>"$work/err" </dev/null
    )
    status=$?
    cd "$work" || exit 1
    out=$(cat "$work/out")
    err=$(cat "$work/err")
    # shellcheck disable=SC2053
    if [ "$status" -ne "$want" ] || [[ $out != $out_pattern ]] || [[ $err != $err_pattern ]] ||
        [ -n "$(ls -A "$work/run")" ]; then
        echo "FAIL ($where, $arg): status $status, expected $want; folder: $(ls -A "$work/run")" >&2
        echo "--- standard output:" >&2
        echo "$out" >&2
        echo "--- standard error:" >&2
        echo "$err" >&2
        failed=1
    else
        echo "PASS ($where, $arg): status $status: ${out%%$'\n'*}${err}"
    fi
    rm -rf "$work/run"
}

three_cases() {
    local usage='Utilização: velkaro \[OPÇÃO...\]'$'\n''*-platform NOME*-display ECRÃ*-style ESTILO*'
    check "$1" --help 0 "$usage" ''
    check "$1" --version 0 "velkaro $version" ''
    check "$1" --bogus 2 '' "velkaro: opção desconhecida '--bogus' (velkaro --help mostra as opções)."
}

three_cases "no display"

# Help or version that cannot be written: one line on standard error, status 1.
for arg in --help --version; do
    for to in full closed; do
        if [ "$to" = full ]; then
            env -u DISPLAY "$game" "$arg" >/dev/full 2>"$work/err" </dev/null && status=0 || status=$?
        else
            env -u DISPLAY "$game" "$arg" >&- 2>"$work/err" </dev/null && status=0 || status=$?
        fi
        err=$(cat "$work/err")
        if [ "$status" -eq 1 ] && [ "$(wc -l <"$work/err")" -eq 1 ] &&
            [[ $err == "velkaro: não foi possível escrever "* ]]; then
            echo "PASS ($arg to a $to output): status $status: $err"
        else
            echo "FAIL ($arg to a $to output): status $status, standard error:" >&2
            echo "$err" >&2
            failed=1
        fi
    done
done

start_xvfb "$work" || {
    echo "FAIL: no Xvfb server" >&2
    exit 1
}
three_cases "display $DISPLAY"
# Too few file descriptors: one line and status 1, and no window.
(
    ulimit -n 8
    exec env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$game" >"$work/out" 2>"$work/err" </dev/null
) && status=0 || status=$?
err=$(cat "$work/err")
if [ "$status" -eq 1 ] && [ "$(wc -l <"$work/err")" -eq 1 ] && [ ! -s "$work/out" ] &&
    [[ $err == "velkaro: o limite de ficheiros abertos (8, ulimit -n) é pequeno demais; o jogo precisa de "* ]]; then
    echo "PASS (ulimit -n 8): status $status: $err"
else
    echo "FAIL (ulimit -n 8): status $status, standard error:" >&2
    echo "$err" >&2
    failed=1
fi
# Nothing of those three reached the server.
windows=$(xwininfo -root -children 2>/dev/null | grep -c '^ *0x' || true)
[ "$windows" -eq 0 ] || {
    echo "FAIL: $windows windows on the server after the three cases and ulimit -n 8" >&2
    failed=1
}

# Qt's options keep working: with DISPLAY unset, -display names the server,
# and the first window takes the geometry and title given.
x_display=$DISPLAY
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    "$game" -display "$x_display" -style Fusion -qwindowgeometry 300x200+40+50 \
    --qwindowtitle "Qt options" >"$work/game.log" 2>&1 &
game_pid=$!
found=
for _ in $(seq 100); do
    for wid in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
        [ "$(title_of "$wid")" = "Qt options" ] && found=$wid
    done
    [ -n "$found" ] && break
    alive "$game_pid" || break
    sleep 0.1
done
if [ -z "$found" ]; then
    echo "FAIL: no window titled 'Qt options' appeared; the game said:" >&2
    cat "$work/game.log" >&2
    failed=1
else
    geometry=$(xwininfo -id "$found" | sed -n 's/^ *-geometry //p')
    if [ "$geometry" = 300x200+40+50 ]; then
        echo "PASS (Qt's options): window 'Qt options' at $geometry"
    else
        echo "FAIL (Qt's options): the window is at $geometry, expected 300x200+40+50" >&2
        failed=1
    fi
fi
kill -KILL "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
game_pid=

# Geometry options that reach past the screen: the start window maps inside it,
# no larger than the screen.
read -r screen_w screen_h <<<"$(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p')"
for geometry in "-qwindowgeometry 99999x99999+-5000+-5000" "-geometry 99999x99999+-5000+-5000" \
    "-qwindowgeometry +99999+99999" "--qwindowgeometry 2000x100-0-0"; do
    # shellcheck disable=SC2086
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$game" $geometry \
        >"$work/game.log" 2>&1 &
    game_pid=$!
    found=
    for _ in $(seq 100); do
        found=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -n 1)
        [ -n "$found" ] && break
        alive "$game_pid" || break
        sleep 0.1
    done
    info=$(xwininfo -id "${found:-0}" 2>/dev/null || true)
    x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/^ *Width: *//p' <<<"$info")
    h=$(sed -n 's/^ *Height: *//p' <<<"$info")
    if [ -n "$found" ] && [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$screen_w" ] &&
        [ $((y + h)) -le "$screen_h" ]; then
        echo "PASS ($geometry): the start window is at ${w}x${h}+${x}+${y}, inside ${screen_w}x${screen_h}"
    else
        echo "FAIL ($geometry): the start window is at ${w:-?}x${h:-?}+${x:-?}+${y:-?}, not inside ${screen_w}x${screen_h}" >&2
        cat "$work/game.log" >&2
        failed=1
    fi
    kill -KILL "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
    game_pid=
done
exit "$failed"
