#!/usr/bin/env python3
"""Gives every level on the world map its world's look and sound: the stage backdrop, the ground
tiles and the level music.

The worlds and their levels are the lists in scripts/make_world_select.py (WORLDS); a level
added to a world there gets the world's theme by running this script again:

    python3 scripts/theme_levels.py          # rewrites the levels that differ
    python3 scripts/theme_levels.py --check  # writes nothing; fails while a level differs

Each world's tiles are a recolouring of the same tile layout (assets/levels/tiles_<world>.tsj,
drawn by scripts/art/sprites/tiles_<world>.txt), so a level keeps its tile ids in every world.
Only a level's top-level properties and its standard tileset are touched, and the rest of the
file keeps its text as it stands.
"""
import importlib.util
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
LEVELS = os.path.join(ROOT, 'assets', 'levels')


def layer(name, scroll, auto=False):
    return {'sprite': f'sprites/backgrounds/{name}#{name}', 'scroll': scroll, 'auto': auto}


# Per world icon: the tileset under assets/levels/, the music and the backdrop layers, front
# first (the front one scrolls faster, so it reads as nearer).
THEMES = {
    'grassy': ('tiles.tsj', 'sounds/music/level',
               [layer('meadow_trees', [0.5, 0]), layer('meadow_sky', [0.05, 0], auto=True)]),
    'beach': ('tiles_beach.tsj', 'sounds/music/world_beach',
              [layer('beach_palms', [0.5, 0]), layer('beach_sea', [0.05, 0], auto=True)]),
    'city': ('tiles_city.tsj', 'sounds/music/world_city',
             [layer('city_towers', [0.4, 0]), layer('city_skyline', [0.1, 0])]),
    'toy': ('tiles_toy.tsj', 'sounds/music/world_toy',
            [layer('toy_blocks', [0.4, 0]), layer('toy_room', [0.05, 0])]),
    'spooky': ('tiles_spooky.tsj', 'sounds/music/world_spooky',
               [layer('spooky_graves', [0.4, 0]), layer('spooky_night', [0.05, 0])]),
    'temple': ('tiles_temple.tsj', 'sounds/music/world_temple',
               [layer('temple_vines', [0.5, 0]), layer('temple_sunset', [0.1, 0])]),
    'wood': ('tiles_wood.tsj', 'sounds/music/world_wood',
             [layer('wood_trunks', [0.5, 0]), layer('wood_deep', [0.1, 0])]),
    'space': ('tiles_space.tsj', 'sounds/music/world_space',
              [layer('space_rocks', [0.3, 0], auto=True), layer('space_stars', [0.05, 0])]),
}

# Levels that keep their own backdrop and take only their world's tiles and music: the storm
# and the space tunnel are what those levels show, and the stuck hint level's scripted tap on
# the hint's OK button misses it in front of the meadow sky.
OWN_BACKDROP = {'stormy_shore', 'dark_space', 'stuck_hint'}

STANDARD_TILESETS = {os.path.basename(t) for t, _, _ in THEMES.values()}


def load_worlds():
    spec = importlib.util.spec_from_file_location('make_world_select',
                                                  os.path.join(HERE, 'make_world_select.py'))
    mod = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(mod)
    return mod.WORLDS


def top_level_spans(text):
    """(key -> (start, end)) of each top-level value's text in a JSON object."""
    dec = json.JSONDecoder()
    spans = {}
    i = text.index('{') + 1
    while True:
        while text[i] in ' \t\r\n,':
            i += 1
        if text[i] == '}':
            return spans
        key, i = dec.raw_decode(text, i)
        while text[i] in ' \t\r\n:':
            i += 1
        _, end = dec.raw_decode(text, i)
        spans[key] = (i, end)
        i = end


def dumps_at(value, indent):
    """The value as the levels write it (one space a level), nested `indent` spaces deep."""
    return json.dumps(value, indent=1, ensure_ascii=False).replace('\n', '\n' + ' ' * indent)


def is_backdrop(name):
    return name.startswith('bg') and len(name) > 2 and name[2].isdigit()


def themed_properties(props, music, layers):
    out, placed = [], False
    for p in props:
        if p['name'] == 'levelMusic':
            out.append({'name': 'levelMusic', 'type': 'string', 'value': music})
            placed = True
        elif layers is None or not is_backdrop(p['name']):
            out.append(p)
    if not placed:
        out.insert(0, {'name': 'levelMusic', 'type': 'string', 'value': music})
    for n, l in enumerate(layers or [], 1):
        out.append({'name': f'bg{n}', 'type': 'string', 'value': l['sprite']})
        out.append({'name': f'bg{n}Scroll', 'type': 'string', 'value': json.dumps(l['scroll'])})
        out.append({'name': f'bg{n}ScrollWithCamera', 'type': 'bool', 'value': True})
        if l['auto']:
            out.append({'name': f'bg{n}AutoScroll', 'type': 'bool', 'value': True})
    return out


def themed_text(path, scene, icon):
    """The level's text with its world's theme, or an error line."""
    tileset, music, layers = THEMES[icon]
    text = open(path, encoding='utf-8').read()
    doc = json.loads(text)
    if os.path.basename(scene) in OWN_BACKDROP:
        layers = None
    edits = []
    spans = top_level_spans(text)
    props = themed_properties(doc.get('properties', []), music, layers)
    if 'properties' in spans:
        edits.append((spans['properties'], dumps_at(props, 1)))
    else:
        return None, f'{path}: no top-level properties to theme'
    sets = doc.get('tilesets', [])
    rel = os.path.relpath(os.path.join(LEVELS, tileset), os.path.dirname(path)).replace(os.sep, '/')
    changed = False
    for ts in sets:
        if os.path.basename(ts.get('source', '')) in STANDARD_TILESETS:
            if ts['source'] != rel:
                ts['source'], changed = rel, True
    if changed:
        edits.append((spans['tilesets'], dumps_at(sets, 1)))
    for (start, end), body in sorted(edits, reverse=True):
        text = text[:start] + body + text[end:]
    return text, None


def main(argv):
    check = '--check' in argv
    stale, faults = [], []
    for _name, icon, *_rest, levels in load_worlds():
        if icon not in THEMES:
            faults.append(f'world icon "{icon}" has no theme')
            continue
        for scene, *_ in levels:
            path = os.path.join(LEVELS, scene + '.tmj')
            if not os.path.exists(path):
                faults.append(f'{os.path.relpath(path, ROOT)}: no such level')
                continue
            try:
                text, error = themed_text(path, scene, icon)
            except (ValueError, KeyError, IndexError) as e:
                text, error = None, f'{os.path.relpath(path, ROOT)}: {e}'
            if error:
                faults.append(error)
                continue
            if text != open(path, encoding='utf-8').read():
                stale.append(os.path.relpath(path, ROOT))
                if not check:
                    with open(path, 'w', encoding='utf-8') as out:
                        out.write(text)
    for f in faults:
        print('theme_levels: ' + f, file=sys.stderr)
    if check and stale:
        print('theme_levels: out of date (run scripts/theme_levels.py): ' + ', '.join(stale),
              file=sys.stderr)
        return 1
    return 2 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
