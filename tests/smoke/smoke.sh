#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Smoke test of the real game on a private X server with no window manager:
# the start window maps where its layout puts it, the rules window goes there
# and back, a match begins with two typed names, the game window goes to the
# menu and is resumed without dialogs, and "SAIR" ends the program with status 0.
#
#   smoke.sh <path to velkaro>
#
# SMOKE_SHOTS=<dir> saves a screenshot of every step there. On failure the
# script prints the windows it sees, the game's output, and saves a screenshot
# of the whole screen to smoke-failure.png in the current folder.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
# Never the user's display: only the server started below.
unset DISPLAY XAUTHORITY
# shellcheck source=SCRIPTDIR/xvfb.sh
. "$here/xvfb.sh"

game=${1:?usage: smoke.sh <path to velkaro>}
[ -x "$game" ] || {
    echo "FAIL: $game is not an executable" >&2
    exit 1
}
for tool in Xvfb xauth xdotool xwininfo xdpyinfo xprop; do
    command -v "$tool" >/dev/null || {
        echo "FAIL: $tool is missing (Debian packages xvfb xauth xdotool x11-utils)" >&2
        exit 1
    }
done

# visible_windows TITLE: the game's visible top-level windows with that title.
visible_windows() {
    local wid
    for wid in $(xdotool search --all --onlyvisible --pid "$game_pid" 2>/dev/null); do
        [ "$(title_of "$wid")" = "$1" ] && echo "$wid"
    done
    return 0
}

work=$(mktemp -d "${TMPDIR:-/tmp}/velkaro-smoke.XXXXXX")
failure_file=$PWD/smoke-failure.png
rm -f "$failure_file"
xvfb_pid=
game_pid=
step=start-up
t0=$EPOCHREALTIME

cleanup() {
    if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then
        kill -KILL "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
    fi
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
trap 'echo "FAIL: interrupted during: $step" >&2; exit 1' INT TERM HUP PIPE

note() {
    local us=$((${EPOCHREALTIME/./} - ${t0/./}))
    printf '[%3d.%03ds] %s\n' $((us / 1000000)) $((us / 1000 % 1000)) "$*"
}

# Visible top-level windows: id, map state, geometry and title, one per line.
list_windows() {
    xwininfo -root -children 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p' |
        while read -r wid; do
            local info
            info=$(xwininfo -id "$wid" 2>/dev/null) || continue
            printf '%s  %s  %sx%s+%s+%s  %s\n' "$wid" \
                "$(sed -n 's/^ *Map State: //p' <<<"$info")" \
                "$(sed -n 's/^ *Width: //p' <<<"$info")" \
                "$(sed -n 's/^ *Height: //p' <<<"$info")" \
                "$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")" \
                "$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")" \
                "$(sed -n 's/^xwininfo: Window id: 0x[0-9a-f]* //p' <<<"$info")"
        done | grep -v '(has no name)'
}

fail() {
    echo "FAIL during '$step': $*" >&2
    if [ -n "${DISPLAY:-}" ]; then
        echo "--- top-level windows (id, state, geometry, title):" >&2
        list_windows >&2 || true
        failure_shot "$failure_file"
    fi
    if [ -s "$work/xvfb.log" ]; then
        echo "--- Xvfb's output:" >&2
        tail -n 20 "$work/xvfb.log" >&2
    fi
    if [ -n "$game_pid" ]; then
        if game_running; then echo "--- the game is still running" >&2; fi
        echo "--- the game's output:" >&2
        tail -n 40 "$work/game.log" >&2
    fi
    exit 1
}

game_running() { alive "$game_pid"; }

geometry_of() { # prints WxH+X+Y of a window
    local g
    g=$(xdotool getwindowgeometry --shell "$1" 2>/dev/null) || return 1
    eval "$g"
    echo "${WIDTH}x${HEIGHT}+${X}+${Y}"
}

map_state_of() { xwininfo -id "$1" 2>/dev/null | sed -n 's/^ *Map State: //p'; }

# wait_window TITLE WxH [SECONDS]: waits for a visible window of the game with
# that exact title and size and prints its id. The size tells apart the windows
# and dialogs that share a title. Runs in $(...), so callers add "|| exit 1".
wait_window() {
    local title=$1 size=$2 seconds=${3:-10} wid end
    end=$(($(date +%s) + seconds))
    while [ "$(date +%s)" -lt "$end" ]; do
        game_running || fail "the game ended while waiting for the window \"$title\""
        for wid in $(visible_windows "$title"); do
            local g
            g=$(geometry_of "$wid") || continue
            if [ "${g%%+*}" = "$size" ]; then
                echo "$wid"
                return 0
            fi
        done
        sleep 0.1
    done
    fail "no visible window \"$title\" of $size within ${seconds}s"
}

wait_unmapped() { # wait_unmapped WID WHAT
    local end=$(($(date +%s) + 10))
    while [ "$(date +%s)" -lt "$end" ]; do
        [ "$(map_state_of "$1")" != IsViewable ] && return 0
        sleep 0.1
    done
    fail "$2 is still visible"
}

expect_geometry() { # expect_geometry WID WxH+X+Y WHAT
    local g
    g=$(geometry_of "$1") || fail "cannot read the geometry of $3"
    [ "$g" = "$2" ] || fail "$3 is at $g, expected $2"
}

# click WID X Y WIDTH HEIGHT WHAT: a real mouse click at the centre of a control.
click() {
    local x=$(($2 + $4 / 2)) y=$(($3 + $5 / 2))
    note "click $6 at $x,$y in window $1"
    xdotool mousemove --sync --window "$1" "$x" "$y" click 1 ||
        fail "xdotool could not click $6"
}

# answer_dialog PROMPT-NAME TEXT: types TEXT into the input dialog and accepts it.
answer_dialog() {
    local dlg
    dlg=$(wait_window VELKARO "$dialog_size") || exit 1
    note "dialog for $1 is window $dlg"
    shot "dialog-$1"
    # No window manager gives the dialog the keyboard: focus it ourselves.
    xdotool windowfocus --sync "$dlg" || fail "cannot focus the dialog for $1"
    if ! xdotool type --delay 30 "$2" || ! xdotool key Return; then
        fail "xdotool could not type into the dialog"
    fi
    wait_unmapped "$dlg" "the dialog for $1"
}

# --- a private X server on a free display --------------------------------
step="starting Xvfb"
start_xvfb "$work" || fail "no Xvfb server came up"
note "Xvfb on $DISPLAY (pid $xvfb_pid)"

# --- the game --------------------------------------------------------------
step="start-up"
runtime=${XDG_RUNTIME_DIR:-}
if [ -z "$runtime" ] || [ ! -d "$runtime" ]; then
    runtime=$work/runtime
    mkdir -m 0700 "$runtime"
fi
# In a sanitizer build, leaks of the system libraries are not the game's.
lsan_options="suppressions=$here/lsan.supp:print_suppressions=0"
env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_AUTO_SCREEN_SCALE_FACTOR \
    -u DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" \
    LSAN_OPTIONS="$lsan_options${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
    "$game" >"$work/game.log" 2>&1 &
game_pid=$!
note "started $game (pid $game_pid)"

start_size=450x359
start_geometry=450x359+263+158
rules_size=680x458
game_size=637x494

inicio=$(wait_window VELKARO "$start_size" 20) || exit 1
note "start window mapped: $inicio"
expect_geometry "$inicio" "$start_geometry" "the start window"
shot 1-inicio

# --- the rules window and back ---------------------------------------------
step="rules window"
click "$inicio" 144 152 169 41 '"REGRAS / INSTRUÇÕES"'
ins=$(wait_window "REGRAS do JOGO e INSTRUÇÕES" "$rules_size") || exit 1
wait_unmapped "$inicio" "the start window"
expect_geometry "$ins" "$rules_size+263+171" "the rules window"
shot 2-ins
click "$ins" 504 392 153 41 '"MENU" of the rules window'
wait_unmapped "$ins" "the rules window"
again=$(wait_window VELKARO "$start_size") || exit 1
[ "$again" = "$inicio" ] || fail "the start window came back as a new window ($again, was $inicio)"

# --- a new match: two names, the game window, the menu and back ------------
step="new match"
click "$inicio" 144 104 169 41 '"JOGAR"'
# The dialog is the only visible window titled VELKARO that is neither of the two.
dialog_size=
end=$(($(date +%s) + 10))
while [ -z "$dialog_size" ] && [ "$(date +%s)" -lt "$end" ]; do
    for wid in $(visible_windows VELKARO); do
        [ "$wid" = "$inicio" ] && continue
        g=$(geometry_of "$wid") || continue
        [ "${g%%+*}" != "$game_size" ] && dialog_size=${g%%+*}
    done
    [ -n "$dialog_size" ] || sleep 0.1
done
[ -n "$dialog_size" ] || fail "\"JOGAR\" opened no name dialog"
answer_dialog A Ana
answer_dialog B Rui
jogo=$(wait_window VELKARO "$game_size") || exit 1
expect_geometry "$jogo" "$game_size+173+107" "the game window"
[ "$(map_state_of "$inicio")" != IsViewable ] || fail "the start window is visible beside the game window"
click "$jogo" 240 168 81 73 '"LANÇAR"'
shot 3-jogo
click "$jogo" 240 296 81 73 '"MENU" of the game window'
wait_unmapped "$jogo" "the game window"
wait_window VELKARO "$start_size" >/dev/null || exit 1

step="resumed match"
click "$inicio" 144 104 169 41 '"CONTINUAR"'
wait_window VELKARO "$game_size" >/dev/null || exit 1
wait_unmapped "$inicio" "the start window"
for wid in $(visible_windows VELKARO); do
    [ "$wid" = "$jogo" ] || fail "\"CONTINUAR\" opened another window ($wid, $(geometry_of "$wid"))"
done
click "$jogo" 240 296 81 73 '"MENU" of the game window'
wait_unmapped "$jogo" "the game window"
wait_window VELKARO "$start_size" >/dev/null || exit 1

# --- the end -----------------------------------------------------------------
step="SAIR"
click "$inicio" 144 200 169 41 '"SAIR"'
end=$(($(date +%s) + 10))
while game_running && [ "$(date +%s)" -lt "$end" ]; do sleep 0.1; done
game_running && fail "the game is still running 10 s after \"SAIR\""
status=0
wait "$game_pid" || status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status"
note "the game ended with status 0"
if [ -s "$work/game.log" ]; then
    echo "--- the game's output:"
    tail -n 40 "$work/game.log"
fi
echo "PASS"
