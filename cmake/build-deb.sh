#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# build-deb.sh OUT [dpkg-buildpackage options...]: builds the Debian source and
# binary packages from a copy of this tree in OUT/velkaro-VERSION and leaves
# them in OUT. The copy holds the tracked and new files, not the ignored ones
# (build folders); its files get the usual modes and the changelog's time
# whatever the umask and time of the checkout, so two clones give the same
# source package.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?usage: build-deb.sh OUT [dpkg-buildpackage options...]}
shift
mkdir -p "$out"
out=$(cd "$out" && pwd)
version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
when=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Timestamp)
tree=$out/velkaro-$version
rm -rf "$tree" "$out"/velkaro_* "$out"/velkaro-dbgsym_*
mkdir -p "$tree"
if git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$src" ls-files -z --cached --others --exclude-standard
else
    (cd "$src" && find . \( -path ./.git -o -type d -path './build*' \) -prune -o -type f -print0)
fi | (cd "$src" && tar --null -T - -cf -) | tar -xf - -C "$tree"
chmod -R u+rw,go-w,go+rX "$tree"
find "$tree" -exec touch -h -d "@$when" {} +
(cd "$tree" && dpkg-buildpackage -us -uc "$@")
