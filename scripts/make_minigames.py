#!/usr/bin/env python3
"""Writes the minigame frame: the scenes "Minigame A" to "Minigame D" under assets/scenes/, their
templates under assets/Prefabs/Minigames/ (start menu, instructions panel, score table and its
entry, game-over caption) and the text file minigames.txt of every language.

Every minigame scene carries the same frame around its game: the start menu (play, instructions,
scores, leave; the card game has no table and so no scores entry), the instructions panel with
the scene's own key, the score table of the games that keep one, and the game's manager (a
stand-in round until the game itself is built). Run it from anywhere:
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
    ('round_hint', 'Press as often as you can!'),
    ('game_over', 'Game Over'),
    ('GameInstructionsA', 'Lead the treasure cat to the treasures before the time runs out. '
                          'Click, or press A, as fast as you can to score. Start pauses.'),
    ('GameInstructionsA_touch', 'Lead the treasure cat to the treasures before the time runs '
                                'out. Tap as fast as you can to score.'),
    ('GameInstructionsB', 'Turn the cards two at a time and find every pair. '
                          'Click, or press A, as fast as you can for now. Start pauses.'),
    ('GameInstructionsB_touch', 'Turn the cards two at a time and find every pair. '
                                'Tap as fast as you can for now.'),
    ('GameInstructionsC', 'Ride the waves and grab what floats by. '
                          'Click, or press A, as fast as you can to score. Start pauses.'),
    ('GameInstructionsC_touch', 'Ride the waves and grab what floats by. '
                                'Tap as fast as you can to score.'),
    ('GameInstructionsD', 'Drop the blocks, break the runs and keep the marbles rolling. '
                          'Click, or press A, as fast as you can to score. Start pauses.'),
    ('GameInstructionsD_touch', 'Drop the blocks, break the runs and keep the marbles '
                                'rolling. Tap as fast as you can to score.'),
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
    db, board, points, time, caption, instr = 110, 111, 112, 113, 114, 115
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
    objects.append(obj('Round', (0, 0), oid=board, children=[
        label('Hint', (0, 1.5), 'round_hint', db, layer='Front'),
        number('Points', (-0.25, 0), points, 999, layer='Front'),
        number('Time Left', (-0.125, -1.5), time, 99, layer='Front'),
    ]))
    game = dict(board=ref(board), pointsNumber=ref(points), timeNumber=ref(time),
                roundMusic='sounds/music/level', pointSound='sounds/menu/hover')
    if game_no is None:
        game['gameOverText'] = ref(caption)
    objects.append(obj('Game', comps=[comp('StandInMinigame', **game)]))
    return {'objects': objects}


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
    """The frame of "Minigame B" around the card game: the manager in place of the stand-in,
    the hearts row under the cards, the level caption and the best-level caption."""
    db, caption, level_text, best = 110, 114, 120, 121
    objects = [o for o in scene('B', None, color)['objects'] if o['name'] not in ('Round', 'Game')]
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
    # The card game's scene and its card.
    f['Prefabs/Minigames/Card.json'] = dump(card_template())
    f['scenes/Minigame B.json'] = dump(card_scene(GAMES[1][2]))
    body = texts()
    for lang in LANGUAGES:
        f[f'text/{lang}/{TEXT}.txt'] = body
    return f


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
