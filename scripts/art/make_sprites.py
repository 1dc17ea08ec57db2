#!/usr/bin/env python3
"""Builds the game's sprite sheets from text grids.

Each scripts/art/sprites/*.txt file describes one sheet: parts and frames drawn as rows of
palette letters ('.' is empty), frames built by stacking parts. The build writes
assets/<sheet>.png and assets/<sheet>.json. With --check it writes nothing and fails when the
committed files differ from what the sources give.

Outline rule: every sheet not marked `outline off` gets a 1-pixel ink outline on each empty
pixel that touches an opaque one side-on. Tiles opt out (they join their neighbours) and draw
ink by hand on their open sides.
"""
import json
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
ASSETS = os.path.join(ROOT, 'assets')
INK = 'k'


class ArtError(Exception):
    pass


# ---------------------------------------------------------------- PNG in and out (RGBA, 8 bit)

def png_bytes(w, h, px):
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for x in range(w):
            raw += bytes(px[y * w + x])
    def chunk(tag, data):
        return (struct.pack('>I', len(data)) + tag + data +
                struct.pack('>I', zlib.crc32(tag + data) & 0xffffffff))
    return (b'\x89PNG\r\n\x1a\n' +
            chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(bytes(raw), 9)) + chunk(b'IEND', b''))


def read_png(path):
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ArtError(f'{path}: not a PNG file')
    i, idat, w, h, ctype = 8, b'', 0, 0, 0
    while i < len(data):
        n, = struct.unpack('>I', data[i:i + 4])
        tag, body = data[i + 4:i + 8], data[i + 8:i + 8 + n]
        i += 12 + n
        if tag == b'IHDR':
            w, h, depth, ctype, _, _, interlace = struct.unpack('>IIBBBBB', body)
            if depth != 8 or interlace or ctype not in (2, 6):
                raise ArtError(f'{path}: only 8-bit RGB(A), non-interlaced PNG files are read')
        elif tag == b'IDAT':
            idat += body
    bpp = 4 if ctype == 6 else 3
    raw, stride, p = zlib.decompress(idat), w * bpp, 0
    prev, px = bytearray(stride), []
    for _ in range(h):
        f, line = raw[p], bytearray(raw[p + 1:p + 1 + stride])
        p += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        for x in range(w):
            q = line[x * bpp:(x + 1) * bpp]
            px.append(tuple(q) if bpp == 4 else tuple(q) + (255,))
        prev = line
    return w, h, px


# ---------------------------------------------------------------- sources

def read_palette(path):
    pal = {'.': (0, 0, 0, 0)}
    for n, line in enumerate(open(path, encoding='utf-8'), 1):
        line = line.split(' #', 1)[0].strip()
        if not line or line.startswith('#'):
            continue
        parts = line.split()
        if len(parts) < 2 or len(parts[0]) != 1 or len(parts[1]) not in (6, 8):
            raise ArtError(f'{path}:{n}: expected "<letter> rrggbb[aa] [name]"')
        v = parts[1]
        rgba = tuple(int(v[i:i + 2], 16) for i in range(0, len(v), 2))
        pal[parts[0]] = rgba if len(rgba) == 4 else rgba + (255,)
    if INK not in pal:
        raise ArtError(f'{path}: the palette has no ink colour "{INK}"')
    return pal


class Grid:
    def __init__(self, w, h, cells=None):
        self.w, self.h = w, h
        self.cells = cells or [['.'] * w for _ in range(h)]

    @staticmethod
    def from_rows(rows, where):
        w = max(len(r) for r in rows)
        if any(len(r) != w for r in rows):
            raise ArtError(f'{where}: rows of unequal length ({[len(r) for r in rows]})')
        return Grid(w, len(rows), [list(r) for r in rows])

    def copy(self):
        return Grid(self.w, self.h, [row[:] for row in self.cells])

    def stamp(self, other, x0, y0, flip=False, where=''):
        for y in range(other.h):
            for x in range(other.w):
                c = other.cells[y][other.w - 1 - x if flip else x]
                if c == '.':
                    continue
                tx, ty = x0 + x, y0 + y
                if not (0 <= tx < self.w and 0 <= ty < self.h):
                    raise ArtError(f'{where}: part reaches outside the frame at ({tx}, {ty})')
                self.cells[ty][tx] = c


def parse_sheet(path):
    """Returns the sheet's settings, its parts and its frames (in order)."""
    sheet = {'path': path, 'cell': None, 'pivot': [0.5, 0.5], 'outline': True, 'layout': ('grid', 8),
             'json': {}, 'frames': []}
    parts, cur = {}, None
    lines = open(path, encoding='utf-8').read().split('\n')
    for n, raw in enumerate(lines, 1):
        where = f'{path}:{n}'
        s = raw.split(' #', 1)[0].strip()
        if not s or s.startswith('#'):
            continue
        words = s.split()
        if cur is not None:
            if s == 'end':
                finish(cur, parts, sheet, where)
                cur = None
            elif ' ' not in s:
                cur['rows'].append(s)
            else:
                cur['ops'].append((words, where))
            continue
        key = words[0]
        if key in ('part', 'frame'):
            name = s[len(key):].strip()
            if not name:
                raise ArtError(f'{where}: {key} without a name')
            cur = {'kind': key, 'name': name, 'rows': [], 'ops': [], 'where': where}
        elif key == 'sheet':
            sheet['out'] = words[1]
        elif key == 'cell':
            sheet['cell'] = (int(words[1]), int(words[2]))
        elif key == 'pivot':
            sheet['pivot'] = [float(words[1]), float(words[2])]
        elif key == 'outline':
            sheet['outline'] = words[1] == 'on'
        elif key == 'layout':
            sheet['layout'] = (words[1], int(words[2]))
        elif key == 'set':
            sheet['json'][words[1]] = json.loads(' '.join(words[2:]))
        else:
            raise ArtError(f'{where}: unknown line "{s}"')
    if cur is not None:
        raise ArtError(f'{cur["where"]}: {cur["kind"]} "{cur["name"]}" has no "end"')
    if 'out' not in sheet:
        raise ArtError(f'{path}: no "sheet" line')
    return sheet, parts


def finish(block, parts, sheet, where):
    name, ops = block['name'], block['ops']
    size = None
    base = None
    if block['rows']:
        base = Grid.from_rows(block['rows'], block['where'])
    for words, w in ops:
        if words[0] == 'size':
            size = (int(words[1]), int(words[2]))
        elif words[0] == 'copy':
            src = ' '.join(words[1:])
            found = [f for f in sheet['frames'] if f['name'] == src]
            if not found:
                raise ArtError(f'{w}: no earlier frame "{src}" to copy')
            base = found[0]['grid'].copy()
    if block['kind'] == 'part':
        if base is None:
            raise ArtError(f'{block["where"]}: part "{name}" has no rows')
        grid = base
    else:
        if size is None:
            size = (base.w, base.h) if base is not None and sheet['cell'] is None else sheet['cell']
        if size is None:
            raise ArtError(f'{block["where"]}: frame "{name}" has no size')
        grid = Grid(*size)
        if base is not None:
            grid.stamp(base, 0, 0, where=block['where'])
    pivot = None
    for words, w in ops:
        op = words[0]
        if op in ('size', 'copy'):
            continue
        if op == 'use':
            if words[1] not in parts:
                raise ArtError(f'{w}: no part "{words[1]}"')
            grid.stamp(parts[words[1]], int(words[2]), int(words[3]), 'flip' in words[4:], w)
        elif op == 'swap':
            table = {}
            for pair in words[1:]:
                if len(pair) != 2:
                    raise ArtError(f'{w}: swap takes letter pairs like "ab"')
                table[pair[0]] = pair[1]
            grid.cells = [[table.get(c, c) for c in row] for row in grid.cells]
        elif op == 'shift':
            dx, dy = int(words[1]), int(words[2])
            moved = Grid(grid.w, grid.h)
            moved.stamp(grid, dx, dy, where=w)
            grid = moved
        elif op == 'mirror':
            grid.cells = [row[::-1] for row in grid.cells]
        elif op in ('disc', 'ring'):  # round shapes: centre, radius, letter (a ring is 1 pixel wide)
            cx, cy, r, c = float(words[1]), float(words[2]), float(words[3]), words[4]
            for y in range(grid.h):
                for x in range(grid.w):
                    d = ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5
                    if d <= r and (op == 'disc' or d > r - 1.2):
                        grid.cells[y][x] = c
        elif op == 'tri':  # tri X1 Y1 X2 Y2 X3 Y3 LETTER: pixels whose centres lie inside
            (ax, ay, bx, by, qx, qy), c = (float(v) for v in words[1:7]), words[7]
            def side(px, py, x1, y1, x2, y2):
                return (x2 - x1) * (py - y1) - (y2 - y1) * (px - x1)
            for y in range(grid.h):
                for x in range(grid.w):
                    d = (side(x + 0.5, y + 0.5, ax, ay, bx, by), side(x + 0.5, y + 0.5, bx, by, qx, qy),
                         side(x + 0.5, y + 0.5, qx, qy, ax, ay))
                    if min(d) >= 0 or max(d) <= 0:
                        grid.cells[y][x] = c
        elif op == 'pixel':  # pixel X Y LETTER
            grid.cells[int(words[2])][int(words[1])] = words[3]
        elif op == 'outline':  # outline off: this frame keeps its pixels as drawn
            block['outline'] = words[1] == 'on'
        elif op == 'rect':  # rect X Y W H LETTER
            x0, y0, rw, rh, c = int(words[1]), int(words[2]), int(words[3]), int(words[4]), words[5]
            for y in range(y0, y0 + rh):
                for x in range(x0, x0 + rw):
                    grid.cells[y][x] = c
        elif op == 'pivot':
            pivot = [float(words[1]), float(words[2])]
        else:
            raise ArtError(f'{w}: unknown operation "{op}"')
    if block['kind'] == 'part':
        if name in parts:
            raise ArtError(f'{block["where"]}: part "{name}" is defined twice')
        parts[name] = grid
    else:
        if any(f['name'] == name for f in sheet['frames']):
            raise ArtError(f'{block["where"]}: frame "{name}" is defined twice')
        sheet['frames'].append({'name': name, 'grid': grid, 'pivot': pivot, 'where': block['where'],
                                'outline': block.get('outline', sheet['outline'])})


# ---------------------------------------------------------------- building

def outline(grid, pal, where):
    solid = [[pal[c][3] == 255 for c in row] for row in grid.cells]
    out = grid.copy()
    for y in range(grid.h):
        for x in range(grid.w):
            if grid.cells[y][x] != '.':
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                nx, ny = x + dx, y + dy
                if 0 <= nx < grid.w and 0 <= ny < grid.h and solid[ny][nx]:
                    out.cells[y][x] = INK
                    break
    for x in range(grid.w):
        if solid[0][x] or solid[grid.h - 1][x]:
            raise ArtError(f'{where}: touches the frame edge, leaving no room for the outline')
    for y in range(grid.h):
        if solid[y][0] or solid[y][grid.w - 1]:
            raise ArtError(f'{where}: touches the frame edge, leaving no room for the outline')
    return out


def build(sheet, pal):
    frames = sheet['frames']
    for f in frames:
        for row in f['grid'].cells:
            for c in row:
                if c not in pal:
                    raise ArtError(f'{f["where"]}: letter "{c}" is not in the palette')
        if f['outline']:
            f['grid'] = outline(f['grid'], pal, f'{f["where"]} (frame "{f["name"]}")')
    mode, n = sheet['layout']
    places = []
    if mode == 'grid':
        cw, ch = sheet['cell']
        for i, f in enumerate(frames):
            if (f['grid'].w, f['grid'].h) != (cw, ch):
                raise ArtError(f'{f["where"]}: a grid sheet\'s frames are {cw} x {ch}')
            places.append(((i % n) * cw, (i // n) * ch))
        width, height = n * cw, ((len(frames) + n - 1) // n) * ch
    elif mode == 'pack':  # shelves `n` pixels wide, in source order
        x = y = shelf = 0
        for f in frames:
            w, h = f['grid'].w, f['grid'].h
            if w > n:
                raise ArtError(f'{f["where"]}: wider than the sheet')
            if x + w > n:
                x, y, shelf = 0, y + shelf, 0
            places.append((x, y))
            x += w
            shelf = max(shelf, h)
        width, height = n, y + shelf
    else:
        raise ArtError(f'{sheet["path"]}: layout is "grid N" or "pack WIDTH"')
    px = [(0, 0, 0, 0)] * (width * height)
    for f, (x0, y0) in zip(frames, places):
        g = f['grid']
        for y in range(g.h):
            for x in range(g.w):
                px[(y0 + y) * width + x0 + x] = pal[g.cells[y][x]]
    base = os.path.basename(sheet['out'])
    doc = {'texture': base + '.png', 'pixelsPerUnit': 32, 'filter': 'Point'}
    doc.update(sheet['json'])
    sprites = []
    for f, (x0, y0) in zip(frames, places):
        s = {'name': f['name'], 'rect': [x0, y0, f['grid'].w, f['grid'].h]}
        pivot = f['pivot'] or sheet['pivot']
        if pivot != [0.5, 0.5]:
            s['pivot'] = pivot
        sprites.append(s)
    if 'grid' not in doc:
        doc['sprites'] = sprites
    return width, height, px, doc


def json_text(doc):
    lines = ['{']
    items = list(doc.items())
    for i, (k, v) in enumerate(items):
        tail = ',' if i + 1 < len(items) else ''
        if k == 'sprites':
            lines.append('  "sprites": [')
            for j, s in enumerate(v):
                lines.append('    ' + json.dumps(s, ensure_ascii=False) + (',' if j + 1 < len(v) else ''))
            lines.append('  ]' + tail)
        else:
            lines.append(f'  {json.dumps(k)}: {json.dumps(v, ensure_ascii=False)}{tail}')
    lines.append('}')
    return '\n'.join(lines) + '\n'


def main(argv):
    check = '--check' in argv
    src_dir = os.path.join(HERE, 'sprites')
    try:
        pal = read_palette(os.path.join(HERE, 'palette.txt'))
        faults = []
        for name in sorted(os.listdir(src_dir)):
            if not name.endswith('.txt'):
                continue
            sheet, _ = parse_sheet(os.path.join(src_dir, name))
            w, h, px, doc = build(sheet, pal)
            png_path = os.path.join(ASSETS, sheet['out'] + '.png')
            json_path = os.path.join(ASSETS, sheet['out'] + '.json')
            text = json_text(doc)
            if check:
                if not os.path.exists(png_path) or read_png(png_path) != (w, h, px):
                    faults.append(os.path.relpath(png_path, ROOT))
                if not os.path.exists(json_path) or open(json_path, encoding='utf-8').read() != text:
                    faults.append(os.path.relpath(json_path, ROOT))
            else:
                os.makedirs(os.path.dirname(png_path), exist_ok=True)
                open(png_path, 'wb').write(png_bytes(w, h, px))
                open(json_path, 'w', encoding='utf-8').write(text)
    except (ArtError, OSError, ValueError, IndexError) as e:
        print(f'make_sprites: {e}', file=sys.stderr)
        return 2
    if faults:
        print('make_sprites: out of date with scripts/art/sprites (run scripts/art/make_sprites.py):',
              file=sys.stderr)
        for f in faults:
            print('  ' + f, file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
