#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the program icon: 16, 24, 32 and 48 pixels, each at 4 and at 8 bits a
pixel, as palette bitmaps with a real AND mask.

    icone.py OUT.ico 16=emblema-16.rgba 24=... 32=... 48=...

Each input is raw 8-bit RGBA (ImageMagick's "rgba:" output) of a square
emblem. Neither ImageMagick nor Pillow writes a palette icon whose mask marks
the transparent pixels, hence this script. Standard library only; the same
inputs always give the same bytes.
"""

import struct
import sys

OPAQUE = 128  # alpha from which a pixel is drawn; below it the mask lets the desktop through


def median_cut(counts, wanted):
    """At most `wanted` colours that stand for the weighted colours in `counts`."""
    boxes = [sorted(counts.items())]
    while len(boxes) < wanted:
        best, best_score = None, 0
        for i, box in enumerate(boxes):
            if len(box) < 2:
                continue
            spread = max(max(c[0][k] for c in box) - min(c[0][k] for c in box) for k in range(3))
            score = spread * sum(n for _, n in box)
            if score > best_score:
                best, best_score = i, score
        if best is None:
            break
        box = boxes.pop(best)
        channel = max(range(3), key=lambda k: max(c[0][k] for c in box) - min(c[0][k] for c in box))
        box.sort(key=lambda c: (c[0][channel], c[0]))
        half, seen, cut = sum(n for _, n in box) / 2, 0, 1
        for j, (_, n) in enumerate(box[:-1]):
            seen += n
            if seen >= half:
                cut = j + 1
                break
        boxes[best:best] = [box[:cut], box[cut:]]
    palette = []
    for box in boxes:
        total = sum(n for _, n in box)
        palette.append(tuple((sum(c[k] * n for c, n in box) + total // 2) // total for k in range(3)))
    return palette


def nearest(palette, colour):
    return min(range(len(palette)),
               key=lambda i: (sum((palette[i][k] - colour[k]) ** 2 for k in range(3)), i))


def padded(row):
    return row + bytes(-len(row) % 4)


def bitmap(size, rgba, bits):
    """One icon image: BITMAPINFOHEADER, palette, colour rows, mask rows."""
    pixels = [tuple(rgba[i:i + 4]) for i in range(0, len(rgba), 4)]
    counts = {}
    for r, g, b, a in pixels:
        if a >= OPAQUE:
            counts[(r, g, b)] = counts.get((r, g, b), 0) + 1
    # Index 0 is black: transparent pixels show it, and black XORs to nothing.
    palette = [(0, 0, 0)] + median_cut(counts, (1 << bits) - 1)
    palette += [(0, 0, 0)] * ((1 << bits) - len(palette))
    cache = {}
    index = []
    for r, g, b, a in pixels:
        if a < OPAQUE:
            index.append(0)
        else:
            if (r, g, b) not in cache:
                cache[(r, g, b)] = nearest(palette, (r, g, b))
            index.append(cache[(r, g, b)])

    colour_rows, mask_rows = [], []
    for y in reversed(range(size)):  # bottom-up
        row = index[y * size:(y + 1) * size]
        if bits == 8:
            packed = bytes(row)
        else:
            packed = bytes((row[x] << 4) | (row[x + 1] if x + 1 < size else 0) for x in range(0, size, 2))
        colour_rows.append(padded(packed))
        mask = bytearray((size + 7) // 8)
        for x in range(size):
            if pixels[y * size + x][3] < OPAQUE:
                mask[x // 8] |= 0x80 >> (x % 8)
        mask_rows.append(padded(bytes(mask)))
    data = b"".join(colour_rows) + b"".join(mask_rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, bits, 0, len(data), 0, 0, 0, 0)
    return header + b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette) + data


def main(argv):
    out, inputs = argv[1], {}
    for arg in argv[2:]:
        size, path = arg.split("=", 1)
        inputs[int(size)] = open(path, "rb").read()
    images = []
    for size in (16, 24, 32, 48):
        rgba = inputs[size]
        if len(rgba) != size * size * 4:
            sys.exit(f"{size}: expected {size * size * 4} bytes of RGBA, got {len(rgba)}")
        for bits in (4, 8):
            images.append((size, bits, bitmap(size, rgba, bits)))
    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    for size, bits, dib in images:
        directory += struct.pack("<BBBBHHII", size, size, 16 if bits == 4 else 0, 0, 1, bits, len(dib), offset)
        offset += len(dib)
    with open(out, "wb") as f:
        f.write(directory + b"".join(dib for _, _, dib in images))


if __name__ == "__main__":
    main(sys.argv)
