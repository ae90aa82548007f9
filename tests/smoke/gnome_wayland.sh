#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game natively on GNOME Shell under Wayland, headless, with private
# system and session buses; CTest runs it wherever gnome-shell is installed.
# Drives a whole match with GNOME Shell's own virtual pointer and keyboard and
# checks that
#   - windows come back where the compositor first put them, four trips each;
#   - the name prompts and the message are modal dialogs of their window,
#     centred over it;
#   - each close button does what it does on X11, and the start window's ends
#     the game with status 0;
#   - the game wrote nothing on its output;
#   - the client areas are pixel-identical to the same windows under X11
#     (Xvfb and openbox), except for the blinking caret of the name prompt.
#
#   gnome_wayland.sh <path to velkaro> [DIR]
#
# DIR (else SMOKE_SHOTS) keeps the screenshots, the client areas of both
# platforms, positions.txt, the game's output and the Shell's log; without
# either they go to a new folder in /tmp, removed unless a check failed.
# Needs gnome-shell, qt6-wayland, imagemagick, and xvfb, xauth, xdotool,
# x11-utils, openbox for the comparison.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS DBUS_SYSTEM_BUS_ADDRESS
# shellcheck source=SCRIPTDIR/xvfb.sh
. "$here/xvfb.sh"

game=${1:?usage: gnome_wayland.sh <path to velkaro> [DIR]}
out=${2:-${SMOKE_SHOTS:-}} keep=1
[ -n "$out" ] || { out=$(mktemp -d "${TMPDIR:-/tmp}/velkaro-gnome.XXXXXX") && keep=0; }
mkdir -p "$out"
for tool in gnome-shell dbus-daemon gdbus gsettings convert compare; do
    command -v "$tool" >/dev/null || {
        echo "FAIL: $tool is missing (Debian packages gnome-shell mutter qt6-wayland imagemagick)" >&2
        exit 1
    }
done

runtime=$(mktemp -d "${TMPDIR:-/tmp}/velkaro-gnome-run.XXXXXX")
chmod 0700 "$runtime"
shell_pid='' session_pid='' system_pid='' game_pid='' xvfb_pid=''
failures=0

cleanup() {
    [ -z "$game_pid" ] || kill -KILL "$game_pid" 2>/dev/null || true
    # GNOME Shell 43 may crash on its way out; that is not the game's.
    [ -z "$shell_pid" ] || { kill "$shell_pid" 2>/dev/null && wait "$shell_pid" 2>/dev/null; } || true
    [ -z "$session_pid" ] || kill "$session_pid" 2>/dev/null || true
    [ -z "$system_pid" ] || kill "$system_pid" 2>/dev/null || true
    stop_xvfb
    [ -s "$runtime/shell.log" ] && cp "$runtime/shell.log" "$out/shell.log"
    rm -rf "$runtime"
    if [ "$keep" = 0 ] && [ "$failures" = 0 ] && [ "${passed:-}" = 1 ]; then
        rm -rf "$out"
    else
        echo "screenshots, positions and logs: $out"
    fi
}
trap cleanup EXIT
trap 'echo "FAIL: interrupted" >&2; exit 1' INT TERM HUP

note() { echo "$*" | tee -a "$out/positions.txt"; }
check() { # check CONDITION-STATUS WHAT
    if [ "$1" -eq 0 ]; then
        note "  ok: $2"
    else
        note "  FAIL: $2"
        note "    the Shell: $(shell_state)"
        failures=$((failures + 1))
    fi
}

# --- GNOME Shell, headless, on buses of its own ------------------------------
cat >"$runtime/system.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig><type>system</type><listen>unix:path=$runtime/system_bus</listen>
<policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/>
<allow own="*"/><allow user="*"/></policy>
</busconfig>
EOF
bus() { # bus ARGS...: prints the address, sets bus_pid
    local lines
    lines=$(dbus-daemon "$@" --fork --print-address=1 --print-pid=1) || return 1
    bus_address=$(sed -n 1p <<<"$lines")
    bus_pid=$(sed -n 2p <<<"$lines")
}
export XDG_RUNTIME_DIR=$runtime
# Settings and the Shell's own files of a user of our own, each run the first
# start of a desktop: the user's are left alone.
export XDG_CONFIG_HOME=$runtime/config XDG_DATA_HOME=$runtime/data
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
bus --config-file="$runtime/system.conf" || exit 1
export DBUS_SYSTEM_BUS_ADDRESS=$bus_address
system_pid=$bus_pid
bus --session || exit 1
export DBUS_SESSION_BUS_ADDRESS=$bus_address
session_pid=$bus_pid
# Without the Shell's animations a window is where it will stay once it is
# shown: a click or a screenshot never meets one still sliding in. Set before
# the Shell starts, as a user's setting is, so that nothing changes under the
# Shell while it is still starting.
gsettings set org.gnome.desktop.interface enable-animations false
gnome-shell --headless --wayland --virtual-monitor 1280x1024 --unsafe-mode >"$runtime/shell.log" 2>&1 &
shell_pid=$!

shell_eval() {
    gdbus call --session -d org.gnome.Shell -o /org/gnome/Shell -m org.gnome.Shell.Eval "$1"
}
# What the Shell is doing, for a failure's report: start-up, overview, focus,
# pointer and grab.
shell_state() {
    shell_eval 'const p = globalThis.principal, f = global.display.focus_window;
const [x, y] = global.get_pointer();
[p ? `starting ${p.layoutManager._startingUp}, overview ${p.overview.visible}` : "its modules out of reach",
 `focus ${f ? f.get_title() : "none"}`, `pointer ${x},${y}`,
 `grab ${global.stage.get_grab_actor ? global.stage.get_grab_actor() : "?"}`].join("; ")' 2>&1 |
        sed "s/^(true, '\"//; s/\"')\$//"
}
end=$((SECONDS + 30))
until [ -S "$runtime/wayland-0" ] && shell_eval 1 2>/dev/null | grep -q true; do
    [ "$SECONDS" -lt "$end" ] || {
        tail -n 20 "$runtime/shell.log" >&2
        echo "FAIL: GNOME Shell did not come up" >&2
        exit 1
    }
    sleep 0.2
done
export WAYLAND_DISPLAY=wayland-0

# A person starts the game once the desktop is up: the Shell answers on the
# bus well before it has finished starting, seconds before on a busy machine.
# GNOME Shell 45 and later open the overview once they have started, where a
# click on a window only leaves it, and reach the Shell's own modules from
# Eval only through import(). The overview is then left, banners are held
# back, and the overview is left through the Shell's D-Bus property too,
# until it has stayed closed for a second.
shell_eval "try { globalThis.principal = imports.ui.main; } catch (e) {
    import('resource:///org/gnome/shell/ui/main.js').then(m => { globalThis.principal = m; });
}
1" >/dev/null
end=$((SECONDS + 60))
until shell_eval "globalThis.principal ? !principal.layoutManager._startingUp : false" | grep -qF "'true'"; do
    [ "$SECONDS" -lt "$end" ] || {
        tail -n 20 "$runtime/shell.log" >&2
        echo "FAIL: GNOME Shell did not finish starting within 60 s ($(shell_state))" >&2
        exit 1
    }
    sleep 0.2
done
shell_eval "principal.overview.hide(); principal.messageTray.bannerBlocked = true; 1" >/dev/null
overview() { # overview [false]: reads, or closes, the overview
    if [ $# -eq 0 ]; then
        gdbus call --session -d org.gnome.Shell -o /org/gnome/Shell \
            -m org.freedesktop.DBus.Properties.Get org.gnome.Shell OverviewActive
    else
        gdbus call --session -d org.gnome.Shell -o /org/gnome/Shell \
            -m org.freedesktop.DBus.Properties.Set org.gnome.Shell OverviewActive "<$1>" >/dev/null
    fi
}
end=$((SECONDS + 20)) closed=0
while [ "$closed" -lt 5 ]; do
    if overview | grep -q true; then
        overview false
        closed=0
    else
        closed=$((closed + 1))
    fi
    [ "$SECONDS" -lt "$end" ] || {
        echo "FAIL: the Shell's overview stays open" >&2
        exit 1
    }
    sleep 0.2
done
shell_eval "imports.gi.St.Settings.get().enable_animations" | grep -q false || {
    echo "FAIL: the Shell's animations are still on" >&2
    exit 1
}
# The Shell's virtual devices and a listing of its windows: id, title, type
# (0 normal, 4 modal dialog), frame x, y, width, height, shown, parent id.
shell_eval '
const Clutter = imports.gi.Clutter;
const seat = Clutter.get_default_backend().get_default_seat();
const ponteiro = seat.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
const teclado = seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);
const agora = () => global.get_current_time() * 1000;
globalThis.clicar = (x, y) => { const t = agora();
    ponteiro.notify_absolute_motion(t, x, y);
    ponteiro.notify_button(t + 1000, Clutter.BUTTON_PRIMARY, Clutter.ButtonState.PRESSED);
    ponteiro.notify_button(t + 2000, Clutter.BUTTON_PRIMARY, Clutter.ButtonState.RELEASED); return 1; };
globalThis.tecla = (s) => { const t = agora();
    teclado.notify_keyval(t, s, Clutter.KeyState.PRESSED);
    teclado.notify_keyval(t + 1000, s, Clutter.KeyState.RELEASED); return 1; };
globalThis.escrever = (texto) => { for (const c of texto) tecla(Clutter.unicode_to_keysym(c.codePointAt(0))); return 1; };
globalThis.janelas = () => global.get_window_actors().map(a => { const w = a.meta_window; const r = w.get_frame_rect();
    const p = w.get_transient_for();
    return [w.get_id(), w.get_title(), w.get_window_type(), r.x, r.y, r.width, r.height,
            w.showing_on_its_workspace() ? 1 : 0, p ? p.get_id() : 0].join("|"); }).join(";");
1' >/dev/null

windows() { # one shown window a line: id|title|type|x|y|w|h|shown|parent
    shell_eval 'janelas()' | sed "s/^(true, '\"//; s/\"')\$//" | tr ';' '\n' | awk -F'|' '$8 == 1'
}
# window TITLE WxH: the line of the shown top-level window of that title and frame size
window() { windows | awk -F'|' -v t="$1" -v s="$2" '$2 == t && $9 == 0 && $6 "x" $7 == s' | head -n 1; }
# await TITLE WxH: the window's line once it is shown and has stayed put for
# 0.3 s (empty after 10 s): GNOME Shell 48 lists a new window at the top-left
# corner of the work area for a moment before it places it.
# gone TITLE WxH: true once no such window is shown (false after 5 s).
await() {
    local line last='' end=$((SECONDS + 10))
    while :; do
        line=$(window "$1" "$2")
        [ -n "$line" ] && [ "$line" = "$last" ] && break
        [ "$SECONDS" -lt "$end" ] || return 0
        last=$line
        sleep 0.3
    done
    echo "$line"
}
gone() {
    local end=$((SECONDS + 5))
    while [ -n "$(window "$1" "$2")" ]; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.1
    done
}
dialog_of() { windows | awk -F'|' -v p="$1" '$9 == p' | head -n 1; }
field() { cut -d'|' -f"$2" <<<"$1"; }
frame_of() { echo "$(field "$1" 6)x$(field "$1" 7)+$(field "$1" 4)+$(field "$1" 5)"; }
# The Shell's virtual devices deliver in order: what follows waits for the
# window or dialog it needs, not for time to pass.
press() { shell_eval "tecla(imports.gi.Clutter.KEY_$1)" >/dev/null; }
type_text() { shell_eval "escrever('$1')" >/dev/null; }
# await_dialog PARENT-LINE [NOT-ID]: the line of the parent's shown dialog (not
# that one), once there is one and it has stayed put for 0.3 s, as await
# waits for a window (a slow machine showed a dialog listed at the work
# area's corner before it was placed); fails after 10 s.
await_dialog() {
    local d last='' end=$((SECONDS + 10))
    while :; do
        d=$(dialog_of "$(field "$1" 1)")
        [ -n "$d" ] && [ "$(field "$d" 1)" != "${2:-}" ] && [ "$d" = "$last" ] && break
        [ "$SECONDS" -lt "$end" ] || {
            echo "FAIL: no dialog over $(frame_of "$1") within 10 s ($(shell_state))" >&2
            exit 1
        }
        last=$d
        sleep 0.3
    done
    echo "$d"
}
shot() {
    gdbus call --session -d org.gnome.Shell.Screenshot -o /org/gnome/Shell/Screenshot \
        -m org.gnome.Shell.Screenshot.Screenshot false false "$out/$1.png" >/dev/null
}
# Qt 6.4 draws its own title bar on Wayland: the client area starts 3 pixels
# in and 30 down from the frame's corner.
inset_x=3 inset_y=30
# click LINE X Y W H: the centre of a control given in the layout's pixels.
click() {
    shell_eval "clicar($(($(field "$1" 4) + inset_x + $2 + $4 / 2)), $(($(field "$1" 5) + inset_y + $3 + $5 / 2)))" >/dev/null
}
close_button() { shell_eval "clicar($(($(field "$1" 4) + $(field "$1" 6) - 18)), $(($(field "$1" 5) + 15)))" >/dev/null; }
crop() { # crop SHOT LINE W H NAME: the client area of a window in a screenshot
    convert "$out/$1.png" -crop "$3x$4+$(($(field "$2" 4) + inset_x))+$(($(field "$2" 5) + inset_y))" +repage \
        "$out/wayland-$5.png"
}
# centred_dialog PARENT-LINE WHAT: the parent's dialog is a modal dialog, centred
# over it and inside its frame.
centred_dialog() {
    local d
    d=$(dialog_of "$(field "$1" 1)")
    note "$2: $(frame_of "$d"), type $(field "$d" 3), over $(frame_of "$1")"
    [ -n "$d" ] && [ "$(field "$d" 3)" = 4 ] && ok=0 || ok=$?
    check "$ok" "$2 is a modal dialog of its window"
    local centre=$(($(field "$1" 4) * 2 + $(field "$1" 6))) own=$(($(field "$d" 4) * 2 + $(field "$d" 6)))
    [ $((centre - own)) -ge -2 ] && [ $((centre - own)) -le 2 ] &&
        [ "$(field "$d" 5)" -ge "$(field "$1" 5)" ] &&
        [ $(($(field "$d" 5) + $(field "$d" 7))) -le $(($(field "$1" 5) + $(field "$1" 7))) ] && ok=0 || ok=$?
    check "$ok" "$2 is centred over its window"
    dialog=$d
}

start=456x392 rules=686x491 board=643x527 stats=479x383
rules_title="REGRAS do JOGO e INSTRUÇÕES"
stats_title="ESTATÍSTICAS (VELKARO)"

# --- a match --------------------------------------------------------------------
# Built with AddressSanitizer, the game keeps its checks of memory, but not the
# leak check at its end: Qt 6.4's Wayland platform never frees its display's
# objects, and a buffer of a module unloaded before the check has no name a
# suppression could give. The X11 smoke tests check the program's leaks.
QT_QPA_PLATFORM=wayland ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    "$game" >"$out/game.log" 2>&1 &
game_pid=$!
end=$((SECONDS + 15))
inicio=$(await VELKARO $start)
[ -n "$inicio" ] || {
    echo "FAIL: no start window ($(shell_state))" >&2
    exit 1
}
note "start window: $(frame_of "$inicio")"
shot inicio
crop inicio "$inicio" 450 359 inicio
for trip in 1 2 3 4; do
    click "$(await VELKARO $start)" 144 152 169 41
    ins=$(await "$rules_title" $rules)
    [ "$trip" = 1 ] && first_ins=$ins && shot ins && crop ins "$ins" 680 458 ins
    [ "$(frame_of "$ins")" = "$(frame_of "$first_ins")" ] && gone VELKARO $start && ok=0 || ok=$?
    check "$ok" "trip $trip: the rules window at $(frame_of "$ins"), alone"
    click "$ins" 504 392 153 41
    back=$(await VELKARO $start)
    [ "$(frame_of "$back")" = "$(frame_of "$inicio")" ] && ok=0 || ok=$?
    check "$ok" "trip $trip: back to the start window at $(frame_of "$back")"
done

click "$(await VELKARO $start)" 144 104 169 41
inicio=$(await VELKARO $start)
first=$(await_dialog "$inicio")
centred_dialog "$inicio" "name prompt A"
shot dialogo-A
crop dialogo-A "$dialog" 200 94 dialogo
type_text Ana
press Return
await_dialog "$inicio" "$(field "$first" 1)" >/dev/null
centred_dialog "$inicio" "name prompt B"
type_text Rui
press Return
jogo=$(await VELKARO $board)
[ -n "$jogo" ] && gone VELKARO $start && ok=0 || ok=$?
check "$ok" "the game window alone at $(frame_of "$jogo")"
shot jogo
crop jogo "$jogo" 637 494 jogo
for trip in 1 2 3 4; do
    click "$(await VELKARO $board)" 240 296 81 73
    back=$(await VELKARO $start)
    [ "$(frame_of "$back")" = "$(frame_of "$inicio")" ] && gone VELKARO $board && ok=0 || ok=$?
    check "$ok" "menu $trip: the start window alone at $(frame_of "$back")"
    click "$back" 144 104 169 41
    back=$(await VELKARO $board)
    [ "$(frame_of "$back")" = "$(frame_of "$jogo")" ] && ok=0 || ok=$?
    check "$ok" "menu $trip: the game window back at $(frame_of "$back")"
done
for n in 1 2 3; do click "$jogo" 240 168 81 73; done
shot jogo-3-lancamentos
click "$jogo" 240 392 81 73
form1=$(await "$stats_title" $stats)
[ -n "$form1" ] && [ -n "$(window VELKARO $board)" ] && ok=0 || ok=$?
check "$ok" "TERMINAR: the statistics at $(frame_of "$form1") beside the game window"
shot estatisticas

# --- the close buttons ----------------------------------------------------------
close_button "$form1"
gone "$stats_title" $stats && [ -n "$(window VELKARO $board)" ] && ok=0 || ok=$?
check "$ok" "the statistics' close button hides them only"
close_button "$jogo"
gone VELKARO $board && [ -n "$(await VELKARO $start)" ] && ok=0 || ok=$?
check "$ok" "the game window's close button goes to the menu"
click "$(await VELKARO $start)" 144 104 169 41
click "$(await VELKARO $board)" 240 168 81 73
click "$(await VELKARO $board)" 240 392 81 73
back=$(await "$stats_title" $stats)
[ "$(frame_of "$back")" = "$(frame_of "$form1")" ] && ok=0 || ok=$?
check "$ok" "the statistics come back at $(frame_of "$back")"
click "$back" 336 256 97 49
[ -n "$(await VELKARO $start)" ] && gone VELKARO $board && gone "$stats_title" $stats && ok=0 || ok=$?
check "$ok" "the statistics' MENU leaves the start window alone"

click "$(await VELKARO $start)" 144 104 169 41
first=$(await_dialog "$(await VELKARO $start)")
press Return
await_dialog "$(await VELKARO $start)" "$(field "$first" 1)" >/dev/null
press Return
click "$(await VELKARO $board)" 240 392 81 73
await_dialog "$(await VELKARO $board)" >/dev/null
centred_dialog "$(await VELKARO $board)" "message"
shot mensagem
# Its size follows the desktop's icons and fonts: the client area is the
# frame less Qt's own title bar and borders.
crop mensagem "$dialog" $(($(field "$dialog" 6) - 2 * inset_x)) $(($(field "$dialog" 7) - inset_y - inset_x)) mensagem
press Return
[ -n "$(await VELKARO $start)" ] && gone VELKARO $board && ok=0 || ok=$?
check "$ok" "after the message, the start window alone"
click "$(await VELKARO $start)" 144 152 169 41
close_button "$(await "$rules_title" $rules)"
[ -n "$(await VELKARO $start)" ] && gone "$rules_title" $rules && ok=0 || ok=$?
check "$ok" "the rules window's close button goes back to the start window"
close_button "$(await VELKARO $start)"
end=$((SECONDS + 10))
while kill -0 "$game_pid" 2>/dev/null && [ "$SECONDS" -lt "$end" ]; do sleep 0.1; done
status=0
wait "$game_pid" || status=$?
game_pid=''
[ "$status" -eq 0 ] && ok=0 || ok=$?
check "$ok" "the start window's close button ends the game with status $status"
[ ! -s "$out/game.log" ] && ok=0 || ok=$?
check "$ok" "the game wrote nothing on its output"
[ "$ok" = 0 ] || sed 's/^/    | /' "$out/game.log" | head -n 20

# --- the same client areas under X11 ----------------------------------------------
if command -v Xvfb >/dev/null && command -v openbox >/dev/null && command -v xdotool >/dev/null; then
    unset WAYLAND_DISPLAY
    start_xvfb "$runtime" || exit 1
    openbox --sm-disable >/dev/null 2>&1 &
    wm_pid=$!
    end=$((SECONDS + 15))
    until wm_ready; do
        [ "$SECONDS" -lt "$end" ] || {
            echo "FAIL: openbox did not take the screen" >&2
            exit 1
        }
        sleep 0.1
    done
    QT_QPA_PLATFORM=xcb "$game" >/dev/null 2>&1 &
    game_pid=$!
    shown() { LC_ALL=C.UTF-8 xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null || true; }
    # other ID...: the game's first shown window that is none of those, once
    # there is one and the game has drawn it.
    other() {
        local wid end=$((SECONDS + 10))
        until wid=$(shown | grep -vxF -e 0 "${@/#/-e}" | head -n 1) && [ -n "$wid" ]; do
            [ "$SECONDS" -lt "$end" ] || {
                echo "FAIL: no new window of the game under X11 within 10 s" >&2
                exit 1
            }
            sleep 0.1
        done
        at_rest "$game_pid" || {
            echo "FAIL: the game did not come to rest under X11" >&2
            exit 1
        }
        echo "$wid"
    }
    # hidden ID: once that window is no longer shown.
    hidden() {
        local end=$((SECONDS + 10))
        while shown | grep -qxF "$1"; do
            [ "$SECONDS" -lt "$end" ] || {
                echo "FAIL: window $1 is still shown under X11 after 10 s" >&2
                exit 1
            }
            sleep 0.1
        done
    }
    # A dialog is read once it has the focus, as it is under Wayland: its
    # focus ring is drawn only then, and openbox may give the focus a moment
    # after the dialog maps. Should it never say so, the comparison tells.
    focused() {
        local end=$((SECONDS + 5))
        until [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] || [ "$SECONDS" -ge "$end" ]; do
            sleep 0.1
        done
        at_rest "$game_pid" || true
    }
    grab() { import -window "$1" "$out/x11-$2.png"; }
    w=$(other)
    grab "$w" inicio
    xdotool mousemove --sync --window "$w" 228 172 click 1
    r=$(other "$w")
    grab "$r" ins
    xdotool mousemove --sync --window "$r" 580 412 click 1
    hidden "$r"
    xdotool mousemove --sync --window "$w" 228 124 click 1
    d=$(other "$w")
    grab "$d" dialogo
    xdotool type --delay 30 Ana && xdotool key Return
    hidden "$d"
    d2=$(other "$w" "$d")
    xdotool type --delay 30 Rui && xdotool key Return
    hidden "$d2"
    # The pointer off the buttons: a hovered button is lighter.
    xdotool mousemove --sync 5 5
    j=$(other "$w" "$d" "$d2")
    grab "$j" jogo
    xdotool mousemove --sync --window "$j" 280 428 click 1
    m=$(other "$j" "$w" "$d" "$d2")
    focused "$m"
    grab "$m" mensagem
    kill -KILL "$game_pid" "$wm_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=''
    for what in inicio ins jogo mensagem dialogo; do
        differing=$(compare -metric AE -compose src "$out/x11-$what.png" "$out/wayland-$what.png" "$out/diff-$what.png" 2>&1) || true
        if [ "$what" = dialogo ]; then
            # The caret blinks: at most its one column may differ.
            width=$(convert "$out/diff-$what.png" -fuzz 1% -trim -format %w info: 2>/dev/null) || true
            [ "${width:-2}" -le 1 ] && ok=0 || ok=$?
            check "$ok" "the name prompt's client area matches X11 but for the caret ($differing pixels differ)"
        else
            [ "$differing" = 0 ] && ok=0 || ok=$?
            check "$ok" "the $what client area is pixel-identical to X11 ($differing pixels differ)"
        fi
    done
fi

if [ "$failures" -gt 0 ]; then
    echo "FAIL: $failures checks failed" >&2
    exit 1
fi
passed=1
echo "PASS"
