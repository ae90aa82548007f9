#!/usr/bin/env bash
# Start-up benchmark of the game against a bare Qt Widgets window, on a private
# Xvfb server with no window manager.
#   bench/windows/run-startup.sh <build-dir> [bench_startup options, e.g. -n 50]
set -euo pipefail

build=${1:?usage: run-startup.sh <build-dir> [-n RUNS] [-w WARMUP] [-v]}
shift
bin=$build/bin
for f in "$bin/bench_startup" "$bin/bench_floor_window" "$bin/velkaro"; do
    [ -x "$f" ] || { echo "run-startup.sh: $f is missing; build first" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The server loads every cookie of its -auth file whatever display it names;
# the client's entry is written once the server has chosen its display.
cookie=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
touch "$work/server-auth" "$work/client-auth"
xauth -q -f "$work/server-auth" add :0 . "$cookie"
Xvfb -displayfd 3 -auth "$work/server-auth" -nolisten tcp -screen 0 1280x1024x24 \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
    sleep 0.1
done
[ -s "$work/display" ] || { echo "run-startup.sh: Xvfb did not start" >&2; exit 1; }
display=:$(tr -d '\n' <"$work/display")
xauth -q -f "$work/client-auth" add "$display" . "$cookie"

mkdir -m 0700 "$work/runtime"
# The same environment for both programs: the real X platform, no session bus.
env -u DBUS_SESSION_BUS_ADDRESS -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR \
    DISPLAY="$display" XAUTHORITY="$work/client-auth" XDG_RUNTIME_DIR="$work/runtime" \
    QT_QPA_PLATFORM=xcb \
    "$bin/bench_startup" "$@" "$bin/velkaro" VELKARO "$bin/bench_floor_window" VELKARO-FLOOR
