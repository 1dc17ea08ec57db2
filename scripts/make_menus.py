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
    item = {"hover": HOVER, "click": CLICK}
    if key:
        item.update({"key": key, "textDatabase": {"ref": db}})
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


def menu(name, title_key, entries, panel="panel", title_y=1.75, text_file="menu", extra=None,
         panel_y=0.0, selector_fields=None):
    db = 1
    rows = []
    top = (len(entries) - 1) * ROW / 2 - 0.15
    for i, (kind, key, fields) in enumerate(entries):
        fields = dict(fields)
        more = fields.pop("components", [])
        rows.append(entry(kind, key, round(top - i * ROW, 3), db, fields))
        rows[-1]["components"] += [{"type": c} for c in more]
    selector = {"type": "CursorSelector", "fields": {
        "selectorLocs": [[POINTER_X, r["position"][1]] for r in rows], "moveSound": HOVER}}
    selector["fields"].update(selector_fields or {})
    children = [
        dict({"name": "Panel"}, **({"position": [0, panel_y, 0]} if panel_y else {}), components=[
            {"type": "SpriteRenderer", "fields": {"sprite": "sprites/ui/menu#" + panel,
                                                  "sortingLayerName": "Popup", "sortingOrder": -10}}]),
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
QUESTION_BUTTON_Y = -0.6  # inside the box, so no row of the menu under it shows between them
QUESTION_LIFT = 100  # above every menu's sorting orders on "Popup"


def yes_no(kind, wait, y=BUTTON_Y, **extra):
    return [button(kind, "Yes", -1.2, y, "yes", dict(acceptButton=True, waitToAppear=wait, **extra)),
            button(kind, "No", 1.2, y, "no", dict(acceptButton=False, waitToAppear=wait, **extra))]


def question_over_menu(name, text_file, text_key, buttons):
    """A yes/no dialog asked over an open menu: a whole message box of its own drawn above the
    menu, which keeps the game paused when it closes (the menu is still open)."""
    d = dialog(name, text_file, text_key, buttons, answer=True)
    root = d["objects"][0]
    with open(os.path.join(ROOT, "Prefabs", "Messages", "Message_Box.json"), encoding="utf-8") as f:
        box = json.load(f)["objects"][0]
    del root["template"]
    message = root.pop("overrides")["GameMessage"]
    for c in box["components"]:
        if c["type"] == "GameMessage":
            c["fields"].update(message)
            c["fields"]["dontUnpauseOnClose"] = True
    root["components"] = box["components"] + root["components"]
    root["children"] = box["children"] + root["children"]

    def lift(o):
        for c in o.get("components", []):
            if "sortingOrder" in c.get("fields", {}):
                c["fields"]["sortingOrder"] += QUESTION_LIFT
        for child in o.get("children", []):
            lift(child)

    for child in root["children"]:
        lift(child)
    return d


def write(path, data):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


# Testing aids: left out of tutorials and of release builds.
PAUSE_LEVEL_EXTRA = [("MenuItemCheatMenu", "cheats",
                      {"components": ["RemoveOnTutorial", "DontShowIfProduction"]})]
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
# The minigames' pause menu: the map's entries and, under resume, ending the running round.
PAUSE_MINIGAME = PAUSE_MAP[:1] + [("MenuItemEndMinigame", "end_minigame", {})] + PAUSE_MAP[1:]
SETTINGS = [
    ("MenuItemPrivacyPolicy", "privacy", {}),
    ("MenuItemExitSettings", "back", {"backOutButton": True}),
]


# ---- settings menus: rows of value, check and plain entries in one or two columns ----
ROW2 = 0.55


def row(kind, key, y, db, layout, fields, width, ids):
    """An entry at local (0, y) of its column; value and check entries carry their labels."""
    item = dict(fields)
    name = item.pop("name", kind)
    half = width / 2
    if layout == "value":
        tid, vid = next(ids), next(ids)
        title = dict(label(None, db, centered=False, name="Title", x=-half + 0.2), id=tid)
        value = dict(label(None, db, centered=False, name="Value", x=half - 0.2), id=vid)
        value["components"][0]["fields"]["rightAligned"] = True
        children = [title, value]
        item.update({"txt": {"ref": tid}, "number": {"ref": vid}})
    elif layout == "check":
        cid = next(ids)
        children = [label(key, db, centered=False, name="Title", x=-half + 0.2),
                    {"id": cid, "name": "Check", "position": [half - 0.4, 0, 0], "components": [
                        {"type": "SpriteRenderer", "fields": {
                            "sprite": "sprites/ui/menu#check off", "sortingLayerName": "Popup",
                            "sortingOrder": 5}}]}]
        item.update({"checkBox": {"ref": cid}, "chekedSprite": "sprites/ui/menu#check on",
                     "unchekedSprite": "sprites/ui/menu#check off"})
    else:
        children = [label(key, db)]
    e = entry(kind, key, y, db, item, children, width=width, min_length=0)
    e["name"] = name
    # The row's full width: the highlight's caps add 2 pixels on each side, and a right-aligned
    # value in a text-mesh font reaches past its anchor.
    e["components"][1]["fields"]["manualLength"] = round(width * 32)
    return e


def settings_menu(name, title_key, columns, panel="panel large", width=4.6, top=2.0,
                  title_y=2.7, text_file="menu", root_components=(), extra=(), step=ROW2):
    """columns: one or two lists of (kind, key, layout, fields); a spec whose fields hold
    "sameRow" sits on the previous row (shown one at a time)."""
    import itertools
    db = 1
    ids = itertools.count(100)
    xs = [0.0] if len(columns) == 1 else [-2.5, 2.5]
    children = [
        {"name": "Panel", "components": [{"type": "SpriteRenderer", "fields": {
            "sprite": "sprites/ui/menu#" + panel, "sortingLayerName": "Popup", "sortingOrder": -10}}]},
        dict(label(title_key, db, name="Title"), position=[0, title_y, 0]),
    ]
    locs = []
    for x, specs in zip(xs, columns):
        rows, ys, r = [], [], -1
        for kind, key, layout, fields in specs:
            fields = dict(fields)
            if not fields.pop("sameRow", False):
                r += 1
                ys.append(round(top - r * step, 3))
            rows.append(row(kind, key, ys[-1], db, layout, fields, width, ids))
        children.append({"name": "Column", "position": [x, 0, 0], "children": rows})
        locs.append([[round(x - width / 2 + 0.35, 3), y] for y in ys])
    selector = {"type": "CursorSelector", "fields": {"selectorLocs": locs[0], "moveSound": HOVER}}
    if len(locs) > 1:
        selector["fields"]["selectorLocsCol2"] = locs[1]
    comps = [{"type": "LocalizedTextDatabase", "fields": {"textFile": text_file}}, selector]
    return {"objects": [{"id": db, "name": name, "components": comps + list(root_components),
                         "children": children + list(extra)}]}


SETTINGS_LEFT = [
    ("MenuItemVolume", "music_vol", "value", {"sampleSound": CLICK}),
    ("MenuItemVolume", "sfx_vol", "value", {"sfx": True, "name": "MenuItemVolume Sfx"}),
    ("MenuItemCursorSpeed", "cursor_speed", "value", {}),
    ("MenuItemWheelSensitivity", "scroll", "value", {"sameRow": True}),
    ("MenuItemFreezeTime", "freeze_time", "value", {}),
    ("MenuItemScreenShake", "screen_shake", "value", {}),
    ("MenuItemLanguage", "language", "plain", {}),
    ("MenuItemDifficulty", "difficulty", "plain", {}),
    ("MenuItemGraphics", "graphics", "plain", {}),
]
SETTINGS_RIGHT = [
    ("MenuItemShowGrid", "show_grid", "check", {}),
    ("MenuItemShowGetReady", "get_ready", "check", {}),
    ("MenuItemShowSecondChance", "easy_mode", "check", {"name": "Easy Mode"}),
    ("MenuItemShowSecondChance", "very_easy", "check", {"thirdChance": True, "name": "Very Easy Mode"}),
    ("MenuItemSpeedRun", "speed_run", "check", {}),
    ("MenuItemPrivacyPolicy", "privacy", "plain", {}),
    ("MenuItemExitSettings", "back", "plain", {"backOutButton": True}),
    ("MenuItemPlaceOnMouseUp", "place_release", "check", {"hideSettings": False}),
]
GRAPHICS = [
    ("MenuItemScreenSize", "resolution", "value", {}),
    ("MenuItemFullscreenMode", "full_screen", "check", {}),
    ("MenuItemPixelSmoothing", "smoothing", "check", {}),
    ("MenuItemSnesMode", "retro", "check", {}),
    ("MenuItemSettings", "back", "plain", {"backOutButton": True}),
]
# Each language named in its own script (the rows' "language" text style has every script).
LANGUAGES = [("English", "English"), ("Chinese", "繁體中文"), ("ChineseSimple", "简体中文"),
             ("Japanese", "日本語"), ("Korean", "한국어"), ("Polish", "Polski"),
             ("Russian", "Русский")]
CHEATS = ["fastRun", "longJump", "highJump", "invincible", "god", "infiniteBlocks", "doubleSlow",
          "unlockAll", "smallFuzzle", "bigFuzzle", "debugMode", "allCarrots"]


def cheats_menu():
    m = settings_menu("Cheats_Menu", "cheats", [
        [("MenuItemCheat", None, "plain", {"name": "Cheat " + c}) for c in CHEATS],
        [("MenuItemGetCoins", "coins", "plain", {}),
         ("MenuItemGetCoins", "big_coin", "plain", {"bigCoin": True, "name": "MenuItemGetCoins Big"}),
         ("MenuItemWin", "win", "plain", {}),
         ("MenuItemHideCursor", "hide_cursor", "plain", {}),
         ("MenuItemHideHud", "hide_hud", "plain", {}),
         ("MenuItemResume", "back", "plain", {"backOutButton": True})]], top=2.3, step=0.45)
    root = m["objects"][0]
    left = root["children"][2]["children"]
    fields = []
    for i, (e, name) in enumerate(zip(left, CHEATS)):
        e["id"] = 300 + i
        # The menu adds the cheat entry to each line when it starts.
        e["components"] = [c for c in e["components"] if c["type"] != "MenuItemCheat"]
        e["children"] = [label(None, 1)]
        e["children"][0]["components"][0]["fields"]["text"] = name
        fields.append({"ref": 300 + i})
    root["components"].append({"type": "CheatMenu", "fields": {"cheatsFields": fields}})
    return m


def named_rows(m, names):
    """Gives plain rows without a key a fixed label text."""
    for col in m["objects"][0]["children"]:
        for e in col.get("children", []):
            if e["name"] in names:
                lab = e["children"][0]["components"][0]["fields"]
                lab.pop("key", None)
                lab.pop("textDatabase", None)
                lab["text"] = names[e["name"]]
                lab["textStyle"] = "language"
                for c in e["components"]:
                    if c["type"] not in ("BoxCollider2D", "MenuSelection"):
                        c["fields"].pop("key", None)
    return m


def language_menu(name, first_run):
    rows = [("MenuItemSetLanguage", "lang_" + lang, "plain",
             dict({"language": lang, "name": "Language " + lang, "goToTitle": first_run},
                  **({"languageSelectScreen": True} if first_run else {})))
            for lang, _ in LANGUAGES]
    if not first_run:
        rows.append(("MenuItemSettings", "back", "plain", {"backOutButton": True}))
    m = settings_menu(name, "language", [rows], width=5.0, top=1.95)
    return named_rows(m, {"Language " + lang: shown for lang, shown in LANGUAGES})


def message(name, key, seconds):
    """A notice over a menu: it closes by itself and leaves the game paused."""
    return {"objects": [{
        "template": "Prefabs/Messages/Message_Box", "name": name, "position": [0, 0, 0],
        "overrides": {"GameMessage": {"textFile": "menu", "textKey": key, "messageTime": seconds,
                                       "doGanbare": False, "dontUnpauseOnClose": True}},
        "components": [{"type": "StayOnObjectXY", "fields": {"gameCamera": True}}]}]}


def res_list_popup():
    db = 1
    example = row("ResListItem", None, 0, db, "plain", {"deselectedSprite": "sprites/ui/menu#button",
                                                        "selectedSprite": "sprites/ui/menu#button over"},
                  5.0, iter(range(200, 210)))
    example.update({"id": 2, "name": "Row", "active": False})
    example["children"][0]["id"] = 3
    example["children"][0]["components"][0]["fields"].pop("key", None)
    example["children"][0]["components"][0]["fields"].pop("textDatabase", None)
    example["components"][2]["fields"].update({"resText": {"ref": 3}, "bgSr": {"ref": 4}})
    example["children"].append({"id": 4, "name": "Background", "scale": [2.5, 1, 1], "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "sprites/ui/menu#button",
                                              "sortingLayerName": "Popup", "sortingOrder": 1}}]})
    rows_y = [round(1.8 - 0.5 * r, 3) for r in range(7)]
    back = entry("MenuItemGraphics", "back", -2.2, db, {"backOutButton": True})
    return {"objects": [{"id": db, "name": "ResListPopup", "components": [
        {"type": "LocalizedTextDatabase", "fields": {"textFile": "menu"}},
        {"type": "CursorSelector", "fields": {"selectorLocs": [[-2.1, y] for y in rows_y + [-2.2]],
                                              "moveSound": HOVER}}],
        "children": [
            {"name": "Panel", "components": [{"type": "SpriteRenderer", "fields": {
                "sprite": "sprites/ui/menu#panel large", "sortingLayerName": "Popup", "sortingOrder": -10}}]},
            dict(label("resolution", db, name="Title"), position=[0, 2.6, 0]),
            {"name": "List", "position": [0, 0, 0], "components": [
                {"type": "ResListBuilder", "fields": {"exampleItem": {"ref": 2}, "listStartPos": [0, 1.8]}}]},
            example, back]}]}


def difficulty_menu():
    db = 10
    text_id, easy_id, normal_id, ok_id = 20, 21, 22, 23
    desc = {"id": text_id, "name": "Description", "position": [0, -0.0625, 0], "components": [
        {"type": "CutsceneText", "fields": {
            "font": "fonts/basic", "sortingLayerName": "Popup", "sortingOrder": 25, "letterWidth": 8,
            "lineHeight": 12, "lineWidth": 224, "letterTime": 0.03, "useUnscaledTime": True}}]}

    def toggle(oid, name, x, key, easy, other, description):
        b = button("WarningYesNoButton", name, x, -1.35, key, {})
        b["id"] = oid
        b["components"][1] = {"type": "DiffucltySelectToggle", "fields": {
            "up": "sprites/ui/menu#button", "down": "sprites/ui/menu#button down",
            "selected": "sprites/ui/menu#button over", "deselected": "sprites/ui/menu#button",
            "easyMode": easy, "otherOption": {"ref": other}, "finalizeButton": {"ref": ok_id},
            "modeDescriptionTextRef": {"ref": text_id}, "modeDescription": description}}
        return b

    ok = button("WarningYesNoButton", "Ok", 0, -2.35, "ok", {})
    ok["id"] = ok_id
    ok["components"][0]["enabled"] = False
    ok["children"][0]["components"][0]["fields"]["preWritePause"] = 2
    ok["components"][1] = {"type": "DiffucltySelectFinalize", "fields": {
        "up": "sprites/ui/menu#button", "down": "sprites/ui/menu#button down", "message": {"ref": 1},
        "waitToAppear": 2}}
    return {"objects": [{
        "id": 1, "template": "Prefabs/Messages/Message_Box", "name": "Difficulty_Menu", "position": [0, 0.6, 0],
        "overrides": {"GameMessage": {"textFile": "menu", "textKey": "difficulty_question", "messageTime": -1,
                                       "doGanbare": False}},
        "children": [
            {"id": db, "name": "Menu Text", "components": [
                {"type": "LocalizedTextDatabase", "fields": {"textFile": "menu"}}]},
            {"name": "Selector", "components": [{"type": "CursorSelector", "fields": {
                "selectorLocs": [[-1.2, -1.4], [0, -2.4]], "selectorLocsCol2": [[1.2, -1.4]],
                "uniqueFakeCursor": "anim/ui/menu_pointer", "moveSound": HOVER}}]},
            desc,
            toggle(easy_id, "Easy", -1.2, "easy_option", True, normal_id,
                   "A bubble gives Fuzzle a second chance, and time stays stopped longer."),
            toggle(normal_id, "Normal", 1.2, "normal_option", False, easy_id,
                   "No second chance: every fall starts the level again."),
            ok]}]}


def link_chances(m):
    """The easy and very easy entries know each other."""
    found = {}
    for col in m["objects"][0]["children"]:
        for e in col.get("children", []):
            if e["name"] in ("Easy Mode", "Very Easy Mode"):
                found[e["name"]] = e
    ids = {"Easy Mode": 400, "Very Easy Mode": 401}
    for name, e in found.items():
        e["id"] = ids[name]
    for name, e in found.items():
        other = "Very Easy Mode" if name == "Easy Mode" else "Easy Mode"
        for c in e["components"]:
            if c["type"] == "MenuItemShowSecondChance":
                c["fields"]["otherChanceRef"] = {"ref": ids[other]}
    return m


def language_select_scene():
    path = os.path.join(ROOT, "scenes", "Language Select.json")
    with open(path, encoding="utf-8") as f:
        scene = json.load(f)
    scene["objects"] = [o for o in scene["objects"] if o.get("name") != "Language Menu"]
    # The scene's own ids stay; the menu's move out of their way.
    text = json.dumps(language_menu("Language Menu", True)["objects"][0])
    text = text.replace('{"ref": 1}', '{"ref": 900}')
    menu = json.loads(text)
    menu["id"] = 900
    scene["objects"].append(menu)
    return scene


def main():
    # Six rows: a taller panel, raised by 6 pixels so that the title has room above its row.
    write("Prefabs/Pause_Menu", menu("Pause_Menu", "paused", PAUSE_LEVEL + PAUSE_LEVEL_EXTRA,
                                     panel="panel tall", panel_y=0.1875, title_y=2.15,
                                     selector_fields={
                                         "tutorialSlectionChange": True,
                                         "numItemsWhenTutorial": len(PAUSE_LEVEL)}))
    write("Prefabs/Pause_Menu_World_Map", menu("Pause_Menu_World_Map", "paused", PAUSE_MAP))
    write("Prefabs/Pause_Menu_Minigame", menu("Pause_Menu_Minigame", "paused", PAUSE_MINIGAME))
    write("Prefabs/Settings_Menu", link_chances(settings_menu("Settings_Menu", "settings",
                                                              [SETTINGS_LEFT, SETTINGS_RIGHT])))
    write("Prefabs/Graphics_Menu", settings_menu("Graphics_Menu", "graphics", [GRAPHICS],
                                                 panel="panel", width=5.0, top=1.3, title_y=1.85))
    write("Prefabs/Language_Menu", language_menu("Language_Menu", False))
    write("Prefabs/Cheats_Menu", cheats_menu())
    write("Prefabs/Difficulty_Menu", difficulty_menu())
    write("ResListPopup", res_list_popup())
    write("SpeedRunMessage", message("SpeedRunMessage", "speed_run_message", 3))
    write("MotionControlMessage", message("MotionControlMessage", "motion_message", 3))
    write("MotionControlHandheldMessage", message("MotionControlHandheldMessage",
                                                  "motion_handheld_message", 3))
    write("scenes/Language Select", language_select_scene())
    write("ExitDialogWindow", dialog("ExitDialogWindow", "menu", "quit_question",
                                     yes_no("ExitYesNoButton", 0.5)))
    write("ResetLevelWarning", question_over_menu("ResetLevelWarning", "menu", "reset_question",
                                                  yes_no("WarningYesNoButton", 0.5,
                                                         y=QUESTION_BUTTON_Y)))
    write("EraseSaveWarning", dialog("EraseSaveWarning", "title", "erase_question",
                                     yes_no("WarningYesNoButton", 0.5), answer=True))
    write("GetStuckDialouge", dialog("GetStuckDialouge", "tutorial", "stuck", [
        button("ClosePopupDialouge", "Ok", 0, BUTTON_Y, "ok", {"waitToAppear": 1})]))
    write("TempEasyModeDialouge", dialog("TempEasyModeDialouge", "tutorial", "easy_mode", [
        button("EnableSecondChanceButton", "Yes", -1.2, BUTTON_Y, "yes", {"activate": True}),
        button("EnableSecondChanceButton", "No", 1.2, BUTTON_Y, "no", {"activate": False})]))


if __name__ == "__main__":
    main()
