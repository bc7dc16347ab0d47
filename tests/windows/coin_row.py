#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Reads the coin letters from a screenshot of the window: prints one character per letter, "H" or
# "T" (a T's bar covers most of the top of the letter, an H's stems little of it), lower-case when
# it is drawn red (selected).
#   coin_row.py SCREENSHOT LEFT TOP WIDTH HEIGHT   (the row's rectangle in the screenshot)
import subprocess
import sys

shot, left, top, width, height = sys.argv[1], *map(int, sys.argv[2:6])
ppm = subprocess.run(["convert", shot, "-crop", f"{width}x{height}+{left}+{top}", "+repage", "ppm:-"],
                     check=True, capture_output=True).stdout
# A binary PPM: "P6", width, height, maximum, then the pixels.
fields = ppm.split(maxsplit=4)
w, h, pixels = int(fields[1]), int(fields[2]), fields[4]
rgb = [[tuple(pixels[(y * w + x) * 3:(y * w + x) * 3 + 3]) for x in range(w)] for y in range(h)]
ink = [[sum(p) < 3 * 128 or (p[0] > 150 and p[1] < 100 and p[2] < 100) for p in row] for row in rgb]
column = [sum(ink[y][x] for y in range(h)) for x in range(w)]

letters, x = [], 0
while x < w:
    if not column[x]:
        x += 1
        continue
    start = x
    while x < w and column[x]:
        x += 1
    top = min(y for y in range(h) for i in range(start, x) if ink[y][i])
    bar = sum(1 for i in range(start, x) if any(ink[y][i] for y in range(top, min(top + 3, h))))
    reds = [rgb[y][i] for y in range(h) for i in range(start, x) if ink[y][i]]
    red = sum(p[0] - max(p[1], p[2]) > 80 for p in reds) > len(reds) / 2
    letter = "T" if bar > 0.7 * (x - start) else "H"
    letters.append(letter.lower() if red else letter)
print("".join(letters))
