#!/usr/bin/env python3
"""Writes the interstitial scenes ("Grass Zone", "beach", "City Zone") with their scene scripts,
the effect templates under assets/Prefabs/Cutscenes/ and the cast's clips under
assets/anim/cutscenes/. With --check it writes nothing and lists what is out of date."""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, 'assets')
SHEET = 'sprites/cutscenes/cutscenes'
HERO = 'sprites/hero/hero'
MUSIC = 'sounds/music/interstitial'
WHOOSH = 'sounds/cutscenes/interstitial_whoosh'


def clip(name, sheet, frames, rate=8, loop=True):
    return {'name': name, 'sheet': sheet, 'frameRate': rate, 'loop': loop, 'frames': frames}


# The hero's cutscene clips draw the hero's frames without the level's footstep and landing
# sounds.
CLIPS = {
    'hero_walk': clip('hero_walk', HERO, ['walk 0', 'walk 1', 'walk 2', 'walk 3']),
    'hero_walk_back': clip('hero_walk_back', HERO, ['walk 3', 'walk 2', 'walk 1', 'walk 0'], 6),
    'hero_run': clip('hero_run', HERO, ['walkDetermined 0', 'walkDetermined 1', 'walkDetermined 2']),
    'hero_stop': clip('hero_stop', HERO, ['stop 0'], 1, False),
    'hero_still': clip('hero_still', HERO, ['still 0'], 1),
    'hero_freak_out': clip('hero_freak_out', HERO, ['freakout 0', 'freakout 1'], 12),
    'hero_determined': clip('hero_determined', HERO, ['determined 0'], 1),
    'hero_jump': clip('hero_jump', HERO, ['jump 0', 'jump 1'], 10),
    'hero_jump_determined': clip('hero_jump_determined', HERO, ['jumpDetermined 0'], 1),
    'hero_land': clip('hero_land', HERO, ['land 0'], 1, False),
    'hero_ganbare': clip('hero_ganbare', HERO, ['ganbare 0', 'ganbare 1'], 6, False),
    'hero_rest': clip('hero_rest', HERO, ['postFireRest 0'], 1),
    'hero_hit': clip('hero_hit', HERO, ['deathHit 0'], 1),
    'hero_collapse': clip('hero_collapse', HERO, ['deathFall 0'], 1),
    'pirate_idle': clip('pirate_idle', SHEET, ['pirate idle 0', 'pirate idle 1'], 4),
    'pirate_fall': clip('pirate_fall', SHEET, ['pirate fall'], 1),
    'pirate_land': clip('pirate_land', SHEET, ['pirate idle 1'], 1, False),
    'pirate_emote': clip('pirate_emote', SHEET, ['pirate emote 0', 'pirate emote 1'], 8),
    'pirate_hit_shake': clip('pirate_hit_shake', SHEET, ['pirate hit', 'pirate idle 0'], 16),
    'pirate_hit': clip('pirate_hit', SHEET, ['pirate hit'], 1),
    'coconut_still': clip('coconut_still', SHEET, ['coconut'], 1),
    'coconut_shake': clip('coconut_shake', SHEET, ['coconut', 'coconut shake'], 16),
    'bomber': clip('bomber', SHEET, ['bomber 0', 'bomber 1'], 12),
    'pludes': clip('pludes', SHEET, ['pludes 0', 'pludes 1', 'pludes 0', 'pludes 1'], 6, False),
    'dust': clip('dust', SHEET, ['dust 0', 'dust 1', 'dust 2'], 10, False),
    'spark': clip('spark', SHEET, ['spark 0', 'spark 1', 'spark 1'], 10, False),
}


def anim(name):
    return 'anim/cutscenes/' + name


def sprite(frame, sheet=SHEET):
    return sheet + '#' + frame


def renderer(frame, layer='Gameplay', order=0, sheet=SHEET, **extra):
    fields = {'sprite': sprite(frame, sheet), 'sortingLayerName': layer, 'sortingOrder': order}
    fields.update(extra)
    return {'type': 'SpriteRenderer', 'fields': fields}


def animator(*clips):
    return {'type': 'Animator',
            'fields': {'clips': [anim(c) for c in clips], 'unscaledTime': True}}


# An effect that plays its clip once on real time and is gone.
def effect(name, frame, clip_name):
    return {'name': name, 'components': [
        renderer(frame, 'Effects', 0),
        animator(clip_name),
        {'type': 'DestroyFinishedAnimation'},
    ]}


TEMPLATES = {
    'Pludes': effect('Pludes', 'pludes 0', 'pludes'),
    'Coconut_Hit': effect('Coconut_Hit', 'spark 0', 'spark'),
    'City_Dust': effect('City_Dust', 'dust 0', 'dust'),
    # The overlay of the interstitial player: a starry panel that rises into view and goes.
    'Space_Overlay': {'name': 'Space_Overlay', 'components': [
        renderer('space panel', 'Popup', 0),
        {'type': 'DestroyAfterTimer', 'fields': {'destroyTimer': 6.5}},
    ], 'children': [
        {'name': 'Ship', 'position': [-4, 0.2, 0], 'components': [
            renderer('sky ship', 'Popup', 1),
            {'type': 'ShipActorGrassScene', 'fields': {'masked': False}},
        ]},
    ]},
    # Plays the space overlay once per slot for a name a scene event hands it.
    'Interstital_Player': {'name': 'Interstital_Player', 'components': [
        {'type': 'InterstitalPlayer', 'fields': {
            'space': {'template': 'Prefabs/Cutscenes/Space_Overlay'}, 'music': MUSIC}}]},
}


def template(name):
    return {'template': 'Prefabs/Cutscenes/' + name}


# What every scene that can be started on its own carries: the game manager, the camera and the
# pointer (the game manager's copy removes itself when one already runs).
def frame_objects(sky):
    return [
        {'id': 1, 'name': 'GameManager', 'components': [
            {'type': 'GameManager'}, {'type': 'ResourceRefs'}, {'type': 'AudioManager'},
            {'type': 'LevelResults'}, {'type': 'LevelTransitions'}, {'type': 'Cheats'}],
         'children': [
             {'name': 'Input Manager', 'components': [{'type': 'InputManager'}]},
             {'name': 'Touch Manager', 'components': [{'type': 'MultiTouchManager'}]}]},
        {'name': 'Main Camera', 'tag': 'MainCamera', 'position': [0, 0, -10], 'components': [
            {'type': 'Camera', 'fields': {'backgroundColor': [0, 0, 0, 1]}},
            {'type': 'GameCamera'}, {'type': 'PixelPerfectRenderer'}, {'type': 'CameraShake'}]},
        {'name': 'Cursor', 'components': [
            {'type': 'GameCursor', 'fields': {'disableMouseOnSwitch': False}}]},
        {'name': 'Sky', 'scale': [420, 260, 1], 'components': [
            {'type': 'SpriteRenderer', 'fields': {
                'sprite': 'sprites/title/title#pixel', 'sortingLayerName': 'Back',
                'sortingOrder': 0, 'color': sky}}]},
    ]


# The actors show only above the ground line: what drops below it is out of sight.
def stage_mask(ground_y):
    return {'name': 'Stage Mask', 'position': [0, ground_y + 4, 0], 'scale': [420, 256, 1],
            'components': [{'type': 'SpriteMask',
                            'fields': {'sprite': 'sprites/title/title#pixel'}}]}


def strip(name, frame, y, width=14, x=0, layer='Tiles', order=0):
    return {'name': name, 'position': [x, y, 0], 'components': [
        renderer(frame, layer, order, drawMode='Tiled', size=[width, 0.5])]}


def fill(name, y, height, color, layer='Tiles', order=-1, x0=-7.0, x1=7.0):
    return {'name': name, 'position': [(x0 + x1) / 2, y - height / 2, 0],
            'scale': [(x1 - x0) * 32, height * 32, 1],
            'components': [{'type': 'SpriteRenderer', 'fields': {
                'sprite': 'sprites/title/title#pixel', 'sortingLayerName': layer,
                'sortingOrder': order, 'color': color}}]}


def interstitial(main_id):
    return {'name': 'Interstitial', 'components': [{'type': 'Interstitial', 'fields': {
        'mainActor': {'ref': main_id}, 'music': MUSIC,
        'transitionSound': WHOOSH}}]}


def actor(oid, name, pos, frame, kind, fields, clips=(), sheet=SHEET, flip=False, order=5):
    extra = {'flipX': True} if flip else {}
    comps = [renderer(frame, 'Gameplay', order, sheet, **extra)]
    if clips:
        comps.append(animator(*clips))
    comps.append({'type': kind, 'fields': fields})
    return {'id': oid, 'name': name, 'position': pos, 'components': comps}


def grass_scene():
    g = -1.0  # the ground line
    hero = actor(10, 'Fuzzle', [-3.5, g, 0], 'still 0', 'FuzzleActorGrassScene', {
        'walk': anim('hero_walk'), 'freakOut': anim('hero_freak_out'),
        'walkBackwards': anim('hero_walk_back'), 'jump': anim('hero_jump'),
        'jumpSurprised': anim('hero_freak_out'), 'determined': anim('hero_determined'),
        'runDetermined': anim('hero_run'), 'pludes': template('Pludes')},
        ['hero_still', 'hero_walk', 'hero_freak_out', 'hero_walk_back', 'hero_jump',
         'hero_determined', 'hero_run'], HERO)
    ship = actor(11, 'Sky Ship', [-7.5, 2.2, 0], 'sky ship', 'ShipActorGrassScene', {}, order=2)
    ledge = {'name': 'Ledge', 'position': [1.55, g + 1.3, 0], 'components': [
        renderer('ground grass', 'Tiles Front', 0, drawMode='Tiled', size=[1.5, 1.3])]}
    objs = frame_objects([0.55, 0.82, 0.98, 1]) + [
        stage_mask(g),
        strip('Ground', 'ground grass', g, 8, -3),
        fill('Earth', g - 0.5, 3, [0.48, 0.29, 0.18, 1], x1=1),
        fill('Pit', g, 3, [0.2, 0.13, 0.1, 1], 'Back', 1, x0=1),
        ledge, hero, ship, interstitial(10)]
    return {'objects': objs}


def beach_scene():
    g = -1.5
    hero = actor(10, 'Fuzzle', [-0.5, g + 2.75, 0], 'still 0', 'FuzzleActorBeachScene', {
        'walk': anim('hero_walk'), 'freakOut': anim('hero_freak_out'), 'jump': anim('hero_jump'),
        'land': anim('hero_land'), 'stand': anim('hero_still'),
        'jumpDetermined': anim('hero_jump_determined'), 'standDetermined': anim('hero_determined'),
        'determined': anim('hero_determined'), 'landDetermined': anim('hero_land'),
        'hit': anim('hero_hit'), 'collapse': anim('hero_collapse')},
        ['hero_still', 'hero_walk', 'hero_freak_out', 'hero_jump', 'hero_land', 'hero_determined',
         'hero_jump_determined', 'hero_hit', 'hero_collapse'], HERO)
    pirate_clips = ['pirate_idle', 'pirate_fall', 'pirate_land', 'pirate_emote',
                    'pirate_hit_shake', 'pirate_hit']

    def pirate(oid, x, direction):
        return actor(oid, 'Pirate', [x, g, 0], 'pirate idle 0', 'BeachPirateAactor', {
            '_initalPause': 4.5, '_dalayToHit': 7.9, 'jumpInDirection': direction,
            'fall': anim('pirate_fall'), 'land': anim('pirate_land'),
            'idle': anim('pirate_idle'), 'emote': anim('pirate_emote'),
            'hitShake': anim('pirate_hit_shake'), 'hit': anim('pirate_hit')},
            pirate_clips, flip=direction < 0)
    # The fish's jet is the squirting fish's own: a component of class EnemySquirtFish on this
    # object, which the actor finds by that name.
    fish = actor(13, 'Squirt Fish', [5.0, g - 0.7, 0], 'squirt fish', 'BeachSquirtFishActor',
                 {'_initalPause': 3, 'maxSquirt': 1}, order=3)
    fish['components'].append({'type': 'EnemySquirtFish', 'fields': {
        'squirt': {'template': 'Prefabs/Enemies/Squirt_Fish_Drop'}, 'squirtOrigin': [-0.3, 0.25]}})
    coconut = actor(14, 'Coconut', [-0.3, g + 2.4, 0], 'coconut', 'CoconutActorBeachScene', {
        'pauseTime': 12.95, 'still': anim('coconut_still'), 'shake': anim('coconut_shake'),
        'hitParticle': template('Coconut_Hit')}, ['coconut_still', 'coconut_shake'], order=6)
    cliff = {'name': 'Cliff', 'position': [-0.5, g + 2.75, 0], 'components': [
        renderer('ground sand', 'Tiles', 0, drawMode='Tiled', size=[1.5, 0.5])]}
    objs = frame_objects([0.6, 0.86, 1, 1]) + [
        stage_mask(g),
        strip('Sand', 'ground sand', g, 9, -2.5),
        strip('Sea', 'sea', g - 0.2, 5.5, 4.75, 'Tiles Front', 0),
        fill('Sea Depth', g - 0.7, 3, [0.2, 0.44, 0.78, 1], 'Tiles Front', -1, x0=2),
        fill('Sand Depth', g - 0.5, 3, [0.82, 0.58, 0.35, 1], x1=2),
        cliff, hero, pirate(11, -6, 1), pirate(12, 5.5, -1), fish, coconut, interstitial(10)]
    return {'objects': objs}


def city_scene():
    g = -1.5
    hero = actor(10, 'Fuzzle', [-4.5, g, 0], 'still 0', 'FuzzleActorCityScene', {
        'jump': anim('hero_jump'), 'land': anim('hero_land'), 'ganbare': anim('hero_ganbare'),
        'run': anim('hero_run'), 'freakOut': anim('hero_freak_out'), 'rest': anim('hero_rest'),
        'still': anim('hero_still'), 'dive': anim('hero_jump'), 'diveSm': anim('hero_jump'),
        'diveLand': anim('hero_land'), 'pludes': template('Pludes'),
        'dust': template('City_Dust')},
        ['hero_still', 'hero_jump', 'hero_land', 'hero_ganbare', 'hero_run', 'hero_freak_out',
         'hero_rest'], HERO)
    bomber = actor(11, 'Bomber', [-4, 2.2, 0], 'bomber 0', 'BomberActorCityScene', {},
                   ['bomber'], order=4)

    def late(oid, y, dive_in, straggler=False):
        return actor(oid, 'Late Bomber', [7.5, y, 0], 'bomber 0', 'BomberActorCityScene2',
                     {'diveInTime': dive_in, 'straggaler': straggler}, ['bomber'], flip=True,
                     order=4)
    buildings = [{'name': 'Building', 'position': [x, g, 0], 'scale': [1, h, 1],
                  'components': [renderer('building', 'Back', 1)]}
                 for x, h in ((-5, 1.2), (-2.6, 1.6), (0.2, 1.1), (2.8, 1.8), (5.2, 1.3))]
    objs = frame_objects([0.98, 0.72, 0.55, 1]) + buildings + [
        stage_mask(g),
        strip('Street', 'ground city', g, 14),
        fill('Underground', g - 0.5, 3, [0.21, 0.21, 0.3, 1]),
        hero, bomber, late(12, 1.6, 0), late(13, 2.6, 0.4), late(15, 0.9, 0, True),
        interstitial(10)]
    return {'objects': objs}


SCRIPT = '# ends in: World Select\n'


def outputs():
    out = {}
    for name, data in CLIPS.items():
        out['anim/cutscenes/%s.json' % name] = data
    for name, data in TEMPLATES.items():
        out['Prefabs/Cutscenes/%s.json' % name] = {'objects': [data]}
    out['scenes/Grass Zone.json'] = grass_scene()
    out['scenes/beach.json'] = beach_scene()
    out['scenes/City Zone.json'] = city_scene()
    text = {path: json.dumps(data, indent=1) + '\n' for path, data in out.items()}
    for scene in ('Grass Zone', 'beach', 'City Zone'):
        text['scenes/%s.input' % scene] = SCRIPT
    return text


def main(argv):
    check = '--check' in argv
    stale = []
    for rel, body in outputs().items():
        path = os.path.join(ASSETS, rel)
        old = open(path, encoding='utf-8').read() if os.path.exists(path) else None
        if old == body:
            continue
        stale.append(rel)
        if not check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'w', encoding='utf-8') as f:
                f.write(body)
    if check and stale:
        print('out of date (run scripts/make_interstitials.py): ' + ', '.join(stale))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
