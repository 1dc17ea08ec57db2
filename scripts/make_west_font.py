#!/usr/bin/env python3
"""Writes the dialogue window's proportional letter sheet (assets/fonts/west_font.png and .json).

The letters are the label font's 5x7 grids (scripts/make_bitmap_font.py) cut to the columns they
use, drawn white with a dark shadow one pixel to the right and below, plus one pixel of room: a
narrow letter advances less than a wide one. Small letters share the capitals' shapes. Each
sprite is named by the character it draws and sits on its bottom-left corner.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_bitmap_font import GLYPHS, INK, SHADOW, png  # noqa: E402

HEIGHT = 9


def trimmed(grid):
    used = [x for x in range(5) if any(row[x] == "#" for row in grid)]
    if not used:
        return [""] * 7, 2
    lo, hi = used[0], used[-1]
    return [row[lo:hi + 1] for row in grid], hi - lo + 1


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "assets", "fonts")
    names = [n for n in GLYPHS if n != "÷"]
    names += [n.lower() for n in names if n.isalpha() and n.isupper()]
    cells = []
    x = 0
    for name in names:
        grid, w = trimmed(GLYPHS[name.upper()])
        width = w + 2  # the shadow and one pixel of room
        cells.append((name, grid, x, width))
        x += width
    total = x
    pixels = [(0, 0, 0, 0)] * (total * HEIGHT)
    sprites = []
    for name, grid, cx, width in cells:
        for colour, dx, dy in ((SHADOW, 1, 1), (INK, 0, 0)):
            for y, row in enumerate(grid):
                for gx, c in enumerate(row):
                    if c == "#":
                        pixels[(y + dy + 1) * total + cx + gx + dx] = colour
        sprites.append({"name": name, "rect": [cx, 0, width, HEIGHT], "pivot": [0, 0]})
    os.makedirs(out_dir, exist_ok=True)
    with open(os.path.join(out_dir, "west_font.png"), "wb") as f:
        f.write(png(total, HEIGHT, pixels))
    sheet = {"texture": "west_font.png", "pixelsPerUnit": 32, "filter": "Point", "sprites": sprites}
    with open(os.path.join(out_dir, "west_font.json"), "w", encoding="utf-8") as f:
        json.dump(sheet, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
