#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Where the game's windows and dialogs appear under a real window manager, on a
# private Xvfb server with its own session bus.
#
#   lugar.sh <path to velkaro> ecra WxH FACTOR...
#       One screen, under openbox (mutter with LUGAR_WM=mutter), at each scale
#       factor: the frame of every window and dialog, and every button, lies
#       inside the work area; at factor 1 on 1280x1024 each window is where its
#       layout puts it; the start window's frame keeps the place and size it
#       was mapped at (laid out for its frame first). A FACTOR is a QT_SCALE_FACTOR, or
#       dpiN for the desktop's way, Xft.dpi: N in the X resources and no
#       QT_SCALE_FACTOR.
#   lugar.sh <path to velkaro> voltas openbox|mutter
#       Windows hidden and shown again, four trips each, come back where they
#       were; one the user dragged comes back where it was left.
#   lugar.sh <path to velkaro> destruida openbox|mutter
#       Each window and dialog destroyed by another program (xdotool
#       windowclose) counts as closed by its title bar's button: the game goes
#       on, and a window destroyed so comes back when it is shown again.
#   lugar.sh <path to velkaro> sobre openbox|mutter
#       The name dialogs and the message are centred over their window, and
#       the statistics window over the game window, shown first and again;
#       prints each frame and how far its centre is from its window's.
#   lugar.sh <path to velkaro> sem-barramento
#       No session bus (under openbox), accessibility asked for: a whole match
#       plays, and once the game has ended no file is left in its HOME and no
#       process it caused (a bus daemon libdbus would launch) is still running.
#   lugar.sh <path to velkaro> encolhe WxH WxH FACTOR
#       The screen shrinks from the first size to the second (xrandr) under
#       openbox while a name dialog is open, and again while the message box
#       is: every window and dialog comes back inside the new work area.
#   lugar.sh <path to velkaro> painel WxH FACTOR
#       Under openbox, while a name dialog is open over the start window, a
#       panel of another program comes to take the screen's lower part (a
#       strut), and nothing else about the screen changes: every window and
#       dialog comes back inside the smaller work area.
#   lugar.sh <path to velkaro> linha
#       Under openbox, the start window asked by -qwindowgeometry -0-0 to the
#       screen's bottom-right corner, where its frame's edges would be off the
#       screen: it maps once, its whole frame inside the work area.
#   lugar.sh <path to velkaro> ambientes
#       A table of bus and runtime-folder environments (under openbox): the
#       game starts, shows its start window and ends by "SAIR" with status 0,
#       with nothing written in its HOME, its temporary folder or its runtime
#       folder, no output, and no process it caused still running.
#
# SMOKE_SHOTS=<dir> saves a screenshot of each checked step there. On failure
# the script prints the game's windows and output and saves
# lugar-failure-<mode>-<screen or window manager>.png in the current folder.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
unset DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS
# shellcheck source=SCRIPTDIR/xvfb.sh
. "$here/xvfb.sh"

usage="usage: lugar.sh <path to velkaro> ecra WxH FACTOR... | encolhe WxH WxH FACTOR | painel WxH FACTOR | voltas|destruida|sobre openbox|mutter | sem-barramento | ambientes | linha"
game=${1:?$usage}
mode=${2:?$usage}
[ -x "$game" ] || {
    echo "FAIL: $game is not an executable" >&2
    exit 1
}
case $mode in
ecra | encolhe | painel) wm=${LUGAR_WM:-openbox} ;;
voltas | destruida | sobre) wm=${3:?$usage} ;;
sem-barramento | ambientes | linha) wm=openbox ;;
*)
    echo "FAIL: $usage" >&2
    exit 1
    ;;
esac
for tool in Xvfb xauth xdotool xwininfo xdpyinfo xprop xmessage xrdb xrandr dbus-daemon "$wm"; do
    command -v "$tool" >/dev/null || {
        echo "FAIL: $tool is missing (Debian packages xvfb xauth xdotool x11-utils x11-xserver-utils dbus-daemon openbox mutter)" >&2
        exit 1
    }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/velkaro-lugar.XXXXXX")
failure_file=$PWD/lugar-failure-$mode-${3:-}.png
rm -f "$failure_file"
xvfb_pid='' bus_pid='' wm_pid='' game_pid='' panel_pid='' xev_pid=''
game_env=() game_unset=() game_args=()
step=start-up
factor=1

stop_game() {
    if [ -n "$game_pid" ] && alive "$game_pid"; then
        kill -KILL "$game_pid" 2>/dev/null || true
    fi
    if [ -n "$game_pid" ]; then wait "$game_pid" 2>/dev/null || true; fi
    game_pid=
}

# stop_desktop: the window manager, the session bus and the server, in that order.
stop_desktop() {
    stop_game
    stop_watching
    if [ -n "$panel_pid" ]; then
        kill "$panel_pid" 2>/dev/null || true
        panel_pid=
    fi
    if [ -n "$wm_pid" ]; then
        kill "$wm_pid" 2>/dev/null || true
        wait "$wm_pid" 2>/dev/null || true
        wm_pid=
    fi
    if [ -n "$bus_pid" ]; then
        kill "$bus_pid" 2>/dev/null || true
        bus_pid=
    fi
    stop_xvfb
}

cleanup() {
    stop_desktop
    rm -rf "$work"
}
trap cleanup EXIT
trap 'echo "FAIL: interrupted during: $step" >&2; exit 1' INT TERM HUP PIPE

fail() {
    echo "FAIL during '$step' (factor $factor): $*" >&2
    if [ -n "${DISPLAY:-}" ] && [ -n "$game_pid" ]; then
        echo "--- the game's visible windows (id, client geometry, frame extents, title):" >&2
        local wid
        for wid in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
            echo "$wid $(client_of "$wid") [$(extents_of "$wid")] $(title_of "$wid")" >&2
        done
        failure_shot "$failure_file"
    fi
    if [ -s "$work/wm.log" ]; then
        echo "--- $wm's output:" >&2
        tail -n 10 "$work/wm.log" >&2
    fi
    if [ -s "$work/game.log" ]; then
        echo "--- the game's output:" >&2
        tail -n 40 "$work/game.log" >&2
    fi
    exit 1
}

# read_work_area: area_x area_y area_w area_h from the work area the window
# manager states (_NET_WORKAREA); unset, all empty.
read_work_area() {
    local wa
    wa=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1 \2 \3 \4/p') || wa=
    read -r area_x area_y area_w area_h <<<"$wa"
}

# start_desktop WxH: server, session bus and window manager, which is ready
# once it has claimed the screen (_NET_SUPPORTING_WM_CHECK on the root).
start_desktop() {
    start_xvfb "$work" "$1" || fail "no Xvfb server came up"
    local out end
    if [ "$mode" != sem-barramento ]; then
        out=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || fail "no session bus"
        DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$out")
        bus_pid=$(sed -n 2p <<<"$out")
        export DBUS_SESSION_BUS_ADDRESS
    fi
    # A desktop's Xft.dpi is there before its window manager, whose title bar
    # then grows with it.
    if [ -n "${desktop_dpi:-}" ]; then
        echo "Xft.dpi: $desktop_dpi" | xrdb -merge || fail "xrdb could not set Xft.dpi"
    fi
    case $wm in
    openbox) openbox --sm-disable >"$work/wm.log" 2>&1 & ;;
    mutter) mutter --x11 --replace >"$work/wm.log" 2>&1 & ;;
    esac
    wm_pid=$!
    end=$((SECONDS + 15))
    until wm_ready; do
        alive "$wm_pid" || fail "$wm ended at start-up"
        [ "$SECONDS" -lt "$end" ] || fail "$wm did not take the screen within 15 s"
        sleep 0.1
    done
    # The work area is what the program keeps its windows in.
    read_work_area
    [ -n "$area_h" ] || read -r area_x area_y area_w area_h <<<"0 0 ${1%x*} ${1#*x}"
}

start_game() { # start_game FACTOR: a QT_SCALE_FACTOR, or dpiN for Xft.dpi: N
    local runtime=$work/runtime scale
    [ -d "$runtime" ] || mkdir -m 0700 "$runtime"
    if [[ $1 == dpi* ]]; then
        factor=$(awk -v d="${1#dpi}" 'BEGIN { print d / 96 }')
        scale=1
        echo "Xft.dpi: ${1#dpi}" | xrdb -merge || fail "xrdb could not set Xft.dpi"
    else
        factor=$1
        scale=$1
        xrdb -remove 2>/dev/null
    fi
    env -u QT_SCREEN_SCALE_FACTORS -u QT_AUTO_SCREEN_SCALE_FACTOR -u QT_ENABLE_HIGHDPI_SCALING \
        QT_SCALE_FACTOR="$scale" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" ${game_env[@]+"${game_env[@]}"} \
        LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
        ${game_unset[@]+env "${game_unset[@]}"} "$game" ${game_args[@]+"${game_args[@]}"} >"$work/game.log" 2>&1 &
    game_pid=$!
    seen=" "
}

client_of() { # X Y W H of the client area, on the root
    local info
    info=$(xwininfo -id "$1" 2>/dev/null) || return 1
    printf '%s %s %s %s\n' \
        "$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")" \
        "$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")" \
        "$(sed -n 's/^ *Width: *//p' <<<"$info")" \
        "$(sed -n 's/^ *Height: *//p' <<<"$info")"
}
# The visible frame's left, right, top and bottom widths, as the window manager
# states them. Mutter's frame window is larger: it holds invisible resize borders.
extents_of() {
    xprop -id "$1" -notype _NET_FRAME_EXTENTS 2>/dev/null |
        sed -n 's/^_NET_FRAME_EXTENTS = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\1 \2 \3 \4/p'
}
is_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# wait_new TITLE WHAT: waits for a visible window of the game with that title
# that has not been seen before, decorated by the window manager; prints its
# id. Runs in $(...): the caller adds "|| exit 1" and records it with saw.
wait_new() {
    local end=$((SECONDS + 15)) wid
    while [ "$SECONDS" -lt "$end" ]; do
        alive "$game_pid" || fail "the game ended while waiting for $2"
        for wid in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
            [[ $seen == *" $wid "* ]] && continue
            if [ "$(title_of "$wid")" = "$1" ] && [ -n "$(extents_of "$wid")" ]; then
                echo "$wid"
                return 0
            fi
        done
        sleep 0.05
    done
    fail "$2 did not appear within 15 s"
}
saw() { seen="$seen$1 "; }

wait_viewable() { # wait_viewable yes|no WID WHAT
    local end=$((SECONDS + 10)) now
    while :; do
        if is_viewable "$2"; then now=yes; else now=no; fi
        [ "$now" = "$1" ] && return 0
        [ "$SECONDS" -lt "$end" ] || fail "$3 is still $([ "$1" = yes ] && echo hidden || echo visible) after 10 s"
        sleep 0.05
    done
}
wait_shown() { wait_viewable yes "$@"; }  # wait_shown WID WHAT
wait_hidden() { wait_viewable no "$@"; }  # wait_hidden WID WHAT

# settled WID: the client geometry once it has stayed the same for 0.3 s (a
# window manager may still be placing a window that has just mapped).
settled() {
    local last now same=0 end=$((SECONDS + 5))
    last=$(client_of "$1") || return 1
    while [ "$same" -lt 6 ] && [ "$SECONDS" -lt "$end" ]; do
        sleep 0.05
        now=$(client_of "$1") || return 1
        if [ "$now" = "$last" ]; then same=$((same + 1)); else same=0 last=$now; fi
    done
    echo "$last"
}

# inside START LENGTH AREA-START AREA-LENGTH: a span lies inside the area's
# span. Where a layout cannot fit at the desktop's factor, the program shrinks
# its windows until every one does.
inside() {
    [ "$1" -ge "$3" ] && [ $(($1 + $2)) -le $(($3 + $4)) ]
}

# expect_inside WID WHAT: the whole visible frame lies inside the work area.
expect_inside() {
    local x y w h l r t b
    read -r x y w h <<<"$(settled "$1")" || fail "cannot read the geometry of $2"
    read -r l r t b <<<"$(extents_of "$1")"
    local fx=$((x - l)) fy=$((y - t)) fw=$((w + l + r)) fh=$((h + t + b))
    echo "  $2: frame ${fw}x${fh}+${fx}+${fy}, client ${w}x${h}+${x}+${y}"
    if ! inside "$fx" "$fw" "$area_x" "$area_w" || ! inside "$fy" "$fh" "$area_y" "$area_h"; then
        fail "the frame of $2 (${fw}x${fh}+${fx}+${fy}) crosses the work area ${area_w}x${area_h}+${area_x}+${area_y}"
    fi
}

expect_at() { # expect_at WID X Y WHAT: the client area's top-left corner
    local x y w h
    read -r x y w h <<<"$(settled "$1")" || fail "cannot read the geometry of $4"
    echo "  $4: client ${w}x${h}+${x}+${y}"
    [ "$x $y" = "$2 $3" ] || fail "$4 is at $x,$y, expected $2,$3"
}

# The layouts' client sizes at factor 1, and the buttons of each window, as
# "X Y W H caption" in the layout's pixels.
layout_sizes="450x359 680x458 637x494 473x350"
buttons_450x359=("144 104 169 41 JOGAR" "144 152 169 41 REGRAS" "144 200 169 41 SAIR")
buttons_680x458=("504 392 153 41 MENU")
buttons_637x494=("240 168 81 73 LANÇAR" "240 296 81 73 MENU" "240 392 81 73 TERMINAR")
buttons_473x350=("336 256 97 49 MENU")

# layout_of W H: the layout a client area of that size shows (the one of the
# nearest shape), as WxH.
layout_of() {
    local best='' err l
    for l in $layout_sizes; do
        err=$(awk -v w="$1" -v h="$2" -v lw="${l%x*}" -v lh="${l#*x}" \
            'BEGIN { d = w / h - lw / lh; print (d < 0 ? -d : d) }')
        if [ -z "$best" ] || awk -v a="$err" -v b="$best_err" 'BEGIN { exit !(a < b) }'; then
            best=$l best_err=$err
        fi
    done
    echo "$best"
}

# scale_of WID: device pixels per layout pixel of a window of the game: the
# desktop's factor, times the program's own where it shrank its windows.
scale_of() {
    local x y w h l
    read -r x y w h <<<"$(client_of "$1")" || return 1
    l=$(layout_of "$w" "$h")
    awk -v w="$w" -v lw="${l%x*}" 'BEGIN { printf "%.6f", w / lw }'
}

# click WID X Y W H WHAT: a real click at the centre of a control, whose place
# is given in the layout's pixels and scaled here as the window is. It waits
# until the window has stayed put for a moment: mutter 48 drops a click that
# comes while it is still taking in a window it has just mapped (up to some
# 50 ms after the window is viewable, here), sooner than anyone could aim at
# the window.
click() {
    settled "$1" >/dev/null || fail "cannot read the geometry of the window of $6"
    local cx cy s
    s=$(scale_of "$1") || fail "cannot read the geometry of the window of $6"
    cx=$(awk -v p="$2" -v l="$4" -v f="$s" 'BEGIN { printf "%d", (p + l / 2) * f }')
    cy=$(awk -v p="$3" -v l="$5" -v f="$s" 'BEGIN { printf "%d", (p + l / 2) * f }')
    xdotool mousemove --sync --window "$1" "$cx" "$cy" click 1 || fail "xdotool could not click $6"
}

# expect_buttons WID WHAT: every button of the window lies inside the work
# area, where a mouse can reach it.
expect_buttons() {
    local x y w h l s b bx by bw bh name out=''
    read -r x y w h <<<"$(settled "$1")" || fail "cannot read the geometry of $2"
    l=$(layout_of "$w" "$h")
    s=$(awk -v w="$w" -v lw="${l%x*}" 'BEGIN { printf "%.6f", w / lw }')
    local -n list="buttons_${l}"
    for b in "${list[@]}"; do
        read -r bx by bw bh name <<<"$b"
        read -r bx by bw bh <<<"$(awk -v x="$x" -v y="$y" -v s="$s" -v bx="$bx" -v by="$by" \
            -v bw="$bw" -v bh="$bh" 'BEGIN { printf "%d %d %d %d", x + bx * s, y + by * s, bw * s, bh * s }')"
        if [ "$bx" -lt "$area_x" ] || [ "$by" -lt "$area_y" ] ||
            [ $((bx + bw)) -gt $((area_x + area_w)) ] || [ $((by + bh)) -gt $((area_y + area_h)) ]; then
            fail "the button $name of $2 (${bw}x${bh}+${bx}+${by}) is not inside the work area ${area_w}x${area_h}+${area_x}+${area_y}"
        fi
        out="$out $name"
    done
    echo "  $2: buttons inside:$out (scale $s)"
}

# answer WID: the dialog gets the keyboard and Return accepts it.
answer() {
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1" ||
        fail "cannot focus the dialog $1"
    xdotool key Return || fail "xdotool could not press Return"
    wait_hidden "$1" "the dialog"
}

expect_exit() { # after SAIR: the game ends with status 0
    local end=$((SECONDS + 10))
    while alive "$game_pid" && [ "$SECONDS" -lt "$end" ]; do sleep 0.05; done
    alive "$game_pid" && fail "the game is still running 10 s after \"SAIR\""
    local status=0
    wait "$game_pid" || status=$?
    game_pid=
    [ "$status" -eq 0 ] || fail "the game ended with status $status"
}

# new_match INICIO [NAME]: "JOGAR" and both name dialogs, answered with empty
# names; with NAME each dialog's frame is checked and the first one saved as
# a screenshot under that name.
new_match() {
    local who dlg
    click "$1" 144 104 169 41 '"JOGAR"'
    for who in A B; do
        if [ -n "${2:-}" ]; then
            checked dlg VELKARO "name dialog $who" "$2-dialogo-$who"
        else
            dlg=$(wait_new VELKARO "the name dialog $who") || exit 1
            saw "$dlg"
        fi
        answer "$dlg"
    done
}

# throw_and_end JOGO: one throw, then "TERMINAR", which opens the statistics.
throw_and_end() {
    click "$1" 240 168 81 73 '"LANÇAR"'
    click "$1" 240 392 81 73 '"TERMINAR"'
}

rules_title="REGRAS do JOGO e INSTRUÇÕES"
stats_title="ESTATÍSTICAS (VELKARO)"

# checked VAR TITLE WHAT SHOT [X Y]: waits for a new window, checks that its
# frame is inside the work area and, given X Y at factor 1 on 1280x1024, that
# its client area is there; saves a screenshot and puts its id in VAR.
checked() {
    local wid
    wid=$(wait_new "$2" "the $3") || exit 1
    saw "$wid"
    expect_inside "$wid" "$3"
    [ $# -eq 6 ] && [ "$layout" = 1 ] && expect_at "$wid" "$5" "$6" "$3"
    shot "$4"
    printf -v "$1" %s "$wid"
}

# watch_frames: from now on, what X says of the windows on the root: the
# frames the window manager makes, maps and resizes. Ready once xev has
# reported a property set on the root after it started.
watch_frames() {
    local end=$((SECONDS + 10))
    xev -root -event substructure -event property >"$work/xev.log" 2>&1 &
    xev_pid=$!
    while ! grep -q _VELKARO_OUVIR "$work/xev.log" 2>/dev/null; do
        xprop -root -f _VELKARO_OUVIR 8s -set _VELKARO_OUVIR sim || fail "cannot set a property on the root"
        [ "$SECONDS" -lt "$end" ] || fail "xev did not start watching the root"
        sleep 0.05
    done
}
stop_watching() {
    if [ -n "$xev_pid" ]; then
        kill "$xev_pid" 2>/dev/null || true
        wait "$xev_pid" 2>/dev/null || true
        xev_pid=
    fi
}

# expect_mapped_once WID WHAT: the frame the window manager put WID in kept
# the place and size it was mapped at: the window was laid out and placed for
# its frame before it mapped, not again once the frame was known.
expect_mapped_once() {
    local sizes
    # Each event's own window is the last one its record names.
    sizes=$(awk -v id="$(printf '0x%x' "$1")" '
        BEGIN { RS = "" }
        {
            rest = $0; w = ""
            while (match(rest, /window 0x[0-9a-f]+/)) { w = substr(rest, RSTART + 7, RLENGTH - 7); rest = substr(rest, RSTART + RLENGTH) }
            if (match($0, /\(-?[0-9]+,-?[0-9]+\), width [0-9]+, height [0-9]+/)) size = substr($0, RSTART, RLENGTH); else size = ""
        }
        /^ReparentNotify/ && w == id { match($0, /parent 0x[0-9a-f]+/); frame = substr($0, RSTART + 7, RLENGTH - 7) }
        /^(CreateNotify|ConfigureNotify)/ && size != "" {
            if (mapped && w == frame) print size
            else sizes[w] = size
        }
        /^MapNotify/ && frame != "" && w == frame && !mapped { mapped = 1; print sizes[frame] }
        ' "$work/xev.log" | uniq)
    [ -n "$sizes" ] || fail "X said nothing of the frame of $2 being mapped"
    [ "$(wc -l <<<"$sizes")" -eq 1 ] ||
        fail "$2 was laid out or placed again after it mapped; its frame, in turn: $(tr '\n' ';' <<<"$sizes")"
    echo "  $2: mapped once, frame $sizes"
}

# --- every window and dialog on a screen at a scale factor -------------------
# One pass: start window, rules, the two name dialogs, the game window, the
# message of a match without plays, the statistics; SAIR.
visit_all() { # visit_all SIZE FACTOR
    local name="$1@$2" inicio ins jogo dlg form1 layout=0
    [ "$1 $2" = "1280x1024 1" ] && layout=1
    step="$name start window"
    # mutter gives a frame its invisible borders after mapping it: only
    # openbox's frames tell whether the window was laid out again.
    [ "$wm" = openbox ] && watch_frames
    start_game "$2"
    echo "$name:"
    checked inicio VELKARO "start window" "$name-inicio" 263 158
    if [ "$wm" = openbox ]; then
        expect_mapped_once "$inicio" "start window"
        stop_watching
    fi
    expect_buttons "$inicio" "start window"
    step="$name rules window"
    click "$inicio" 144 152 169 41 '"REGRAS / INSTRUÇÕES"'
    checked ins "$rules_title" "rules window" "$name-ins" 263 171
    expect_buttons "$ins" "rules window"
    click "$ins" 504 392 153 41 '"MENU" of the rules window'
    wait_shown "$inicio" "the start window"
    step="$name name dialogs"
    new_match "$inicio" "$name"
    step="$name game window"
    checked jogo VELKARO "game window" "$name-jogo" 173 107
    expect_buttons "$jogo" "game window"
    step="$name message"
    click "$jogo" 240 392 81 73 '"TERMINAR" before any throw'
    checked dlg VELKARO "message box" "$name-mensagem"
    answer "$dlg"
    wait_shown "$inicio" "the start window"
    step="$name statistics window"
    # A match ended before any throw leaves "JOGAR": the names are asked again.
    new_match "$inicio"
    wait_shown "$jogo" "the game window"
    throw_and_end "$jogo"
    checked form1 "$stats_title" "statistics window" "$name-form1"
    expect_buttons "$form1" "statistics window"
    click "$form1" 336 256 97 49 '"MENU" of the statistics window'
    wait_shown "$inicio" "the start window"
    step="$name SAIR"
    click "$inicio" 144 200 169 41 '"SAIR"'
    expect_exit
}

# --- trips away from a window and back ---------------------------------------
trips() {
    local inicio ins jogo dlg form1 trip x y fx fy w h
    step="start-up"
    start_game 1
    inicio=$(wait_new VELKARO "the start window") || exit 1
    saw "$inicio"
    expect_at "$inicio" 263 158 "start window, first shown"
    for trip in 1 2 3 4; do
        step="trip $trip to the rules window"
        click "$inicio" 144 152 169 41 '"REGRAS / INSTRUÇÕES"'
        if [ "$trip" = 1 ]; then
            ins=$(wait_new "$rules_title" "the rules window") || exit 1
            saw "$ins"
        else
            wait_shown "$ins" "the rules window"
        fi
        wait_hidden "$inicio" "the start window"
        expect_at "$ins" 263 171 "rules window, trip $trip"
        click "$ins" 504 392 153 41 '"MENU" of the rules window'
        wait_shown "$inicio" "the start window"
        wait_hidden "$ins" "the rules window"
        expect_at "$inicio" 263 158 "start window, back from trip $trip"
    done
    shot "$wm-inicio-4-voltas"

    step="new match"
    new_match "$inicio"
    jogo=$(wait_new VELKARO "the game window") || exit 1
    saw "$jogo"
    expect_at "$jogo" 173 107 "game window, first shown"
    click "$jogo" 240 168 81 73 '"LANÇAR"'
    for trip in 1 2 3 4; do
        step="trip $trip from the game window to the menu"
        click "$jogo" 240 296 81 73 '"MENU" of the game window'
        wait_shown "$inicio" "the start window"
        wait_hidden "$jogo" "the game window"
        expect_at "$inicio" 263 158 "start window, menu $trip"
        click "$inicio" 144 104 169 41 '"CONTINUAR"'
        wait_shown "$jogo" "the game window"
        wait_hidden "$inicio" "the start window"
        expect_at "$jogo" 173 107 "game window, back from menu $trip"
    done
    shot "$wm-jogo-4-voltas"

    # The statistics window opens over the game window the first time.
    step="statistics window"
    click "$jogo" 240 392 81 73 '"TERMINAR"'
    form1=$(wait_new "$stats_title" "the statistics window") || exit 1
    saw "$form1"
    read -r fx fy w h <<<"$(settled "$form1")"
    echo "  statistics window: client ${w}x${h}+${fx}+${fy}"
    click "$form1" 336 256 97 49 '"MENU" of the statistics window'
    wait_shown "$inicio" "the start window"
    new_match "$inicio"
    wait_shown "$jogo" "the game window"
    throw_and_end "$jogo"
    wait_shown "$form1" "the statistics window"
    expect_at "$form1" "$fx" "$fy" "statistics window, shown again"
    click "$form1" 336 256 97 49 '"MENU" of the statistics window'
    wait_shown "$inicio" "the start window"

    # A window the user dragged by its title bar comes back where it was left.
    step="start window dragged"
    read -r x y w h <<<"$(settled "$inicio")"
    local l r t b
    read -r l r t b <<<"$(extents_of "$inicio")"
    local gx=$((x + w / 2)) gy=$((y - t / 2)) i
    xdotool mousemove --sync "$gx" "$gy" mousedown 1 || fail "xdotool could not press on the title bar"
    for i in 1 2 3 4 5 6 7 8; do
        xdotool mousemove --sync $((gx + 10 * i)) $((gy + 8 * i)) || fail "xdotool could not drag"
    done
    # Released once the window manager has the drag: the window follows the pointer.
    local end=$((SECONDS + 5)) now
    while now=$(client_of "$inicio") && [ "${now% * *}" = "$x $y" ]; do
        [ "$SECONDS" -lt "$end" ] || fail "the start window did not follow the drag"
        sleep 0.05
    done
    xdotool mouseup 1 || fail "xdotool could not release the title bar"
    read -r x y w h <<<"$(settled "$inicio")"
    [ "$x $y" != "263 158" ] || fail "the drag did not move the start window"
    echo "  start window dragged to $x,$y"
    click "$inicio" 144 152 169 41 '"REGRAS / INSTRUÇÕES"'
    wait_shown "$ins" "the rules window"
    wait_hidden "$inicio" "the start window"
    click "$ins" 504 392 153 41 '"MENU" of the rules window'
    wait_shown "$inicio" "the start window"
    expect_at "$inicio" "$x" "$y" "dragged start window, back from the rules"
    shot "$wm-inicio-arrastada"

    step="SAIR"
    click "$inicio" 144 200 169 41 '"SAIR"'
    expect_exit
}

# --- dialogs and the statistics over their window ------------------------------
frame_of() { # frame_of WID: X Y W H of the visible frame, once the window is settled
    local x y w h l r t b
    read -r x y w h <<<"$(settled "$1")" || return 1
    read -r l r t b <<<"$(extents_of "$1")"
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# expect_over WID PARENT WHAT: the window's frame is centred over its window's
# frame, to 2 pixels on each axis (an odd difference of widths has no middle).
expect_over() {
    local x y w h px py pw ph dx dy
    read -r x y w h <<<"$(frame_of "$1")" || fail "cannot read the geometry of $3"
    read -r px py pw ph <<<"$(frame_of "$2")" || fail "cannot read the geometry of the window of $3"
    dx=$(((2 * x + w - 2 * px - pw) / 2)) dy=$(((2 * y + h - 2 * py - ph) / 2))
    echo "  $3: frame ${w}x${h}+${x}+${y} over ${pw}x${ph}+${px}+${py}, centre off by ($dx, $dy)"
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] ||
        fail "$3 is not centred over its window: its centre is off by ($dx, $dy)"
}

over() {
    local inicio jogo dlg form1 who round
    step="start-up"
    start_game 1
    inicio=$(wait_new VELKARO "the start window") || exit 1
    saw "$inicio"
    for round in 1 2; do
        step="name dialogs, match $round"
        click "$inicio" 144 104 169 41 '"JOGAR"'
        for who in A B; do
            dlg=$(wait_new VELKARO "the name dialog $who") || exit 1
            saw "$dlg"
            expect_over "$dlg" "$inicio" "name dialog $who, match $round"
            [ "$round$who" = 1A ] && shot "$wm-sobre-dialogo-A"
            answer "$dlg"
        done
        if [ "$round" = 1 ]; then
            jogo=$(wait_new VELKARO "the game window") || exit 1
            saw "$jogo"
            step="message"
            click "$jogo" 240 392 81 73 '"TERMINAR" before any throw'
            dlg=$(wait_new VELKARO "the message box") || exit 1
            saw "$dlg"
            expect_over "$dlg" "$jogo" "message box"
            shot "$wm-sobre-mensagem"
            answer "$dlg"
            wait_shown "$inicio" "the start window"
        fi
    done
    wait_shown "$jogo" "the game window"
    for round in 1 2; do
        step="statistics window, shown $round"
        throw_and_end "$jogo"
        if [ "$round" = 1 ]; then
            form1=$(wait_new "$stats_title" "the statistics window") || exit 1
            saw "$form1"
        else
            wait_shown "$form1" "the statistics window"
        fi
        expect_over "$form1" "$jogo" "statistics window, shown $round"
        [ "$round" = 1 ] && shot "$wm-sobre-estatisticas"
        click "$form1" 336 256 97 49 '"MENU" of the statistics window'
        wait_shown "$inicio" "the start window"
        [ "$round" = 2 ] || { new_match "$inicio" && wait_shown "$jogo" "the game window"; }
    done
    step="SAIR"
    click "$inicio" 144 200 169 41 '"SAIR"'
    expect_exit
}

# --- no session bus ----------------------------------------------------------
# on_display: the processes, other than the server, that hold our DISPLAY in
# their environment, as "PID NAME" lines.
on_display() {
    local env p
    for env in $(grep -lzx "DISPLAY=$DISPLAY" /proc/[0-9]*/environ 2>/dev/null); do
        p=${env#/proc/}
        p=${p%/environ}
        [ "$p" = "$xvfb_pid" ] && continue
        echo "$p $(cat "/proc/$p/comm" 2>/dev/null)"
    done
}

no_bus() {
    local inicio jogo form1 home=$work/home before after
    command -v dbus-launch >/dev/null ||
        fail "dbus-launch is missing (Debian package dbus-x11): without it libdbus has nothing to launch"
    mkdir -m 0700 "$home"
    before=$(on_display)
    game_env=(HOME="$home" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
    step="start-up with no session bus"
    start_game 1
    inicio=$(wait_new VELKARO "the start window") || exit 1
    saw "$inicio"
    step="a match with no session bus"
    new_match "$inicio"
    jogo=$(wait_new VELKARO "the game window") || exit 1
    saw "$jogo"
    throw_and_end "$jogo"
    form1=$(wait_new "$stats_title" "the statistics window") || exit 1
    saw "$form1"
    click "$form1" 336 256 97 49 '"MENU" of the statistics window'
    wait_shown "$inicio" "the start window"
    step="SAIR with no session bus"
    click "$inicio" 144 200 169 41 '"SAIR"'
    expect_exit
    echo "  a whole match played, SAIR ended the game with status 0"
    after=$(on_display)
    [ "$after" = "$before" ] ||
        fail "processes outlive the game: $(comm -13 <(sort <<<"$before") <(sort <<<"$after") | tr '\n' ' ')"
    echo "  no process outlives the game"
    [ -z "$(find "$home" -mindepth 1 -print -quit)" ] ||
        fail "the game left files in its HOME: $(find "$home" -mindepth 1 | tr '\n' ' ')"
    echo "  no file in HOME"
    if grep -q . "$work/game.log"; then
        cat "$work/game.log" >&2
        fail "the game wrote to its output"
    fi
}

# --- the screen shrinks under an open dialog ---------------------------------
# set_screen WxH: Xvfb's one output takes a mode of that size (made the first
# time), and the window manager states the new work area.
set_screen() {
    local w=${1%x*} h=${1#*x} end=$((SECONDS + 10))
    if ! xrandr | grep -q "^ *$1 "; then
        xrandr --newmode "$1" 60 "$w" $((w + 1)) $((w + 2)) $((w + 3)) "$h" $((h + 1)) $((h + 2)) $((h + 3)) &&
            xrandr --addmode screen "$1" || fail "xrandr cannot make a mode $1"
    fi
    xrandr --output screen --mode "$1" --fb "$1" || fail "xrandr cannot set the screen to $1"
    while :; do
        read_work_area
        [ $((area_x + area_w)) -le "$w" ] && [ $((area_y + area_h)) -le "$h" ] && break
        [ "$SECONDS" -lt "$end" ] || fail "the work area did not follow the screen to $1"
        sleep 0.05
    done
}

# every_inside WHAT: every visible window and dialog of the game, its whole
# frame inside the work area, once the game has moved them.
every_inside() {
    local wid
    sleep 0.5
    at_rest "$game_pid" || fail "the game did not come to rest"
    for wid in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
        [ -n "$(extents_of "$wid")" ] || continue
        expect_inside "$wid" "$(title_of "$wid") ($wid), $1"
    done
}

# shrunk_under DLG TO WHAT SHOT [BACK]: the screen shrinks to TO under the open
# dialog DLG, every window and dialog comes inside it, and SHOT is saved; then
# the screen goes back to BACK, if given, and Return answers DLG.
shrunk_under() {
    set_screen "$2"
    every_inside "$3 open"
    shot "$4"
    [ -z "${5:-}" ] || set_screen "$5"
    answer "$1"
}

# to_name_dialog NAME FACTOR: the game started at FACTOR, "JOGAR" clicked on
# its start window; sets the caller's inicio and dlg to the start window and
# the first name dialog.
to_name_dialog() {
    step="$1 start-up"
    start_game "$2"
    inicio=$(wait_new VELKARO "the start window") || exit 1
    saw "$inicio"
    step="$1 name dialog"
    click "$inicio" 144 104 169 41 '"JOGAR"'
    dlg=$(wait_new VELKARO "the name dialog A") || exit 1
    saw "$dlg"
}

shrink() { # shrink FROM TO FACTOR
    local inicio jogo dlg name="$1-$2@$3"
    echo "$1 to $2 at $3:"
    to_name_dialog "$name" "$3"
    shrunk_under "$dlg" "$2" "the name dialog" "$name-dialogo" "$1"
    dlg=$(wait_new VELKARO "the name dialog B") || exit 1
    saw "$dlg"
    answer "$dlg"
    jogo=$(wait_new VELKARO "the game window") || exit 1
    saw "$jogo"
    step="$name message box"
    click "$jogo" 240 392 81 73 '"TERMINAR" before any throw'
    dlg=$(wait_new VELKARO "the message box") || exit 1
    saw "$dlg"
    shrunk_under "$dlg" "$2" "the message box" "$name-mensagem"
    wait_shown "$inicio" "the start window"
    step="$name SAIR"
    click "$inicio" 144 200 169 41 '"SAIR"'
    expect_exit
}

# --- a panel takes part of the screen ---------------------------------------
# add_panel HEIGHT: a window of another program along the screen's foot
# reserves HEIGHT pixels there, as a desktop's panel does; the screen itself
# stays as it is, and the window manager states the smaller work area.
add_panel() {
    local h=$1 sw sh wid end=$((SECONDS + 10))
    read -r sw sh <<<"$(xdpyinfo | sed -n 's/.*dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p')"
    xmessage -geometry "${sw}x${h}+0+$((sh - h))" painel >/dev/null 2>&1 &
    panel_pid=$!
    wid=$(timeout 10 xdotool search --sync --onlyvisible --classname xmessage 2>/dev/null | head -n 1) ||
        fail "the panel did not appear"
    xprop -id "$wid" -f _NET_WM_STRUT_PARTIAL 32c \
        -set _NET_WM_STRUT_PARTIAL "0, 0, 0, $h, 0, 0, 0, 0, 0, 0, 0, $((sw - 1))" ||
        fail "cannot give the panel its strut"
    while :; do
        read_work_area
        [ $((area_y + area_h)) -le $((sh - h)) ] && break
        [ "$SECONDS" -lt "$end" ] || fail "the work area did not leave out the panel"
        sleep 0.05
    done
    echo "  a panel ${h} pixels high at the foot: work area ${area_w}x${area_h}+${area_x}+${area_y}"
}

panel() { # panel SIZE FACTOR
    local inicio dlg name="painel-$1@$2" sh=${1#*x}
    echo "$1 at $2:"
    to_name_dialog "$name" "$2"
    step="$name panel"
    add_panel $((sh * 2 / 5))
    every_inside "under a panel at the foot"
    shot "$name"
    answer "$dlg"
    dlg=$(wait_new VELKARO "the name dialog B") || exit 1
    saw "$dlg"
    answer "$dlg"
    wait_new VELKARO "the game window" >/dev/null || exit 1
    every_inside "the game window shown under the panel"
}

# --- a place asked on the command line ---------------------------------------
corner() {
    local inicio
    step="-qwindowgeometry -0-0"
    watch_frames
    game_args=(-qwindowgeometry -0-0)
    start_game 1
    inicio=$(wait_new VELKARO "the start window") || exit 1
    saw "$inicio"
    expect_inside "$inicio" "start window asked at -0-0"
    expect_mapped_once "$inicio" "start window asked at -0-0"
    stop_watching
    shot "linha-canto"
    game_args=()
    step="SAIR"
    click "$inicio" 144 200 169 41 '"SAIR"'
    expect_exit
}

# --- bus and runtime-folder environments -------------------------------------
# Each row: a name, then what the game's environment gets: VAR=VALUE, or -u VAR
# to leave it unset. $W stands for a folder of the row's own, which holds a
# regular file "file", a socket no one listens on "dead" and, for the last
# rows, runtime folders of the wrong kind.
environments=(
    "bus-unset|-u DBUS_SESSION_BUS_ADDRESS"
    "bus-empty|DBUS_SESSION_BUS_ADDRESS="
    "bus-at-nothing|DBUS_SESSION_BUS_ADDRESS=unix:path=\$W/nothing"
    "bus-at-a-file|DBUS_SESSION_BUS_ADDRESS=unix:path=\$W/file"
    "bus-at-a-dead-socket|DBUS_SESSION_BUS_ADDRESS=unix:path=\$W/dead"
    "bus-not-an-address|DBUS_SESSION_BUS_ADDRESS=nonsense"
    "runtime-unset|-u XDG_RUNTIME_DIR"
    "runtime-empty|XDG_RUNTIME_DIR="
    "runtime-missing|XDG_RUNTIME_DIR=\$W/missing"
    "runtime-a-file|XDG_RUNTIME_DIR=\$W/file"
    "runtime-unwritable|XDG_RUNTIME_DIR=\$W/r500"
    "runtime-wrong-mode|XDG_RUNTIME_DIR=\$W/r755"
    "both-empty|DBUS_SESSION_BUS_ADDRESS= XDG_RUNTIME_DIR="
)

# listing DIR...: every path under the folders, with its mode, size and time.
listing() {
    { find "$@" -printf '%p %m %s %T@\n' 2>/dev/null || true; } | sort
}

environments_table() {
    local row name settings w word inicio before_files after_files before after dead
    [ -d "$work/runtime" ] || mkdir -m 0700 "$work/runtime"
    for row in "${environments[@]}"; do
        name=${row%%|*}
        settings=${row#*|}
        w=$work/env-$name
        mkdir -p "$w/home" "$w/tmp"
        chmod 0700 "$w/home"
        touch "$w/file"
        # A bus killed outright leaves its socket behind, with no one listening.
        dbus-daemon --session --address="unix:path=$w/dead" --fork --print-pid=1 >"$w/pid" </dev/null 2>&1 ||
            fail "cannot make a dead socket"
        dead=$(cat "$w/pid")
        kill -KILL "$dead"
        rm "$w/pid"
        while alive "$dead"; do sleep 0.01; done
        mkdir -m 0500 "$w/r500"
        mkdir -m 0755 "$w/r755"
        game_env=(HOME="$w/home" TMPDIR="$w/tmp") game_unset=()
        local unset_next=
        for word in $settings; do
            word=${word//\$W/$w}
            if [ -n "$unset_next" ]; then
                game_unset+=(-u "$word")
                unset_next=
            elif [ "$word" = -u ]; then
                unset_next=1
            else
                game_env+=("$word")
            fi
        done
        step="environment $name"
        before=$(on_display)
        before_files=$(listing "$w" "$work/runtime")
        start_game 1
        inicio=$(wait_new VELKARO "the start window") || exit 1
        saw "$inicio"
        expect_inside "$inicio" "start window"
        click "$inicio" 144 200 169 41 '"SAIR"'
        expect_exit
        # The next row's "SAIR" is at the same place: xdotool's mousemove --sync
        # waits for a move that a pointer already there never makes.
        xdotool mousemove 0 0 || fail "xdotool could not move the pointer"
        after=$(on_display)
        [ "$after" = "$before" ] ||
            fail "processes outlive the game: $(comm -13 <(sort <<<"$before") <(sort <<<"$after") | tr '\n' ' ')"
        after_files=$(listing "$w" "$work/runtime")
        [ "$after_files" = "$before_files" ] ||
            fail "the game wrote: $(diff <(echo "$before_files") <(echo "$after_files") | grep '^[<>]' | tr '\n' ' ')"
        if grep -q . "$work/game.log"; then
            cat "$work/game.log" >&2
            fail "the game wrote to its output"
        fi
        echo "  $name ($settings): nothing written, nothing left running, no output"
    done
}

# --- windows destroyed from outside ------------------------------------------
# destroy WID WHAT: another program destroys the window, without asking.
destroy() {
    xdotool windowclose "$1" 2>/dev/null || fail "xdotool could not destroy $2"
    alive "$game_pid" || fail "the game ended when $2 was destroyed"
}

destroyed() {
    local inicio ins jogo dlg form1
    step="start-up"
    start_game 1
    inicio=$(wait_new VELKARO "the start window") || exit 1
    saw "$inicio"

    step="rules window destroyed"
    click "$inicio" 144 152 169 41 '"REGRAS / INSTRUÇÕES"'
    ins=$(wait_new "$rules_title" "the rules window") || exit 1
    saw "$ins"
    destroy "$ins" "the rules window"
    wait_shown "$inicio" "the start window"
    echo "  rules window destroyed: back to the start window, as by its MENU"
    click "$inicio" 144 152 169 41 '"REGRAS / INSTRUÇÕES"'
    ins=$(wait_new "$rules_title" "the rules window, shown again") || exit 1
    saw "$ins"
    wait_hidden "$inicio" "the start window"
    click "$ins" 504 392 153 41 '"MENU" of the rules window'
    wait_shown "$inicio" "the start window"
    echo "  rules window shown again and left by its MENU"

    step="name dialog destroyed"
    click "$inicio" 144 104 169 41 '"JOGAR"'
    dlg=$(wait_new VELKARO "the name dialog A") || exit 1
    saw "$dlg"
    destroy "$dlg" "the name dialog A"
    dlg=$(wait_new VELKARO "the name dialog B") || exit 1
    saw "$dlg"
    echo "  name dialog A destroyed: cancelled, the dialog B follows"
    destroy "$dlg" "the name dialog B"
    jogo=$(wait_new VELKARO "the game window") || exit 1
    saw "$jogo"
    echo "  name dialog B destroyed: cancelled, the game window follows"

    step="game window destroyed"
    click "$jogo" 240 168 81 73 '"LANÇAR"'
    destroy "$jogo" "the game window"
    wait_shown "$inicio" "the start window"
    echo "  game window destroyed: back to the start window, as by its MENU"
    click "$inicio" 144 104 169 41 '"CONTINUAR"'
    jogo=$(wait_new VELKARO "the game window, shown again") || exit 1
    saw "$jogo"
    wait_hidden "$inicio" "the start window"
    echo "  \"CONTINUAR\" shows the game window again, and asks no name"

    step="statistics window destroyed"
    click "$jogo" 240 392 81 73 '"TERMINAR"'
    form1=$(wait_new "$stats_title" "the statistics window") || exit 1
    saw "$form1"
    destroy "$form1" "the statistics window"
    is_viewable "$jogo" || fail "the game window went with the statistics window"
    click "$jogo" 240 168 81 73 '"LANÇAR"'
    click "$jogo" 240 392 81 73 '"TERMINAR"'
    form1=$(wait_new "$stats_title" "the statistics window, shown again") || exit 1
    saw "$form1"
    echo "  statistics window destroyed: hidden, as by its close button; TERMINAR shows it again"
    click "$form1" 336 256 97 49 '"MENU" of the statistics window'
    wait_shown "$inicio" "the start window"

    step="message box destroyed"
    new_match "$inicio"
    wait_shown "$jogo" "the game window"
    click "$jogo" 240 392 81 73 '"TERMINAR" before any throw'
    dlg=$(wait_new VELKARO "the message box") || exit 1
    saw "$dlg"
    destroy "$dlg" "the message box"
    wait_shown "$inicio" "the start window"
    wait_hidden "$jogo" "the game window"
    echo "  message box destroyed: as by its OK, back to the start window"

    step="start window destroyed"
    destroy "$inicio" "the start window"
    expect_exit
    echo "  start window destroyed: the game ends with status 0, as by its close button"
    if grep -q . "$work/game.log"; then
        cat "$work/game.log" >&2
        fail "the game wrote to its output"
    fi
}

if [ "$mode" = ecra ]; then
    size=${3:?$usage}
    shift 3
    [ $# -gt 0 ] || fail "$usage"
    step="desktop $size"
    [[ $1 == dpi* ]] && desktop_dpi=${1#dpi}
    start_desktop "$size"
    for f in "$@"; do visit_all "$size" "$f"; done
elif [ "$mode" = encolhe ]; then
    [ $# -eq 5 ] || fail "$usage"
    step="desktop $3"
    [[ $5 == dpi* ]] && desktop_dpi=${5#dpi}
    start_desktop "$3"
    shrink "$3" "$4" "$5"
elif [ "$mode" = painel ]; then
    [ $# -eq 4 ] || fail "$usage"
    step="desktop $3"
    start_desktop "$3"
    panel "$3" "$4"
else
    start_desktop 1280x1024
    echo "$wm:"
    case $mode in
    voltas) trips ;;
    destruida) destroyed ;;
    sobre) over ;;
    sem-barramento) no_bus ;;
    ambientes) environments_table ;;
    linha) corner ;;
    esac
fi
echo "PASS"
