#!/usr/bin/env python3
"""Writes the world map: assets/scenes/World Select.json, the demo edition's map
assets/scenes/Demo World.json, their templates under assets/Prefabs/WorldMap/, their clips
under assets/anim/worldmap/ and their text files.

The worlds and their levels are the lists below (WORLDS): a level is its scene name (the Tiled
file under assets/levels/ without ".tmj") and its shown name, and may add a third item, fields
of its node's Level component ({'bossLevel': True}: the boss node that ends a world) and 'names': the shown name in
the other languages ({'Polish': ..., 'Japanese': ...}; a language left out shows the English name). Add a level to a world's list and
run this script (`python3 scripts/make_world_select.py`); `--check` writes nothing and fails
when a committed file differs (the test WorldMap.SceneMatchesItsScript runs it).
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, '..', 'assets'))
LANGUAGES = ['English', 'Chinese', 'ChineseSimple', 'Japanese', 'Korean', 'Polish', 'Russian']

# name, icon (also names its land: sprites/worldmap/lands#land <icon>), text file, levels opened
# before the world opens, the colour around its land, levels
WORLDS = [
    ('Grassy Zone', 'grassy', 'world_grassy', 0, [0.30, 0.55, 0.35, 1], [
        ('first_steps', 'First Steps'),
        ('slope_and_turn', 'Slope and Turn'),
        ('gap_and_cloud', 'Gap and Cloud'),
        ('tutorial/sign', 'Read the Sign'),
        ('tools/block_step', 'Block Step'),
        ('tools/umbrella_pit', 'Umbrella Pit'),
        ('tools/spring_ledge', 'Spring Ledge'),
        ('tools/bridge_gap', 'Bridge Gap'),
        ('tools/rope_gap', 'Rope Gap'),
        ('tools/whip_pit', 'Whip Pit'),
        ('tools/cannon_wall', 'Cannon Wall'),
        ('tools/break_through', 'Break Through'),
        ('tools/stopwatch_ferry', 'Stopwatch Ferry'),
        ('tools/drag_platform', 'Drag Platform'),
        ('tools/horn_stun', 'Horn Stun'),
        ('tools/spore_meadow', 'Spore Meadow'),
        ('tools/mirror_wall', 'Mirror Wall'),
        ('tools/cart_gap', 'Cart Gap'),
        ('tools/saw_logs', 'Saw Logs'),
        ('tools/vine_drop', 'Vine Drop'),
        ('hero/wrong_way', 'Wrong Way'),
        ('platform_ride', 'Platform Ride'),
        ('flow/stuck_hint', 'Stuck'),
        ('flow/fall_out', 'Fall Out'),
        ('crusher', 'Crusher'),
        ('stormy_shore', 'Stormy Shore'),
        ('dark_space', 'Dark Space'),
        ('bosses/first_encounter', 'The Boar', {'bossLevel': True}),
    ]),
    # Each world opens once about all the levels before it are open.
    ('Beach Zone', 'beach', 'world_beach', 20, [0.85, 0.75, 0.45, 1], [
        ('ladders/ladder_ledge', 'Ladder Ledge'),
        ('ladders/checkpoint_pit', 'Checkpoint Pit'),
        ('ladders/heavy_chili', 'Heavy and Hot'),
    ]),
    ('City Zone', 'city', 'world_city', 28, [0.45, 0.45, 0.55, 1], [
        ('walls/lift_button', 'Lift Button'),
        ('walls/swing_door', 'Swing Door'),
        ('walls/beetle_crusher', 'Beetle Crusher'),
        ('rotating/turn_point', 'Turn Point'),
        ('switches/switch_pit', 'Switch Pit'),
        ('hazards/electric_hold', 'Electric Hold'),
        ('ghost_blocks/fade_steps', 'Fade Steps'),
    ]),
    ('Toy Zone', 'toy', 'world_toy', 34, [0.80, 0.50, 0.60, 1], [
        ('balloons/pendulum', 'Pendulum'),
        ('balloons/balloon_wall', 'Balloon Wall'),
        ('enemies/walkers', 'Soldier Step'),
        ('enemies/hoppers', 'Jack in the Air'),
        ('enemies/crawlers', 'Ant Crossing'),
        ('enemies/space_cat', 'Cat Shot'),
        ('enemies/swooping_head', 'Swooping Head'),
        ('toy/toy_encounter', 'The Tin Robot', {'bossLevel': True, 'names': {
            'Chinese': '鐵皮機器人', 'ChineseSimple': '铁皮机器人', 'Japanese': 'ブリキのロボット',
            'Korean': '양철 로봇', 'Polish': 'Blaszany robot', 'Russian': 'Жестяной робот'}}),
    ]),
    ('Spooky Zone', 'spooky', 'world_spooky', 40, [0.30, 0.20, 0.40, 1], [
        ('lanterns/buoy_crossing', 'Buoy Crossing'),
        ('lanterns/cloud_carry', 'Cloud Carry'),
        ('lanterns/rail_gap', 'Rail Gap'),
    ]),
    ('Temple Zone', 'temple', 'world_temple', 42, [0.70, 0.55, 0.25, 1], [
        ('cannons/block_the_shot', 'Block the Shot'),
        ('cannons/button_bounce', 'Button Bounce'),
        ('critters/berry_lure', 'Berry Lure'),
    ]),
    ('Wood Zone', 'wood', 'world_wood', 44, [0.40, 0.30, 0.20, 1], [
        ('fans/fan_lift', 'Fan Lift'),
        ('planks/beetle_bridge', 'Beetle Bridge'),
        ('planks/beetle_stations', 'Beetle Stations'),
    ]),
    ('Space Zone', 'space', 'world_space', 999, [0.10, 0.10, 0.25, 1], []),
]
# The level whose node carries the ship that is blown up once the level is beaten.
SHIP_LEVEL = 'dark_space'

# The demo edition's map: the first world with these of its levels, then a last node that
# enters the thank-you screen.
DEMO_LEVELS = ['first_steps', 'slope_and_turn', 'gap_and_cloud', 'tools/block_step']
DEMO_END = ('Demo End', 'Thanks')
DEMO_TEXT = 'world_grassy_demo'

SHEET = 'sprites/worldmap/worldmap'
NUMS = [f'sprites/tools/tools#num {i}' for i in range(10)]


class Ids:
    def __init__(self):
        self.n = 1000

    def __call__(self):
        self.n += 1
        return self.n


ID = Ids()


def sprite(name):
    return f'{SHEET}#{name}'


def obj(name, pos=None, comps=None, children=None, oid=None, scale=None, **extra):
    o = {}
    if oid is not None:
        o['id'] = oid
    o['name'] = name
    if pos is not None:
        o['position'] = list(pos) + [0] * (3 - len(pos))
    if scale is not None:
        o['scale'] = scale
    o.update(extra)
    if comps:
        o['components'] = comps
    if children:
        o['children'] = children
    return o


def comp(kind, **fields):
    c = {'type': kind}
    if fields:
        c['fields'] = fields
    return c


def ref(i):
    return {'ref': i}


def renderer(spr, layer='Front', order=0, color=None, mask=None):
    f = {'sprite': spr, 'sortingLayerName': layer, 'sortingOrder': order}
    if color:
        f['color'] = color
    if mask:
        f['maskInteraction'] = mask
    return comp('SpriteRenderer', **f)


def square(name, pos, size, color, layer, order, oid=None, mask=None):
    return obj(name, pos, [renderer(sprite('white'), layer, order, color, mask)],
               oid=oid, scale=[size[0], size[1], 1])


def text(name, pos, layer, order, oid, key=None, db=None, **more):
    f = {'font': 'fonts/basic', 'sortingLayerName': layer, 'sortingOrder': order}
    if key:
        f['key'] = key
        f['textDatabase'] = ref(db)
    f.update(more)
    return obj(name, pos, [comp('GameText', **f)], oid=oid)


def number(name, pos, oid, most=99, layer='Hud', order=12):
    return obj(name, pos, [comp('Number', maxNumber=most, numbers=NUMS, sortLayerName=layer,
                                sortOrder=order, zeroEmptyDigits=False)], oid=oid)


def clip(path, frames, rate=8, loop=True):
    name = path.split('/')[-1]
    return path, {'name': name, 'sheet': SHEET, 'frameRate': rate, 'loop': loop,
                  'frames': frames}


# ---------------------------------------------------------------- clips

def clips():
    out = []
    for _, icon, _, _, _, _ in WORLDS:
        out.append(clip(f'anim/worldmap/icon_{icon}', [f'icon {icon}'], 1))
        out.append(clip(f'anim/worldmap/icon_{icon}_locked', [f'icon {icon} locked'], 1))
    out.append(clip('anim/worldmap/star_a', ['star 0', 'star 1', 'star 0', 'star 0'], 4))
    out.append(clip('anim/worldmap/star_b', ['star 2', 'star 0', 'star 2', 'star 1'], 3))
    out.append(clip('anim/worldmap/satellite', ['satellite 0', 'satellite 1'], 2))
    out.append(clip('anim/worldmap/ship', ['ship'], 1))
    out.append(clip('anim/worldmap/ship_wreck', ['ship wreck'], 1))
    out.append(clip('anim/worldmap/puff', ['puff 0', 'puff 1', 'puff 2'], 10, False))
    out.append(clip('anim/worldmap/figure_still', ['figure still'], 1))
    out.append(clip('anim/worldmap/figure_walk', ['figure still', 'figure walk'], 8))
    out.append(clip('anim/worldmap/figure_cheer', ['figure still', 'figure cheer'], 4))
    return out


# ---------------------------------------------------------------- templates

def templates():
    t = {}
    t['Prefabs/WorldMap/Level_Node'] = obj('Level Node', comps=[
        renderer(sprite('dot locked'), 'Front', 12),
        comp('Level', lockedSprite=sprite('dot locked'), notcompletedSprite=sprite('dot open'),
             completedSprite=sprite('dot done'))])
    t['Prefabs/WorldMap/Unlock_Puff'] = obj('Unlock Puff', comps=[
        renderer(sprite('puff 0'), 'Effects', 5),
        comp('Animator', clips=['anim/worldmap/puff']),
        comp('DestroyAfterTimer', destroyTimer=0.4)])
    t['Prefabs/WorldMap/Saving_Popup'] = obj('Saving Popup', comps=[
        comp('LocalizedTextDatabase', textFile='worldmap'),
        comp('DestroyAfterTimer', destroyTimer=1.2)], oid=1, children=[
        square('Panel', (0, 0), (3.2, 0.8), [0.1, 0.1, 0.2, 0.9], 'Popup', 0),
        text('Label', (0, 0), 'Popup', 2, 2, key='saving', db=1, centered=True)])
    t['Prefabs/WorldMap/Icon_Spark'] = obj('Icon Spark', scale=[2, 2, 1], comps=[
        renderer(sprite('spark'), 'Effects', 4)])
    t['Prefabs/WorldMap/Icon_Explosion'] = obj('Icon Explosion', scale=[4, 4, 1], comps=[
        renderer(sprite('puff 0'), 'Effects', 6),
        comp('Animator', clips=['anim/worldmap/puff']),
        comp('DestroyAfterTimer', destroyTimer=0.4)])
    t['Prefabs/WorldMap/Icon_Ring'] = obj('Icon Ring', comps=[renderer(sprite('ring'), 'Default', 6)])
    t['Prefabs/WorldMap/Ship_Explosion'] = obj('Ship Explosion', scale=[2, 2, 1], comps=[
        renderer(sprite('puff 0'), 'Effects', 6, mask='VisibleInsideMask'),
        comp('Animator', clips=['anim/worldmap/puff']),
        comp('DestroyAfterTimer', destroyTimer=0.4)])
    t['Prefabs/WorldMap/Map_Ship'] = obj('Map Ship', (0.5, 0.45), comps=[
        renderer(sprite('ship'), 'Front', 13, mask='VisibleInsideMask'),
        comp('Animator', clips=['anim/worldmap/ship', 'anim/worldmap/ship_wreck']),
        comp('MapShip', ship='anim/worldmap/ship', shipDefeated='anim/worldmap/ship_wreck',
             shipExplosion={'template': 'Prefabs/WorldMap/Ship_Explosion'},
             shipWonSprite=sprite('dot done'))])
    ships = []
    for k in range(7):
        ships.append(obj(f'Ship {k}', (-7 - k * 0.6, 4.2 - k * 0.35), comps=[
            renderer(sprite('ship'), 'Effects', 2),
            comp('ArmadaShip', levelNum=k, initalPause=1.0 + k * 0.9, pausePerDestination=0.2,
                 enterParticle={'template': 'Prefabs/WorldMap/Icon_Explosion'},
                 flySound='sounds/map/armada_fly', enterSound='sounds/map/armada_enter')]))
    ships.append(obj('Ship Centre', (-8, 3), scale=[1.5, 1.5, 1], comps=[
        renderer(sprite('ship'), 'Effects', 3),
        comp('ArmadaShip', levelNum=-1, initalPause=6.5, shinkSize=1,
             enterParticle={'template': 'Prefabs/WorldMap/Icon_Explosion'},
             flySound='sounds/map/armada_fly', enterSound='sounds/map/armada_enter')]))
    t['Prefabs/WorldMap/Armada'] = obj('Armada', children=ships)
    t['Prefabs/WorldMap/Card_Sparkles'] = obj('Card Sparkles', (0.7, 0.9), comps=[
        renderer(sprite('spark'), 'Popup', 14)])
    t['Prefabs/WorldMap/World_Map'] = world_map_template()
    return t


# ---------------------------------------------------------------- the scene

def node_fields(level):
    """The Level component's own fields a world list's entry adds (its names are for the texts)."""
    more = dict(level[2]) if len(level) > 2 else {}
    more.pop('names', None)
    return more


def shown_name(level, lang):
    names = level[2].get('names', {}) if len(level) > 2 else {}
    return names.get(lang, level[1])


def demo_levels(levels):
    """The first world's levels the demo keeps, and its last node (a scene, not a level)."""
    kept = [lv for lv in levels if lv[0] in DEMO_LEVELS]
    return [(scene, shown, {}) for scene, shown, *_ in kept] + [
        ('demo_end', DEMO_END[1], {'levelScene': DEMO_END[0]})]


# The winding path inside a world: rows that sway up and down, joined by round bends at the
# ends, inside the part of the view the information bar and the exit button leave free and
# narrow enough for the 4:3 presentation. Nodes stand at even steps along it.
PATH_HALF_WIDTH = 3.3
PATH_TOP, PATH_BOTTOM = 2.45, -1.3
NODE_STEP = 1.3  # units of path between two nodes, as long as the rows allow
BEND = 0.45  # how far a bend reaches out past its rows' ends


def path_points(rows, samples=400):
    """The path as a dense polyline, from the top left, row after row."""
    gap = (PATH_TOP - PATH_BOTTOM) / max(1, rows - 1) if rows > 1 else 0
    top = PATH_TOP if rows > 1 else (PATH_TOP + PATH_BOTTOM) / 2
    pts = []
    for r in range(rows):
        y0 = top - r * gap
        xs = [-PATH_HALF_WIDTH + 2 * PATH_HALF_WIDTH * k / samples for k in range(samples + 1)]
        if r % 2:
            xs.reverse()
        for x in xs:
            # each row sways by a different phase, so no two rows run side by side
            pts.append((x, y0 + 0.24 * math.sin(x * 1.15 + r * 1.9)))
        if r + 1 < rows:  # the bend down to the next row, round the row's end
            end = pts[-1]
            nxt_y = top - (r + 1) * gap
            nxt_x = -PATH_HALF_WIDTH if r % 2 else PATH_HALF_WIDTH
            nxt = (nxt_x, nxt_y + 0.24 * math.sin(nxt_x * 1.15 + (r + 1) * 1.9))
            cy, rad = (end[1] + nxt[1]) / 2, (end[1] - nxt[1]) / 2
            side = -1 if r % 2 else 1
            for k in range(1, 40):
                a = math.pi / 2 - math.pi * k / 40
                pts.append((end[0] + side * BEND * math.cos(a), cy + rad * math.sin(a)))
    return pts


def along(pts, count):
    """`count` points at even steps of path length, the first at the start and the last at the end."""
    if count == 1:
        return [pts[0]]
    lengths = [0.0]
    for a, b in zip(pts, pts[1:]):
        lengths.append(lengths[-1] + math.dist(a, b))
    out, j = [], 0
    for i in range(count):
        want = lengths[-1] * i / (count - 1)
        while j + 1 < len(lengths) - 1 and lengths[j + 1] < want:
            j += 1
        seg = lengths[j + 1] - lengths[j]
        t = (want - lengths[j]) / seg if seg else 0
        a, b = pts[j], pts[j + 1]
        out.append((round(a[0] + (b[0] - a[0]) * t, 3), round(a[1] + (b[1] - a[1]) * t, 3)))
    return out


def node_places(count):
    if count == 0:
        return []
    row_length = 2 * PATH_HALF_WIDTH + BEND * math.pi
    rows = max(1, min(4, math.ceil((count - 1) * NODE_STEP / row_length)))
    pts = path_points(rows)
    return along(pts, count)


def trail(places):
    """Pebbles between neighbouring nodes: the path shows where it leads before its roads are drawn."""
    out = []
    for (ax, ay), (bx, by) in zip(places, places[1:]):
        for t in (1 / 3, 2 / 3):
            out.append((round(ax + (bx - ax) * t, 3), round(ay + (by - ay) * t, 3)))
    return out


def world_objects(icon_ids, demo=False):
    worlds, ids = [], {}
    for k, (name, icon, textfile, threshold, colour, levels) in enumerate(WORLDS):
        wid = ID()
        ids[name] = wid
        nodes, refs = [], []
        if demo:
            levels = demo_levels(levels) if k == 0 else []
            # The names are looked up by place in the world, so the demo's world has its own.
            if k == 0:
                textfile = DEMO_TEXT
        else:
            levels = [(lv[0], lv[1], node_fields(lv)) for lv in levels]
        places = node_places(len(levels))
        for (scene, shown, more), (x, y) in zip(levels, places):
            nid = ID()
            refs.append(ref(nid))
            fields = dict(more, levelFileName=scene, levelName=shown)
            node = obj(shown, (x, y), oid=nid, template='Prefabs/WorldMap/Level_Node',
                       overrides={'Level': fields})
            if scene == SHIP_LEVEL:
                node['children'] = [obj('Ship', template='Prefabs/WorldMap/Map_Ship')]
            nodes.append(node)
        angle = k * 45
        park = (round(14 * math.cos(math.radians(angle)), 3), round(14 * math.sin(math.radians(angle)), 3))
        backdrop = square('Backdrop', (0, 0), (14, 7.2), colour, 'Front', 0)
        land = obj('Land', (0, 0), [renderer(f'sprites/worldmap/lands#land {icon}', 'Front', 1)])
        pebbles = [obj('Trail', p, [renderer(sprite('trail'), 'Front', 5)]) for p in trail(places)]
        worlds.append(obj(name, park, oid=wid, comps=[
            comp('World', worldName=name, levels=refs, unlockLevelCount=threshold,
                 levelLineMaterial='materials/map_road', bossLineMaterial='materials/map_boss_road'),
            comp('LocalizedWorldText', textFile=textfile)],
            children=[backdrop, land] + pebbles + nodes))
    return worlds, ids


BORDER_W = 6 / 32  # whole pixels, so the border keeps its width on screen
BORDER_X = 170 / 32 - BORDER_W / 2


def info_bar():
    bar = ID()
    cover, wname, lname, bname, pct, title = ID(), ID(), ID(), ID(), ID(), ID()
    found, total, carrot, empty, mystery, hide = ID(), ID(), ID(), ID(), ID(), ID()
    coin, slash, pcts = ID(), ID(), ID()
    children = [
        square('Bar', (0, 0), (14, 1.5), [0.08, 0.08, 0.16, 1], 'Hud', 0),
        square('Cover', (0, 0), (14, 1.5), [0.08, 0.08, 0.16, 1], 'Hud', 20, oid=cover),
        text('World Name', (-4.3, 0.35), 'Hud', 19, wname),
        text('Level Name', (-4.3, -0.3), 'Hud', 12, lname),
        text('Boss Level Name', (-4.3, -0.3), 'Hud', 12, bname),
        number('World Percent', (3.3, 0.35), pct),
        obj('Percent Sign', (3.85, 0.35), [renderer(sprite('percent'), 'Hud', 12)], oid=pcts),
        text('Levels Unlocked', (-4.3, -0.3), 'Hud', 12, title, key='levels', db=ID.n + 100),
        obj('Coin', (1.9, -0.3), [renderer('sprites/level/level#coin 0', 'Hud', 12)], oid=coin),
        # found coins, slash and total a pixel apart: the total starts where its first digit
        # stands (the bar moves a shorter total left), the mystery mark on that digit
        number('Found Coins', (2.5, -0.3), found),
        obj('Slash', (3.03125, -0.3), [renderer('sprites/hud/hud#slash', 'Hud', 12)], oid=slash),
        number('Total Coins', (3.3125, -0.3), total),
        obj('Mystery', (3.3125, -0.3), [renderer(sprite('mystery'), 'Hud', 14)], oid=mystery),
        square('Hide Coins', (2.7, -0.3), (2.2, 0.5), [0.08, 0.08, 0.16, 1], 'Hud', 15, oid=hide),
        obj('Carrot Outline', (4.2, 0.35), [renderer(sprite('carrot empty'), 'Hud', 12)], oid=empty),
        obj('Carrot', (4.2, 0.35), [renderer('sprites/hud/hud#carrot', 'Hud', 13)], oid=carrot),
        # The side borders close the bar at the edges of the wide view (340 pixels); in the 4:3
        # presentation they move 42 pixels in, to the edges of its 256.
        obj('Border Left', (-BORDER_X, 0), [renderer(sprite('white'), 'Hud', 21, [0, 0, 0, 1]),
                                             comp('InfoBarBorders', side=1)], scale=[BORDER_W, 1.5, 1]),
        obj('Border Right', (BORDER_X, 0), [renderer(sprite('white'), 'Hud', 21, [0, 0, 0, 1]),
                                             comp('InfoBarBorders', side=-1)], scale=[BORDER_W, 1.5, 1]),
    ]
    db = ID.n + 100
    return obj('Level Info Bar', (0, -4.25), oid=bar, comps=[
        comp('LocalizedTextDatabase', textFile='worldmap'),
        comp('LevelInfoBar', cover=ref(cover), worldName=ref(wname), levelName=ref(lname),
             bossLevelName=ref(bname), worldPercentComplete=ref(pct), levelsUnlockedTitle=ref(title),
             foundCoins=ref(found), totalCoins=ref(total), bigCoin=ref(carrot),
             bigCoinNotFound=ref(empty), mysteryCoinNumber=ref(mystery), hideCoinsCover=ref(hide),
             worldDataSprites=[ref(pcts)], levelDataSprites=[ref(coin), ref(slash)])],
        children=children), db


def minigame_window(db):
    win, carrots = ID(), ID()
    cards, children = [], [
        square('Panel', (0, 0.3), (9, 5.2), [0.12, 0.10, 0.22, 0.96], 'Popup', 10),
        obj('Carrot Icon', (-0.4, 2.4), [renderer('sprites/hud/hud#carrot', 'Popup', 12)]),
        number('Carrots', (0.2, 2.4), carrots, 99, 'Popup', 12),
    ]
    costs = [10, 12, 14, 16]
    for k in range(4):
        cid, face, shine, sil, cost = ID(), ID(), ID(), ID(), ID()
        cards.append(ref(cid))
        children.append(obj(f'Card {"ABCD"[k]}', (-3.15 + k * 2.1, 0.3), oid=cid, comps=[
            comp('MinigameCard', gameNum=k, gameScene=f'Minigame {"ABCD"[k]}', cost=costs[k],
                 unlockedArt=sprite(f'card {"abcd"[k]}'), gameSR=ref(face), shineSR=ref(shine),
                 silouette=ref(sil), costNum=ref(cost), cantAffordSound='sounds/map/cant_afford',
                 unlockParticleEffect={'template': 'Prefabs/WorldMap/Icon_Explosion'},
                 unlockedGameSparkles={'template': 'Prefabs/WorldMap/Card_Sparkles'},
                 boundsSize=[1.25, 1.6], window=ref(win))], children=[
            obj('Face', oid=face, comps=[renderer(sprite('card locked'), 'Popup', 11)]),
            obj('Shine', oid=shine, comps=[renderer(sprite('card shine'), 'Popup', 13)]),
            obj('Silhouette', oid=sil),
            number('Cost', (0.1, -1.15), cost, 99, 'Popup', 13),
        ]))
    children.append(obj('Exit Games', (3.9, 2.5), comps=[
        renderer(sprite('exit'), 'Popup', 14),
        comp('ExitMinigameScreenButton', allowExitWithBButton=True, minigameWindow=ref(win))]))
    return obj('Minigame Window', (-30, 10), oid=win, comps=[
        comp('LocalizedTextDatabase', textFile='worldmap'),
        comp('MinigameWindow', carrots=ref(carrots), games=cards, bounceSound='sounds/hero/land')],
        children=children), win


def world_map_template():
    """The map's machinery in its order: the bar's labels start before the registry shows the
    first world, and the registry is made before the nodes and worlds that register with it."""
    children = []
    bar, bar_db = info_bar()
    children.append(bar)
    # The registry before the nodes: the nodes and worlds register with it when they are created.
    children.append(obj('Level List', comps=[
        comp('LevelList'),
        comp('LevelUnlocker', armada={'template': 'Prefabs/WorldMap/Armada'},
             demoArmada={'template': 'Prefabs/WorldMap/Armada'},
             levelUnlockPoof={'template': 'Prefabs/WorldMap/Unlock_Puff'},
             savingPopup={'template': 'Prefabs/WorldMap/Saving_Popup'}),
        comp('LevelCursorInteractManager')]))
    children.append(obj('World Select Audio', comps=[comp(
        'WorldSelectAudio', worldSelectSpace='sounds/music/map', roadBuild='sounds/map/road_build',
        preExplosion='sounds/map/pre_explosion', exlposion='sounds/map/explosion',
        arriveAtMapPoint='sounds/map/arrive', hoverUI='sounds/menu/hover', clickUI='sounds/menu/click',
        unlockLevel='sounds/map/unlock_level', shipExplode='sounds/map/ship_explode')]))
    # The bar's text database is its own object's component.
    bar_id = bar['id']
    for child in bar['children']:
        for c in child.get('components', []):
            if c['type'] == 'GameText' and 'textDatabase' in c.get('fields', {}):
                c['fields']['textDatabase'] = ref(bar_id)
    mask, modal = ID(), ID()
    children.append(obj('World Map Controller', (10, 0), comps=[
        comp('WorldMapController', mask=ref(mask), modalMask=ref(modal))], children=[
        obj('Modal', oid=modal, comps=[renderer(sprite('white'), 'Front', 0,
                                                [0.02, 0.02, 0.08, 1], 'VisibleInsideMask')]),
        obj('Mask', oid=mask, comps=[comp('SpriteMask', sprite='sprites/worldmap/mask#mask', alphaCutoff=1)]),
    ]))
    # Drawn at its own small size: a scaled-down sprite would lose pixels of its outline.
    children.append(obj('Map Mouse', (0, 0), comps=[
        renderer(sprite('figure still'), 'Front', 20, mask='VisibleInsideMask'),
        comp('Animator', clips=['anim/worldmap/figure_still', 'anim/worldmap/figure_walk',
                                'anim/worldmap/figure_cheer']),
        comp('MapMouse', stand='anim/worldmap/figure_still', ganbare='anim/worldmap/figure_cheer',
             walk='anim/worldmap/figure_walk',
             speed=3.5, mapFootstep='sounds/hero/step_left')]))
    return obj('World Map', children=children)


def first_visit_only(comps, demo):
    """In the demo a new game's first visit keeps the player on the first level: what leads
    away from it is gone until the map is entered again."""
    return comps + [comp('HideDemoButtons')] if demo else comps


def scene(demo=False):
    objects = [
        obj('GameManager', oid=1, comps=[comp('GameManager'), comp('ResourceRefs'), comp('AudioManager'),
                                          comp('LevelResults'), comp('LevelTransitions'), comp('Cheats')],
            children=[obj('Input Manager', comps=[comp('InputManager')]),
                      obj('Touch Manager', comps=[comp('MultiTouchManager')])]),
    ]
    if demo:
        objects.append(obj('Demo World', comps=[comp('DemoWorld', currentWorld=WORLDS[0][0])]))
    objects += [
        obj('Main Camera', (0, 0, -10), tag='MainCamera', comps=[
            comp('Camera', backgroundColor=[0.03, 0.03, 0.1, 1]), comp('GameCamera'),
            comp('PixelPerfectRenderer'), comp('CameraShake')]),
        obj('Cursor', comps=[comp('GameCursor', disableMouseOnSwitch=False)]),
    ]
    map_id = ID()
    objects.append(obj('World Map', oid=map_id, template='Prefabs/WorldMap/World_Map'))
    objects.append(obj('Exit World', (-4.2, 3.0), comps=first_visit_only([
        renderer(sprite('exit'), 'Hud', 30), comp('ExitWordMapButton')], demo)))
    icon_ids = {name: ID() for name, *_ in WORLDS}
    worlds, world_ids = world_objects(icon_ids, demo)
    icons = []
    for name, icon, *_ in WORLDS:
        extra = {}
        if name == 'Space Zone':
            extra['addObjectToIcon'] = {'template': 'Prefabs/WorldMap/Icon_Ring'}
        icons.append(obj(f'Icon {name}', (0, 0.4) if name == 'Space Zone' else (0, 0), oid=icon_ids[name], comps=[
            renderer(sprite(f'icon {icon} locked'), 'Default', 5),
            comp('Animator', clips=[f'anim/worldmap/icon_{icon}_locked', f'anim/worldmap/icon_{icon}']),
            comp('WorldIcon', world=ref(world_ids[name]), lockedClip=f'anim/worldmap/icon_{icon}_locked',
                 unlockedClip=f'anim/worldmap/icon_{icon}',
                 unlockParticleA={'template': 'Prefabs/WorldMap/Icon_Spark'},
                 unlockParticleB={'template': 'Prefabs/WorldMap/Icon_Spark'},
                 unlockParticleExplosion={'template': 'Prefabs/WorldMap/Icon_Explosion'}, **extra)]))
    circle = [ref(icon_ids[name]) for name, *_ in WORLDS if name != 'Space Zone']
    objects.append(obj('World Icons', comps=[comp('WorldIconPlacer', centerPt=[0, 0.4], worldIcons=circle)],
                       children=icons))
    objects.append(obj('Stars', (0, 0.5), comps=[comp(
        'StarBuilder', starBounds=[-6, -3, 12, 6.5], numStars=40,
        starSprites=['anim/worldmap/star_a', 'anim/worldmap/star_b'], commitSprites=[sprite('comet')])]))
    window, win_id = minigame_window(None)
    objects.append(obj('Satellite', (3.7, 2.5), comps=first_visit_only([
        renderer(sprite('satellite 0'), 'Default', 5), comp('Animator', clips=['anim/worldmap/satellite']),
        comp('MinigameSatellite', visual='anim/worldmap/satellite', unlocksAt=3, minigameWindow=ref(win_id))],
        demo)))
    objects.append(window)
    objects.extend(worlds)
    # The questionnaire's button; the world map's version is only there with the demo's
    # feedback switch on.
    objects.append(obj('Feedback Button', (-4.2, 2.1), template='Prefabs/Feedback/Feedback_Button',
                       overrides={'FeedbackButton': {'worldMapVersion': True, 'worldObjects': ref(map_id)}}))
    return {'objects': objects}


# ---------------------------------------------------------------- text

def texts():
    """Each text file's body per language: {name: {language: body}}."""
    out = {}
    head = 'World map: {what}.\nEach record starts with a group tag; a key tag gives its key.\n'
    body = head.format(what='the information bar, the saving notice and the minigame names') + ''.join(
        f'<group><key {k}>{v}\n' for k, v in [('levels', 'Levels'), ('saving', 'Saving'),
                                             ('GameA', 'Treasure Cat'), ('GameB', 'Card Match'),
                                             ('GameC', 'Surf'), ('GameD', 'Marble Blocks')])
    out['worldmap'] = {lang: body for lang in LANGUAGES}
    for name, _, textfile, _, _, levels in WORLDS:
        out[textfile] = {lang: head.format(what=f'the name of {name} and of its levels, numbered from 1') + (
            f'<group><key world name>{name}\n' + ''.join(
                f'<group><key {i + 1}>{shown_name(lv, lang)}\n' for i, lv in enumerate(levels)))
            for lang in LANGUAGES}
    name, levels = WORLDS[0][0], WORLDS[0][5]
    kept = [lv for lv in levels if lv[0] in DEMO_LEVELS]
    out[DEMO_TEXT] = {lang: head.format(what=f'the name of {name} and of its levels in the demo edition') + (
        f'<group><key world name>{name}\n' + ''.join(
            f'<group><key {i + 1}>{shown}\n' for i, (_, shown, _) in enumerate(
                [(lv[0], shown_name(lv, lang), {}) for lv in kept] + [('demo_end', DEMO_END[1], {})])))
        for lang in LANGUAGES}
    return out


def files():
    f = {}
    f['scenes/World Select.json'] = json.dumps(scene(), indent=1, ensure_ascii=False) + '\n'
    for path, doc in templates().items():
        f[path + '.json'] = json.dumps({'objects': [doc]}, indent=1, ensure_ascii=False) + '\n'
    for path, doc in clips():
        f[path + '.json'] = json.dumps(doc, indent=2) + '\n'
    for name, bodies in texts().items():
        for lang, body in bodies.items():
            f[f'text/{lang}/{name}.txt'] = body
    road = {'textures': {'_MainTex': {'path': 'sprites/worldmap/road.png', 'wrap': 'Repeat'}}}
    boss = {'textures': {'_MainTex': {'path': 'sprites/worldmap/boss_road.png', 'wrap': 'Repeat'}}}
    f['materials/map_road.json'] = json.dumps(road, indent=2) + '\n'
    f['materials/map_boss_road.json'] = json.dumps(boss, indent=2) + '\n'
    # Last, so that the full game's files keep their ids.
    f['scenes/Demo World.json'] = json.dumps(scene(demo=True), indent=1, ensure_ascii=False) + '\n'
    return f


def main(argv):
    check = '--check' in argv
    stale = []
    for rel, body in files().items():
        path = os.path.join(ASSETS, rel)
        old = open(path, encoding='utf-8').read() if os.path.exists(path) else None
        if old == body:
            continue
        stale.append(rel)
        if not check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'w', encoding='utf-8') as out:
                out.write(body)
    if check and stale:
        print('out of date (run scripts/make_world_select.py): ' + ', '.join(stale))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
