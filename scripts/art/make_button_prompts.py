#!/usr/bin/env python3
"""Writes the button-prompt glyphs' sheet source and their clips.

  python3 scripts/art/make_button_prompts.py   # then: python3 scripts/art/make_sprites.py

scripts/art/sprites/buttons.txt gets a key cap per platform ("android": keyboard and mouse or
touch, "xbox", "ps") and button, drawn up and pressed, labelled in a 3 x 5 pixel font;
assets/buttons/English/<platform>_<BUTTON>.json are the two-frame clips that texts show for
"@" codes. A language needs its own folder (assets/buttons/<Language>/) only for labels it
draws differently; the rest come from English.
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

FONT = {  # 3 x 5, top row first
    'A': ['.k.', 'k.k', 'kkk', 'k.k', 'k.k'], 'B': ['kk.', 'k.k', 'kk.', 'k.k', 'kk.'],
    'C': ['.kk', 'k..', 'k..', 'k..', '.kk'], 'D': ['kk.', 'k.k', 'k.k', 'k.k', 'kk.'],
    'E': ['kkk', 'k..', 'kk.', 'k..', 'kkk'], 'H': ['k.k', 'k.k', 'kkk', 'k.k', 'k.k'],
    'K': ['k.k', 'k.k', 'kk.', 'k.k', 'k.k'], 'L': ['k..', 'k..', 'k..', 'k..', 'kkk'],
    'N': ['k.k', 'kkk', 'kkk', 'k.k', 'k.k'], 'O': ['.k.', 'k.k', 'k.k', 'k.k', '.k.'],
    'P': ['kk.', 'k.k', 'kk.', 'k..', 'k..'], 'R': ['kk.', 'k.k', 'kk.', 'k.k', 'k.k'],
    'S': ['.kk', 'k..', '.k.', '..k', 'kk.'], 'T': ['kkk', '.k.', '.k.', '.k.', '.k.'],
    'X': ['k.k', 'k.k', '.k.', 'k.k', 'k.k'], '1': ['.k.', 'kk.', '.k.', '.k.', 'kkk'],
    '2': ['kk.', '..k', '.k.', 'k..', 'kkk'], '<': ['..k', '.k.', 'k..', '.k.', '..k'],
    '>': ['k..', '.k.', '..k', '.k.', 'k..'],
}

# Button -> label per platform (android, xbox, ps); "mouse:L", "mouse:R", "mouse:W" draw a mouse.
BUTTONS = {
    'START': ('ST', 'ST', 'OPT'), 'SELECT': ('SEL', 'BK', 'SH'),
    'RT': ('RT', 'RT', 'R2'), 'LT': ('LT', 'LT', 'L2'), 'RB': ('RB', 'RB', 'R1'),
    'LB': ('LB', 'LB', 'L1'), 'SPACE': ('SPC', 'SPC', 'SPC'), 'DELETE': ('DEL', 'DEL', 'DEL'),
    'RETURN': ('RET', 'RET', 'RET'), 'AKEY': ('A', 'A', 'A'), 'DKEY': ('D', 'D', 'D'),
    'LEFT': ('<', '<', '<'), 'RIGHT': ('>', '>', '>'), 'CKEY': ('C', 'C', 'C'),
    'PKEY': ('P', 'P', 'P'), 'ESC': ('ESC', 'ESC', 'ESC'), 'LEAVE': ('X', 'B', 'O'),
    'LEFTCLICK': ('mouse:L',) * 3, 'RIGHTCLICK': ('mouse:R',) * 3, 'SCROLL': ('mouse:W',) * 3,
}
PLATFORMS = ('android', 'xbox', 'ps')
# Cap fill, its lower edge and the label's ink.
STYLE = {'android': ('4', '3', 'k'), 'xbox': ('2', '1', 'l'), 'ps': ('C', '1', 'w')}
W, H = 16, 12


def cap(lines, platform, pressed):
    fill, edge, _ = STYLE[platform]
    top = 1 if pressed else 0
    lines.append(f'rect 1 {top + 1} 14 {9 - top} {fill}')
    lines.append(f'rect 1 {10} 14 1 {edge}')
    lines += [f'rect 1 {top} 14 1 k', f'rect 0 {top + 1} 1 {10 - top} k',
              f'rect 15 {top + 1} 1 {10 - top} k', 'rect 1 11 14 1 k']


def label(lines, text, platform, pressed):
    ink = STYLE[platform][2]
    dy = 1 if pressed else 0
    if text.startswith('mouse:'):
        which = text[-1]
        lines += [f'rect 5 {2 + dy} 6 7 w', f'rect 5 {2 + dy} 6 1 k', f'rect 5 {8 + dy} 6 1 k',
                  f'rect 4 {3 + dy} 1 5 k', f'rect 11 {3 + dy} 1 5 k', f'rect 8 {3 + dy} 1 2 k',
                  f'rect 5 {5 + dy} 6 1 k']
        if which == 'L':
            lines.append(f'rect 5 {3 + dy} 3 2 r')
        elif which == 'R':
            lines.append(f'rect 9 {3 + dy} 2 2 r')
        else:
            lines.append(f'rect 8 {3 + dy} 1 2 r')
        return
    width = 4 * len(text) - 1
    x = (W - width) // 2
    for ch in text:
        for row, bits in enumerate(FONT[ch]):
            for col, b in enumerate(bits):
                if b == 'k':
                    lines.append(f'pixel {x + col} {3 + dy + row} {ink}')
        x += 4


def main(argv):
    lines = ['# Button-prompt glyphs: written by scripts/art/make_button_prompts.py; edit that.',
             'sheet sprites/ui/buttons', f'cell {W} {H}', 'pivot 0.5 0.5', 'layout grid 8',
             'outline off', '', 'frame blank 0']
    cap(lines, 'android', False)
    lines += ['end', '']
    clips = {}
    for platform in PLATFORMS:
        for button, labels in BUTTONS.items():
            text = labels[PLATFORMS.index(platform)]
            name = f'{platform}_{button}'
            for pressed in (False, True):
                lines.append(f'frame {name} {int(pressed)}')
                cap(lines, platform, pressed)
                label(lines, text, platform, pressed)
                lines += ['end', '']
            clips[name] = {'name': name, 'sheet': 'sprites/ui/buttons', 'frameRate': 2,
                           'loop': True, 'frames': [f'{name} 0', f'{name} 1']}
    with open(os.path.join(ROOT, 'scripts/art/sprites/buttons.txt'), 'w') as f:
        f.write('\n'.join(lines))
    out = os.path.join(ROOT, 'assets/buttons/English')
    os.makedirs(out, exist_ok=True)
    for name, clip in clips.items():
        with open(os.path.join(out, name + '.json'), 'w') as f:
            f.write(json.dumps(clip, indent=2) + '\n')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
