#!/usr/bin/env python3
"""Writes the window layouts of the interface (assets/ui/Win_*.json and assets/ui/Prefab/*.json).

The layouts are authored here as small Python trees and written out as the JSON templates the game loads;
edit this file and run it again (python3 tools/make_ui_layouts.py). Sizes are canvas units of the 750-wide
reference screen, y up, anchored positions from the anchor point.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "ui")

# The harbour palette.
SEA_DEEP = "#14324Aff"
SEA = "#1F4E79ff"
SEA_LIGHT = "#2E6C9Eff"
SAND = "#F6ECD6ff"
SAND_DARK = "#E2D2AEff"
INK = "#2B2B33ff"
WHITE = "#FFFFFFff"
GOLD = "#F2B431ff"
GREEN = "#3DAE5Bff"
RED = "#D9534Fff"
ORANGE = "#F08A24ff"
SHADOW = "#00000055"


def rect(size=(100, 100), pos=(0, 0), anchor=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
            "pivot": list(pivot), "sizeDelta": list(size), "anchoredPosition": list(pos)}


def stretch(margin=0):
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "sizeDelta": [-2 * margin, -2 * margin], "anchoredPosition": [0, 0]}


def image(color=WHITE, sprite=None, sliced=False, raycast=True, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = "UI/" + sprite
    if sliced:
        c["imageType"] = "sliced"
    c.update(extra)
    return c


def label(text, size=32, color=WHITE, align="center", bold=False, key=True, **extra):
    comps = [dict({"type": "Label", "text": text, "fontSize": size, "color": color, "align": align,
                   "valign": "middle", "bold": bold, "autoSize": True, "minSize": 16}, **extra)]
    if key:
        comps.append({"type": "LangProxy", "key": text})
    return comps


def button(transition="scale"):
    return {"type": "Button", "transition": transition, "pressedScale": 0.92}


def node(name, comps, children=(), active=True):
    n = {"name": name, "components": comps}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def text_node(name, text, size=(300, 60), pos=(0, 0), font=32, color=WHITE, anchor=(0.5, 0.5), key=True, **kw):
    return node(name, [rect(size, pos, anchor)] + label(text, font, color, key=key, **kw))


def round_button(name, size, pos, color, caption=None, caption_size=34, icon=None, icon_size=None, anchor=(0.5, 0.5)):
    children = []
    if icon:
        children.append(node("Image", [rect(icon_size or (size[1] * 0.7, size[1] * 0.7)), image(WHITE, icon, raycast=False)]))
    if caption:
        children.append(text_node("Text", caption, (size[0] - 24, size[1] - 12), font=caption_size, bold=True))
    return node(name, [rect(size, pos, anchor), image(color, "round", sliced=True), button()], children)


def close_button(pos, anchor=(1, 1)):
    return node("btnClose", [rect((72, 72), pos, anchor), image(RED, "circle"), button()],
                [node("Icon", [rect((34, 34)), image(WHITE, "icon_close", raycast=False)])])


def panel(name, size, pos=(0, 0), color=SAND, children=(), title=None):
    kids = [node("Shadow", [rect((size[0], size[1]), (0, -8)), image(SHADOW, "round", sliced=True, raycast=False)])]
    kids.append(node("Face", [stretch(), image(color, "round", sliced=True)]))
    if title:
        kids.append(node("Header", [rect((size[0] - 40, 96), (0, -20), (0.5, 1), pivot=(0.5, 1)),
                                    image(SEA, "round", sliced=True, raycast=False)],
                         [text_node("Title", title, (size[0] - 160, 80), font=44, bold=True)]))
    kids.extend(children)
    return node(name, [rect(size, pos)], kids)


def window(cls, info, children, under_root=True):
    comps = [stretch(), dict({"type": "WindowInfo"}, **info), {"type": cls}]
    return node("Win_" + cls, comps, [node("Root", [stretch()], children)] if under_root else children)


def dumps(value, depth=0):
    """JSON with one node or component per line block and short arrays kept on one line."""
    pad = " " * depth
    if isinstance(value, dict):
        if all(not isinstance(v, (dict, list)) or (isinstance(v, list) and all(isinstance(x, (int, float)) for x in v))
               for v in value.values()):
            return json.dumps(value, ensure_ascii=False)
        items = ['%s "%s": %s' % (pad, k, dumps(v, depth + 1)) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        if all(not isinstance(x, (dict, list)) for x in value):
            return json.dumps(value, ensure_ascii=False)
        items = [pad + " " + dumps(x, depth + 1) for x in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(value, ensure_ascii=False)


def write(name, tree):
    path = os.path.join(ROOT, name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(dumps(tree) + "\n")


MODAL = {"windowType": "Modal", "mask": True, "closeOnEmpty": True, "openAnimType": "ScaleAndAlpha",
         "closeAnimType": "ScaleAndAlpha", "animTime": 0.25}


def loading():
    bar = node("Bar", [rect((520, 36), (0, 260), (0.5, 0)), image(SEA_LIGHT, "round", sliced=True, raycast=False)],
               [node("Fill", [rect((504, 20)), image(GOLD, raycast=False, imageType="filled",
                                                      fillMethod="horizontal", fillAmount=0)])])
    return window("LoadingWindow", {"windowType": "System", "group": 1}, [
        node("BG", [stretch(), image(SEA)]),
        node("Sea", [rect((0, 420), (0, 0), (0, 0), (1, 0), (0.5, 0)), image(SEA_DEEP, raycast=False)]),
        node("Sun", [rect((260, 260), (0, 330), (0.5, 0.5)), image("#F7C65Cff", "circle", raycast=False)]),
        node("Boat", [rect((200, 125), (150, 470), (0.5, 0)), image(SAND, "boat", raycast=False)]),
        text_node("Title", "Harbour", (640, 140), (0, 120), font=110, bold=True, key=False),
        text_node("Tip", "Loading...", (520, 60), (0, 320), font=34, color=SAND, anchor=(0.5, 0)),
        bar,
    ])


def game_over():
    return window("GameOverWindow", {"windowType": "System", "group": 4}, [node("BG", [stretch(), image(SEA_DEEP)])])


def black():
    return window("BlackWindow", {"windowType": "System"}, [node("BlackImg", [stretch(), image("#000000ff")])],
                  under_root=False)


# Toasts stand at the top of the screen, over the currency bar: never over a window's text, which starts below
# the bar (the tallest windows' headers start where the toast ends).
TOAST_Y = -58


TOAST_ANIMATOR = {
    "type": "Animator", "unscaledTime": True, "default": "Show",
    "states": [{"name": "Show", "clip": "Show"}, {"name": "Close", "clip": "Close"}],
    "transitions": [{"from": "Show", "to": "Close", "trigger": "Close"}],
    "clips": {
        "Show": {"length": 0.25, "tracks": [
            {"property": "scale", "keys": [[0, 0.85, 0.85, 1], [0.15, 1.04, 1.04, 1], [0.25, 1, 1, 1]]}]},
        # Half a second: the toast rises a little and fades, then the window closes.
        "Close": {"length": 0.5, "tracks": [
            {"property": "position", "keys": [[0, 0, 0, 0], [0.5, 0, 40, 0]]},
            {"property": "alpha", "keys": [[0, 0.9], [0.5, 0]]},
            {"path": "txtTitle", "property": "alpha", "keys": [[0, 1], [0.5, 0]]}]},
    },
}


def toast(cls):
    # The window's root is a band at the top of the screen; the toast moves inside it.
    band = node("Root", [rect((0, 96), (0, TOAST_Y), (0, 1), (1, 1))], [
        node("imgBG", [rect((640, 96)), image("#14324Af2", "round", sliced=True, raycast=False), TOAST_ANIMATOR],
             [text_node("txtTitle", "", (600, 84), font=32, key=False, wrap=True)]),
        node("btnClose", [rect((640, 96)), image("#00000000"), button("none")]),
    ])
    return window(cls, {"windowType": "Tips", "openAnimType": "Alpha", "animTime": 0.15}, [band], under_root=False)


def currency_slot(name, icon, x):
    return node(name, [rect((270, 64), (x, 0)), image("#0B1F30c0", "round", sliced=True, raycast=False)], [
        node("imgIcon", [rect((72, 72), (-114, 0)), image(WHITE, icon, raycast=False)]),
        text_node("Text", "0", (150, 56), (-6, 0), font=34, key=False, bold=True),
        node("BtnAdd", [rect((56, 56), (104, 0)), image(GREEN, "circle"), button()],
             [node("Icon", [rect((30, 30)), image(WHITE, "icon_plus", raycast=False)])]),
    ])


def top_data():
    up = node("up", [rect((0, 120), (0, -40), (0, 1), (1, 1), (0.5, 1)), {"type": "SafeAdapt", "AdaptDevice": "PhoneX"}], [
        node("BG", [stretch()], [currency_slot("Coin", "coin_02", -215), currency_slot("Diamond", "diamond_11", 75)]),
        node("btnSet", [rect((76, 76), (-58, 0), (1, 0.5)), image(SEA_LIGHT, "circle"), button()],
             [node("Icon", [rect((48, 48)), image(WHITE, "icon_gear", raycast=False)])]),
        node("btnClose", [rect((76, 76), (-150, 0), (1, 0.5)), image(RED, "circle"), button()],
             [node("Icon", [rect((34, 34)), image(WHITE, "icon_close", raycast=False)])], active=False),
    ])
    return window("TopDataWindow", {"windowType": "Normal"}, [up])


def switch_button(name, x, icon, caption):
    return node(name, [rect((150, 150), (x, 0)), image(SEA_LIGHT, "round", sliced=True), button()], [
        node("Image", [rect((92, 92), (0, 12)), image(WHITE, icon, raycast=False)]),
        text_node("Caption", caption, (150, 40), (0, -54), font=26),
    ])


def setting_row(name, caption, y, value):
    button = round_button("Button", (300, 84), (120, 0), SEA_LIGHT if name != "Language" else GREEN,
                          caption=value, caption_size=32)
    button["children"][0]["components"].pop()
    return node(name, [rect((560, 100), (0, y))], [
        text_node("Caption", caption, (240, 56), (-150, 0), font=32, color=INK, align="left"),
        button])


def settings():
    layout = node("Layout", [rect((560, 700), (0, -60))], [
        node("BtnBg", [rect((560, 180), (0, 230))], [
            switch_button("btnSound", -190, "UI_btn_sound_on", "Sound"),
            switch_button("btnMusic", 0, "sound03", "Music"),
            switch_button("btnVibrate", 190, "virateOn", "Vibration"),
        ]),
        # The buttons show their value, set by the window (the language in its own name, a sample amount, On or
        # Off in the language on show, the frame rate): none of them is a text key.
        setting_row("Language", "Language", 60, "English"),
        setting_row("Numbers", "Numbers", -60, "1.23K"),
        setting_row("Battery", "Battery saver", -180, "Off"),
        setting_row("FrameRate", "Frame rate", -300, "60 fps"),
    ])
    return window("SettingWindow", MODAL, [panel("BG", (640, 900), title="SETTINGS",
                                                 children=[close_button((-6, -6)), layout])])


def language():
    template = round_button("Button", (180, 84), (0, 0), SEA_LIGHT, caption="English", caption_size=28)
    template["children"][0]["components"].pop()  # the languages' own names are not text keys
    template["children"][0]["components"][1]["wrap"] = True  # "Bahasa Indonesia" takes two lines
    grid = node("Bg", [rect((600, 560), (0, -50)), image(SAND_DARK, "round", sliced=True, raycast=False)],
                [node("Layout", [rect((600, 560))], [template])])
    return window("LanguageWindow", MODAL, [panel("BG", (660, 760), title="LANGUAGE",
                                                  children=[close_button((-6, -6)), grid])])


def rate():
    body = [
        text_node("Question", "Enjoying Harbour? Please give us a rating!", (520, 160), (0, 30), font=36, color=INK, wrap=True),
        node("Stars", [rect((400, 70), (0, -80))],
             [node("Star%d" % i, [rect((64, 64), (-160 + 80 * i, 0)), image(GOLD, "star", raycast=False)]) for i in range(5)]),
        round_button("btnNo", (220, 90), (-130, -190), SEA_LIGHT, caption="No"),
        round_button("btnYes", (220, 90), (130, -190), GREEN, caption="Yes"),
    ]
    info = dict(MODAL, closeOnEmpty=False)
    return window("RateWindow", info, [panel("BG", (620, 560), title="RATE US", children=body)])


def reset_floor():
    inner = node("BG", [rect((520, 300), (0, -10)), image(SAND_DARK, "round", sliced=True, raycast=False)], [
        node("imgIcon", [rect((120, 120), (0, 70)), image(WHITE, "ranking1", raycast=False)]),
        text_node("txtNextStage", "Stage {0}", (440, 56), (0, -20), font=36, color=INK, key=False, bold=True),
        text_node("txtProfit", "Profit x {0}", (440, 56), (0, -90), font=40, color=ORANGE, key=False, bold=True),
    ])
    body = [
        close_button((-6, -6)),
        text_node("txtCurStage", "Stage {0} - {1}", (520, 56), (0, 150), font=34, color=INK, key=False),
        text_node("txtDesc", "Back to level 1: every boat on this canal pays 4 times as much, for good", (540, 90), (0, -210),
                  font=28, color=INK, wrap=True),
        inner,
        # A video pays for the reset: its button carries the video icon, as every video button does.
        node("Buttons", [rect((560, 110), (0, -320))], [
            node("btnAD", [rect((320, 100)), image(GREEN, "round", sliced=True), button()], [
                node("Icon", [rect((56, 56), (-100, 0)), image(WHITE, "icon_video", raycast=False)]),
                text_node("Text", "Reset", (200, 80), (30, 0), font=34, bold=True)])]),
    ]
    inner["components"][0]["anchoredPosition"] = [0, -20]
    return window("ResetFloorWindow", MODAL, [panel("BG", (640, 820), title="PRESTIGE", children=body)])


def stage_camera(size):
    """The camera of a model stage: it draws the "UI" layer (5) over the window; the window frames it on the
    stage's rectangle every frame, so `size` only matters until then."""
    return {"name": "StageCamera", "position": [0, 0, -1000],
            "components": [{"type": "Camera", "projection": "orthographic", "orthographicSize": size / 2,
                            "near": 1, "far": 2000, "depth": 10, "clear": "depth", "cullingMask": [5],
                            "overlay": True}]}


def tow_models(kind):
    """The five tow-boat looks as the piers sail them, on the "UI" layer: the new look larger, turned towards
    the old one beside it."""
    from make_harbour_models import tug_model
    new = kind == "TowBoat_New"
    models = []
    for i in range(1, 6):
        m = tug_model(i)
        m.update({"name": "TowBoatLV%d" % i, "active": False, "layer": 5, "position": [0, -30, 0],
                  "rotation": [20, 215 if new else 145, 0], "scale": [10.5, 10.5, 10.5] if new else [8.5, 8.5, 8.5]})
        models.append(m)
    return node(kind, [rect((300, 200))], [node("TowBoat", [rect((300, 200))], models)])


def new_floor():
    # One pose per collection boat, read from the end (boat b stands at position count - b), each scaled so
    # that its hull spans the same width of the stage and turned a little more the longer it is.
    from make_harbour_models import boat_lengths
    lengths = boat_lengths()
    poses = []
    for b in sorted(lengths, reverse=True):
        scale = round(10.0 * 26.0 / lengths[b], 2)
        poses.append({"Name": "Boat%d" % b, "LocalPos": [0, -30, 0], "LocalRotate": [20, 120 + lengths[b], 0],
                      "LocalScale": [scale, scale, scale]})
    model = node("Model", [rect((600, 420), (0, 20))], [
        node("TowBoatLV2", [rect((600, 300), (0, 20))], [
            dict(tow_models("TowBoat_old"), components=[rect((300, 200), (-150, 0))]),
            dict(tow_models("TowBoat_New"), components=[rect((300, 200), (150, 0))]),
            stage_camera(300),
        ]),
        node("BoatRoot", [rect((520, 320), (0, 20)), {"type": "PileOfStones", "TranDatas": poses}], [stage_camera(320)],
             active=False),
        text_node("BoatText", "", (500, 60), (0, -170), font=36, color=ORANGE, key=False, rich=True),
    ])
    return window("NewFloorWindow", dict(MODAL, closeOnEmpty=False), [
        # The new ship stands alone: whatever is behind the window is dimmed well down.
        node("Shade", [stretch(), image("#0B1E2ECC", raycast=False)]),
        node("Rays", [rect((720, 720), (0, 40)), image("#F7C65C66", "circle", raycast=False)]),
        node("title", [rect((560, 110), (0, 340)), image(SEA, "round", sliced=True, raycast=False)],
             [text_node("txtTitle", "UNLOCK!", (520, 90), font=56, bold=True, key=False)]),
        model,
        round_button("btnOK", (260, 100), (0, -330), GREEN, caption="OK"),
    ])


def ad_card():
    card = node("Card", [rect((620, 760), (0, 40)), image("#F4F6F8ff", "round", sliced=True)], [
        node("Picture", [rect((560, 380), (0, 120)), image(SEA_LIGHT, "round", sliced=True, raycast=False)],
             [node("Sun", [rect((120, 120), (0, 40)), image("#F7C65Cff", "circle", raycast=False)]),
              node("Boat", [rect((160, 100), (0, -110)), image("#FFFFFFee", "boat", raycast=False)])]),
        text_node("txtKind", "Advertisement", (560, 60), (0, -120), font=40, color=INK, key=False, bold=True),
        text_node("txtCount", "5", (200, 110), (0, -220), font=88, color=SEA, key=False, bold=True),
        node("Bar", [rect((540, 24), (0, -320)), image("#D5DCE3ff", "round", sliced=True, raycast=False)],
             [node("Fill", [rect((532, 18)), image(GREEN, raycast=False, imageType="filled",
                                                  fillMethod="horizontal", fillAmount=0)])]),
    ])
    return window("AdCardWindow", {"windowType": "System"}, [
        node("BG", [stretch(), image("#0B1520f2")]),
        card,
        dict(close_button((-50, -120)), active=False),
    ])


def prefabs():
    write("Prefab/WindowMask", node("WindowMask", [stretch(-40), image("#000000a0")]))
    write("Prefab/WindowClose", node("WindowClose", [stretch(-40), image("#00000000"), button("none")]))


def main():
    write("Win_LoadingWindow", loading())
    write("Win_GameOverWindow", game_over())
    write("Win_BlackWindow", black())
    write("Win_MsgTipWindow", toast("MsgTipWindow"))
    write("Win_OrbMsgTipWindow", toast("OrbMsgTipWindow"))
    write("Win_TopDataWindow", top_data())
    write("Win_SettingWindow", settings())
    write("Win_LanguageWindow", language())
    write("Win_RateWindow", rate())
    write("Win_ResetFloorWindow", reset_floor())
    write("Win_NewFloorWindow", new_floor())
    write("Win_AdCardWindow", ad_card())
    prefabs()


if __name__ == "__main__":
    main()
