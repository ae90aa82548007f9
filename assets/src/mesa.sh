#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The printed layout of the casino table, as a texture for decoracao.pov:
#   mesa.sh OUT.png
set -euo pipefail
out=$1
sans=/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
serif=/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf
ink='#f4efd8'   # the cream of the printed lines
gold='#f2c94c'
red='#d63a2b'

numbers=()
x=-542
for n in 4 5 SIX 8 NINE 10; do
    numbers+=(-draw "text $x,-355 '$n'")
    x=$((x + 217))
done
field=()
x=-550
for n in 2 3 4 9 10 11 12; do
    field+=(-draw "text $x,112 '$n'")
    x=$((x + 183))
done

# -seed makes the felt's noise the same on every run.
convert -size 1600x1000 xc:'#0d6b36' -seed 7 -attenuate 0.25 +noise Gaussian -blur 0x0.8 \
    -fill none -stroke "$ink" -strokewidth 7 \
    -draw "rectangle 150,40 1450,250" \
    -draw "line 367,40 367,250" -draw "line 583,40 583,250" -draw "line 800,40 800,250" \
    -draw "line 1017,40 1017,250" -draw "line 1233,40 1233,250" \
    -draw "rectangle 150,270 1450,470" -draw "rectangle 150,490 1450,650" \
    -draw "rectangle 150,670 1450,760" -draw "roundrectangle 150,780 1450,930 60,60" \
    -stroke "$gold" -strokewidth 6 -draw "circle 250,612 250,657" -draw "circle 1350,612 1350,657" \
    -stroke none -gravity center \
    -fill "$ink" -font "$sans" -pointsize 100 "${numbers[@]}" \
    -fill "$red" -font "$serif" -pointsize 170 -draw "text 0,-128 'COME'" \
    -fill "$gold" -font "$sans" -pointsize 84 -draw "text 0,32 'FIELD'" \
    -pointsize 64 "${field[@]}" \
    -fill "$ink" -pointsize 60 -draw "text 0,215 \"DON'T PASS BAR\"" \
    -pointsize 110 -draw "text 0,355 'PASS LINE'" \
    -strip -define png:exclude-chunks=date,time "$out"
