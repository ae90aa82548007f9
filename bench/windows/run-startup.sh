#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up benchmark of the game against two floors, A (a bare Qt Widgets
# window) and C (a window with a label, a button and a picture), on a private
# Xvfb server with a session bus and a window manager, as on a desktop.
#   bench/windows/run-startup.sh <build-dir> [bench_startup options, e.g. -n 31]
# The caller's XDG_CURRENT_DESKTOP is passed on (XDG_CURRENT_DESKTOP=GNOME
# measures the GNOME family's platform theme); nothing else of the session is.
# Needs (Debian): xvfb xauth x11-utils dbus-daemon openbox, and to build the
# harness libxcb1-dev libxcb-damage0-dev.
set -euo pipefail

build=${1:?usage: run-startup.sh <build-dir> [-n RUNS] [-w WARMUP] [-v]}
shift
bin=$build/bin
for f in "$bin/bench_startup" "$bin/bench_floor_window" "$bin/bench_floor_picture" "$bin/velkaro"; do
    [ -x "$f" ] || {
        echo "run-startup.sh: $f is missing; build first (bench_startup needs libxcb1-dev and" \
            "libxcb-damage0-dev)" >&2
        exit 1
    }
done
for tool in Xvfb:xvfb xauth:xauth xdpyinfo:x11-utils xprop:x11-utils \
    dbus-daemon:dbus-daemon openbox:openbox; do
    command -v "${tool%%:*}" >/dev/null || {
        echo "run-startup.sh: ${tool%%:*} is missing; install the Debian package ${tool#*:}" >&2
        exit 1
    }
done

# The same private server as the smoke test's.
# shellcheck source=SCRIPTDIR/../../tests/smoke/xvfb.sh
. "$(dirname "$(readlink -f "$0")")/../../tests/smoke/xvfb.sh"
unset DISPLAY XAUTHORITY

work=$(mktemp -d)
bus_pid=
wm_pid=
cleanup() {
    [ -z "$wm_pid" ] || kill "$wm_pid" 2>/dev/null || true
    [ -z "$bus_pid" ] || kill "$bus_pid" 2>/dev/null || true
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
start_xvfb "$work" || exit 1
mkdir -m 0700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime

# Without a session bus libdbus would start dbus-launch in every run, which no
# desktop does.
{
    read -r bus_address
    read -r bus_pid
} < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=$bus_address

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
    wm_ready && break
    alive "$wm_pid" || break
    sleep 0.05
done
wm_ready || {
    echo "run-startup.sh: openbox did not start:" >&2
    cat "$work/openbox.log" >&2
    exit 1
}

echo "window manager: openbox; session bus: $bus_address;" \
    "XDG_CURRENT_DESKTOP=${XDG_CURRENT_DESKTOP:-}"
# The same environment for every program: the real X platform.
env -u QT_QPA_PLATFORM -u QT_QPA_PLATFORMTHEME -u QT_SCALE_FACTOR -u QT_STYLE_OVERRIDE \
    QT_QPA_PLATFORM=xcb \
    "$bin/bench_startup" "$@" "$bin/velkaro" VELKARO "$bin/bench_floor_window" VELKARO-FLOOR \
    "$bin/bench_floor_picture" VELKARO-FLOOR-C
