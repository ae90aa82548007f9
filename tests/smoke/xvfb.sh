# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the smoke scripts and bench/windows/run-startup.sh: a private Xvfb
# server, and the tools they look at its windows with.

# alive PID: true while the process runs (an ended child stays a zombie until
# it is waited for, and kill -0 still finds a zombie).
alive() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    [ "${stat%% *}" != Z ]
}

# start_xvfb DIR [WxH]: starts Xvfb on a free display with a screen of that size
# (1280x1024 unless told), reachable only with a cookie kept in DIR; exports
# DISPLAY and XAUTHORITY and sets xvfb_pid. The server's output goes to
# DIR/xvfb.log. Returns 1 if no server came up in 10 attempts.
#
# The display is drawn at random instead of taking the lowest free one (as
# -displayfd does): under parallel tests the lowest free number is often that
# of a server still shutting down, whose last act of unlinking its socket cuts
# the new server off from every client.
start_xvfb() {
    local dir=$1 size=${2:-1280x1024} attempt n cookie end
    cookie=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
    for attempt in 1 2 3 4 5 6 7 8 9 10; do
        n=$((1000 + ${SRANDOM:-$((RANDOM << 15 | RANDOM))} % 29000))
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        rm -f "$dir/xauth"
        touch "$dir/xauth"
        xauth -q -f "$dir/xauth" add ":$n" . "$cookie"
        # -noreset: by default the server resets when its last client leaves, and a
        # client that connects during the reset is refused.
        Xvfb ":$n" -auth "$dir/xauth" -nolisten tcp -noreset -screen 0 "${size}x24" \
            >"$dir/xvfb.log" 2>&1 &
        xvfb_pid=$!
        export DISPLAY=:$n XAUTHORITY=$dir/xauth
        end=$((SECONDS + 10))
        while alive "$xvfb_pid" && [ "$SECONDS" -lt "$end" ]; do
            # Only our server knows the cookie, so a client that gets in reached it.
            if xdpyinfo >/dev/null 2>&1; then
                # A socket it could not create means another server held this number.
                grep -q 'already running\|failed' "$dir/xvfb.log" || return 0
                break
            fi
            sleep 0.05
        done
        echo "Xvfb on :$n did not come up cleanly (attempt $attempt):" >&2
        tail -n 5 "$dir/xvfb.log" >&2
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    done
    return 1
}

# stop_xvfb: stops the server start_xvfb started, if any, and waits for it.
stop_xvfb() {
    if [ -n "${xvfb_pid:-}" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    fi
}

# The titles are UTF-8 ("INSTRUÇÕES"): in a C or POSIX locale, as CI may have,
# the tools cannot print them. The game keeps the caller's locale.
xdotool() { LC_ALL=C.UTF-8 command xdotool "$@"; }
xwininfo() { LC_ALL=C.UTF-8 command xwininfo "$@"; }
xprop() { LC_ALL=C.UTF-8 command xprop "$@"; }

# title_of WID: the window's _NET_WM_NAME. Not WM_NAME, which xdotool's --name
# reads: in a C locale Qt writes that one as type STRING (Latin-1) holding UTF-8
# bytes, and the accents no longer match.
title_of() {
    xprop -id "$1" -notype _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p'
}

# at_rest PID: waits until the game's main thread and its X event reader both
# wait in poll(), three times in a row 20 ms apart: what the last input
# started, its handler and the drawing after it, is over. False after 30 s or
# when the game ends.
at_rest() {
    local end=$((SECONDS + 30)) calm=0 task state
    while [ "$calm" -lt 3 ]; do
        [ "$SECONDS" -lt "$end" ] && alive "$1" || return 1
        calm=$((calm + 1))
        for task in /proc/"$1"/task/*; do
            case $(cat "$task/comm" 2>/dev/null) in velkaro | QXcbEventQueue) ;; *) continue ;; esac
            state=$(cat "$task/wchan" 2>/dev/null) || state=
            # A kernel that hides wchan shows "0": then asleep is all that can be told.
            if [ "$state" = 0 ]; then
                state=$(cat "$task/stat" 2>/dev/null) || state=
                state=${state##*) }
                [ "${state%% *}" = S ] && continue
            fi
            case $state in *poll*) ;; *) calm=0 ;; esac
        done
        sleep 0.02
    done
}

# wm_ready: a window manager has claimed the screen.
wm_ready() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# shot NAME: with SMOKE_SHOTS=<dir>, a screenshot of the whole screen saved
# there as NAME.png.
shot() {
    [ -n "${SMOKE_SHOTS:-}" ] || return 0
    mkdir -p "$SMOKE_SHOTS" && import -display "$DISPLAY" -window root "$SMOKE_SHOTS/$1.png" 2>/dev/null ||
        echo "cannot save the screenshot $SMOKE_SHOTS/$1.png (ImageMagick's import)" >&2
}

# failure_shot FILE: a screenshot of the whole screen in FILE, said on stderr.
failure_shot() {
    if command -v import >/dev/null && import -display "$DISPLAY" -window root "$1" 2>/dev/null; then
        echo "--- screenshot: $1" >&2
    fi
}
