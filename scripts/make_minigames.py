#!/usr/bin/env python3
"""Writes the minigame frame: the scenes "Minigame A" to "Minigame D" under assets/scenes/, their
templates under assets/Prefabs/Minigames/ (start menu, instructions panel, score table and its
entry, game-over caption) and the text file minigames.txt of every language.

Every minigame scene carries the same frame around its game: the start menu (play, instructions,
scores, leave; the card game has no table and so no scores entry), the instructions panel with
the scene's own key, the score table of the games that keep one, and the game's own objects.
Run it from anywhere:
    python3 scripts/make_minigames.py
`--check` writes nothing and fails when a committed file differs.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, '..', 'assets'))
sys.path.insert(0, HERE)
import make_menus  # noqa: E402  (the shared menu layout)

LANGUAGES = ['English', 'Chinese', 'ChineseSimple', 'Japanese', 'Korean', 'Polish', 'Russian']
TEXT = 'minigames'
NUMS = [f'sprites/tools/tools#num {i}' for i in range(10)]
PIXEL = 'sprites/title/title#pixel'
MENU_MUSIC = 'sounds/music/minigame_menu'
# The score table's ten rows run from y 2.5 down to -4.25; the camera looks at their middle.
CAMERA_Y = -0.85

# letter, table number (None: no table), backdrop colour, caption after a round (no table)
GAMES = [
    ('A', 0, [0.20, 0.42, 0.30, 1]),
    ('B', None, [0.38, 0.22, 0.40, 1]),
    ('C', 2, [0.18, 0.36, 0.60, 1]),
    ('D', 3, [0.45, 0.30, 0.20, 1]),
]

TEXTS = [
    ('menu_title', 'Minigame'),
    ('play', 'Play'),
    ('instructions', 'How to Play'),
    ('scores', 'Best Scores'),
    ('exit', 'Leave'),
    ('instructions_title', 'How to Play'),
    ('game_over', 'Game Over'),
    ('GameInstructionsA', 'Thief cats are after the treasure! Click a cat, or press A with the '
                          'pointer on it, to stun it and make it drop what it carries. Every '
                          'treasure left on the field when the time is up counts. Start pauses.'),
    ('GameInstructionsA_touch', 'Thief cats are after the treasure! Tap a cat to stun it and '
                                'make it drop what it carries. Every treasure left on the field '
                                'when the time is up counts.'),
    ('GameInstructionsB', 'Turn the cards two at a time and find every pair. '
                          'Click, or press A, as fast as you can for now. Start pauses.'),
    ('GameInstructionsB_touch', 'Turn the cards two at a time and find every pair. '
                                'Tap as fast as you can for now.'),
    ('GameInstructionsC', 'Ride the wave! Click, or press A, to rise, and the wave pulls you down. '
                          'Take the fruit, jump from the ramps, and stay off the rocks, the '
                          'buoys and the wave\'s top and bottom. Start pauses.'),
    ('GameInstructionsC_touch', 'Ride the wave! Tap to rise, and the wave pulls you down. Take the '
                                'fruit, jump from the ramps, and stay off the rocks, the buoys '
                                'and the wave\'s top and bottom.'),
    ('GameInstructionsD', 'Take a piece out of a marble in the tube and drop it on the board: '
                          'three blocks of one colour in a row or a column break. Click or '
                          'press A to take and drop, right click, X or the bumpers to turn, '
                          'arrows or the pad to move. The fifth marble ends the round. '
                          'Start pauses.'),
    ('GameInstructionsD_touch', 'Tap a marble to take its piece, slide it onto the board and '
                                'lift your finger to drop it. The turn button turns it. Three '
                                'of a colour in a line break. The fifth marble ends the round.'),
]


# ---------------------------------------------------------------- the card game ("Minigame B")

CARDS = 'sprites/minigames/cards'
CARD_FACES = ['star', 'moon', 'sun', 'leaf', 'drop', 'bolt', 'gem', 'flower', 'apple']
CARD_SPECIALS = ['heart', 'heart2', 'skull']
CARD_TEXTS = [
    ('GameInstructionsB', 'Watch the cards, follow them as they swap, then turn them two at a '
                          'time and find every pair. A wrong pair costs a heart, a heart card '
                          'gives one, a skull takes one. Click, or press A on the card the '
                          'D-pad points at. Start pauses.'),
    ('GameInstructionsB_touch', 'Watch the cards, follow them as they swap, then tap them two at '
                                'a time and find every pair. A wrong pair costs a heart, a heart '
                                'card gives one, a skull takes one.'),
    ('card_level', 'Level'),
    ('card_best', 'Best Level'),
]
TEXTS = [t for t in TEXTS if t[0] not in dict(CARD_TEXTS)] + CARD_TEXTS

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


def label(name, pos, key, db, order=5, layer='Popup'):
    return obj(name, pos, [comp('GameText', font='fonts/basic', sortingLayerName=layer,
                                sortingOrder=order, key=key, textDatabase=ref(db), centered=True)])


def number(name, pos, oid, most, layer='Popup', order=6):
    return obj(name, pos, [comp('Number', maxNumber=most, numbers=NUMS, sortLayerName=layer,
                                sortOrder=order, zeroEmptyDigits=False)], oid=oid)


# ---------------------------------------------------------------- templates

def start_menu(scores=True):
    """The start menu: its content is the shared menu layout (panel, title, rows, pad pointer)."""
    entries = [('MinigameMenuPlay', 'play', {}),
               ('MinigameMenuInstructions', 'instructions', {}),
               ('MinigameMenuScores', 'scores', {}),
               ('MinigameMenuExit', 'exit', {})]
    if not scores:
        entries = [e for e in entries if e[0] != 'MinigameMenuScores']
    # The shared layout's root (id 1) holds the rows' text database; here it is the content.
    content = make_menus.menu('Content', 'menu_title', entries, text_file=TEXT)['objects'][0]
    root = obj('Minigame_Menu', (0, 0), oid=10, comps=[
        comp('MinigameMenu', content=ref(content['id']), menuMusic=MENU_MUSIC)], children=[content])
    return {'objects': [root]}


def instructions():
    db, text = 1, 2
    root = obj('Instructions', (0, 0), oid=db, comps=[
        comp('LocalizedTextDatabase', textFile=TEXT),
        comp('MinigameInstructions', localizedTextDatabase=ref(db), key='GameInstructionsA',
             instructionsText=ref(text))], children=[
        # As tall as the start menu: the camera looks below the origin for the score table.
        obj('Panel', scale=[1.6, 1, 1], comps=[comp('SpriteRenderer', sprite='sprites/ui/menu#panel',
                                                    sortingLayerName='Popup', sortingOrder=-10)]),
        label('Title', (0, 1.75), 'instructions_title', db),
        obj('Text', (0, 1.0), oid=text, comps=[
            comp('CutsceneText', text=' ', font='fonts/basic', sortingLayerName='Popup',
                 sortingOrder=5, lineWidth=288, letterWidth=9, lineHeight=16, letterTime=0.01,
                 preWritePause=0,
                 forceUppercase=True)]),
    ])
    return {'objects': [root]}


def score_entry():
    return {'objects': [number('Score_Entry', (0, 0), None, 9, order=6)]}


def score_table(game_no=0):
    root = obj('Score_Table', (0, 0), comps=[
        comp('MinigameScores', gameNo=game_no, highScoreNumber={'template': 'Prefabs/Minigames/Score_Entry'},
             leaveScoreScreenSound='sounds/menu/click')], children=[
        obj('Panel', (0, CAMERA_Y), scale=[0.6, 1.33, 1], comps=[
            comp('SpriteRenderer', sprite='sprites/ui/menu#panel tall', sortingLayerName='Popup',
                 sortingOrder=-10)]),
    ])
    return {'objects': [root]}


def game_over_text():
    db = 1
    root = obj('Game_Over_Text', (0, 12), oid=db, comps=[
        comp('LocalizedTextDatabase', textFile=TEXT),
        comp('GameOverText', bounceSound='sounds/hero/land')], children=[
        label('Caption', (0, 0), 'game_over', db, order=30)])
    return {'objects': [root]}


# ---------------------------------------------------------------- scenes

def frame_objects(color):
    return [
        obj('GameManager', oid=100, template='Prefabs/Game_Manager', children=[
            obj('Input Manager', comps=[comp('InputManager')]),
            obj('Touch Manager', comps=[comp('MultiTouchManager')])]),
        obj('Main Camera', (0, CAMERA_Y, -10), tag='MainCamera', comps=[
            comp('Camera', backgroundColor=[0, 0, 0, 1]),
            comp('GameCamera', lockCamera=True, lockCameraPos=[0, CAMERA_Y]),
            comp('PixelPerfectRenderer'), comp('CameraShake')]),
        obj('Cursor', comps=[comp('GameCursor', disableMouseOnSwitch=False)]),
        obj('Backdrop', (0, CAMERA_Y), scale=[480, 320, 1], comps=[
            comp('SpriteRenderer', sprite=PIXEL, sortingLayerName='Back', sortingOrder=0, color=color)]),
        # The touch gear opens the minigame pause menu (shown in touch play only).
        obj('Settings Button', (5.6, CAMERA_Y + 3.2, 1), comps=[
            comp('SpriteRenderer', sprite='sprites/hud/touch#settings', sortingLayerName='Hud',
                 sortingOrder=20),
            comp('TouchSettingsButton', up='sprites/hud/touch#settings',
                 down='sprites/hud/touch#settings down', changePosition=False)]),
    ]


def scene(letter, game_no, color):
    db, caption, instr = 110, 114, 115
    objects = frame_objects(color)
    objects.append(obj('Minigame Text', oid=db, comps=[comp('LocalizedTextDatabase', textFile=TEXT)]))
    if game_no is None:
        menu = start_menu(scores=False)['objects'][0]
        menu['name'] = 'Minigame Menu'
    else:
        menu = obj('Minigame Menu', template='Prefabs/Minigames/Minigame_Menu')
    objects.append(menu)
    objects.append(obj('Instructions', template='Prefabs/Minigames/Instructions', oid=instr,
                       overrides={'MinigameInstructions': {'key': f'GameInstructions{letter}'}}))
    if game_no is not None:
        objects.append(obj('Score Table', template='Prefabs/Minigames/Score_Table',
                           overrides={'MinigameScores': {'gameNo': game_no}}))
    else:
        objects.append(obj('Game Over Text', template='Prefabs/Minigames/Game_Over_Text', oid=caption))
    if letter == 'D':
        return {'objects': objects + block_game_objects(db)}
    if letter in GAME_SCENES:
        objects.extend(GAME_SCENES[letter](objects))
        return {'objects': objects}
    # The frame alone: the card game's scene adds its own game.
    return {'objects': objects}



# ---------------------------------------------------------------- the block-and-marble game (D)

BLOCK_SHEET = 'sprites/minigames/blocks#'
BLOCK_COLOURS = [('Red', [0.88, 0.26, 0.24, 1]), ('Orange', [1, 0.54, 0.24, 1]),
                 ('Yellow', [1, 0.84, 0.29, 1]), ('Green', [0.38, 0.75, 0.31, 1]),
                 ('Blue', [0.2, 0.44, 0.78, 1]), ('Violet', [0.56, 0.35, 0.8, 1]),
                 ('Pink', [0.96, 0.56, 0.63, 1])]
BLOCKS = 'Prefabs/Minigames/'
# The board's lower-left corner, and the tube beside it (its floor's top, the marbles' x).
BOARD_AT = (-3.75, -3.85)
TUBE_X, TUBE_FLOOR = 2.25, -3.85
MARBLE_LAYER = 'Special'


def burst(name, color, count=14, speed=(1.0, 2.4), size=(0.06, 0.12), life=(0.25, 0.5),
          gravity=1.5):
    return {'objects': [obj(name, comps=[
        comp('ParticleSystem', sortingLayerName='Effects', duration=0.5, looping=False,
             playOnAwake=True, startLifetime=list(life), startSpeed=list(speed),
             startSize=list(size), startColor=color, gravityModifier=gravity,
             simulateInWorldSpace=True, maxParticles=count,
             emission={'rateOverTime': 0, 'bursts': [{'time': 0, 'count': count}]},
             shape={'shapeType': 'Circle', 'radius': 0.12},
             colorOverLifetime={'enabled': True, 'color': [[0, 1, 1, 1, 1], [1, 1, 1, 1, 0]]}),
        comp('DestroyAfterTimer', destroyTimer=1)])]}


def slash_effect(name, sprite):
    return {'objects': [obj(name, comps=[
        comp('SpriteRenderer', sprite=BLOCK_SHEET + sprite, sortingLayerName='Effects',
             sortingOrder=5),
        comp('DestroyAfterTimer', destroyTimer=0.3)])]}


def block_template(name, kind, colour=0):
    """A block of one colour; `kind` 'wild' or 'bomb' marks the two special kinds."""
    fields = dict(
        blockType=colour, bomb=kind == 'bomb', wild=kind == 'wild',
        blockArt=[BLOCK_SHEET + 'block ' + c.lower() for c, _ in BLOCK_COLOURS],
        blockParticle=[{'template': BLOCKS + 'Block_Break_' + c} for c, _ in BLOCK_COLOURS],
        pointsParticle={'template': BLOCKS + 'Block_Points'},
        wildParticle={'template': BLOCKS + 'Block_Break_Wild'},
        wildBlockAnimation='anim/minigames/block_wild', bombAnimation='anim/minigames/block_bomb',
        bombExplodeSound='sounds/minigames/bomb_blast',
        bombExplodeParticle={'template': BLOCKS + 'Bomb_Fuse'},
        shakeBlockSound='sounds/minigames/block_shake',
        breakBlockSound='sounds/minigames/block_break')
    return {'objects': [obj(name, comps=[
        comp('SpriteRenderer', sprite=BLOCK_SHEET + 'block ' + BLOCK_COLOURS[colour][0].lower(),
             sortingLayerName='Gameplay'),
        comp('TetrisBlock', **fields)])]}


# name, width, height, cells (column, row from the lower left), the special block's index
PIECES = [
    ('Single', 1, 1, [(0, 0)]),
    ('Pair', 2, 1, [(0, 0), (1, 0)]),
    ('Line3', 3, 1, [(0, 0), (1, 0), (2, 0)]),
    ('Corner', 2, 2, [(0, 0), (1, 0), (0, 1)]),
    ('Square', 2, 2, [(0, 0), (1, 0), (0, 1), (1, 1)]),
    ('Line4', 4, 1, [(0, 0), (1, 0), (2, 0), (3, 0)]),
    ('Tee', 3, 2, [(0, 0), (1, 0), (2, 0), (1, 1)]),
    ('Bomb', 1, 1, [(0, 0)]),
]


def piece_template(name, w, h, cells):
    blocks = []
    for i, (cx, cy) in enumerate(cells):
        # Cells sit around the piece's origin, which the pointer holds.
        at = ((cx - (w - 1) / 2) * 0.5, (cy - (h - 1) / 2) * 0.5)
        kind = 'Block_Bomb' if name == 'Bomb' else 'Block_Red'
        blocks.append(obj(f'Block {i}', at, oid=10 + i, template=BLOCKS + kind))
    root = obj('Piece_' + name, (0, 0), oid=1, comps=[
        comp('TetrisBlockGroup', blocks=[ref(10 + i) for i in range(len(cells))],
             shapeWidth=w, shapeHeight=h, ghostBlockSprite=BLOCK_SHEET + 'ghost',
             placeSound='sounds/minigames/block_place')], children=blocks)
    if name == 'Bomb':
        # A bomb keeps its colour hidden: its piece draws one as any other.
        root['components'][0]['fields']['wildChance'] = 0
    return {'objects': [root]}


def marble_template():
    return {'objects': [obj('Marble', (0, 0), layer=MARBLE_LAYER, comps=[
        comp('SpriteRenderer', sprite=BLOCK_SHEET + 'marble', sortingLayerName='Gameplay',
             sortingOrder=20),
        comp('CircleCollider2D', radius=0.5),
        comp('TetrisMarble', collisionMask=[MARBLE_LAYER],
             pickUpParticle={'template': BLOCKS + 'Marble_Pop'},
             swapParticle={'template': BLOCKS + 'Marble_Pop'},
             bounceSound='sounds/minigames/marble_bounce',
             pickUpSound='sounds/minigames/marble_grab', slot=6)])]}


def block_files(dump):
    f = {}
    for i, (c, colour) in enumerate(BLOCK_COLOURS):
        f[f'{BLOCKS}Block_{c}.json'] = dump(block_template('Block_' + c, None, i))
        f[f'{BLOCKS}Block_Break_{c}.json'] = dump(burst('Block_Break_' + c, colour))
    f[f'{BLOCKS}Block_Wild.json'] = dump(block_template('Block_Wild', 'wild'))
    f[f'{BLOCKS}Block_Bomb.json'] = dump(block_template('Block_Bomb', 'bomb'))
    f[f'{BLOCKS}Block_Break_Wild.json'] = dump(burst('Block_Break_Wild', [1, 1, 1, 1], count=20))
    f[f'{BLOCKS}Block_Points.json'] = dump(burst('Block_Points', [1, 0.88, 0.3, 1], count=6,
                                                 speed=(0.4, 0.8), gravity=-0.5))
    f[f'{BLOCKS}Bomb_Fuse.json'] = dump(burst('Bomb_Fuse', [1, 0.6, 0.2, 1], count=10,
                                              speed=(0.2, 0.6), gravity=-0.8, life=(0.6, 1.0)))
    f[f'{BLOCKS}Marble_Pop.json'] = dump(burst('Marble_Pop', [0.8, 0.93, 1, 1], count=16))
    f[f'{BLOCKS}Slash.json'] = dump(slash_effect('Slash', 'slash'))
    f[f'{BLOCKS}Slash_V.json'] = dump(slash_effect('Slash_V', 'slash v'))
    f[f'{BLOCKS}Marble.json'] = dump(marble_template())
    for name, w, h, cells in PIECES:
        f[f'{BLOCKS}Piece_{name}.json'] = dump(piece_template(name, w, h, cells))
    for clip, frames, rate in (('block_wild', ['wild 0', 'wild 1', 'wild 2'], 8),
                               ('block_bomb', ['bomb 0', 'bomb 1'], 4)):
        f[f'anim/minigames/{clip}.json'] = json.dumps(
            {'name': clip, 'sheet': 'sprites/minigames/blocks', 'frameRate': rate, 'loop': True,
             'frames': frames}, indent=2) + '\n'
    return f


def block_game_objects(db):
    """The board, the breaker, the tube, the displays, the turn button and the pad driver."""
    board, breaker, score, timer, caption, turn = 120, 121, 122, 123, 124, 125
    lights = [130 + i for i in range(5)]
    bx, by = BOARD_AT
    wall = lambda name, x: obj(name, (x, TUBE_FLOOR + 3), scale=[1, 6, 1], layer=MARBLE_LAYER,
                               comps=[comp('SpriteRenderer', sprite=BLOCK_SHEET + 'tube wall',
                                           sortingLayerName='Gameplay', sortingOrder=21)])
    marble_ys = [TUBE_FLOOR + 0.52 + 1.02 * i for i in range(4)]
    objects = [
        obj('Board', (bx, by), oid=board, comps=[comp('TetrisPlayArea')], children=[
            obj('Board Back', (2.25, 3), scale=[144, 192, 1], comps=[
                comp('SpriteRenderer', sprite=PIXEL, sortingLayerName='Back', sortingOrder=1,
                     color=[0.16, 0.11, 0.09, 1])])]),
        obj('Breaker', comps=[comp('TetrisBlockBreaker', cutParticle={'template': BLOCKS + 'Slash'},
                                   cutParticleV={'template': BLOCKS + 'Slash_V'},
                                   slash='sounds/minigames/block_slash', score=ref(score))]),
        number('Score', (-5.25, 1.5), score, 999999, layer='Front'),
        number('Countdown', (TUBE_X + 1.35, 1.5), timer, 9, layer='Front'),
        obj('Tube', (TUBE_X, 0), children=[
            wall('Wall Left', -0.56), wall('Wall Right', 0.56),
            obj('Floor', (0, TUBE_FLOOR - 0.1), layer=MARBLE_LAYER, comps=[
                comp('SpriteRenderer', sprite=BLOCK_SHEET + 'tube floor', sortingLayerName='Gameplay',
                     sortingOrder=21),
                comp('BoxCollider2D', size=[1.2, 0.2], isTrigger=False)]),
        ] + [obj(f'Socket {i}', (0.85, TUBE_FLOOR + 0.52 + 1.02 * i), comps=[
            comp('SpriteRenderer', sprite=BLOCK_SHEET + 'light off', sortingLayerName='Gameplay',
                 sortingOrder=21)]) for i in range(5)]
          + [obj(f'Light {i}', (0.85, TUBE_FLOOR + 0.52 + 1.02 * i), oid=lights[i], comps=[
            comp('SpriteRenderer', sprite=BLOCK_SHEET + 'light on', sortingLayerName='Gameplay',
                 sortingOrder=22)]) for i in range(5)]),
        obj('Game Over Text', template='Prefabs/Minigames/Game_Over_Text', oid=caption),
        obj('Turn Button', (-5.25, -3), oid=turn, comps=[
            comp('SpriteRenderer', sprite=BLOCK_SHEET + 'turn up', sortingLayerName='Hud',
                 sortingOrder=20),
            comp('TetrisTouchRotateButton', up=BLOCK_SHEET + 'turn up',
                 down=BLOCK_SHEET + 'turn down', hideIfNotTouchMode=True)]),
        obj('Pad Driver', comps=[comp('TetrisGamepadControls', playArea=ref(board),
                                      grabLocMoveSound='sounds/menu/hover',
                                      grabLocations=[[TUBE_X, y] for y in marble_ys])]),
        obj('Game', comps=[comp(
            'BlockLibrary', gameMusic='sounds/music/blocks',
            blocks=[{'template': BLOCKS + 'Piece_' + p[0]} for p in PIECES],
            marble={'template': BLOCKS + 'Marble'},
            marbleSpawnLocation=[TUBE_X, TUBE_FLOOR + 5.6], timerNumber=ref(timer),
            tubeLevels=[ref(i) for i in lights],
            spawnMarbleSound='sounds/minigames/marble_drop', looseSound='sounds/minigames/round_lost',
            timerTick='sounds/minigames/countdown_tick',
            showScoreSound='sounds/minigames/score_shown', gameOverText=ref(caption),
            score=ref(score))]),
    ]
    return objects
def card_template():
    root = obj('Card', (0, 0), comps=[
        comp('SpriteRenderer', sprite=f'{CARDS}#card back', sortingLayerName='Gameplay', sortingOrder=10),
        comp('Animator', clips=['anim/minigames/cardFlipToBack', 'anim/minigames/cardFlipToFront'],
             playAutomatically=False),
        comp('BoxCollider2D', size=[1.25, 1.75], isTrigger=True),
        comp('Card', flipToFront='anim/minigames/cardFlipToFront',
             flipToBack='anim/minigames/cardFlipToBack', flipSound='sounds/tools/whip_turn')])
    return {'objects': [root]}


def card_scene(color):
    """The frame of "Minigame B" around the card game: the manager,
    the hearts row under the cards, the level caption and the best-level caption."""
    db, caption, level_text, best = 110, 114, 120, 121
    objects = scene('B', None, color)['objects']
    # No score table here: the camera looks at the origin, where the largest layout fits.
    for o in objects:
        if o['name'] in ('Main Camera', 'Backdrop', 'Settings Button'):
            o['position'][1] -= CAMERA_Y
        for c in o.get('components', []):
            if c['type'] == 'GameCamera':
                c['fields']['lockCameraPos'] = [0, 0]
    objects.append(obj('Level Text', (10, 0), oid=level_text, comps=[
        comp('GameText', font='fonts/basic', sortingLayerName='Front', sortingOrder=40,
             key='card_level', textDatabase=ref(db), centered=True)]))
    objects.append(obj('Best Level', (0, 3.3), oid=best, comps=[
        comp('GameText', font='fonts/basic', sortingLayerName='Front', sortingOrder=5,
             centered=True),
        comp('CardGameTopScore', key='card_best', localizedTextDatabase=ref(db), text=ref(best))]))
    objects.append(obj('Hearts', (0, -2.9375), comps=[
        comp('CardGameHealth', full='anim/minigames/heartFull', empty='anim/minigames/heartEmpty',
             healthHurt='anim/minigames/heartHurt', newHeart='anim/minigames/heartNew',
             gainHealthSound='sounds/map/unlock_level')]))
    objects.append(obj('Game', comps=[comp(
        'CardGameManager', topScore=ref(best), cardRef={'template': 'Prefabs/Minigames/Card'},
        levelText=ref(level_text), gameOverText=ref(caption),
        gameStartSound='sounds/map/arrive', music='sounds/music/level',
        dealSound='sounds/tools/place', moveSound='sounds/tools/pickup',
        correctMatchSound='sounds/level/coin', wrongMatchSound='sounds/map/cant_afford',
        looseGameSound='sounds/hero/death', winGameSound='sounds/hero/win_cheer',
        faceArt=[f'{CARDS}#{n}' for n in CARD_FACES],
        specialArt=[f'{CARDS}#{n}' for n in CARD_SPECIALS])]))
    return {'objects': objects}


# ---------------------------------------------------------------- files

def texts():
    head = ('Minigames: the start menu, the instructions of each game (a "_touch" text is shown '
            'in every input mode when there is one) and the round captions.\n'
            'Each record starts with a group tag; a key tag gives its key.\n')
    return head + ''.join(f'<group><key {k}>{v}\n' for k, v in TEXTS)


def files():
    f = {}
    dump = lambda d: json.dumps(d, indent=1, ensure_ascii=False) + '\n'  # noqa: E731
    f['Prefabs/Minigames/Minigame_Menu.json'] = dump(start_menu())
    f['Prefabs/Minigames/Instructions.json'] = dump(instructions())
    f['Prefabs/Minigames/Score_Table.json'] = dump(score_table())
    f['Prefabs/Minigames/Score_Entry.json'] = dump(score_entry())
    f['Prefabs/Minigames/Game_Over_Text.json'] = dump(game_over_text())
    for letter, game_no, color in GAMES:
        f[f'scenes/Minigame {letter}.json'] = dump(scene(letter, game_no, color))
    for extra in GAME_FILES:
        f.update(extra(dump))
    f.update(block_files(dump))
    # The card game's scene and its card.
    f['Prefabs/Minigames/Card.json'] = dump(card_template())
    f['scenes/Minigame B.json'] = dump(card_scene(GAMES[1][2]))
    body = texts()
    for lang in LANGUAGES:
        f[f'text/{lang}/{TEXT}.txt'] = body
    return f


# Each game puts its own objects in its scene (by scene letter) and adds its own files
# (templates, clips).
GAME_SCENES = {}
GAME_FILES = []


# ---------------------------------------------------------------- the treasure-cat game

TREASURE_SHEET = 'sprites/minigames/treasure_cats#'
TREASURE_CAMERA_Y = -0.125
TREASURE_ANIM = 'anim/minigames/treasure/'
TREASURE_SOUND = 'sounds/minigames/'
# template name, sprite, points in the end tally
TREASURES = [('Treasure_Coin', 'coin', 100), ('Treasure_Green', 'gem green', 1000),
             ('Treasure_Blue', 'gem blue', 2000), ('Treasure_Red', 'gem red', 4000)]
# clip name, frames, frames a second, loops
TREASURE_CLIPS = [
    ('runSide', ['cat side 0', 'cat side 1'], 8, True),
    ('runDown', ['cat down 0', 'cat down 1'], 8, True),
    ('runSideCarry', ['cat side 0', 'cat side 1'], 10, True),
    ('runDownCarry', ['cat down 0', 'cat down 1'], 10, True),
    ('peekSide', ['cat peek'] * 6, 6, False),
    ('hit', ['cat hit'], 6, True),
]


def sparkle(name, color, count, size, lifetime=0.6, speed=(1.5, 3)):
    """A burst that removes itself: the shared shape of the game's effects."""
    return {'objects': [obj(name, comps=[
        comp('ParticleSystem', sortingLayerName='Effects', duration=0.5, looping=False,
             playOnAwake=True, startLifetime=[lifetime * 0.6, lifetime], startSpeed=list(speed),
             startSize=list(size), startColor=color, gravityModifier=0, maxParticles=count,
             emission={'rateOverTime': 0, 'bursts': [{'time': 0, 'count': count}]},
             shape={'shapeType': 'Circle', 'radius': 0.1},
             colorOverLifetime={'enabled': True, 'color': [[0, 1, 1, 1, 1], [1, 1, 1, 1, 0]]}),
        comp('DestroyAfterTimer', destroyTimer=lifetime + 0.5)])]}


def treasure_template(name, art, points):
    return {'objects': [obj(name, comps=[
        comp('SpriteRenderer', sprite=TREASURE_SHEET + art, sortingLayerName='Gameplay'),
        comp('PirateTreasure', points=points, treasureArt=TREASURE_SHEET + art,
             shadowArt=TREASURE_SHEET + 'shadow', bounceSound=TREASURE_SOUND + 'treasure_bounce')])]}


def treasure_cat_template():
    clips = {c[0]: TREASURE_ANIM + c[0] for c in TREASURE_CLIPS}
    return {'objects': [obj('Treasure_Cat', comps=[
        comp('SpriteRenderer', sprite=TREASURE_SHEET + 'cat side 0', sortingLayerName='Gameplay'),
        comp('Animator', clips=list(clips.values()), playAutomatically=False),
        comp('BoxCollider2D', size=[0.8, 0.8], isTrigger=True),
        comp('CoinCat'),
        comp('TreasureCat', pickupSound=TREASURE_SOUND + 'treasure_grab',
             hitSound=TREASURE_SOUND + 'cat_hit',
             scoreParticle={'template': 'Prefabs/Minigames/Treasure_Cat_Score'}, **clips)])]}


def treasure_scene(frame):
    timer, points = 120, 121
    prefab = 'Prefabs/Minigames/'
    # The camera looks at the middle of the field the cats run over.
    for o in frame:
        if o['name'] == 'Main Camera':
            o['position'] = [0, TREASURE_CAMERA_Y, -10]
            for c in o['components']:
                if c['type'] == 'GameCamera':
                    c['fields']['lockCameraPos'] = [0, TREASURE_CAMERA_Y]
    return [
        # The field the cats cross: treasures stay inside x -3.55 to 3.55 and y -3.25 to 3.
        obj('Field', (0, -0.125, 0), scale=[256, 216, 1], comps=[
            comp('SpriteRenderer', sprite=PIXEL, sortingLayerName='Back', sortingOrder=1,
                 color=[0.86, 0.74, 0.48, 1])]),
        obj('Field Edge', (0, -0.125, 0), scale=[264, 224, 1], comps=[
            comp('SpriteRenderer', sprite=PIXEL, sortingLayerName='Back', sortingOrder=0,
                 color=[0.55, 0.40, 0.22, 1])]),
        # Off a round the manager moves the displays 3 units out of the view.
        number('Time Left', (-0.125, 2.5), timer, 99, layer='Hud'),
        number('Score', (-0.375, -2.75), points, 999999, layer='Hud'),
        obj('Treasure List', comps=[comp('MinigameTreasureList')]),
        obj('Game', comps=[
            comp('CoinGameManager', cat={'template': prefab + 'Treasure_Cat'},
                 coin={'template': prefab + 'Treasure_Coin'},
                 greenGem={'template': prefab + 'Treasure_Green'},
                 blueGem={'template': prefab + 'Treasure_Blue'},
                 redGem={'template': prefab + 'Treasure_Red'},
                 whistle=TREASURE_SOUND + 'whistle', music='sounds/music/treasure_cats',
                 hitParticle={'template': prefab + 'Treasure_Hit'},
                 hitSound='sounds/menu/click', gameTimer=ref(timer), scoreNum=ref(points)),
            comp('MiniGameEnd', score500partcile={'template': prefab + 'Treasure_Score_500'},
                 score1000partcile={'template': prefab + 'Treasure_Score_1000'},
                 score2000partcile={'template': prefab + 'Treasure_Score_2000'},
                 score4000partcile={'template': prefab + 'Treasure_Score_4000'},
                 scoreSound=TREASURE_SOUND + 'treasure_count')]),
    ]


def treasure_files(dump):
    f = {}
    for name, art, points in TREASURES:
        f[f'Prefabs/Minigames/{name}.json'] = dump(treasure_template(name, art, points))
    f['Prefabs/Minigames/Treasure_Cat.json'] = dump(treasure_cat_template())
    f['Prefabs/Minigames/Treasure_Hit.json'] = dump(
        sparkle('Treasure_Hit', [1, 1, 1, 1], 8, (0.05, 0.1), 0.3))
    f['Prefabs/Minigames/Treasure_Cat_Score.json'] = dump(
        sparkle('Treasure_Cat_Score', [1, 0.85, 0.3, 1], 10, (0.06, 0.12), 0.5))
    for points, color, count in ((500, [0.4, 0.9, 0.4, 1], 12), (1000, [0.4, 0.9, 0.4, 1], 18),
                                 (2000, [0.4, 0.6, 1, 1], 24), (4000, [1, 0.35, 0.35, 1], 32)):
        name = f'Treasure_Score_{points}'
        f[f'Prefabs/Minigames/{name}.json'] = dump(sparkle(name, color, count, (0.08, 0.16), 0.8))
    for name, frames, rate, loop in TREASURE_CLIPS:
        f[f'{TREASURE_ANIM}{name}.json'] = json.dumps(
            {'name': name, 'sheet': 'sprites/minigames/treasure_cats', 'frameRate': rate,
             'loop': loop, 'frames': frames}, indent=2) + '\n'
    return f


GAME_SCENES['A'] = treasure_scene
GAME_FILES.append(treasure_files)


# ---------------------------------------------------------------- the surf game

SURF_SHEET = 'sprites/minigames/surf#'
SURF_ANIM = 'anim/minigames/surf/'
SURF_CAMERA_Y = -0.4
# clip name, sheet, frames, frames a second, loops
SURF_CLIPS = [
    ('boardStraight', 'sprites/minigames/surf', ['board straight'], 6, True),
    ('boardUp', 'sprites/minigames/surf', ['board up'], 6, True),
    ('boardDown', 'sprites/minigames/surf', ['board down'], 6, True),
    ('boardWipeout', 'sprites/minigames/surf', ['board straight'], 6, True),
    ('boardJump', 'sprites/minigames/surf', ['board up'], 6, True),
    ('fuzzleStraight', 'sprites/hero/hero', ['balance 0', 'balance 1'], 4, True),
    ('fuzzleUp', 'sprites/hero/hero', ['jump 0'], 6, True),
    ('fuzzleDown', 'sprites/hero/hero', ['jump 1'], 6, True),
    ('fuzzleWipeout', 'sprites/hero/hero', ['freakout 0', 'freakout 1'], 8, True),
    ('fuzzleJump', 'sprites/hero/hero', ['ganbare 0', 'ganbare 1', 'ganbare 0', 'ganbare 1'], 8,
     False),
]
# template name, sprite
SURF_FRUIT = [('Surf_Apple', 'fruit apple'), ('Surf_Orange', 'fruit orange'),
              ('Surf_Pear', 'fruit pear')]
SURF_OBSTACLES = [('Surf_Rock', 'rock'), ('Surf_Buoy', 'buoy')]


def surf_fruit(name, art):
    return {'objects': [obj(name, comps=[
        comp('SpriteRenderer', sprite=SURF_SHEET + art, sortingLayerName='Gameplay'),
        comp('SuftPickup', pickupSound='sounds/level/coin',
             pickupParticke={'template': 'Prefabs/Minigames/Surf_Sparkle'})])]}


def surf_ramp():
    # The take-off zone is the ramp's low front; its body the rest, which pushes a rider off.
    return {'objects': [obj('Surf_Ramp', comps=[
        comp('SpriteRenderer', sprite=SURF_SHEET + 'ramp', sortingLayerName='Gameplay'),
        comp('SuftRamp', rampSound='sounds/minigames/surf_ramp', bounceOffSound='sounds/hero/land',
             rampBounds=[0, 0, 0.5, 0.7], rampBoundsOffset=[-0.35, -0.05],
             bounceOffRampBounds=[0, 0, 0.55, 0.5], bounceOffRampBoundsOffset=[0.3, 0.05])])]}


def surf_obstacle(name, art):
    return {'objects': [obj(name, comps=[
        comp('SpriteRenderer', sprite=SURF_SHEET + art, sortingLayerName='Gameplay'),
        comp('SurfEnemy', collisionSound='sounds/minigames/surf_splash')])]}


def surf_points():
    digits = 1
    return {'objects': [obj('Surf_Points', comps=[
        comp('ScorePoint', score=ref(digits))], children=[
        obj('Digits', oid=digits, comps=[
            comp('Number', maxNumber=9, numbers=NUMS, sortLayerName='Hud', sortOrder=40,
                 zeroEmptyDigits=False, allowNegative=True, notEnabled=True)])])]}


def surf_scene(frame):
    timer, points, board, hero, shadow = 130, 131, 132, 133, 134
    prefab = 'Prefabs/Minigames/'
    for o in frame:
        if o['name'] == 'Main Camera':
            o['position'] = [0, SURF_CAMERA_Y, -10]
            for c in o['components']:
                if c['type'] == 'GameCamera':
                    c['fields']['lockCameraPos'] = [0, SURF_CAMERA_Y]
    clips = {c[0]: SURF_ANIM + c[0] for c in SURF_CLIPS}
    return [
        # The sky over the wave's crest; the backdrop is the wave's face.
        obj('Sky', (0, 4.2, 0), scale=[480, 96, 1], comps=[
            comp('SpriteRenderer', sprite=PIXEL, sortingLayerName='Back', sortingOrder=1,
                 color=[0.65, 0.86, 0.96, 1])]),
        obj('Crest', (0, 2.7, 0), scale=[480, 6, 1], comps=[
            comp('SpriteRenderer', sprite=PIXEL, sortingLayerName='Back', sortingOrder=2,
                 color=[0.85, 0.95, 1, 1])]),
        obj('Trough', (0, -3.55, 0), scale=[480, 10, 1], comps=[
            comp('SpriteRenderer', sprite=PIXEL, sortingLayerName='Back', sortingOrder=2,
                 color=[0.10, 0.24, 0.45, 1])]),
        number('Time Left', (-0.125, 2.125), timer, 99, layer='Hud'),
        number('Score', (-0.5, -2.9), points, 999999, layer='Hud'),
        obj('Surf Fuzzle', (-2, 0, 0), comps=[
            comp('SurfFuzzle', boardSR=ref(board), fuzzleSR=ref(hero), surfJumpShadow=ref(shadow),
                 wipeoutParticle={'template': prefab + 'Surf_Splash'},
                 wipeoutParticle2={'template': prefab + 'Surf_Spray'},
                 hitWater='sounds/minigames/surf_water',
                 wipeoutSound='sounds/minigames/surf_splash', **clips)], children=[
            obj('Jump Shadow', oid=shadow, comps=[
                comp('SpriteRenderer', sprite=SURF_SHEET + 'shadow', sortingLayerName='Tiles')]),
            obj('Board', oid=board, comps=[
                comp('SpriteRenderer', sprite=SURF_SHEET + 'board straight',
                     sortingLayerName='Gameplay'),
                comp('Animator', clips=[clips[c[0]] for c in SURF_CLIPS if c[0].startswith('board')],
                     playAutomatically=False)]),
            obj('Hero', oid=hero, comps=[
                comp('SpriteRenderer', sprite='sprites/hero/hero#balance 0',
                     sortingLayerName='Gameplay'),
                comp('Animator', clips=[clips[c[0]] for c in SURF_CLIPS if c[0].startswith('fuzzle')],
                     playAutomatically=False)]),
        ]),
        obj('Game', comps=[
            comp('SurfGameManager', gameMusic='sounds/music/surf', score=ref(points),
                 gameTimer=ref(timer), gameEndSound='sounds/minigames/whistle',
                 pickups=[{'template': prefab + n} for n, _ in SURF_FRUIT] +
                 [{'template': prefab + 'Surf_Ramp'}],
                 enemies=[{'template': prefab + n} for n, _ in SURF_OBSTACLES],
                 surfingPoints={'template': prefab + 'Surf_Points'})]),
    ]


def surf_files(dump):
    f = {}
    for name, art in SURF_FRUIT:
        f[f'Prefabs/Minigames/{name}.json'] = dump(surf_fruit(name, art))
    for name, art in SURF_OBSTACLES:
        f[f'Prefabs/Minigames/{name}.json'] = dump(surf_obstacle(name, art))
    f['Prefabs/Minigames/Surf_Ramp.json'] = dump(surf_ramp())
    f['Prefabs/Minigames/Surf_Points.json'] = dump(surf_points())
    f['Prefabs/Minigames/Surf_Sparkle.json'] = dump(
        sparkle('Surf_Sparkle', [1, 0.95, 0.5, 1], 10, (0.05, 0.1), 0.4))
    f['Prefabs/Minigames/Surf_Splash.json'] = dump(
        sparkle('Surf_Splash', [0.85, 0.95, 1, 1], 24, (0.08, 0.16), 0.6, (2, 4)))
    f['Prefabs/Minigames/Surf_Spray.json'] = dump(
        sparkle('Surf_Spray', [0.7, 0.9, 1, 1], 12, (0.05, 0.1), 0.4))
    for name, sheet, frames, rate, loop in SURF_CLIPS:
        f[f'{SURF_ANIM}{name}.json'] = json.dumps(
            {'name': name, 'sheet': sheet, 'frameRate': rate, 'loop': loop, 'frames': frames},
            indent=2) + '\n'
    return f


GAME_SCENES['C'] = surf_scene
GAME_FILES.append(surf_files)


def main(argv):
    check = '--check' in argv
    stale = []
    for rel, body in files().items():
        path = os.path.join(ASSETS, rel)
        old = open(path, encoding='utf-8').read() if os.path.exists(path) else None
        if old == body:
            continue
        if check:
            stale.append(rel)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as out:
            out.write(body)
    for rel in stale:
        print(f'stale: assets/{rel} (run scripts/make_minigames.py)')
    return 1 if stale else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
