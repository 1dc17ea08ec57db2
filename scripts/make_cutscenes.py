#!/usr/bin/env python3
"""Writes the story slide shows and the credits: the scenes "Logos" (its slides), "Intro",
"Boss1Defeat" to "Boss7Defeat", "Ending", "Credits" and "ZOLK"; the skip marker and the logo
sparkle templates; the logo and ending clips; the slide texts in every language folder.

    python3 scripts/make_cutscenes.py          # writes them under assets/
    python3 scripts/make_cutscenes.py --check  # writes nothing; lists what is out of date

A slide show is a CutsceneManager with one CutsceneSlide per text: the slides wait off screen
(x 30 and on) until the show moves them to the stage point, and their texts come from the text
file its textKey names, one record per slide, keyed by the slide's number.
"""
import copy
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
ASSETS = os.path.join(ROOT, 'assets')
LANGUAGES = ['English', 'Japanese', 'Korean', 'Russian', 'Polish', 'Chinese', 'ChineseSimple']
SHEET = 'sprites/cutscenes/slides'
HERO = 'sprites/hero/hero'
PIXEL = SHEET + '#pixel'

# The worlds in their order on the map, each with its boss's defeat picture and its lines.
DEFEATS = [
    ('grassy', 'The Boar runs off into the hills.', 'The first gem shines again. Six more to go!'),
    ('beach', 'The beach guardian sinks into the sand.', 'A second gem! The tide carries Fuzzle on.'),
    ('city', 'The city boss drops out of the sky.', 'Three gems! The city lights come back on.'),
    ('toy', 'The toy king falls to pieces.', 'Four gems! The toys can play again.'),
    ('spooky', 'The spooky boss fades into the fog.', 'Five gems! The night is a little less dark.'),
    ('temple', 'The temple guardian turns back to stone.', 'Six gems! Only one world is left.'),
    ('wood', 'The woodland boss crashes through the trees.', 'Seven gems! The way home is open.'),
]

INTRO = [
    'One quiet night a strange light filled Fuzzle\'s room.',
    'A portal opened and pulled him far away, past the stars.',
    'He landed with a bump in a green land he had never seen.',
    'The gems that light his home were scattered across the worlds.',
    'Help Fuzzle find every gem and his way back home!',
]

ENDING = [
    'The last boss is beaten, and the gems are all found.',
    'Back home in the igloo, the gems light up one by one.',
    'Fuzzle is home at last. Thank you for playing!',
]

CREDITS = [
    ('Fuzzle', 'a puzzle platformer'),
    ('Design and code', 'The Fuzzle team'),
    ('Art and sound', 'Made with the game\'s own art scripts'),
    ('Thanks for playing', 'See you on the next adventure'),
]


class Ids:
    def __init__(self):
        self.n = 100

    def __call__(self):
        self.n += 1
        return self.n


def comp(type_, **fields):
    c = {'type': type_}
    if fields:
        c['fields'] = fields
    return c


def ref(i, component=None):
    r = {'ref': i}
    if component:
        r['component'] = component
    return r


def obj(name, pos=(0, 0), comps=(), children=(), oid=None, scale=None):
    o = {}
    if oid is not None:
        o['id'] = oid
    o['name'] = name
    o['position'] = [pos[0], pos[1], 0]
    if scale:
        o['scale'] = [scale[0], scale[1], 1]
    if comps:
        o['components'] = list(comps)
    if children:
        o['children'] = list(children)
    return o


def sprite(name, layer='Default', order=0, sheet=SHEET, **extra):
    return comp('SpriteRenderer', sprite=f'{sheet}#{name}', sortingLayerName=layer,
                sortingOrder=order, **extra)


def frame_objects(reports=False):
    """The objects every slide show starts with: the game manager, the camera, the cursor.
    With `reports`, the demo's play-report sender rides on the game manager."""
    extra = [comp('GameDataEmail')] if reports else []
    return [
        obj('GameManager', oid=1, comps=[comp('GameManager'), comp('ResourceRefs'), comp('AudioManager'),
                                         comp('LevelResults'), comp('LevelTransitions'), comp('Cheats'),
                                         *extra],
            children=[obj('Input Manager', comps=[comp('InputManager')]),
                      obj('Touch Manager', comps=[comp('MultiTouchManager')])]),
        {'name': 'Main Camera', 'tag': 'MainCamera', 'position': [0, 0, -10],
         'components': [comp('Camera', backgroundColor=[0, 0, 0, 1]), comp('GameCamera'),
                        comp('PixelPerfectRenderer'), comp('CameraShake')]},
        obj('Cursor', comps=[comp('GameCursor', disableMouseOnSwitch=False)]),
    ]


def writer(oid, first):
    # It starts with the first slide's text, which the show hands it again as it begins.
    return obj('Slide Text', (0, -2.4), oid=oid, comps=[comp(
        'CutsceneText', text=first, font='fonts/basic', sortingLayerName='Front', sortingOrder=5,
        letterWidth=8, lineHeight=12, lineWidth=224, letterTime=0.04, useUnscaledTime=True)])


def slide(ids, index, picture, parts=(), anims=(), frame_time=2, modify=0):
    """A slide: its picture and parts, waiting off screen; `anims` are ids of its animations."""
    sid = ids()
    fields = {'frameTime': frame_time}
    if anims:
        fields['slideAnimation'] = [ref(a) for a in anims]
    if modify:
        fields['modifyFrameCompleteTimer'] = modify
    children = [obj('Picture', comps=[sprite(picture, 'Back')])] if picture else []
    children += list(parts)
    return sid, obj(f'Slide {index}', (30 + 12 * index, 0), oid=sid,
                    comps=[comp('CutsceneSlide', **fields)], children=children)


def slide_show(name, text_key, slides, texts, manager_id=2, **fields):
    objects = frame_objects(fields.get('sendIntroEmail', False))
    objects.append(obj('Stage', (0, 0.9), oid=3))
    if text_key is not None:
        objects.append(writer(4, texts[0]))
    for _, o in slides:
        objects.append(o)
    # The English texts stand in for a language whose file lacks a slide.
    m = dict(textKey=text_key or '', text=list(texts),
             slides=[ref(s) for s, _ in slides], slide=ref(3), fadeWhitePixel=PIXEL)
    if text_key is not None:
        m['cutsceneText'] = ref(4)
    m.update(fields)
    objects.append(obj(name, oid=manager_id, comps=[comp('CutsceneManager', **m)]))
    return {'objects': objects}


def hero(name, pos, oid=None, comps=()):
    return obj('Hero', pos, oid=oid, comps=[sprite(name, 'Front', 2, HERO), *comps])


# --- the scenes ---

def logos(ids):
    """The existing start-up objects of "Logos" and its two logo slides."""
    with open(os.path.join(ASSETS, 'scenes', 'Logos.json')) as f:
        scene = json.load(f)
    keep = [o for o in scene['objects'] if o['name'] in ('GameManager', 'Main Camera', 'Cursor', 'Initial Settings')]
    objects = copy.deepcopy(keep)
    objects.append(obj('Stage', (0, 0.25), oid=3))
    slides = []
    for i, (logo, clip) in enumerate([('logo studio', 'logoStudio'), ('logo game', 'logoGame')]):
        aid = ids()
        anim = obj('Logo', oid=aid, comps=[
            sprite(logo + ' 3', 'Front', 1), comp('Animator'),
            comp('LogoSlideAnimation', logoAnimation=f'anim/cutscenes/{clip}',
                 sparkleRef={'template': 'Prefabs/Cutscenes/Sparkle'},
                 sparkleStart=[-1.1, 0.9], sparkleEnd=[1.1, -0.5],
                 logoSound='sounds/cutscenes/logo_chime', logoSndVolume=0.8,
                 cutsceneManager=ref(2), slideNo=i)])
        slides.append(slide(ids, i, None, [anim], [aid], frame_time=2, modify=-0.75))
    for _, o in slides:
        objects.append(o)
    objects.append(obj('Logo Cutscene', oid=2, comps=[
        comp('CutsceneManager', textKey='', text=['', ''], slides=[ref(s) for s, _ in slides],
             slide=ref(3), useSceneCompleteFlag=True, noSceneChangeEffect=True, fade=True,
             fadeWhitePixel=PIXEL, fadeTime=0.4, fades=[True, True], startDark=True, endDark=True),
        comp('PostLogoSceneLoad')]))
    return {'objects': objects}


def intro(ids):
    s = []
    # The portal opening in the hero's room.
    pid = ids()
    room, cats, stars, portal = ids(), ids(), ids(), ids()
    s.append(slide(ids, 0, 'intro home', [
        obj('Room Lit', oid=room, comps=[sprite('intro room blue', 'Back', 1)]),
        obj('Cats', oid=cats, comps=[sprite('intro cats blue', 'Back', 2)]),
        obj('Stars', oid=stars, comps=[sprite('stars', 'Back', 3)]),
        obj('Portal', (0.6, 0.4), oid=portal, scale=(0, 0), comps=[sprite('portal', 'Front', 1)]),
        obj('Portal Animation', oid=pid, comps=[comp(
            'PortalAnimation', blueCats=ref(cats), blueRoom=ref(room),
            stars=ref(stars), portal=ref(portal))]),
    ], [pid]))
    # The beam that carries him through space.
    beam, shade = ids(), ids()
    s.append(slide(ids, 1, 'intro space', [
        obj('Beam Shade', (0, -1.25), oid=shade, comps=[sprite('beam shade', 'Front', 0),
                                                       comp('TeleportSlideShadeAnimation')]),
        obj('Beam', (0, -1.5), oid=beam, comps=[sprite('beam', 'Front', 1), comp('TeleportSlideAnimation')]),
        hero('still 0', (0, -0.6)),
    ], [beam, shade]))
    # The landing.
    jump = ids()
    s.append(slide(ids, 2, 'intro land', [
        hero('jump 1', (-2, 1.2), oid=jump, comps=[comp('FuzzleJumpAnimation', startPos=[-2, 1.2, 0],
                                                         endPos=[0.4, -1.1, 0])]),
    ], [jump]))
    s.append(slide(ids, 3, 'intro land', [
        hero('freakout 0', (0.4, -1.1)),
        obj('Gems', (-1.2, 0.9), comps=[sprite('gems', 'Front', 1)]),
    ]))
    s.append(slide(ids, 4, 'intro land', [hero('ganbare 0', (0.4, -1.1))]))
    return slide_show('Intro Cutscene', 'intro', s, INTRO, music='sounds/music/story', sendIntroEmail=True,
                      fade=True, fadeTime=0.5, fades=[True, True, False, False, False], startDark=True)


def defeat(ids, k, world, lines):
    s = [slide(ids, 0, f'defeat {world}', [hero('ganbare 0', (-1.4, -1.1))]),
         slide(ids, 1, f'defeat {world}', [hero('ganbare 1', (-1.4, -1.1)),
                                          obj('Gem', (-1.4, 0.4), comps=[sprite('gems', 'Front', 1)])])]
    return slide_show('Defeat Cutscene', f'boss{k}_defeat', s, lines, music='sounds/music/story')


def ending(ids):
    s = []
    s.append(slide(ids, 0, 'intro space', [
        obj('Boss', (1.2, -0.4), comps=[sprite('defeat grassy', 'Back', 1, flipY=True)], scale=(0.25, 0.25)),
        hero('ganbare 0', (-1.2, -1.1))]))
    gems = ids()
    s.append(slide(ids, 1, 'ending home', [
        obj('Gems', (0, -0.55), oid=gems, comps=[sprite('gems', 'Front', 1), comp('GemsInIgloo')]),
        hero('still 0', (-1.6, -1.1))], [gems], frame_time=7.5))
    turn = ids()
    s.append(slide(ids, 2, 'closing', [
        hero('still 0', (0, -1.1), oid=turn, comps=[comp('Animator'), comp(
            'FuzzleRotateEnding', rotation='anim/cutscenes/fuzzleRotate')])], [turn], frame_time=3))
    return slide_show('Ending Cutscene', 'ending', s, ENDING, music='sounds/music/story',
                      postCutsceneScene='Credits', fade=True, fadeTime=0.6, fades=[True, True, True],
                      endDark=True)


def zolk(ids):
    s = [slide(ids, 0, 'closing', [hero('ganbare 1', (0, -1.1))], frame_time=2.5)]
    return slide_show('Closing Cutscene', None, s, [''], fade=True, fadeTime=0.4, fades=[True], startDark=True)


def credits_scene(ids):
    objects = frame_objects()
    objects.append(obj('Credits Text', oid=5, comps=[comp('LocalizedTextDatabase', textFile='credits')]))
    slides = []
    for i, _ in enumerate(CREDITS):
        sid = ids()
        label = dict(font='fonts/basic', sortingLayerName='Front', sortingOrder=5, textDatabase=ref(5),
                     centered=True)
        children = [
            obj('Title', (0, 1.0), comps=[comp('GameText', key=f'title {i}', **label),
                                          comp('CreditSlide', startPos=[-9, 0])]),
            obj('Names', (0, -0.2), comps=[comp('GameText', key=f'names {i}', **label),
                                           comp('CreditSlide', startPos=[9, 0], addToTime=0.5)]),
        ]
        if i == 0:
            children.append(obj('Logo', (0, -1.8), comps=[sprite('logo game 3', 'Front', 1),
                                                          comp('CreditSlide', startPos=[0, -4], hideSprite=False)]))
        slides.append(obj(f'Credit Slide {i}', (0, 0), oid=sid, children=children))
        objects.append(slides[-1])
    objects.append(obj('Credits', oid=2, comps=[comp(
        'CreditsManager', creditsMusic='sounds/music/story', slides=[ref(o['id']) for o in slides],
        ready=True, initalPause=1)]))
    return {'objects': objects}


# --- templates, clips, texts, scripts ---

def templates():
    return {
        'Prefabs/Skip_Cutscene': {'objects': [obj('Skip_Cutscene', comps=[sprite('skip', 'Modal', 10)])]},
        'Prefabs/Cutscenes/Sparkle': {'objects': [obj('Sparkle', comps=[sprite('sparkle', 'Front', 3)])]},
    }


def clips():
    def clip(name, sheet, rate, frames, events=()):
        c = {'name': name, 'sheet': sheet, 'frameRate': rate, 'loop': False, 'frames': frames}
        if events:
            c['events'] = [{'frame': f, 'operation': op} for f, op in events]
        return c
    logo_events = [(1, 'PlayLogoSound'), (3, 'Sparkle')]
    return {
        'anim/cutscenes/logoStudio': clip('logoStudio', SHEET, 6, [f'logo studio {i}' for i in range(4)], logo_events),
        'anim/cutscenes/logoGame': clip('logoGame', SHEET, 6, [f'logo game {i}' for i in range(4)], logo_events),
        'anim/cutscenes/fuzzleRotate': clip('fuzzleRotate', HERO, 5, ['still 0', 'turnDetermined 0', 'determined 0',
                                                                      'ganbare 0', 'ganbare 1']),
    }


def text_file(what, records):
    head = f'The {what}: one record a slide, keyed by the slide\'s number from 0.\n'
    return head + ''.join(f'<group><key {k}>{t}\n' for k, t in records)


def texts():
    out = {'intro': text_file('intro\'s slide texts', enumerate(INTRO)),
           'ending': text_file('ending\'s slide texts', enumerate(ENDING))}
    for k, (_, a, b) in enumerate(DEFEATS, 1):
        out[f'boss{k}_defeat'] = text_file(f'slide texts after the boss of world {k}', enumerate([a, b]))
    body = ''.join(f'<group><key title {i}>{t}\n<group><key names {i}>{n}\n' for i, (t, n) in enumerate(CREDITS))
    out['credits'] = 'The credits: a title and its names for each credit slide, numbered from 0.\n' + body
    return out


SCRIPTS = {
    'Intro': '# A press of the pad\'s Start on every slide of the intro, once its press lock is over.\n'
             '# frames: 3000\n# ends in: World Select\n' + ''.join(
                 f'frame {f} pad 0 button down Start\nframe {f + 2} pad 0 button up Start\n'
                 for f in (90, 200, 330, 400, 470)),
    'Credits': '# Nothing pressed: the credits roll, "ZOLK" closes them, and the map comes back.\n'
               '# frames: 4200\n# ends in: World Select\n',
    'Boss1Defeat': '# A tap on each slide after the first boss.\n# ends in: World Select\n'
                   'frame 60 touch began 0 960 540\nframe 63 touch ended 0\n'
                   'frame 140 touch began 0 960 540\nframe 143 touch ended 0\n',
    'Ending': '# The ending skipped by holding Return for three seconds: on to the credits.\n'
              '# ends in: Credits\nframe 60 key down Return\nframe 300 key up Return\n',
    'Logos': '# Nothing pressed: both logos show, and a first start goes on to the language choice.\n'
             '# frames: 900\n# ends in: Language Select\n',
}


def outputs():
    ids = Ids()
    f = {}
    scenes = {'Logos': logos(ids), 'Intro': intro(ids), 'Ending': ending(ids), 'ZOLK': zolk(ids),
              'Credits': credits_scene(ids)}
    for k, (world, a, b) in enumerate(DEFEATS, 1):
        scenes[f'Boss{k}Defeat'] = defeat(ids, k, world, [a, b])
    for name, scene in scenes.items():
        f[f'scenes/{name}.json'] = json.dumps(scene, indent=1) + '\n'
    for path, t in templates().items():
        f[path + '.json'] = json.dumps(t, indent=1) + '\n'
    for path, c in clips().items():
        f[path + '.json'] = json.dumps(c, indent=2) + '\n'
    for name, body in texts().items():
        for lang in LANGUAGES:
            f[f'text/{lang}/{name}.txt'] = body
    for name, body in SCRIPTS.items():
        f[f'scenes/{name}.input'] = body
    return f


def main(argv):
    check = '--check' in argv
    faults = []
    for rel, body in outputs().items():
        path = os.path.join(ASSETS, rel)
        if check:
            if not os.path.exists(path) or open(path, encoding='utf-8').read() != body:
                faults.append('assets/' + rel)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as out:
            out.write(body)
    if faults:
        print('make_cutscenes: out of date with scripts/make_cutscenes.py (run it):', file=sys.stderr)
        for x in faults:
            print('  ' + x, file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
