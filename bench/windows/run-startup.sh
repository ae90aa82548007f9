#!/usr/bin/env bash
# Start-up benchmark of the game against a bare Qt Widgets window, on a private
# Xvfb server with no window manager.
#   bench/windows/run-startup.sh <build-dir> [bench_startup options, e.g. -n 50]
set -euo pipefail

build=${1:?usage: run-startup.sh <build-dir> [-n RUNS] [-w WARMUP] [-v]}
shift
bin=$build/bin
for f in "$bin/bench_startup" "$bin/bench_floor_window" "$bin/velkaro"; do
    [ -x "$f" ] || {
        echo "run-startup.sh: $f is missing; build first (bench_startup needs libxcb1-dev and" \
            "libxcb-damage0-dev)" >&2
        exit 1
    }
done

# The same private server as the smoke test's.
# shellcheck source=SCRIPTDIR/../../tests/smoke/xvfb.sh
. "$(dirname "$(readlink -f "$0")")/../../tests/smoke/xvfb.sh"
unset DISPLAY XAUTHORITY

work=$(mktemp -d)
cleanup() {
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
start_xvfb "$work" || exit 1

mkdir -m 0700 "$work/runtime"
# The same environment for both programs: the real X platform, no session bus.
env -u DBUS_SESSION_BUS_ADDRESS -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR \
    XDG_RUNTIME_DIR="$work/runtime" \
    QT_QPA_PLATFORM=xcb \
    "$bin/bench_startup" "$@" "$bin/velkaro" VELKARO "$bin/bench_floor_window" VELKARO-FLOOR
