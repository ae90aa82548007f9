#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The display goes away under the running game: its private Xvfb server ends
# (or, with the xkill variant, the server cuts the game off) while the game is
# in a given state. The game must end by itself with a non-zero status, not by
# a signal, and say in one line that the display was lost; nothing else on its
# output (a sanitizer build would print its reports there).
#
#   ecra_perdido.sh <path to velkaro> inicio|jogo|estatisticas|nome|mensagem [xkill]
#
# SMOKE_SHOTS=<dir> saves a screenshot of the state just before the display goes.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
unset DISPLAY XAUTHORITY
# shellcheck source=SCRIPTDIR/xvfb.sh
. "$here/xvfb.sh"

usage="usage: ecra_perdido.sh <path to velkaro> inicio|jogo|estatisticas|nome|mensagem [xkill]"
game=${1:?$usage}
state=${2:?$usage}
how=${3:-server}
case $state in inicio | jogo | estatisticas | nome | mensagem) ;; *)
    echo "FAIL: $usage" >&2
    exit 1
    ;;
esac
for tool in Xvfb xauth xdotool xdpyinfo; do
    command -v "$tool" >/dev/null || {
        echo "FAIL: $tool is missing (Debian packages xvfb xauth xdotool x11-utils)" >&2
        exit 1
    }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/velkaro-ecra.XXXXXX")
game_pid=
cleanup() {
    if [ -n "$game_pid" ] && alive "$game_pid"; then
        kill -KILL "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
    fi
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL ($state): $*" >&2
    if [ -s "$work/game.log" ]; then
        echo "--- the game's output:" >&2
        tail -n 60 "$work/game.log" >&2
    fi
    exit 1
}

# visible WxH: prints the game's visible top-level windows of that size
# ("any": every one).
visible() {
    local wid size
    for wid in $(xdotool search --all --onlyvisible --pid "$game_pid" 2>/dev/null); do
        size=$(xdotool getwindowgeometry --shell "$wid" 2>/dev/null |
            sed -n 's/^WIDTH=//p; s/^HEIGHT=//p' | paste -sd x) || continue
        [ "$1" = any ] || [ "$size" = "$1" ] && echo "$wid"
    done
    return 0
}

# wait_for WxH WHAT: the id of the first visible window of that size.
wait_for() {
    local end=$((SECONDS + 30)) wid
    while [ "$SECONDS" -lt "$end" ]; do
        alive "$game_pid" || fail "the game ended while waiting for $2"
        wid=$(visible "$1" | head -n 1)
        [ -n "$wid" ] && echo "$wid" && return 0
        sleep 0.1
    done
    fail "no $2 ($1) within 30 s"
}

# wait_dialog: the id of the visible window that is neither the start window
# nor the game window: the name dialog or the message box.
wait_dialog() {
    local end=$((SECONDS + 30)) wid
    while [ "$SECONDS" -lt "$end" ]; do
        alive "$game_pid" || fail "the game ended while waiting for a dialog"
        for wid in $(visible any); do
            [ "$wid" = "${inicio:-}" ] || [ "$wid" = "${jogo:-}" ] || {
                echo "$wid"
                return 0
            }
        done
        sleep 0.1
    done
    fail "no dialog within 30 s"
}

click() { # click WID X Y: a real click at that point of the window
    xdotool mousemove --sync --window "$1" "$2" "$3" click 1 || fail "xdotool could not click"
}

answer_name() {
    local dlg
    dlg=$(wait_dialog) || exit 1
    if ! xdotool windowfocus --sync "$dlg" || ! xdotool type "$1" || ! xdotool key Return; then
        fail "could not type into the name dialog"
    fi
    local end=$((SECONDS + 30))
    while visible any | grep -qx "$dlg"; do
        [ "$SECONDS" -lt "$end" ] || fail "the name dialog is still open 30 s after Return"
        sleep 0.1
    done
}

start_xvfb "$work" || fail "no Xvfb server came up"
display=$DISPLAY
env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u DBUS_SESSION_BUS_ADDRESS \
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$work}" \
    LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
    "$game" >"$work/game.log" 2>&1 &
game_pid=$!

# Sizes and button centres of the layouts (start window 450x359, game window
# 637x494, statistics window 473x350).
inicio=$(wait_for 450x359 "the start window") || exit 1
case $state in
nome)
    click "$inicio" 228 124 # JOGAR
    wait_dialog >/dev/null || exit 1
    ;;
jogo | estatisticas | mensagem)
    click "$inicio" 228 124 # JOGAR
    answer_name Ana
    answer_name Rui
    jogo=$(wait_for 637x494 "the game window") || exit 1
    if [ "$state" = mensagem ]; then
        click "$jogo" 280 428 # TERMINAR before any throw
        wait_dialog >/dev/null || exit 1
    else
        click "$jogo" 280 204 # LANÇAR
        if [ "$state" = estatisticas ]; then
            click "$jogo" 280 428 # TERMINAR
            wait_for 473x350 "the statistics window" >/dev/null || exit 1
        fi
    fi
    ;;
esac
at_rest "$game_pid" || fail "the game did not come to rest within 30 s"
shot "ecra-perdido-$state"

if [ "$how" = xkill ]; then
    # As xkill does: the server closes the game's connection and goes on.
    xdotool windowkill "$inicio" || fail "xdotool could not kill the game's connection"
else
    stop_xvfb
fi
end=$((SECONDS + 60))
while alive "$game_pid" && [ "$SECONDS" -lt "$end" ]; do sleep 0.1; done
alive "$game_pid" && fail "the game still runs 60 s after its display went away"
status=0
wait "$game_pid" || status=$?
game_pid=
[ "$status" -gt 128 ] && fail "the game was killed by signal $((status - 128))"
[ "$status" -ne 0 ] || fail "the game ended with status 0"
expected="velkaro: perdeu-se a ligação ao ecrã '$display'."
[ "$(cat "$work/game.log")" = "$expected" ] ||
    fail "the output is not the one line \"$expected\""
echo "PASS: status $status, \"$expected\""
