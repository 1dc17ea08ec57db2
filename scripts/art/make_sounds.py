#!/usr/bin/env python3
"""Synthesises the game's sound effects and music loops into 16-bit mono WAV files.

Every sound is a small recipe below: tones, sweeps and noise bursts with envelopes, and for the
music a few bars of notes per voice. The build writes assets/sounds/**.wav; with --check it writes
nothing and fails when a committed file differs from what the recipes give (by more than a
rounding step, so a different floating-point library does not count as a change).
"""
import math
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
ASSETS = os.path.join(ROOT, 'assets')
RATE = 22050


class Noise:
    """A fixed-seed generator, so every build gives the same hiss."""

    def __init__(self, seed):
        self.s = seed & 0xffffffff

    def __call__(self):
        self.s = (self.s * 1664525 + 1013904223) & 0xffffffff
        return self.s / 2147483648.0 - 1.0


# ---------------------------------------------------------------- wave shapes (phase in cycles)

def square(ph, duty=0.5):
    return 1.0 if (ph % 1.0) < duty else -1.0


def triangle(ph):
    p = ph % 1.0
    return 4 * p - 1 if p < 0.5 else 3 - 4 * p


def sine(ph):
    return math.sin(2 * math.pi * ph)


def env(t, length, attack=0.005, release=None):
    """Linear attack, then an exponential-ish fall that reaches zero at `length`."""
    if t < 0 or t >= length:
        return 0.0
    a = min(1.0, t / attack) if attack > 0 else 1.0
    left = 1.0 - t / length
    return a * (left ** (release or 1.5))


def buffer(seconds):
    return [0.0] * int(round(seconds * RATE))


def tone(buf, start, length, f0, f1=None, shape=square, vol=0.5, attack=0.005, release=1.5,
         vibrato=0.0, duty=0.5):
    """Adds a tone sliding from f0 to f1 (Hz) over its length."""
    f1 = f0 if f1 is None else f1
    ph = 0.0
    i0 = int(start * RATE)
    n = int(length * RATE)
    for i in range(n):
        t = i / RATE
        f = f0 + (f1 - f0) * (i / n)
        if vibrato:
            f *= 1 + vibrato * math.sin(2 * math.pi * 6 * t)
        ph += f / RATE
        j = i0 + i
        if j >= len(buf):
            j -= len(buf)  # loops wrap their tails to the start
        s = square(ph, duty) if shape is square else shape(ph)
        buf[j] += vol * env(t, length, attack, release) * s


def noise(buf, start, length, vol=0.5, seed=1, smooth=0.0, attack=0.002, release=2.0):
    """Adds a noise burst; `smooth` (0..1) darkens it with a one-pole low-pass."""
    rnd = Noise(seed)
    last = 0.0
    i0 = int(start * RATE)
    n = int(length * RATE)
    for i in range(n):
        t = i / RATE
        last = last * smooth + rnd() * (1 - smooth)
        j = i0 + i
        if j >= len(buf):
            j -= len(buf)
        buf[j] += vol * env(t, length, attack, release) * last


def note_hz(name):
    """'C4', 'F#5', 'Bb3' -> Hz."""
    names = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}
    n = names[name[0]]
    rest = name[1:]
    if rest[0] in '#b':
        n += 1 if rest[0] == '#' else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + n
    return 440.0 * 2 ** ((midi - 69) / 12)


# ---------------------------------------------------------------- effects

def step(seed, pitch):
    b = buffer(0.07)
    noise(b, 0, 0.06, 0.55, seed, smooth=0.75, release=3)
    tone(b, 0, 0.05, 180 * pitch, 90 * pitch, triangle, 0.35, release=3)
    return b


def jump():
    b = buffer(0.2)
    tone(b, 0, 0.18, 260, 720, square, 0.28, duty=0.25, release=1.2)
    return b


def land():
    b = buffer(0.14)
    noise(b, 0, 0.1, 0.6, 7, smooth=0.85, release=3)
    tone(b, 0, 0.12, 140, 60, triangle, 0.5, release=2)
    return b


def place():
    b = buffer(0.16)
    tone(b, 0, 0.12, 220, 150, square, 0.25, duty=0.5, release=2.5)
    noise(b, 0, 0.03, 0.5, 11, smooth=0.3, release=2)
    tone(b, 0.02, 0.1, 440, 440, triangle, 0.25, release=2)
    return b


def pickup():
    b = buffer(0.3)
    for k, n in enumerate(('E5', 'A5', 'E6')):
        tone(b, k * 0.06, 0.16, note_hz(n), None, square, 0.22, duty=0.25, release=1.5)
    return b


def pop():
    b = buffer(0.12)
    tone(b, 0, 0.06, 900, 250, sine, 0.6, release=1.5)
    noise(b, 0, 0.04, 0.35, 5, smooth=0.2, release=3)
    return b


def snip():
    b = buffer(0.12)
    noise(b, 0, 0.03, 0.5, 21, smooth=0.1, release=3)
    tone(b, 0.03, 0.06, 1800, 1200, square, 0.15, duty=0.25, release=2)
    noise(b, 0.06, 0.03, 0.4, 22, smooth=0.1, release=3)
    return b


def bridge_build():
    b = buffer(0.1)
    tone(b, 0, 0.08, 330, 250, triangle, 0.5, release=2.5)
    noise(b, 0, 0.02, 0.3, 23, smooth=0.6, release=2)
    return b


def bridge_cut():
    b = buffer(0.45)
    tone(b, 0, 0.3, 180, 90, square, 0.2, duty=0.3, release=1.5)
    noise(b, 0.05, 0.35, 0.45, 24, smooth=0.8, release=2)
    return b


def coin():
    b = buffer(0.4)
    tone(b, 0, 0.07, note_hz('B5'), None, square, 0.25, duty=0.5, release=0.3)
    tone(b, 0.07, 0.32, note_hz('E6'), None, square, 0.25, duty=0.5, release=1.8)
    return b


def cheer():
    b = buffer(1.5)
    seq = [('C5', 0.0), ('E5', 0.1), ('G5', 0.2), ('C6', 0.3)]
    for n, t in seq:
        tone(b, t, 0.25, note_hz(n), None, square, 0.2, duty=0.25)
        tone(b, t, 0.25, note_hz(n) / 2, None, triangle, 0.25)
    for n in ('C6', 'E6', 'G6'):
        tone(b, 0.42, 1.0, note_hz(n), None, square, 0.1, duty=0.125, vibrato=0.01, release=1.2)
    tone(b, 0.42, 1.0, note_hz('C4'), None, triangle, 0.3, release=1.2)
    for k in range(6):  # sparkles
        tone(b, 0.5 + k * 0.13, 0.08, note_hz(('G6', 'C7', 'E7')[k % 3]), None, sine, 0.12)
    return b


def death():
    b = buffer(0.9)
    tone(b, 0, 0.12, 700, 900, square, 0.25, duty=0.5, release=0.5)
    tone(b, 0.14, 0.7, 800, 110, square, 0.25, duty=0.25, vibrato=0.04, release=1.0)
    return b


def hover():
    b = buffer(0.05)
    tone(b, 0, 0.04, 1320, None, square, 0.15, duty=0.25, release=2)
    return b


def click():
    b = buffer(0.1)
    tone(b, 0, 0.03, 660, None, square, 0.2, duty=0.5, release=1)
    tone(b, 0.03, 0.06, 990, None, square, 0.2, duty=0.5, release=2)
    return b


def cannon_aim():
    b = buffer(0.04)
    tone(b, 0, 0.03, 520, 480, square, 0.15, duty=0.25, release=2)
    noise(b, 0, 0.015, 0.2, 13, smooth=0.5, release=2)
    return b


def cannon_enter():
    b = buffer(0.25)
    tone(b, 0, 0.2, 300, 110, triangle, 0.45, release=2)
    noise(b, 0, 0.08, 0.3, 17, smooth=0.8, release=2.5)
    return b


def cannon_shoot():
    b = buffer(0.5)
    noise(b, 0, 0.45, 0.8, 19, smooth=0.9, attack=0.001, release=2.5)
    tone(b, 0, 0.25, 160, 45, triangle, 0.6, release=2)
    tone(b, 0.02, 0.2, 600, 1400, square, 0.12, duty=0.25, release=1.5)
    return b


def cart_roll():
    """A loop of wheels clattering over rail joints."""
    b = buffer(0.5)
    noise(b, 0, 0.5, 0.18, 21, smooth=0.9, attack=0.0, release=0.01)
    for k in range(4):
        noise(b, k * 0.125, 0.05, 0.5, 22 + k, smooth=0.6, release=3)
        tone(b, k * 0.125, 0.04, 120, 80, triangle, 0.3, release=3)
    return b


def track_use():
    b = buffer(0.18)
    tone(b, 0, 0.06, 520, 620, square, 0.2, duty=0.25, release=2)
    noise(b, 0.05, 0.08, 0.35, 23, smooth=0.5, release=2.5)
    return b


def mirror_use():
    b = buffer(1.0)
    for k, n in enumerate(('C6', 'G5', 'E5', 'C5', 'G4')):
        tone(b, k * 0.12, 0.35, note_hz(n), None, sine, 0.22, vibrato=0.02, release=1.5)
    return b


def mirror_break():
    b = buffer(0.5)
    noise(b, 0, 0.45, 0.55, 31, smooth=0.1, release=2.5)
    for k, n in enumerate(('E7', 'B6', 'G7', 'D7')):
        tone(b, 0.02 + k * 0.05, 0.12, note_hz(n), None, sine, 0.15, release=2)
    return b


# ---------------------------------------------------------------- world map

def road_build():
    b = buffer(0.24)  # loops while a road is drawn
    for k in range(4):
        noise(b, k * 0.06, 0.04, 0.35, 20 + k, smooth=0.6, release=3)
        tone(b, k * 0.06, 0.03, 330 + 40 * k, None, triangle, 0.2, release=2)
    return b


def pre_explosion():
    b = buffer(1.4)
    tone(b, 0, 1.35, 60, 240, square, 0.18, duty=0.5, attack=0.6, release=0.4, vibrato=0.05)
    noise(b, 0, 1.35, 0.3, 31, smooth=0.9, attack=0.8, release=0.3)
    return b


def explosion():
    b = buffer(0.9)
    noise(b, 0, 0.85, 0.8, 33, smooth=0.7, release=2.5)
    tone(b, 0, 0.5, 120, 40, triangle, 0.5, release=2)
    return b


def arrive():
    b = buffer(0.12)
    tone(b, 0, 0.1, 880, 1100, square, 0.15, duty=0.25, release=2)
    return b


def unlock_level():
    b = buffer(0.5)
    for k, n in enumerate(('C5', 'G5', 'C6', 'E6')):
        tone(b, k * 0.07, 0.2, note_hz(n), None, square, 0.18, duty=0.25, release=1.5)
    return b


def ship_explode():
    b = buffer(0.7)
    noise(b, 0, 0.65, 0.7, 41, smooth=0.5, release=2)
    tone(b, 0, 0.4, 300, 60, square, 0.25, duty=0.5, release=2)
    return b


def cant_afford():
    b = buffer(0.3)
    tone(b, 0, 0.12, 160, None, square, 0.25, duty=0.5, release=1)
    tone(b, 0.14, 0.14, 120, None, square, 0.25, duty=0.5, release=1.5)
    return b


def armada_fly():
    b = buffer(0.4)  # loops while the ships glide
    tone(b, 0, 0.4, 110, 110, square, 0.08, duty=0.125, attack=0.0, release=0.01, vibrato=0.03)
    noise(b, 0, 0.4, 0.12, 51, smooth=0.92, attack=0.0, release=0.01)
    return b


def armada_enter():
    b = buffer(0.35)
    tone(b, 0, 0.3, 900, 200, sine, 0.4, release=1.5)
    noise(b, 0.05, 0.2, 0.3, 53, smooth=0.4, release=2)
    return b


# ---------------------------------------------------------------- music

def spring():
    b = buffer(0.3)
    tone(b, 0, 0.28, 180, 900, square, 0.25, duty=0.25, release=1.5, vibrato=0.08)
    tone(b, 0, 0.05, 120, 60, triangle, 0.4, release=2)
    return b


def horn():
    b = buffer(0.45)
    for f, v in ((233, 0.22), (349, 0.16), (466, 0.1)):
        tone(b, 0, 0.42, f, f * 0.97, square, v, duty=0.4, attack=0.02, release=1.2, vibrato=0.01)
    return b


def stun():
    b = buffer(0.3)
    for k, n in enumerate(('A6', 'E6', 'A6', 'E6')):
        tone(b, k * 0.06, 0.08, note_hz(n), None, triangle, 0.3, release=2)
    return b


def bounce():
    b = buffer(0.25)
    tone(b, 0, 0.22, 150, 520, sine, 0.6, release=1.5)
    tone(b, 0, 0.1, 300, 700, square, 0.12, duty=0.25, release=2)
    return b


def puff():
    b = buffer(0.2)
    noise(b, 0, 0.18, 0.4, 13, smooth=0.9, attack=0.03, release=1.5)
    return b


def squish():
    b = buffer(0.18)
    tone(b, 0, 0.16, 400, 120, sine, 0.5, release=1.5)
    noise(b, 0, 0.05, 0.25, 17, smooth=0.6, release=2)
    return b


def song(bpm, bars, voices, drums):
    """voices: (shape, volume, duty, notes) with notes 'C4:1 - E4:0.5 ...' (beats; '-' rests).
    drums: a string per beat step of 'k' (kick), 's' (snare), 'h' (hat), '.' (nothing), with
    four steps to a beat."""
    beat = 60.0 / bpm
    total = bars * 4 * beat
    b = buffer(total)
    for shape, vol, duty, text in voices:
        t = 0.0
        for tok in text.split():
            name, _, length = tok.partition(':')
            beats = float(length or 1)
            if name != '-':
                tone(b, t, beats * beat * 0.95, note_hz(name), None, shape, vol, attack=0.01,
                     release=0.8, duty=duty)
            t += beats * beat
        if abs(t - total) > 1e-6:
            raise ValueError(f'a voice lasts {t / beat} beats, the song {total / beat}')
    step_len = beat / 4
    pattern = ''.join(drums.split())
    for i in range(bars * 16):
        c = pattern[i % len(pattern)]
        t = i * step_len
        if c == 'k':
            tone(b, t, 0.12, 150, 45, sine, 0.5, release=2)
        elif c == 's':
            noise(b, t, 0.12, 0.25, 100 + i, smooth=0.4, release=2.5)
        elif c == 'h':
            noise(b, t, 0.03, 0.08, 200 + i, smooth=0.0, release=3)
    return b


def title_music():
    lead = ('C5:1 E5:0.5 G5:0.5 A5:1 G5:1 F5:1 E5:0.5 D5:0.5 E5:2 '
            'D5:1 F5:0.5 A5:0.5 G5:1 F5:1 E5:1 D5:0.5 C5:0.5 D5:2 '
            'C5:1 E5:0.5 G5:0.5 C6:1 B5:1 A5:1 G5:0.5 F5:0.5 E5:2 '
            'F5:1 E5:1 D5:1 B4:1 C5:3 -:1')
    bass = ('C3:2 G3:2 F3:2 C3:2 D3:2 A3:2 G3:2 G3:2 '
            'C3:2 G3:2 A3:2 E3:2 F3:2 G3:2 C3:2 C3:2')
    pad = ('E4:4 F4:4 F4:4 D4:4 E4:4 C4:4 D4:4 E4:4')
    return song(120, 8, [(square, 0.16, 0.25, lead), (triangle, 0.32, 0.5, bass),
                         (square, 0.06, 0.5, pad)],
                'k.h.s.h.k.h.s.hh')


def map_music():
    lead = ('G4:0.5 A4:0.5 B4:1 D5:1 B4:1 A4:0.5 G4:0.5 A4:1 E4:2 '
            'G4:0.5 A4:0.5 B4:1 D5:1 E5:1 D5:2 -:2 '
            'E5:1 D5:1 B4:1 G4:1 A4:1 B4:0.5 A4:0.5 G4:2 '
            'E4:1 G4:1 A4:1 B4:1 G4:3 -:1')
    bass = ('G2:1 D3:1 G2:1 D3:1 C3:1 G3:1 C3:1 G3:1 G2:1 D3:1 G2:1 D3:1 D3:1 A3:1 D3:1 A3:1 '
            'E3:1 B3:1 E3:1 B3:1 C3:1 G3:1 D3:1 A3:1 C3:1 G3:1 D3:1 A3:1 G2:1 D3:1 G2:2')
    return song(100, 8, [(triangle, 0.3, 0.5, lead), (square, 0.1, 0.125, bass)],
                'k...h...k.k.h...')


def level_music():
    lead = ('E5:0.5 E5:0.5 -:0.5 C5:0.5 E5:1 G5:1 '
            'F5:0.5 E5:0.5 D5:0.5 C5:0.5 D5:1 -:1 '
            'D5:0.5 D5:0.5 -:0.5 B4:0.5 D5:1 F5:1 '
            'E5:0.5 D5:0.5 C5:0.5 B4:0.5 C5:1 -:1 '
            'A4:0.5 C5:0.5 E5:0.5 A5:0.5 G5:1 E5:1 '
            'F5:0.5 A5:0.5 G5:0.5 F5:0.5 E5:1 C5:1 '
            'D5:0.5 E5:0.5 F5:0.5 D5:0.5 G5:1 B4:1 '
            'C5:1 G4:1 C5:2')
    bass = ('C3:0.5 C4:0.5 C3:0.5 C4:0.5 G2:0.5 G3:0.5 G2:0.5 G3:0.5 '
            'F2:0.5 F3:0.5 F2:0.5 F3:0.5 G2:0.5 G3:0.5 G2:0.5 G3:0.5 '
            'G2:0.5 G3:0.5 G2:0.5 G3:0.5 D3:0.5 D4:0.5 D3:0.5 D4:0.5 '
            'C3:0.5 C4:0.5 G2:0.5 G3:0.5 C3:0.5 C4:0.5 C3:0.5 C4:0.5 '
            'A2:0.5 A3:0.5 A2:0.5 A3:0.5 E3:0.5 E4:0.5 E3:0.5 E4:0.5 '
            'F2:0.5 F3:0.5 F2:0.5 F3:0.5 C3:0.5 C4:0.5 C3:0.5 C4:0.5 '
            'D3:0.5 D4:0.5 D3:0.5 D4:0.5 G2:0.5 G3:0.5 G2:0.5 G3:0.5 '
            'C3:0.5 C4:0.5 G2:0.5 G3:0.5 C3:1 -:1')
    return song(132, 8, [(square, 0.15, 0.5, lead), (triangle, 0.34, 0.5, bass)],
                'k.h.s.h.k.hks.h.')


def whip_crack():
    b = buffer(0.22)
    noise(b, 0, 0.05, 0.8, 21, smooth=0.05, release=4)
    tone(b, 0, 0.08, 1800, 600, square, 0.18, duty=0.125, release=3)
    return b


def whip_swing():
    b = buffer(0.75)  # loops: one half swing of whoosh
    noise(b, 0, 0.75, 0.3, 23, smooth=0.92, attack=0.3, release=1.2)
    return b


def whip_turn():
    b = buffer(0.12)
    noise(b, 0, 0.1, 0.4, 25, smooth=0.7, release=2)
    tone(b, 0, 0.08, 300, 420, triangle, 0.2, release=2)
    return b


def stopwatch_press():
    b = buffer(0.25)
    tone(b, 0, 0.03, 2400, None, square, 0.2, duty=0.5, release=2)
    tone(b, 0.06, 0.18, note_hz('A5'), note_hz('E5'), sine, 0.35, release=1.5)
    return b


def stopwatch_release():
    b = buffer(0.25)
    tone(b, 0, 0.03, 2400, None, square, 0.2, duty=0.5, release=2)
    tone(b, 0.06, 0.18, note_hz('E5'), note_hz('A5'), sine, 0.35, release=1.5)
    return b



def minigame_menu_music():
    lead = ('A4:0.5 C5:0.5 E5:1 D5:0.5 C5:0.5 D5:1 E5:0.5 G5:0.5 E5:1 C5:2 '
            'F5:0.5 E5:0.5 D5:1 C5:0.5 B4:0.5 C5:1 D5:0.5 B4:0.5 G4:1 A4:2')
    bass = ('A2:1 E3:1 A2:1 E3:1 C3:1 G3:1 C3:1 G3:1 '
            'F2:1 C3:1 F2:1 C3:1 G2:1 D3:1 A2:2')
    return song(112, 4, [(square, 0.14, 0.25, lead), (triangle, 0.32, 0.5, bass)],
                'k.h.k.h.s.h.k.hh')
# The balloons: the grab, a poke, a bounce off a wall and the pop.
def balloon_grab():
    b = buffer(0.25)
    tone(b, 0, 0.2, 300, 700, sine, 0.4, release=1.5)
    return b


def balloon_poke():
    b = buffer(0.1)
    tone(b, 0, 0.08, 500, 380, triangle, 0.45, release=2)
    return b


def balloon_bounce():
    b = buffer(0.14)
    tone(b, 0, 0.12, 220, 330, sine, 0.5, release=2)
    return b


def balloon_pop():
    b = buffer(0.2)
    noise(b, 0, 0.12, 0.6, 11, smooth=0.1, release=3)
    tone(b, 0, 0.05, 1200, 300, square, 0.25, release=2)
    return b


def lantern_grab():
    b = buffer(0.2)
    tone(b, 0, 0.04, 1800, None, square, 0.12, duty=0.25, release=2)
    tone(b, 0.02, 0.16, note_hz('E5'), note_hz('B5'), sine, 0.3, release=1.5)
    return b


def lantern_drop():
    b = buffer(0.2)
    tone(b, 0, 0.16, note_hz('B5'), note_hz('E5'), sine, 0.3, release=1.5)
    noise(b, 0.02, 0.05, 0.2, 31, smooth=0.6, release=2)
    return b


def rail_tick():
    b = buffer(0.05)
    tone(b, 0, 0.03, 1500, 1200, square, 0.18, duty=0.5, release=3)
    return b


def bell_ding():
    b = buffer(0.8)
    tone(b, 0, 0.75, note_hz('A5'), None, sine, 0.4, release=1.2)
    tone(b, 0, 0.5, note_hz('E6'), None, sine, 0.15, release=1.5)
    return b


def cloud_puff():
    b = buffer(0.15)
    noise(b, 0, 0.13, 0.35, 37, smooth=0.8, attack=0.02, release=2)
    return b


def cloud_evaporate():
    b = buffer(0.5)
    noise(b, 0, 0.45, 0.4, 41, smooth=0.6, attack=0.01, release=1.5)
    tone(b, 0, 0.4, 700, 200, triangle, 0.2, release=1.5)
    return b


def plank_tick():
    """A loop of a ratchet ticking as a plank turns."""
    b = buffer(0.4)
    for k in range(4):
        tone(b, k * 0.1, 0.03, 900, 700, square, 0.25, duty=0.25, release=3)
        noise(b, k * 0.1, 0.02, 0.3, 40 + k, smooth=0.3, release=3)
    return b


def heavy_land():
    b = buffer(0.35)
    noise(b, 0, 0.3, 0.5, seed=43, smooth=0.85, release=2.5)
    tone(b, 0, 0.25, 90, 45, triangle, 0.5, release=2)
    return b


def sign_flip():
    b = buffer(0.15)
    noise(b, 0, 0.06, 0.25, seed=44, smooth=0.3, release=2)
    tone(b, 0.02, 0.1, 700, 1100, triangle, 0.2, release=1.5)
    return b


def level_cannon_fire():
    b = buffer(0.45)
    noise(b, 0, 0.4, 0.7, 41, smooth=0.85, attack=0.001, release=2.5)
    tone(b, 0, 0.22, 140, 50, triangle, 0.6, release=2)
    return b


def cannonball_burst():
    b = buffer(0.4)
    noise(b, 0, 0.35, 0.6, 43, smooth=0.6, release=2.2)
    tone(b, 0, 0.18, 200, 70, triangle, 0.35, release=2)
    return b


# ---------------------------------------------------------------- bosses

def boss_land():
    b = buffer(0.45)
    noise(b, 0, 0.35, 0.7, 31, smooth=0.6, release=2)
    tone(b, 0, 0.4, 90, 40, triangle, 0.6, release=1.5)
    return b


def boss_bonk():
    b = buffer(0.3)
    tone(b, 0, 0.25, 520, 160, square, 0.3, duty=0.25, release=1.5)
    tone(b, 0, 0.08, 200, 90, triangle, 0.4, release=2)
    return b


def boss_defeat():
    b = buffer(0.8)
    for k, n in enumerate(('C6', 'G5', 'E5', 'C5', 'G4')):
        tone(b, k * 0.12, 0.2, note_hz(n), None, square, 0.25, duty=0.25, release=1.5)
    noise(b, 0, 0.2, 0.4, 33, smooth=0.3, release=3)
    return b


def boss_defeat_music():
    lead = 'C5:0.5 E5:0.5 G5:0.5 C6:1.5 -:0.5 A5:0.5 B5:0.5 C6:2 -:1.5'
    bass = 'C3:1 G3:1 C3:1 F3:1 G3:1 C3:1 -:2'
    return song(120, 2, [(square, 0.15, 0.5, lead), (triangle, 0.34, 0.5, bass)], 'k.h.s.h.')


# The treasure-cat game: the round's whistle, a tapped cat, a grabbed treasure, a treasure's
# bounce, a treasure counted at the end, and the round's music.
def whistle():
    b = buffer(0.6)
    tone(b, 0, 0.55, 2300, 2500, sine, 0.45, attack=0.02, release=0.6, vibrato=0.04)
    noise(b, 0, 0.5, 0.06, 61, smooth=0.2, attack=0.02, release=0.8)
    return b


def cat_hit():
    b = buffer(0.22)
    tone(b, 0, 0.2, 900, 420, triangle, 0.45, release=1.4, vibrato=0.05)
    noise(b, 0, 0.05, 0.3, 62, smooth=0.3, release=3)
    return b


def treasure_grab():
    b = buffer(0.15)
    tone(b, 0, 0.06, note_hz('E6'), None, square, 0.18, duty=0.25, release=2)
    tone(b, 0.05, 0.09, note_hz('B6'), None, square, 0.18, duty=0.25, release=2)
    return b


def treasure_bounce():
    b = buffer(0.08)
    tone(b, 0, 0.07, 1400, 900, triangle, 0.35, release=3)
    return b


def treasure_count():
    b = buffer(0.2)
    for k, n in enumerate(('C6', 'G6')):
        tone(b, k * 0.05, 0.12, note_hz(n), None, square, 0.16, duty=0.125, release=2)
    return b


def treasure_music():
    lead = ('E5:0.5 G5:0.5 A5:0.5 G5:0.5 E5:1 D5:1 C5:0.5 D5:0.5 E5:0.5 G5:0.5 A5:2 '
            'A5:0.5 C6:0.5 B5:0.5 A5:0.5 G5:1 E5:1 D5:0.5 E5:0.5 D5:0.5 B4:0.5 C5:2')
    bass = ('A2:0.5 A3:0.5 A2:0.5 A3:0.5 F2:0.5 F3:0.5 G2:0.5 G3:0.5 '
            'C3:0.5 C4:0.5 C3:0.5 C4:0.5 A2:1 E3:1 '
            'F2:0.5 F3:0.5 F2:0.5 F3:0.5 C3:0.5 C4:0.5 E2:0.5 E3:0.5 '
            'G2:0.5 G3:0.5 G2:0.5 G3:0.5 A2:2')
    return song(150, 4, [(square, 0.13, 0.25, lead), (triangle, 0.3, 0.5, bass)],
                'k.h.s.hhk.h.s.h.')


# The surf game: a wipeout's splash, the board meeting the water, a ramp's launch, and the music.
def surf_splash():
    b = buffer(0.5)
    noise(b, 0, 0.45, 0.5, 71, smooth=0.6, attack=0.01, release=1.2)
    tone(b, 0, 0.2, 300, 120, sine, 0.3, release=2)
    return b


def surf_water():
    b = buffer(0.2)
    noise(b, 0, 0.18, 0.35, 72, smooth=0.8, attack=0.01, release=2)
    return b


def surf_ramp():
    b = buffer(0.3)
    tone(b, 0, 0.28, 300, 900, square, 0.18, duty=0.25, release=1.5)
    return b


def surf_music():
    lead = ('G4:0.5 B4:0.5 D5:0.5 B4:0.5 E5:1 D5:1 C5:0.5 E5:0.5 G5:0.5 E5:0.5 D5:2 '
            'G4:0.5 B4:0.5 D5:0.5 G5:0.5 F#5:1 E5:1 D5:0.5 C5:0.5 B4:0.5 A4:0.5 G4:2')
    bass = ('G2:1 D3:1 C3:1 G2:1 C3:1 E3:1 D3:1 D2:1 '
            'G2:1 D3:1 E2:1 B2:1 C3:1 D3:1 G2:2')
    return song(132, 4, [(triangle, 0.16, 0.5, lead), (triangle, 0.3, 0.5, bass)],
                'k.h.s.h.k.hks.h.')



# ---------------------------------------------------------------- the block-and-marble game

def block_place():
    b = buffer(0.12)
    tone(b, 0, 0.1, 420, 300, square, 0.25, duty=0.25, release=2)
    noise(b, 0, 0.04, 0.3, 41, smooth=0.6, release=3)
    return b


def block_shake():
    b = buffer(0.2)
    for k in range(4):
        tone(b, k * 0.045, 0.04, 900 - k * 60, 860 - k * 60, square, 0.12, duty=0.125, release=2)
    return b


def block_break():
    b = buffer(0.22)
    noise(b, 0, 0.2, 0.5, 43, smooth=0.35, release=2.5)
    tone(b, 0, 0.12, 700, 1400, triangle, 0.25, release=2)
    return b


def block_slash():
    b = buffer(0.25)
    noise(b, 0, 0.22, 0.45, 45, smooth=0.1, attack=0.03, release=1.5)
    tone(b, 0, 0.2, 2400, 800, sine, 0.15, release=2)
    return b


def bomb_blast():
    b = buffer(0.7)
    noise(b, 0, 0.65, 0.8, 47, smooth=0.85, release=1.8)
    tone(b, 0, 0.4, 120, 40, triangle, 0.5, release=1.5)
    return b


def marble_drop():
    b = buffer(0.3)
    tone(b, 0, 0.28, 1200, 300, sine, 0.35, release=1.6)
    return b


def marble_bounce():
    b = buffer(0.08)
    tone(b, 0, 0.07, 1600, 1500, sine, 0.3, release=3)
    return b


def marble_grab():
    b = buffer(0.15)
    tone(b, 0, 0.12, 500, 1000, square, 0.2, duty=0.25, release=1.5)
    return b


def countdown_tick():
    b = buffer(0.06)
    tone(b, 0, 0.05, 1800, 1800, square, 0.2, duty=0.125, release=3)
    return b


def round_lost():
    b = buffer(0.9)
    for k, n in enumerate(['G4', 'E4', 'C4', 'G3']):
        tone(b, k * 0.2, 0.25, note_hz(n), note_hz(n), square, 0.22, duty=0.5, release=1.2)
    return b


def score_shown():
    b = buffer(0.5)
    for k, n in enumerate(['C5', 'E5', 'G5', 'C6']):
        tone(b, k * 0.08, 0.2, note_hz(n), note_hz(n), triangle, 0.3, release=1.5)
    return b


def blocks_music():
    lead = ('A4:0.5 C5:0.5 E5:0.5 C5:0.5 D5:1 B4:1 '
            'G4:0.5 B4:0.5 D5:0.5 B4:0.5 C5:1 A4:1 '
            'F4:0.5 A4:0.5 C5:0.5 A4:0.5 B4:1 G#4:1 '
            'A4:0.5 E5:0.5 A5:0.5 E5:0.5 A4:2')
    bass = ('A2:1 E3:1 A2:1 E3:1 G2:1 D3:1 G2:1 D3:1 '
            'F2:1 C3:1 E2:1 B2:1 A2:1 E3:1 A2:2')
    return song(120, 4, [(square, 0.13, 0.25, lead), (triangle, 0.34, 0.5, bass)],
                'k.h.s.h.k.hks.h.')
def ghost_appear():
    b = buffer(0.5)
    tone(b, 0, 0.45, note_hz('C5'), note_hz('G5'), sine, 0.25, attack=0.1, release=1.5)
    return b


def ghost_vanish():
    b = buffer(0.5)
    tone(b, 0, 0.45, note_hz('G5'), note_hz('C5'), sine, 0.25, release=1.5)
    noise(b, 0, 0.4, 0.1, 53, smooth=0.9, release=1.5)
    return b


def electric_loop():
    """A loop of a buzzing current."""
    b = buffer(0.5)
    tone(b, 0, 0.5, 120, None, square, 0.12, duty=0.3)
    noise(b, 0, 0.5, 0.12, 59, smooth=0.2)
    return b


def electric_on():
    b = buffer(0.25)
    noise(b, 0, 0.2, 0.4, 61, smooth=0.1, release=2)
    tone(b, 0, 0.2, 900, 200, square, 0.2, duty=0.5, release=2)
    return b


def fire_pre_blast():
    """A loop of a jet warming up."""
    b = buffer(0.5)
    noise(b, 0, 0.5, 0.25, 67, smooth=0.9)
    return b


def fire_blast():
    """A loop of a roaring jet."""
    b = buffer(0.5)
    noise(b, 0, 0.5, 0.45, 71, smooth=0.6)
    tone(b, 0, 0.5, 80, None, triangle, 0.2)
    return b


def enemy_squish():
    b = buffer(0.2)
    tone(b, 0, 0.18, 520, 90, sine, 0.5, release=1.5)
    noise(b, 0, 0.06, 0.3, 71, smooth=0.5, release=2)
    return b


def enemy_recover():
    b = buffer(0.25)
    tone(b, 0, 0.22, 120, 480, triangle, 0.4, release=1.5)
    return b


def enemy_bounce():
    b = buffer(0.18)
    tone(b, 0, 0.16, 200, 640, sine, 0.45, release=1.5)
    return b


def enemy_shoot():
    b = buffer(0.2)
    tone(b, 0, 0.18, 1400, 300, square, 0.2, duty=0.25, release=1.5)
    return b


def enemy_hop():
    b = buffer(0.15)
    tone(b, 0, 0.13, 300, 560, square, 0.2, duty=0.4, release=1.5)
    return b


# The interstitial scenes between the map and a level: a short, nervous tune and the whoosh of
# the hand-over.
def interstitial_music():
    lead = ('A4:0.5 C5:0.5 E5:0.5 C5:0.5 D5:1 B4:1 '
            'A4:0.5 C5:0.5 E5:0.5 G5:0.5 F5:1 E5:1 '
            'D5:0.5 F5:0.5 A5:0.5 F5:0.5 E5:1 C5:1 '
            'B4:0.5 D5:0.5 E5:0.5 G#5:0.5 A5:2')
    bass = ('A2:0.5 A3:0.5 A2:0.5 A3:0.5 G2:0.5 G3:0.5 G2:0.5 G3:0.5 '
            'F2:0.5 F3:0.5 F2:0.5 F3:0.5 C3:0.5 C4:0.5 C3:0.5 C4:0.5 '
            'D3:0.5 D4:0.5 D3:0.5 D4:0.5 A2:0.5 A3:0.5 A2:0.5 A3:0.5 '
            'E3:0.5 E4:0.5 E3:0.5 E4:0.5 A2:2')
    return song(132, 4, [(square, 0.14, 0.25, lead), (triangle, 0.3, 0.5, bass)],
                'k.h.s.h.k.k.s.h.')


def interstitial_whoosh():
    b = buffer(0.5)
    noise(b, 0, 0.48, 0.35, 31, smooth=0.85, attack=0.2, release=1.2)
    tone(b, 0, 0.45, 200, 700, sine, 0.15, attack=0.1, release=1.5)
    return b


# Water enemies, birds, shooting stars and bombers.

def fish_splash():
    b = buffer(0.3)
    noise(b, 0, 0.28, 0.45, 31, smooth=0.5, attack=0.01, release=2)
    tone(b, 0, 0.12, 500, 900, sine, 0.2, release=2)
    return b


def torpedo_launch():
    b = buffer(0.35)
    noise(b, 0, 0.33, 0.3, 32, smooth=0.85, attack=0.02, release=1.5)
    tone(b, 0, 0.3, 180, 420, square, 0.15, duty=0.25, release=1.5)
    return b


def star_smash():
    b = buffer(0.3)
    tone(b, 0, 0.25, 1400, 500, triangle, 0.4, release=2)
    noise(b, 0, 0.1, 0.3, 33, smooth=0.3, release=2)
    return b


def bomb_drop():
    b = buffer(0.25)
    tone(b, 0, 0.22, 900, 300, sine, 0.4, release=1.2)
    return b


def flying_hum():
    """A loop of soft wing beats."""
    b = buffer(0.5)
    for k in range(2):
        noise(b, k * 0.25, 0.2, 0.25, 34 + k, smooth=0.92, attack=0.05, release=2)
        tone(b, k * 0.25, 0.18, 110, 90, triangle, 0.15, release=2)
    return b
# The worlds' level music: each world's own loop, in its own key, speed and voices.
def beach_music():
    lead = ('C5:0.5 -:0.5 E5:0.5 G5:1 E5:0.5 F5:1 '
            'A5:0.5 G5:0.5 F5:0.5 E5:0.5 D5:2 '
            'B4:0.5 -:0.5 D5:0.5 F5:1 D5:0.5 E5:1 '
            'G5:0.5 F5:0.5 E5:0.5 D5:0.5 C5:2 '
            'C5:0.5 -:0.5 E5:0.5 G5:1 E5:0.5 A5:1 '
            'C6:0.5 A5:0.5 G5:0.5 E5:0.5 F5:2 '
            'D5:0.5 F5:0.5 A5:0.5 G5:1 F5:0.5 E5:1 '
            'D5:0.5 B4:0.5 C5:1 -:2')
    bass = ('C3:1.5 G3:0.5 C3:1 G3:1 F3:1.5 C4:0.5 G3:1 G2:1 '
            'G2:1.5 D3:0.5 G2:1 D3:1 C3:1.5 G3:0.5 C3:1 C3:1 '
            'C3:1.5 G3:0.5 C3:1 G3:1 F3:1.5 C4:0.5 F3:1 F3:1 '
            'D3:1.5 A3:0.5 G2:1 G3:1 C3:1.5 G3:0.5 C3:2')
    return song(112, 8, [(triangle, 0.3, 0.5, lead), (sine, 0.45, 0.5, bass)],
                'k..hs.h.k.hhs..h')


def city_music():
    lead = ('A4:0.5 C5:0.5 -:0.5 A4:0.5 D5:0.5 C5:0.5 A4:1 '
            'G4:0.5 A4:0.5 -:0.5 C5:0.5 E5:2 '
            'A4:0.5 C5:0.5 -:0.5 A4:0.5 D5:0.5 E5:0.5 G5:1 '
            'E5:0.5 D5:0.5 C5:0.5 A4:0.5 A4:2 '
            'D5:0.5 F5:0.5 -:0.5 D5:0.5 G5:0.5 F5:0.5 D5:1 '
            'C5:0.5 D5:0.5 -:0.5 E5:0.5 A5:2 '
            'G5:0.5 E5:0.5 D5:0.5 C5:0.5 D5:0.5 C5:0.5 A4:1 '
            'G4:0.5 E4:0.5 A4:1 -:2')
    bass = ('A2:0.5 A2:0.5 A3:0.5 A2:0.5 G2:0.5 G2:0.5 G3:0.5 G2:0.5 ' * 2 +
            'D3:0.5 D3:0.5 D4:0.5 D3:0.5 C3:0.5 C3:0.5 C4:0.5 C3:0.5 ' +
            'E3:0.5 E3:0.5 E4:0.5 E3:0.5 E3:0.5 E3:0.5 E4:0.5 E3:0.5 ' +
            'D3:0.5 D3:0.5 D4:0.5 D3:0.5 F3:0.5 F3:0.5 F4:0.5 F3:0.5 ' +
            'D3:0.5 D3:0.5 D4:0.5 D3:0.5 E3:0.5 E3:0.5 E4:0.5 E3:0.5 ' +
            'A2:0.5 A2:0.5 A3:0.5 A2:0.5 G2:0.5 G2:0.5 G3:0.5 G2:0.5 ' +
            'E3:0.5 E3:0.5 E4:0.5 E3:0.5 A2:2')
    return song(126, 8, [(square, 0.13, 0.25, lead), (square, 0.12, 0.5, bass)],
                'k.hhs.hkk.hhs.hh')


def toy_music():
    lead = ('G5:0.5 E5:0.5 C5:0.5 E5:0.5 G5:1 C6:1 '
            'B5:0.5 A5:0.5 G5:0.5 F5:0.5 E5:1 G5:1 '
            'F5:0.5 D5:0.5 B4:0.5 D5:0.5 F5:1 A5:1 '
            'G5:0.5 F5:0.5 E5:0.5 D5:0.5 C5:2 '
            'E5:0.5 G5:0.5 C6:0.5 G5:0.5 E5:1 C5:1 '
            'F5:0.5 A5:0.5 C6:0.5 A5:0.5 F5:1 D5:1 '
            'G5:0.5 B5:0.5 D6:0.5 B5:0.5 G5:1 F5:1 '
            'E5:1 D5:1 C5:2')
    bass = ('C4:1 G3:1 C4:1 G3:1 G3:1 D4:1 G3:1 C4:1 '
            'G3:1 D4:1 G3:1 D4:1 C4:1 G3:1 C4:2 '
            'C4:1 G3:1 C4:1 E4:1 F3:1 C4:1 F3:1 A3:1 '
            'G3:1 D4:1 G3:1 B3:1 C4:1 G3:1 C4:2')
    return song(140, 8, [(sine, 0.35, 0.5, lead), (triangle, 0.28, 0.5, bass)],
                'h.h.s.h.h.h.s.hh')


def spooky_music():
    lead = ('E5:1 -:0.5 G5:0.5 F#5:1 D#5:1 '
            'E5:0.5 B4:0.5 C5:1 B4:2 '
            'A4:1 -:0.5 C5:0.5 B4:1 G4:1 '
            'A4:0.5 E4:0.5 F#4:1 E4:2 '
            'E5:1 -:0.5 G5:0.5 A5:1 G5:1 '
            'F#5:0.5 E5:0.5 D#5:1 B4:2 '
            'C5:1 B4:1 A4:1 F#4:1 '
            'G4:1 F#4:1 E4:2')
    bass = ('E2:2 B2:2 E2:2 B2:2 A2:2 E3:2 B2:2 E2:2 '
            'E2:2 B2:2 C3:2 B2:2 A2:2 B2:2 E2:4')
    return song(96, 8, [(triangle, 0.3, 0.5, lead), (sine, 0.5, 0.5, bass),
                        (square, 0.04, 0.5, 'B3:4 C4:4 A3:4 B3:4 B3:4 B3:4 A3:4 G3:4')],
                'k.......s...k.h.')


def temple_music():
    lead = ('D5:0.5 F5:0.5 G5:1 A5:1 G5:0.5 F5:0.5 '
            'D5:1 C5:1 D5:2 '
            'A4:0.5 C5:0.5 D5:1 F5:1 D5:0.5 C5:0.5 '
            'A4:1 G4:1 A4:2 '
            'D5:0.5 F5:0.5 G5:1 A5:1 C6:0.5 A5:0.5 '
            'G5:1 F5:1 G5:2 '
            'F5:0.5 D5:0.5 C5:1 A4:1 C5:0.5 A4:0.5 '
            'G4:1 A4:1 D5:2')
    bass = ('D3:1 D3:0.5 A2:0.5 D3:1 A2:1 ' * 4 +
            'G2:1 G2:0.5 D3:0.5 G2:1 D3:1 ' * 2 +
            'A2:1 A2:0.5 E3:0.5 A2:1 E3:1 D3:1 D3:0.5 A2:0.5 D3:2')
    return song(108, 8, [(square, 0.12, 0.125, lead), (triangle, 0.36, 0.5, bass)],
                'k..k..s.k.k.s.hh')


def wood_music():
    lead = ('G4:0.5 B4:0.5 D5:1 B4:0.5 D5:0.5 G5:1 '
            'F#5:0.5 E5:0.5 D5:0.5 C5:0.5 B4:1 A4:1 '
            'G4:0.5 B4:0.5 D5:1 E5:0.5 D5:0.5 C5:1 '
            'B4:0.5 A4:0.5 G4:0.5 A4:0.5 B4:2 '
            'C5:0.5 E5:0.5 G5:1 E5:0.5 C5:0.5 A4:1 '
            'B4:0.5 D5:0.5 G5:1 D5:0.5 B4:0.5 G4:1 '
            'A4:0.5 B4:0.5 C5:0.5 D5:0.5 E5:1 F#5:1 '
            'G5:1 D5:1 G4:2')
    bass = ('G2:1 D3:1 G2:1 D3:1 D3:1 A3:1 D3:1 A3:1 '
            'G2:1 D3:1 C3:1 G3:1 G2:1 D3:1 G2:2 '
            'C3:1 G3:1 A2:1 E3:1 G2:1 D3:1 G2:1 D3:1 '
            'D3:1 A3:1 D3:1 A3:1 G2:1 D3:1 G2:2')
    return song(116, 8, [(triangle, 0.32, 0.5, lead), (square, 0.08, 0.25, bass)],
                'k...h.h.s...h.hh')


def space_music():
    arp = ('A4:0.25 C5:0.25 E5:0.25 A5:0.25 ' * 4 + 'F4:0.25 A4:0.25 C5:0.25 F5:0.25 ' * 4 +
           'G4:0.25 B4:0.25 D5:0.25 G5:0.25 ' * 4 + 'E4:0.25 G#4:0.25 B4:0.25 E5:0.25 ' * 4) * 2
    lead = ('E5:3 D5:1 C5:2 B4:2 A4:4 B4:2 G#4:2 '
            'E5:3 G5:1 F5:2 E5:2 D5:3 C5:1 B4:4')
    bass = 'A2:4 F2:4 G2:4 E2:4 A2:4 F2:4 G2:4 E2:4'
    return song(120, 8, [(square, 0.07, 0.125, arp), (sine, 0.3, 0.5, lead),
                         (triangle, 0.34, 0.5, bass)],
                'k...h...s...h.h.')
def liquid_drip():
    """A drop leaving the spout: a short falling blip."""
    b = buffer(0.15)
    tone(b, 0, 0.12, 1400, 600, sine, 0.4, release=2)
    return b


def liquid_splash():
    """A body meeting water: a soft burst of spray."""
    b = buffer(0.35)
    noise(b, 0, 0.3, 0.5, 71, smooth=0.4, release=2)
    tone(b, 0, 0.1, 500, 250, sine, 0.2, release=2)
    return b


def liquid_steam():
    """A flame put out: a long hiss."""
    b = buffer(0.7)
    noise(b, 0, 0.65, 0.45, 72, smooth=0.1, attack=0.02, release=1.2)
    return b


def honey_step(seed, pitch):
    b = buffer(0.12)
    noise(b, 0, 0.1, 0.4, seed, smooth=0.8, release=2)
    tone(b, 0, 0.08, pitch, pitch * 0.6, sine, 0.2, release=2)
    return b


def lava_break():
    """A cooled-lava block crumbling."""
    b = buffer(0.4)
    for k in range(3):
        noise(b, k * 0.08, 0.12, 0.4, 73 + k, smooth=0.5, release=2)
    return b


# The slide shows: the logo's chime and the story music under the cutscenes.
def logo_chime():
    b = buffer(0.9)
    for k, n in enumerate(('E5', 'B5', 'E6')):
        tone(b, k * 0.09, 0.6, note_hz(n), None, triangle, 0.22, release=2.0)
    return b


def story_music():
    lead = ('E4:1 G4:1 B4:2 A4:1 G4:1 E4:2 D4:1 E4:1 G4:2 A4:2 B4:2 '
            'C5:1 B4:1 A4:2 G4:1 A4:1 B4:2 E4:4')
    bass = ('E2:2 B2:2 C3:2 G2:2 D3:2 A2:2 E2:2 B2:2 '
            'A2:2 E3:2 C3:2 G2:2 B2:4')
    return song(84, 7, [(triangle, 0.16, 0.6, lead), (sine, 0.3, 0.8, bass)],
                'k...h...s...h...')


SOUNDS = {
    'sounds/hero/step_left': lambda: step(3, 1.0),
    'sounds/hero/step_right': lambda: step(4, 1.12),
    'sounds/hero/jump': jump,
    'sounds/hero/land': land,
    'sounds/hero/death': death,
    'sounds/hero/win_cheer': cheer,
    'sounds/tools/place': place,
    'sounds/tools/pickup': pickup,
    'sounds/tools/pop': pop,
    'sounds/tools/cannon_aim': cannon_aim,
    'sounds/tools/cannon_enter': cannon_enter,
    'sounds/tools/cannon_shoot': cannon_shoot,
    'sounds/tools/whip_crack': whip_crack,
    'sounds/tools/whip_swing': whip_swing,
    'sounds/tools/whip_turn': whip_turn,
    'sounds/tools/stopwatch_press': stopwatch_press,
    'sounds/tools/stopwatch_release': stopwatch_release,
    'sounds/tools/snip': snip,
    'sounds/tools/bridge_build': bridge_build,
    'sounds/tools/bridge_cut': bridge_cut,
    'sounds/level/coin': coin,
    'sounds/level/spring': spring,
    'sounds/level/shroom_bounce': bounce,
    'sounds/level/spore_float': puff,
    'sounds/level/spore_collide': squish,
    'sounds/tools/horn': horn,
    'sounds/tools/horn_stun': stun,
    'sounds/level/cart_roll': cart_roll,
    'sounds/tools/track_use': track_use,
    'sounds/tools/mirror_use': mirror_use,
    'sounds/tools/mirror_break': mirror_break,
    'sounds/menu/hover': hover,
    'sounds/menu/click': click,
    'sounds/map/road_build': road_build,
    'sounds/map/pre_explosion': pre_explosion,
    'sounds/map/explosion': explosion,
    'sounds/map/arrive': arrive,
    'sounds/map/unlock_level': unlock_level,
    'sounds/map/ship_explode': ship_explode,
    'sounds/map/cant_afford': cant_afford,
    'sounds/map/armada_fly': armada_fly,
    'sounds/map/armada_enter': armada_enter,
    'sounds/music/title': title_music,
    'sounds/music/map': map_music,
    'sounds/music/level': level_music,
    'sounds/music/minigame_menu': minigame_menu_music,
    'sounds/level/balloon_grab': balloon_grab,
    'sounds/level/balloon_poke': balloon_poke,
    'sounds/level/balloon_bounce': balloon_bounce,
    'sounds/level/balloon_pop': balloon_pop,
    'sounds/level/lantern_grab': lantern_grab,
    'sounds/level/lantern_drop': lantern_drop,
    'sounds/level/rail_tick': rail_tick,
    'sounds/level/buoy_bell': bell_ding,
    'sounds/level/cloud_puff': cloud_puff,
    'sounds/level/cloud_evaporate': cloud_evaporate,
    'sounds/level/plank_tick': plank_tick,
    'sounds/level/heavy_land': heavy_land,
    'sounds/level/sign_flip': sign_flip,
    'sounds/level/cannon_fire': level_cannon_fire,
    'sounds/level/cannonball_burst': cannonball_burst,
    'sounds/bosses/boss_land': boss_land,
    'sounds/bosses/boss_bonk': boss_bonk,
    'sounds/bosses/boss_defeat': boss_defeat,
    'sounds/music/boss_defeat': boss_defeat_music,
    'sounds/minigames/whistle': whistle,
    'sounds/minigames/cat_hit': cat_hit,
    'sounds/minigames/treasure_grab': treasure_grab,
    'sounds/minigames/treasure_bounce': treasure_bounce,
    'sounds/minigames/treasure_count': treasure_count,
    'sounds/music/treasure_cats': treasure_music,
    'sounds/minigames/surf_splash': surf_splash,
    'sounds/minigames/surf_water': surf_water,
    'sounds/minigames/surf_ramp': surf_ramp,
    'sounds/music/surf': surf_music,
    'sounds/minigames/block_place': block_place,
    'sounds/minigames/block_shake': block_shake,
    'sounds/minigames/block_break': block_break,
    'sounds/minigames/block_slash': block_slash,
    'sounds/minigames/bomb_blast': bomb_blast,
    'sounds/minigames/marble_drop': marble_drop,
    'sounds/minigames/marble_bounce': marble_bounce,
    'sounds/minigames/marble_grab': marble_grab,
    'sounds/minigames/countdown_tick': countdown_tick,
    'sounds/minigames/round_lost': round_lost,
    'sounds/minigames/score_shown': score_shown,
    'sounds/music/blocks': blocks_music,
    'sounds/level/ghost_appear': ghost_appear,
    'sounds/level/ghost_vanish': ghost_vanish,
    'sounds/level/electric_loop': electric_loop,
    'sounds/level/electric_on': electric_on,
    'sounds/level/fire_pre_blast': fire_pre_blast,
    'sounds/level/fire_blast': fire_blast,
    'sounds/level/enemy_squish': enemy_squish,
    'sounds/level/enemy_recover': enemy_recover,
    'sounds/level/enemy_bounce': enemy_bounce,
    'sounds/level/enemy_shoot': enemy_shoot,
    'sounds/level/enemy_hop': enemy_hop,
    'sounds/music/interstitial': interstitial_music,
    'sounds/cutscenes/interstitial_whoosh': interstitial_whoosh,
    'sounds/enemies/splash': fish_splash,
    'sounds/enemies/torpedo_launch': torpedo_launch,
    'sounds/enemies/star_smash': star_smash,
    'sounds/enemies/bomb_drop': bomb_drop,
    'sounds/enemies/flying_hum': flying_hum,
    'sounds/music/world_beach': beach_music,
    'sounds/music/world_city': city_music,
    'sounds/music/world_toy': toy_music,
    'sounds/music/world_spooky': spooky_music,
    'sounds/music/world_temple': temple_music,
    'sounds/music/world_wood': wood_music,
    'sounds/music/world_space': space_music,
    'sounds/level/liquid_drip': liquid_drip,
    'sounds/level/liquid_splash': liquid_splash,
    'sounds/level/liquid_steam': liquid_steam,
    'sounds/level/honey_step_left': lambda: honey_step(74, 300),
    'sounds/level/honey_step_right': lambda: honey_step(75, 260),
    'sounds/level/lava_break': lava_break,
    # The slide shows.
    'sounds/cutscenes/logo_chime': logo_chime,
    'sounds/music/story': story_music,
}


# ---------------------------------------------------------------- WAV in and out

def to_pcm(buf):
    peak = max(1.0, max(abs(s) for s in buf) / 0.9)  # never clip: quieten a loud mix
    return [max(-32767, min(32767, int(round(s / peak * 32767)))) for s in buf]


def wav_bytes(pcm):
    data = struct.pack(f'<{len(pcm)}h', *pcm)
    return (b'RIFF' + struct.pack('<I', 36 + len(data)) + b'WAVE' +
            b'fmt ' + struct.pack('<IHHIIHH', 16, 1, 1, RATE, RATE * 2, 2, 16) +
            b'data' + struct.pack('<I', len(data)) + data)


def read_wav(path):
    d = open(path, 'rb').read()
    if d[:4] != b'RIFF' or d[8:12] != b'WAVE' or d[36:40] != b'data':
        return None
    fmt = struct.unpack('<HHIIHH', d[20:36])
    if fmt != (1, 1, RATE, RATE * 2, 2, 16):
        return None
    n, = struct.unpack('<I', d[40:44])
    return list(struct.unpack(f'<{n // 2}h', d[44:44 + n]))


def main(argv):
    check = '--check' in argv
    faults = []
    for path, make in SOUNDS.items():
        pcm = to_pcm(make())
        out = os.path.join(ASSETS, path + '.wav')
        if check:
            old = read_wav(out) if os.path.exists(out) else None
            if old is None or len(old) != len(pcm) or any(abs(a - b) > 2 for a, b in zip(old, pcm)):
                faults.append(os.path.relpath(out, ROOT))
        else:
            os.makedirs(os.path.dirname(out), exist_ok=True)
            open(out, 'wb').write(wav_bytes(pcm))
    if faults:
        print('make_sounds: out of date with scripts/art/make_sounds.py (run it):', file=sys.stderr)
        for f in faults:
            print('  ' + f, file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
