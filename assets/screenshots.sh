#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Screenshots of the real game for the README: the start window, the game
# window in the middle of a match, and the statistics, each with its title bar.
#
#   assets/screenshots.sh [path to velkaro]     (default: build/bin/velkaro)
#
# Writes assets/screenshots/{inicio,jogo,estatisticas}.png. Needs the Debian
# packages xvfb xauth xdotool x11-utils openbox imagemagick g++ and the game's
# fonts. Two runs on the same release give the same pixels: the program runs
# on a private Xvfb at 96 dpi with openbox, a fixed theme and title font, a
# fontconfig that sees only the game's fonts with fixed rendering, no desktop
# settings, scale 1; and a small preloaded library fixes the dice. The game
# seeds its generator from std::random_device and stirs the clock into every
# throw, so the library gives std::random_device a fixed sequence and
# std::chrono::system_clock (the game's high-resolution clock) one fixed time.
# Nothing of this is in the program.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
root=$(dirname "$here")
unset DISPLAY XAUTHORITY
# shellcheck source=../tests/smoke/xvfb.sh
. "$root/tests/smoke/xvfb.sh"

game=$(readlink -f "${1:-$root/build/bin/velkaro}")
[ -x "$game" ] || {
    echo "no game at $game: build it first (./build.sh play)" >&2
    exit 1
}
for tool in Xvfb xauth xdotool xwininfo xprop openbox import convert g++; do
    command -v "$tool" >/dev/null || {
        echo "$tool is missing (Debian packages xvfb xauth xdotool x11-utils openbox imagemagick g++)" >&2
        exit 1
    }
done
out=$here/screenshots
work=$(mktemp -d "${TMPDIR:-/tmp}/velkaro-screenshots.XXXXXX")
xvfb_pid=
wm_pid=
game_pid=
cleanup() {
    for pid in $game_pid $wm_pid; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "screenshots: $*" >&2
    [ -s "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" >&2
    exit 1
}

# The fixed dice.
cat >"$work/dados.cpp" <<'CPP'
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {
unsigned long sorteios = 0, leituras = 0;
// Written at exit, so that the script knows the game asked for both.
__attribute__((destructor)) void Relatar() {
    if (const char* ficheiro = std::getenv("DADOS_FIXOS_RELATORIO")) {
        if (std::FILE* f = std::fopen(ficheiro, "w")) {
            std::fprintf(f, "%lu %lu\n", sorteios, leituras);
            std::fclose(f);
        }
    }
}
}  // namespace

unsigned int std::random_device::_M_getval() {
    return 0x9E3779B9u * static_cast<unsigned int>(++sorteios);
}

std::chrono::system_clock::time_point std::chrono::_V2::system_clock::now() noexcept {
    ++leituras;
    return time_point(std::chrono::seconds(1800000000));
}
CPP
g++ -std=c++20 -O2 -shared -fPIC -o "$work/dados.so" "$work/dados.cpp" ||
    fail "could not build the library that fixes the dice"

# Only the game's fonts and DejaVu (Qt's and openbox's default), rendered alike
# everywhere.
mkdir -p "$work/home" "$work/runtime" "$work/fc-cache"
chmod 0700 "$work/runtime"
cat >"$work/fonts.conf" <<XML
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <dir>/usr/share/fonts/truetype/liberation2</dir>
  <dir>/usr/share/fonts/opentype/dancingscript</dir>
  <dir>/usr/share/fonts/truetype/averia-gwf</dir>
  <cachedir>$work/fc-cache</cachedir>
  <alias><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias><family>serif</family><prefer><family>DejaVu Serif</family></prefer></alias>
  <alias><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="rgba" mode="assign"><const>none</const></edit>
    <edit name="lcdfilter" mode="assign"><const>lcdnone</const></edit>
    <edit name="embeddedbitmap" mode="assign"><bool>false</bool></edit>
  </match>
</fontconfig>
XML
cat >"$work/openbox.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme>
    <name>Clearlooks</name>
    <titleLayout>NLIMC</titleLayout>
    <keepBorder>yes</keepBorder>
    <animateIconify>no</animateIconify>
    <font place="ActiveWindow"><name>DejaVu Sans</name><size>9</size><weight>Bold</weight><slant>Normal</slant></font>
    <font place="InactiveWindow"><name>DejaVu Sans</name><size>9</size><weight>Bold</weight><slant>Normal</slant></font>
  </theme>
  <desktops><number>1</number></desktops>
</openbox_config>
XML

# A clean environment: no desktop settings, no session bus, the C locale.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
    XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/runtime \
    FONTCONFIG_FILE=$work/fonts.conf LANG=C.UTF-8 LC_ALL=C.UTF-8 \
    DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
unset XDG_CURRENT_DESKTOP XDG_SESSION_TYPE WAYLAND_DISPLAY QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE \
    QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING \
    QT_FONT_DPI GTK_THEME

start_xvfb "$work" 1024x768 || fail "no Xvfb server came up"
openbox --sm-disable --config-file "$work/openbox.xml" >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
    wm_ready && break
    sleep 0.1
done
wm_ready || fail "openbox did not start"

DADOS_FIXOS_RELATORIO=$work/dados.txt LD_PRELOAD=$work/dados.so QT_QPA_PLATFORM=xcb \
    "$game" >"$work/game.log" 2>&1 &
game_pid=$!

# wait_window TITLE: the game's visible window of that title.
wait_window() {
    local wid
    for _ in $(seq 200); do
        alive "$game_pid" || fail "the game ended while waiting for \"$1\""
        for wid in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
            [ "$(title_of "$wid")" = "$1" ] && {
                echo "$wid"
                return 0
            }
        done
        sleep 0.05
    done
    fail "no window \"$1\""
}
# wait_gone WID
wait_gone() {
    for _ in $(seq 200); do
        xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
        sleep 0.05
    done
    fail "window $1 stayed"
}
# click WID X Y W H: the centre of a control, in the window's own pixels.
click() {
    xdotool mousemove --sync --window "$1" $(($2 + $4 / 2)) $(($3 + $5 / 2)) click 1
}
# capture WID NAME: the window with its frame, once two looks in a row agree,
# without the pointer, and without the times ImageMagick would write.
capture() {
    xdotool mousemove --sync 1023 767
    local previous='' current
    for _ in $(seq 50); do
        sleep 0.2
        import -display "$DISPLAY" -window "$1" -frame "$work/look.png" 2>/dev/null || continue
        current=$(convert "$work/look.png" rgba:- | sha256sum)
        [ "$current" = "$previous" ] && break
        previous=$current
    done
    [ "$current" = "$previous" ] || fail "the window $2 never stood still"
    mkdir -p "$out"
    convert "$work/look.png" -strip -define png:exclude-chunks=date,time \
        -define png:compression-level=9 "PNG24:$out/$2.png"
    echo "$out/$2.png: $(identify -format '%wx%h' "$out/$2.png")"
}
# name WID NAME: types a player's name into the name prompt.
name() {
    local dialog
    for _ in $(seq 200); do
        dialog=$(xdotool getactivewindow 2>/dev/null) || dialog=
        [ -n "$dialog" ] && [ "$dialog" != "$1" ] && [ "$(title_of "$dialog")" = VELKARO ] && break
        dialog=
        sleep 0.05
    done
    [ -n "$dialog" ] || fail "no name prompt"
    xdotool type --delay 20 "$2"
    xdotool key Return
    wait_gone "$dialog"
}

inicio=$(wait_window VELKARO)
capture "$inicio" inicio
click "$inicio" 144 104 169 41 # JOGAR
name "$inicio" Ana
name "$inicio" Rui
jogo=$(wait_window VELKARO)
for _ in $(seq 9); do
    click "$jogo" 240 168 81 73 # LANÇAR
    sleep 0.1
done
capture "$jogo" jogo
click "$jogo" 240 392 81 73 # TERMINAR
form1=$(wait_window "ESTATÍSTICAS (VELKARO)")
capture "$form1" estatisticas
click "$form1" 336 256 97 49 # MENU
inicio=$(wait_window VELKARO)
click "$inicio" 144 200 169 41 # SAIR
for _ in $(seq 100); do
    alive "$game_pid" || break
    sleep 0.05
done
wait "$game_pid" || fail "the game ended with status $?"
game_pid=
read -r sorteios leituras <"$work/dados.txt" 2>/dev/null || fail "the library that fixes the dice was not used"
[ "$sorteios" -gt 0 ] && [ "$leituras" -gt 0 ] ||
    fail "the game did not ask the fixed sources ($sorteios draws, $leituras clock readings)"
