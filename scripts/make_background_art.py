#!/usr/bin/env python3
"""Draws the stage background art (32 pixels per world unit) and writes the PNGs and their
sprite-sheet files under assets/sprites/backgrounds/. Run it again after changing a drawing:
    python3 scripts/make_background_art.py
Only the standard library is used (PNG written with zlib)."""
import json
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sprites")


class Picture:
    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(fill) for _ in range(w * h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y * self.w + x] = list(c)

    def get(self, x, y):
        return self.px[y * self.w + x]

    def save(self, path):
        rows = b"".join(b"\0" + bytes(v for p in self.px[y * self.w:(y + 1) * self.w] for v in p)
                        for y in range(self.h))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(png)


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(4))


def ridge(x, w, waves, base, h):
    """A height that repeats every w pixels: a sum of sines whose periods divide w."""
    y = base
    for n, amp, phase in waves:
        y += amp * math.sin(2 * math.pi * n * x / w + phase)
    return int(round(y * h))


# One palette for every background.
SKY_TOP = (92, 148, 236, 255)
SKY_LOW = (188, 224, 252, 255)
FAR = (120, 134, 200, 255)
FAR_TOP = (158, 170, 222, 255)
NEAR = (76, 170, 84, 255)
NEAR_DARK = (44, 118, 60, 255)
NEAR_LIGHT = (128, 206, 104, 255)
WATER = (52, 120, 220, 150)
WATER_DEEP = (36, 84, 180, 190)
FOAM = (220, 244, 255, 230)
SPACE = (16, 12, 40, 255)
RING = (70, 44, 140, 255)
STAR = (240, 236, 200, 255)


def far_hills():
    w, h = 352, 224
    p = Picture(w, h)
    for y in range(h):
        for x in range(w):
            p.set(x, y, mix(SKY_TOP, SKY_LOW, y / (h - 1)))
    for x in range(w):
        top = h - ridge(x, w, [(2, 0.10, 0.3), (5, 0.04, 1.7), (11, 0.015, 0.2)], 0.42, h)
        for y in range(max(top, 0), h):
            p.set(x, y, FAR_TOP if y < top + 2 else FAR)
    # A few clouds, drawn as flat ellipses.
    for cx, cy, rx, ry in [(60, 40, 26, 7), (200, 28, 34, 8), (300, 60, 20, 6)]:
        for y in range(cy - ry, cy + ry + 1):
            for x in range(cx - rx, cx + rx + 1):
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1:
                    p.set(x % w, y, (250, 252, 255, 255))
    return p


def near_hills():
    w, h = 352, 224
    p = Picture(w, h)
    for x in range(w):
        top = h - ridge(x, w, [(1, 0.06, 0.0), (3, 0.05, 2.1), (7, 0.02, 0.6)], 0.26, h)
        for y in range(max(top, 0), h):
            c = NEAR_DARK if y < top + 2 else (NEAR_LIGHT if y < top + 5 else NEAR)
            p.set(x, y, c)
    # Bushes dotted along the slopes.
    for bx in range(18, w, 44):
        top = h - ridge(bx, w, [(1, 0.06, 0.0), (3, 0.05, 2.1), (7, 0.02, 0.6)], 0.26, h)
        for y in range(top - 8, top + 3):
            for x in range(bx - 8, bx + 9):
                if (x - bx) ** 2 + (y - top) ** 2 * 2 <= 64:
                    p.set(x % w, y, NEAR_DARK)
    return p


def water():
    w, h = 64, 48
    p = Picture(w, h)
    for x in range(w):
        crest = 4 + int(round(2 * math.sin(2 * math.pi * x / 32)))
        for y in range(crest, h):
            if y < crest + 2:
                c = FOAM
            else:
                c = mix(WATER, WATER_DEEP, (y - crest) / (h - crest))
            p.set(x, y, c)
    # Glints that show the drift.
    for gx, gy in [(8, 14), (40, 22), (24, 32), (56, 40)]:
        for i in range(5):
            p.set((gx + i) % w, gy, FOAM)
    return p


def grid():
    p = Picture(16, 16)
    for i in range(16):
        p.set(i, 0, (255, 255, 255, 255))
        p.set(0, i, (255, 255, 255, 255))
    return p


def space_tunnel():
    w = h = 128
    p = Picture(w, h, SPACE)
    for y in range(h):
        for x in range(w):
            # Rings that repeat across the picture, so the drift has no seam.
            d = math.sin(2 * math.pi * x / w * 2) + math.sin(2 * math.pi * y / h * 3)
            if abs(d) < 0.12:
                p.set(x, y, RING)
    for i in range(40):
        p.set((i * 53) % w, (i * 29 + i * i) % h, STAR)
    return p


def white():
    return Picture(8, 8, (255, 255, 255, 255))


def bubble():
    p = Picture(8, 8)
    for y in range(8):
        for x in range(8):
            d = (x - 3.5) ** 2 + (y - 3.5) ** 2
            if 6 <= d <= 13:
                p.set(x, y, (220, 244, 255, 230))
    p.set(2, 2, (255, 255, 255, 255))
    return p


def splash():
    """Three 16 x 16 frames side by side: drops rising, spreading, falling apart."""
    p = Picture(48, 16)
    for f, (spread, lift) in enumerate([(2, 10), (4, 6), (6, 3)]):
        for d in (-1, 1):
            for k in range(3):
                x = f * 16 + 8 + d * (spread + k * 2)
                y = lift + k * 2
                p.set(x, y, FOAM)
                p.set(x, y + 1, (150, 200, 250, 230))
        for x in range(f * 16 + 8 - spread, f * 16 + 9 + spread):
            p.set(x, 15, FOAM)
    return p


def sheet(name, picture, sprites, wrap="Clamp"):
    folder = os.path.join(ROOT, "backgrounds")
    picture.save(os.path.join(folder, name + ".png"))
    doc = {"texture": name + ".png", "pixelsPerUnit": 32, "filter": "Point", "wrap": wrap,
           "sprites": sprites}
    with open(os.path.join(folder, name + ".json"), "w") as f:
        json.dump(doc, f, indent=2)
        f.write("\n")


def whole(name, picture, pivot=(0.5, 0.5)):
    return [{"name": name, "rect": [0, 0, picture.w, picture.h], "pivot": list(pivot)}]


def main():
    for name, pic in [("hills_far", far_hills()), ("hills_near", near_hills()),
                      ("water", water()), ("space_tunnel", space_tunnel())]:
        sheet(name, pic, whole(name, pic), wrap="Repeat")
    g = grid()
    # A grid tile's position is its top-left corner.
    sheet("grid", g, whole("grid", g, (0, 1)))
    w = white()
    sheet("white", w, whole("white", w))
    b = bubble()
    sheet("bubble", b, whole("bubble", b))
    s = splash()
    sheet("splash", s, [{"name": "splash %d" % i, "rect": [i * 16, 0, 16, 16], "pivot": [0.5, 0]}
                        for i in range(3)])


if __name__ == "__main__":
    main()
