#!/usr/bin/env python3
"""Writes the text-mesh fonts (assets/fonts/mesh/*.json) and the font templates
(assets/Language Fonts/*.json) that the writers pick by language and text style.

The fonts are chains of Debian's bitmap fonts (see scripts/setup): the first face that has a
character draws it. Run it again after changing a table below.
"""
import json
import os

TERMINUS = "/usr/share/fonts/opentype/terminus/terminus-normal.otb"
WQY_12 = "/usr/share/fonts/X11/misc/wenquanyi_9pt.pcf"
WQY_16 = "/usr/share/fonts/X11/misc/wenquanyi_12pt.pcf"
EFONT_12 = "/usr/share/fonts/X11/misc/b12.pcf.gz"
FIXED_JA = "/usr/share/fonts/X11/misc/12x13ja.pcf.gz"
UNIFONT = "/usr/share/fonts/opentype/unifont/unifont.otf"

# name: (size, lineHeight, ascent, faces as (file, strike size or None))
FONTS = {
    # Latin, Polish and Cyrillic from Terminus; kana and Han from WenQuanYi; Hangul from efont,
    # and the syllables it lacks from misc-fixed.
    "basic12": (12, 13, 10, [(TERMINUS, None), (WQY_12, None), (EFONT_12, None), (FIXED_JA, 13)]),
    "large16": (16, 17, 13, [(TERMINUS, None), (WQY_16, None), (UNIFONT, None)]),
    # Every script in one face.
    "unifont16": (16, 18, 14, [(UNIFONT, None)]),
}

WHITE = [1, 1, 1, 1]
BLUE = [0.45, 0.75, 1, 1]
YELLOW = [1, 0.85, 0.2, 1]

# template: (font, colour, letter advance, shadow: None, "drop" or "surround")
LATIN12, CJK12, LATIN16, CJK16 = 6, 12, 8, 16
TEMPLATES = {
    "Basic": ("basic12", WHITE, LATIN12, "drop"),
    "Minigame_Roman": ("large16", WHITE, LATIN16, "drop"),
    "WaysToPlay_Roman": ("large16", WHITE, LATIN16, "drop"),
    "CTA_Roman": ("large16", YELLOW, LATIN16, "surround"),
    "Russian_Basic": ("basic12", WHITE, LATIN12, "drop"),
    "Russian_Intro2": ("large16", WHITE, LATIN16, "drop"),
    "Russian_Slot": ("basic12", WHITE, LATIN12, "drop"),
    "Russian_Blue": ("basic12", BLUE, LATIN12, "drop"),
    "Russian_Yellow": ("basic12", YELLOW, LATIN12, "drop"),
    "Russian_Dialogue": ("basic12", WHITE, LATIN12, None),
    "Russian_Tutorial": ("basic12", WHITE, LATIN12, "drop"),
    "Russian_Tutorial_noPxPerfect": ("basic12", WHITE, LATIN12, "drop"),
    "Russian_Credits": ("unifont16", WHITE, LATIN16, "surround"),
    "Russian_WaysToPlay": ("large16", WHITE, LATIN16, "drop"),
    "Russian_CTA": ("large16", YELLOW, LATIN16, "surround"),
    "Chinese_Basic": ("basic12", WHITE, CJK12, "drop"),
    "Chinese_Basic_noPxPerfect": ("basic12", WHITE, CJK12, "drop"),
    "Chinese_Intro": ("large16", WHITE, CJK16, "drop"),
    "Chinese_Slot": ("basic12", WHITE, CJK12, "drop"),
    "Chinese_Blue": ("basic12", BLUE, CJK12, "drop"),
    "Chinese_Yellow": ("basic12", YELLOW, CJK12, "drop"),
    "Chinese_Dialogue": ("basic12", WHITE, CJK12, None),
    "Chinese_Credits": ("unifont16", WHITE, CJK16, "surround"),
    "Chinese_WaysToPlay": ("large16", WHITE, CJK16, "drop"),
    "Chinese_CTA": ("large16", YELLOW, CJK16, "surround"),
    "Korean_Intro": ("large16", WHITE, CJK16, "drop"),
    "Korean_Slot": ("basic12", WHITE, CJK12, "drop"),
    "Korean_Credits": ("unifont16", WHITE, CJK16, "surround"),
    "Korean_WaysToPlay": ("large16", WHITE, CJK16, "drop"),
    "Korean_CTA": ("large16", YELLOW, CJK16, "surround"),
    "Japanese_Intro": ("large16", WHITE, CJK16, "drop"),
}


def write(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    assets = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
    for name, (size, line, ascent, faces) in FONTS.items():
        doc = {"size": size, "lineHeight": line, "ascent": ascent, "faces": []}
        for file, strike in faces:
            face = {"file": file}
            if strike:
                face["size"] = strike
            doc["faces"].append(face)
        write(os.path.join(assets, "fonts", "mesh", name + ".json"), doc)
    for name, (font, colour, advance, shadow) in TEMPLATES.items():
        line = FONTS[font][1]
        components = [
            {"type": "TextMesh", "fields": {"font": "fonts/mesh/" + font, "color": colour}},
            {"type": "FontHandler", "fields": {"textWidth": advance, "textHeight": line}},
        ]
        if shadow:
            components.append({"type": "MakeDropShadow", "fields": {
                "fontColor": colour, "surrounded": shadow == "surround"}})
        write(os.path.join(assets, "Language Fonts", name + ".json"),
              {"objects": [{"name": name, "components": components}]})


if __name__ == "__main__":
    main()
