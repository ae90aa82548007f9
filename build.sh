#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing from Debian's packages, builds, and then plays or tests.
#   ./build.sh play              build and start the game
#   ./build.sh test              build with warnings as errors and run every test
#   ./build.sh test --sanitize   the same, built with AddressSanitizer and UBSan
#   ./build.sh package           build the .deb package into build-package/
set -euo pipefail
cd "$(dirname "$0")"

# What the game needs to build and run (qt6-wayland: native on Wayland desktops).
RUN_PKGS=(cmake ninja-build g++ qt6-base-dev libgl-dev libxcb1-dev qt6-wayland libwayland-dev qt6-base-private-dev
    fonts-liberation2 fonts-dancingscript fonts-averia-serif-gwf)
# What the tests and benchmarks need on top.
TEST_PKGS=(libgtest-dev libbenchmark-dev xvfb xauth xdotool x11-utils
    pkgconf libxcb1-dev libxcb-damage0-dev desktop-file-utils appstream appstream-compose dpkg-dev file lintian
    x11-xserver-utils dbus-x11
    qt6-base-private-dev openbox mutter dbus-daemon)

install_missing() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "A instalar: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja "$@"
    cmake --build "$dir" --parallel "$(nproc)"
}

case "${1:-}" in
play)
    install_missing "${RUN_PKGS[@]}"
    configure_and_build build -DBUILD_TESTING=OFF
    exec build/bin/velkaro
    ;;
test)
    install_missing "${RUN_PKGS[@]}" "${TEST_PKGS[@]}"
    dir=build-test
    flags=(-DVELKARO_WERROR=ON)
    if [ "${2:-}" = --sanitize ]; then
        dir=build-asan
        flags+=(-DVELKARO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
    fi
    configure_and_build "$dir" "${flags[@]}"
    # Tests get a private runtime folder and never a real display of the user's.
    ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)"
    ;;
package)
    install_missing "${RUN_PKGS[@]}" dpkg-dev file
    configure_and_build build-package -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release
    (cd build-package && cpack -G DEB)
    ;;
*)
    sed -n '3,7p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
