#!/usr/bin/env python3
"""Writes the menu and dialog-window templates under assets/ from the tables below.

The templates are plain data and may be edited by hand; this script keeps their shared layout
(entry rows, highlight, pointer positions, answer buttons) in one place. Run it from anywhere:
    python3 scripts/make_menus.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
ROW = 0.6  # units between entries
HOVER, CLICK = "sounds/menu/hover", "sounds/menu/click"
POINTER_X = -2.1  # the pad's pointer sits left of the labels


def label(key, db, order=5, x=0.0, centered=True, name="Label"):
    fields = {"font": "fonts/basic", "sortingLayerName": "Popup", "sortingOrder": order,
              "centered": centered}
    if key:
        fields.update({"key": key, "textDatabase": {"ref": db}})
    return {"name": name, "position": [x, 0, 0], "components": [{"type": "GameText", "fields": fields}]}


def entry(kind, key, y, db, fields=None, children=None, width=5.0, min_length=96):
    item = {"key": key, "textDatabase": {"ref": db}, "hover": HOVER, "click": CLICK}
    item.update(fields or {})
    return {
        "name": kind, "position": [0, y, 0],
        "components": [
            {"type": "BoxCollider2D", "fields": {"size": [width, 0.5], "isTrigger": True}},
            {"type": "MenuSelection", "fields": {"selectionCap": "sprites/ui/menu#cap",
                                                 "selectionBar": "sprites/ui/menu#bar",
                                                 "minLength": min_length}},
            {"type": kind, "fields": item},
        ],
        "children": children if children is not None else [label(key, db)],
    }


def menu(name, title_key, entries, panel="panel", title_y=1.75, text_file="menu", extra=None):
    db = 1
    rows = []
    top = (len(entries) - 1) * ROW / 2 - 0.15
    for i, (kind, key, fields) in enumerate(entries):
        rows.append(entry(kind, key, round(top - i * ROW, 3), db, fields))
    selector = {"type": "CursorSelector", "fields": {
        "selectorLocs": [[POINTER_X, r["position"][1]] for r in rows], "moveSound": HOVER}}
    children = [
        {"name": "Panel", "components": [{"type": "SpriteRenderer", "fields": {
            "sprite": "sprites/ui/menu#" + panel, "sortingLayerName": "Popup", "sortingOrder": -10}}]},
        dict(label(title_key, db, name="Title"), position=[0, title_y, 0]),
    ] + rows + (extra or [])
    return {"objects": [{"id": db, "name": name,
                         "components": [{"type": "LocalizedTextDatabase", "fields": {"textFile": text_file}},
                                        selector],
                         "children": children}]}


def button(kind, name, x, y, key, fields, db=10):
    f = {"up": "sprites/ui/menu#button", "down": "sprites/ui/menu#button down",
         "message": {"ref": 1}, "sound": CLICK}
    f.update(fields)
    lab = label(key, db, order=21)
    if kind in ("ClosePopupDialouge", "EnableSecondChanceButton"):
        # The popup buttons' sprites start switched off; their labels wait as long.
        f.setdefault("mouseOverSprite", "sprites/ui/menu#button over")
        lab["components"][0]["fields"]["preWritePause"] = f.get("waitToAppear", 2)
    return {"name": name, "position": [x, y, 0], "components": [
        {"type": "SpriteRenderer", "enabled": kind not in ("ClosePopupDialouge", "EnableSecondChanceButton"),
         "fields": {"sprite": "sprites/ui/menu#button", "sortingLayerName": "Popup", "sortingOrder": 20}},
        {"type": kind, "fields": f}], "children": [lab]}


def dialog(name, text_file, text_key, buttons, answer=False):
    """A message box that waits (messageTime -1) for one of its buttons."""
    db = 10
    locs = [[b["position"][0], round(b["position"][1] - 0.05, 3)] for b in buttons]
    children = [
        {"id": db, "name": "Menu Text", "components": [
            {"type": "LocalizedTextDatabase", "fields": {"textFile": "menu"}}]},
        {"name": "Selector", "components": [{"type": "CursorSelector", "fields": {
            "selectorLocs": locs[:1], "selectorLocsCol2": locs[1:2],
            "uniqueFakeCursor": "anim/ui/menu_pointer", "moveSound": HOVER}}]},
    ] + buttons
    if answer:
        children.insert(0, {"name": "Answer", "components": [{"type": "Warning"}]})
    return {"objects": [{
        "id": 1, "template": "Prefabs/Messages/Message_Box", "name": name, "position": [0, 0, 0],
        "overrides": {"GameMessage": {"textFile": text_file, "textKey": text_key, "messageTime": -1,
                                       "doGanbare": False}},
        "components": [{"type": "StayOnObjectXY", "fields": {"gameCamera": True}}],
        "children": children}]}


BUTTON_Y = -1.35


def yes_no(kind, wait, **extra):
    return [button(kind, "Yes", -1.2, BUTTON_Y, "yes", dict(acceptButton=True, waitToAppear=wait, **extra)),
            button(kind, "No", 1.2, BUTTON_Y, "no", dict(acceptButton=False, waitToAppear=wait, **extra))]


def write(path, data):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


PAUSE_LEVEL = [
    ("MenuItemResume", "resume", {"backOutButton": True}),
    ("MenuItemResetToCheckpoint", "retry", {}),
    ("MenuItemSettings", "settings", {}),
    ("MenuItemExitCourse", "exit_level", {}),
    ("MenuItemQuit", "quit", {}),
]
PAUSE_MAP = [
    ("MenuItemResume", "resume", {"backOutButton": True}),
    ("MenuItemSettings", "settings", {}),
    ("MenuItemExitGame", "exit_game", {}),
]
SETTINGS = [
    ("MenuItemPrivacyPolicy", "privacy", {}),
    ("MenuItemExitSettings", "back", {"backOutButton": True}),
]


def main():
    write("Prefabs/Pause_Menu", menu("Pause_Menu", "paused", PAUSE_LEVEL))
    write("Prefabs/Pause_Menu_World_Map", menu("Pause_Menu_World_Map", "paused", PAUSE_MAP))
    write("Prefabs/Pause_Menu_Minigame", menu("Pause_Menu_Minigame", "paused", PAUSE_MAP))
    write("Prefabs/Settings_Menu", menu("Settings_Menu", "settings", SETTINGS))
    write("ExitDialogWindow", dialog("ExitDialogWindow", "menu", "quit_question",
                                     yes_no("ExitYesNoButton", 0.5)))
    write("ResetLevelWarning", dialog("ResetLevelWarning", "menu", "reset_question",
                                      yes_no("WarningYesNoButton", 0.5), answer=True))
    write("EraseSaveWarning", dialog("EraseSaveWarning", "title", "erase_question",
                                     yes_no("WarningYesNoButton", 0.5), answer=True))
    write("GetStuckDialouge", dialog("GetStuckDialouge", "tutorial", "stuck", [
        button("ClosePopupDialouge", "Ok", 0, BUTTON_Y, "ok", {"waitToAppear": 1})]))
    write("TempEasyModeDialouge", dialog("TempEasyModeDialouge", "tutorial", "easy_mode", [
        button("EnableSecondChanceButton", "Yes", -1.2, BUTTON_Y, "yes", {"activate": True}),
        button("EnableSecondChanceButton", "No", 1.2, BUTTON_Y, "no", {"activate": False})]))


if __name__ == "__main__":
    main()
