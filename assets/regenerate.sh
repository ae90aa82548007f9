#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Regenerates every picture in this folder from the sources in src/:
#   ./regenerate.sh
# The pictures are committed, so building the game needs none of this. It needs
# these Debian packages:
#   apt-get install povray povray-includes imagemagick icc-profiles-free python3 fonts-liberation2
# Two runs give the same bytes: POV-Ray renders without jitter (-J) or
# radiosity, the felt's noise has a fixed seed and no file carries a date.
set -euo pipefail
cd "$(dirname "$0")"
# ImageMagick seeds each of its threads apart: one thread keeps the seeded
# noise of the felt the same from run to run.
export MAGICK_THREAD_LIMIT=1
for tool in povray convert python3; do
    command -v "$tool" >/dev/null || { echo "regenerate.sh: $tool is missing (see the packages above)" >&2; exit 1; }
done
here=$PWD
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

srgb=/usr/share/color/icc/sRGB.icc   # icc-profiles-free
threads=$(( $(nproc) < 8 ? $(nproc) : 8 ))  # the pixels do not depend on it

render() {  # render SCENE OUT.png WIDTH HEIGHT [extra povray options]
    local scene=$1 out=$2 w=$3 h=$4
    shift 4
    if ! povray -D -V +FN +Q9 -J +A0.05 +R3 +WT"$threads" \
        +L"$here/src" +L"$work" +I"$here/src/$scene" +O"$out" +W"$w" +H"$h" "$@" \
        2>"$work/${scene%.pov}.log"; then
        cat "$work/${scene%.pov}.log" >&2
        exit 1
    fi
}

jpeg() {  # jpeg IN OUT [options before the output, e.g. -profile]
    local in=$1 out=$2
    shift 2
    convert "$in" -strip "$@" -colorspace sRGB -type TrueColor \
        -sampling-factor 4:2:0 -interlace none -quality 88 "$out"
}

# PNGs with no date or time chunk, so that they do not change from run to run.
png() {  # png IN [options] OUT
    local out=${*: -1}
    convert "${@:1:$#-1}" -strip -define png:exclude-chunks=date,time "$out"
}

# 32-bit BMPs, alpha kept whatever the colours: BMP carries no date.
bmp() {  # bmp IN [options] OUT
    local out=${*: -1}
    convert "${@:1:$#-1}" -strip -type TrueColorAlpha "BMP:$out"
}

# Die faces: white pips on black at fixed centres. Drawn 8 times larger and
# averaged down, so that each pip is antialiased and centred on its pixel.
declare -A pips=(
    [1]="30,31,21"
    [2]="15,16,21 48,52,21"
    [3]="15,16,21 32,36,21 48,52,21"
    [4]="16,16,19 50,18,19 18,53,19 50,54,19"
    [5]="16,16,19 50,18,19 18,53,19 50,54,19 35,36,19"
    [6]="11,11,19 42,13,19 10,34,19 43,35,19 11,55,19 43,55,19"
)
s=8
for n in 1 2 3 4 5 6; do
    draw=()
    for p in ${pips[$n]}; do
        IFS=, read -r x y d <<<"$p"
        # Pixel x covers [s*x, s*x + s) when enlarged; its centre is s*x + s/2 - 0.5
        # in ImageMagick's coordinates, which put pixel centres on whole numbers.
        cx=$((s * x + s / 2 - 1)).5
        cy=$((s * y + s / 2 - 1)).5
        edge=$((s * y + s / 2 - 1 + s * d / 2)).5
        draw+=(-draw "circle $cx,$cy $cx,$edge")
    done
    convert -size $((65 * s))x$((67 * s)) xc:black -fill white "${draw[@]}" \
        -filter box -resize 65x67\! "$work/face$n.png"
    jpeg "$work/face$n.png" faces/face$n.jpg
done

# The three photographs, rendered at three times their size and reduced.
render jogo.pov "$work/jogo.png" 849 1059
jpeg "$work/jogo.png" fotos/jogo.jpg -filter Lanczos -resize 283x353\! -profile "$srgb"

# Eight moments of the fall, averaged: a touch of motion blur.
render inicio.pov "$work/inicio.png" 1350 1077 +KFI0 +KFF7 +KI0 +KF1
convert "$work"/inicio?.png -evaluate-sequence mean "$work/inicio-media.png"
jpeg "$work/inicio-media.png" fotos/inicio.jpg -filter Lanczos -resize 450x359\!

src/mesa.sh "$work/mesa.png"
render decoracao.pov "$work/decoracao.png" 750 975
# The casino's lamps, far behind the table and out of focus, light up the dark
# above the rail (x, y, radius, colour at the rendered size).
lamps=("60,70,26,#ffb347" "150,30,18,#ffd27a" "215,120,34,#ff8a3d" "330,60,22,#ffe1a0"
    "410,140,30,#ffb347" "505,45,40,#ff9f5a" "600,110,24,#ffd27a" "690,40,30,#ffc46b"
    "735,150,20,#ff7a4a" "20,180,22,#ffd27a" "270,200,16,#ffe1a0" "560,205,18,#ffb347"
    "120,240,12,#ffd27a" "650,235,14,#ffc46b")
draw=()
for lamp in "${lamps[@]}"; do
    IFS=, read -r x y r colour <<<"$lamp"
    draw+=(-fill "$colour" -draw "circle $x,$y $((x + r)),$y")
done
convert -size 750x975 xc:black "${draw[@]}" -blur 0x5 -evaluate multiply 0.55 "$work/lamps.png"
# Towards the bottom edge the picture sinks into deep blue: multiplied by a
# ramp from white (above 40% of the height) to a dark blue at the bottom edge.
convert "$work/decoracao.png" "$work/lamps.png" -compose screen -composite \
    \( -size 750x390 xc:white -size 750x585 gradient:white-'#0a1a66' -append \) \
    -compose multiply -composite "$work/decoracao-azul.png"
jpeg "$work/decoracao-azul.png" fotos/decoracao.jpg -filter Lanczos -resize 250x325\!

# The emblem: rendered once with its alpha, reduced to every size. The filter
# leaves a faint haze of alpha in the corners of the small sizes: cleared.
render emblema.pov "$work/emblema.png" 1024 1024 +UA
for size in 16 24 32 48 64 128 256; do
    png "$work/emblema.png" -filter Lanczos -resize ${size}x$size \
        -channel A -level 3%,100% +channel icon/velkaro-$size.png
done
ico=()
for size in 16 24 32 48; do
    convert "$work/emblema.png" -filter Lanczos -resize ${size}x$size -depth 8 "rgba:$work/emblema-$size.rgba"
    ico+=("$size=$work/emblema-$size.rgba")
done
python3 src/icone.py icon/velkaro.ico "${ico[@]}"
# What the windows carry: the icon's own 256-colour images, and the emblem at
# 64 and 128, as 32-bit BMPs with alpha. Qt reads BMP itself, so handing the
# icon over at start-up needs no PNG decoder; the build stores them compressed.
# Transparent pixels are transparent black, as Qt decodes the icon.
for image in 1:16 3:24 5:32 7:48; do
    bmp "icon/velkaro.ico[${image%%:*}]" -background none -alpha background \
        "icon/janela-${image#*:}.bmp"
done
for size in 64 128; do
    bmp icon/velkaro-$size.png icon/janela-$size.bmp
done
