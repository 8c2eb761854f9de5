#!/usr/bin/env python3
"""Writes the HUD and the harbour overlays: assets/ui/Win_MainWindow.json and the pooled overlay templates
assets/Prefab/FactoryUI/DamUI.json (a floor's panel), DamUpUI.json (its level badge) and FactoryUI.json (the
build overlay).

Built on the small layout helpers of make_ui_layouts.py; sizes are canvas units of the 750-wide reference
screen, y up. Run: python3 tools/make_hud_layouts.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_ui_layouts import (GOLD, GREEN, INK, ORANGE, RED, SAND, SEA, SEA_DEEP, SEA_LIGHT, SHADOW, WHITE,  # noqa: E402
                             button, dumps, image, label, node, rect, stretch, text_node, window, write)

PREFAB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Prefab", "FactoryUI")

TEAL = "#0AD4D2ff"
TEAL_DARK = "#15858Eff"
PURPLE = "#8F8FFFff"
PURPLE_DARK = "#555598ff"
GREY_COVER = "#5A5A5Ad0"
BAR_BG = "#14324Aee"


def icon(name, sprite, size, pos=(0, 0), color=WHITE, anchor=(0.5, 0.5), active=True):
    return node(name, [rect(size, pos, anchor), image(color, sprite, raycast=False)], active=active)


def badge(name, pos, text="0", active=False):
    """A red count bubble at a button's corner."""
    return node(name, [rect((44, 44), pos), image(RED, "circle", raycast=False)],
                [text_node("Text", text, (40, 36), font=24, bold=True, key=False)], active=active)


def pulse_controller(flag, path, grow=1.14):
    """An animator that breathes `path` while the bool `flag` is set."""
    keys = [[0, 1, 1, 1], [0.35, grow, grow, 1], [0.7, 1, 1, 1]]
    return {"type": "Animator", "default": "Idle",
            "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Pulse", "clip": "Pulse"}],
            "transitions": [{"from": "Idle", "to": "Pulse", "bool": flag, "value": True},
                            {"from": "Pulse", "to": "Idle", "bool": flag, "value": False}],
            "clips": {"Idle": {"length": 0.1, "loop": True,
                               "tracks": [{"path": path, "property": "scale", "keys": [[0, 1, 1, 1]]}]},
                      "Pulse": {"length": 0.7, "loop": True,
                                "tracks": [{"path": path, "property": "scale", "keys": keys}]}}}


def coin_burst(y=0):
    """The coins that spring from a button when it pays out or spends ("FX_box_ui")."""
    return node("FX_box_ui", [rect((10, 10), (0, y)),
                              {"type": "ParticleSystem", "playOnAwake": False, "loop": False, "rate": 0,
                               "burstCount": 24, "duration": 0.6, "lifetime": [0.5, 0.8], "speed": [520, 820],
                               "size": [22, 30], "endSize": 0.5, "gravity": 1600, "coneAngle": 50,
                               "startColor": [1, 1, 1, 1], "endColor": [1, 0.85, 0.6, 0],
                               "maxParticles": 30, "unscaledTime": True, "texture": "UI/coin_02"}])


# ---- the HUD -------------------------------------------------------------------------------------------------
def offer_button(name, y, sprite, color, extra=(), active=True):
    """A round button of the right column: "<name>/tip/Btn" with its icon at "Btn/Image"."""
    btn = node("Btn", [rect((108, 108)), image(color, "circle"), button()],
               [node("Image", [rect((72, 72)), image(WHITE, sprite, raycast=False)], list(extra))])
    return node(name, [rect((116, 116), (-70, y), (1, 1))], [node("tip", [rect((116, 116))], [btn])], active=active)


def right_panel():
    mult_text = text_node("Text", "", (110, 40), (0, -44), font=28, bold=True, key=False)
    ill = offer_button("btnIllustrations", -470, "icon_ship", SEA_LIGHT)
    ill["children"][0]["children"].append(badge("Tip", (40, 40), text="!"))
    return node("RightPanel", [stretch()], [
        offer_button("btnSpin", -230, "icon_spin", ORANGE),
        offer_button("btnMultiple", -350, "icon_boost", "#7B4FD6ff", [mult_text]),
        ill,
        offer_button("btnX2", -590, "icon_x2", GREEN),
    ])


def timer_row(name, sprite, color):
    return node(name, [rect((200, 64))], [
        node("Bg", [stretch(), image(SHADOW, "round", sliced=True, raycast=False)], [
            node("Icon", [rect((56, 56), (28, 0), (0, 0.5)), image(color, sprite, raycast=False)]),
            text_node("Text", "00:00", (130, 50), (-70, 0), font=30, bold=True, key=False, anchor=(1, 0.5)),
        ])], active=False)


def left_panel():
    grid = {"type": "GridLayout", "cellSize": [200, 64], "spacing": [0, 10]}
    times = node("TimeProgress", [rect((200, 0), (24, -286), (0, 1), pivot=(0, 1)), grid], [
        timer_row("AutoCollect", "icon_magnet", GOLD),
        timer_row("Boost", "icon_boost", "#B99BFFff"),
        timer_row("DoubleIncome", "icon_x2", "#7CE08Eff"),
    ])
    # The managers button sits right under the currency bar, clear of the first canal's level badge.
    ceo = node("CEO", [rect((116, 116), (24, -156), (0, 1), pivot=(0, 1))], [
        node("CEO", [stretch()], [node("BtnCEO", [rect((108, 108)), image(SEA_LIGHT, "circle"), button()],
                                       [icon("Image", "icon_ceo", (76, 76))])])])
    tip_row = node("tip", [rect((108, 108))], [
        node("BtnTip", [rect((100, 100)), image(GOLD, "circle"), button()], [icon("Image", "tip!03", (68, 68))])],
        active=False)
    tips = node("Tip", [rect((110, 0), (24, -600), (0, 1), pivot=(0, 1)),
                        {"type": "GridLayout", "cellSize": [108, 108], "spacing": [0, 12]}], [tip_row])
    go = node("GoCollect", [rect((116, 116), (24, -870), (0, 1), pivot=(0, 1))], [
        node("tip", [stretch()], [node("BtnTip", [rect((108, 108)), image(TEAL, "circle"), button()], [
            icon("Image", "icon_tower", (76, 76)), icon("Image2", "icon_fish", (76, 76), active=False),
            icon("Diamond", "diamond_11", (44, 44), (34, -34))])])], active=False)
    return node("LeftPanel", [stretch()], [times, ceo, tips, go])


def new_floor_button():
    return node("btnNewFloor", [rect((250, 92), (0, -250), (0.5, 1)), image(ORANGE, "round", sliced=True), button()], [
        icon("Image", "icon_arrow_down", (52, 52), (-82, 0)),
        text_node("Text", "NEW CANAL", (160, 70), (26, 0), font=30, bold=True),
    ], active=False)


def bar_button(name, x, sprite, caption, color, tip=False):
    kids = [icon("Image", sprite, (80, 80), (0, 14)),
            text_node("Caption", caption, (116, 34), (0, -46), font=22, bold=True)]
    if tip:
        kids.append(badge("tip", (46, 46)))
    return node(name, [rect((120, 128), (x, 0)), image(color, "round", sliced=True), button()], kids)


def bottom_bar():
    collect = node("btnCollect", [rect((190, 150), (0, 4)), image(GOLD, "round", sliced=True), button()], [
        icon("Image", "coin_02", (64, 64), (0, 34)),
        text_node("txtGold", "0", (176, 46), (0, -12), font=38, key=False, bold=True, color=INK),
        text_node("Caption", "Collect", (176, 32), (0, -52), font=24, bold=True, color=INK),
        coin_burst(30),
    ])
    bar = node("BG", [rect((0, 176), (0, 0), (0, 0), (1, 0), (0.5, 0)), image(BAR_BG, "round", sliced=True,
                                                                            raycast=True)], [
        bar_button("btnShop", -305, "icon_shop", "SHOP", SEA_LIGHT),
        bar_button("btnMisson", -170, "icon_mission", "MISSIONS", SEA_LIGHT, tip=True),
        collect,
        bar_button("btnUpgrade", 170, "icon_research", "RESEARCH", SEA_LIGHT, tip=True),
        bar_button("btnAchievement", 305, "icon_trophy", "TROPHIES", SEA_LIGHT, tip=True),
        arrow_button("btnPre", "arrow_left", 0),
        arrow_button("btnNext", "arrow_right", 1),
    ])
    return bar


def arrow_button(name, sprite, side):
    x = 60 if side == 0 else -60
    return node(name, [rect((96, 96), (x, 280), (side, 0)), image(SEA, "circle"), button()],
                [icon("Image", sprite, (60, 60))], active=False)


def fly_reward():
    """The flying reward: the point of the HUD it swings about, its tap target and one picture per kind."""
    models = [node(name, [rect((140, 140)), image(WHITE, name, raycast=False)], active=False)
              for name in ("Bonus_1", "Bonus_2", "Bonus_3", "Bonus_4")]
    tap = node("Button", [rect((150, 150)), image("#FFFFFF00", "circle"), button()],
               [node("fly", [stretch()], models)])
    return node("FlyReward", [rect((150, 150), (0, -480), (0.5, 1))], [tap], active=False)


def main_window():
    top = node("Top", [stretch()], [right_panel(), new_floor_button(), left_panel()], active=False)
    # The flying reward is last: it crosses over the panels.
    return window("MainWindow", {"windowType": "Normal"}, [top, bottom_bar(), fly_reward()])


# ---- the overlays --------------------------------------------------------------------------------------------
def price_button(name, size, color, caption, currency="coin_02", anim=None, not_cover=True, lip=None):
    kids = []
    if lip:
        kids.append(node("Shadow", [rect((0, 10), (0, 0), (0, 0), (1, 0), (0.5, 0)), image(lip, "round", sliced=True,
                                                                                          raycast=False)]))
    if caption:
        kids.append(text_node("Caption", caption, (size[0] - 20, 30), (0, size[1] / 2 - 22), font=22, bold=True))
    kids.append(icon("Icon", currency, (40, 40), (-size[0] / 2 + 34, -8 if caption else 0)))
    kids.append(text_node("Text", "", (size[0] - 70, 44), (20, -8 if caption else 0), font=32, key=False, bold=True))
    if not_cover:
        kids.append(node("Not", [stretch(), image(GREY_COVER, "round", sliced=True, raycast=False)], active=False))
    comps = [rect(size), image(color, "round", sliced=True), button("color")]
    if anim:
        comps.append(anim)
    return node(name, comps, kids)


def dam_up_ui():
    """The floor's level badge: a tap swaps it for the panel."""
    return node("DamUpUI", [rect((150, 64)), image(SEA_DEEP + "", "round", sliced=True), button("color"),
                            pulse_controller("CanUpgrade", "Arrow", 1.3)], [
        text_node("Text", "", (100, 50), (-14, 0), font=32, key=False, bold=True),
        icon("Arrow", "icon_up", (34, 34), (52, 0), GREEN),
        node("Reset", [rect((40, 40), (70, 30)), image(ORANGE, "circle", raycast=False)],
             [icon("Icon", "icon_up", (26, 26))], active=False),
    ])


def dam_ui():
    """A floor's panel: level, income, stars and bar, level-up or prestige."""
    stars = node("stars", [rect((200, 36), (60, 54))], [
        node("Star%d" % k, [rect((34, 34), (-80 + 40 * k, 0)), image("#00000040", "star", raycast=False)],
             [icon("On", "star", (34, 34), color=GOLD)]) for k in range(5)])
    level = node("level", [rect((150, 44), (-100, 54))] + label("", 34, INK, bold=True, key=False), [
        icon("IconMedal", "ranking1", (44, 44), (-95, 0), active=False)])
    coin = icon("IconCoin", "coin_02", (34, 34), (-120, 8))
    income = node("TextEfficiency", [rect((240, 40), (20, 8))] + label("0", 30, ORANGE, align="left", bold=True,
                                                                        key=False))
    fill = node("fillBg", [rect((300, 18), (0, -26)), image("#00000040", "round", sliced=True, raycast=False)], [
        node("fill", [stretch(), image(GOLD, "round", raycast=False, imageType="filled", fillMethod="horizontal",
                                        fillAmount=0)])])
    upgrade = price_button("btnUpgrade", (300, 84), TEAL, "Upgrade", lip=TEAL_DARK, not_cover=False)
    upgrade["children"].append(coin_burst(20))
    upgrade["components"][0]["anchoredPosition"] = [0, -84]
    reset = node("btnReset", [rect((300, 84), (0, -84)), image(ORANGE, "round", sliced=True), button("color")], [
        icon("Icon", "icon_up", (40, 40), (-110, 0)),
        text_node("Text", "Reset", (220, 60), (20, 0), font=34, bold=True)], active=False)
    return node("DamUI", [rect((340, 250)), image(SAND, "round", sliced=True, raycast=True)],
                [stars, level, coin, income, fill, upgrade, reset])


def factory_ui():
    """The build overlay: price, building permit and its countdown with the skips, confirmation."""
    scale = pulse_controller("Scale", "", 1.08)
    lock = node("Lock", [rect((320, 110))], [
        price_button("btnUpgrade", (300, 100), TEAL, "Build", anim=scale, lip=TEAL_DARK)])
    # The title sits on its own dark tab clear of the button (which breathes 8 % larger), so it reads over
    # grass, sand and water alike.
    permit = node("BuildingPermit", [rect((320, 200))], [
        node("Title", [rect((260, 42), (0, 78)), image(BAR_BG, "round", sliced=True, raycast=False)], [
            text_node("Text", "Building permit", (250, 38), font=26, color=WHITE, bold=True)]),
        price_button("btnUpgrade", (300, 100), TEAL, "Build", anim=dict(scale), lip=TEAL_DARK)])
    pending = node("BuildingPermitPending", [rect((340, 220)), image("#14324Ae0", "round", sliced=True,
                                                                     raycast=True)], [
        text_node("Title", "Building...", (300, 36), (0, 84), font=26, color=SAND, bold=True),
        icon("Clock", "icon_timer", (44, 44), (-96, 40)),
        node("TextTime", [rect((200, 52), (24, 40))] + label("0:00:00", 40, WHITE, bold=True, key=False)),
        node("btnSkip", [rect((150, 96), (-80, -50)), image(GREEN, "round", sliced=True), button("color")], [
            icon("Icon", "icon_video", (50, 50), (0, 14)),
            text_node("Text", "Skip", (140, 34), (0, -28), font=24, bold=True)]),
        node("btnDiamond", [rect((150, 96), (80, -50)), image(PURPLE, "round", sliced=True), button("color")], [
            node("Shadow", [rect((0, 10), (0, 0), (0, 0), (1, 0), (0.5, 0)),
                            image(PURPLE_DARK, "round", sliced=True, raycast=False)]),
            icon("Icon", "diamond_11", (46, 46), (0, 16)),
            text_node("Text", "0", (140, 34), (0, -26), font=28, key=False, bold=True),
            node("Not", [stretch(), image(GREY_COVER, "round", sliced=True, raycast=False)], active=False)]),
    ], active=False)
    time_lock = node("TimeLock", [rect((340, 220))], [permit, pending], active=False)
    confirm = node("Conform", [rect((320, 110))], [
        node("btnUpgrade", [rect((300, 100)), image(GREEN, "round", sliced=True), button("color"),
                            pulse_controller("Ready", "", 1.06)], [
            node("Shadow", [rect((0, 10), (0, 0), (0, 0), (1, 0), (0.5, 0)),
                            image("#23774Aff", "round", sliced=True, raycast=False)]),
            icon("Icon", "icon_check", (48, 48), (-100, 0)),
            text_node("Text", "Confirm", (200, 60), (24, 0), font=36, bold=True)])], active=False)
    return node("FactoryUI", [rect((360, 240))], [lock, time_lock, confirm])


def write_prefab(name, tree):
    os.makedirs(PREFAB, exist_ok=True)
    with open(os.path.join(PREFAB, name + ".json"), "w", encoding="utf-8") as f:
        f.write(dumps(tree) + "\n")


def main():
    write("Win_MainWindow", main_window())
    write_prefab("DamUI", dam_ui())
    write_prefab("DamUpUI", dam_up_ui())
    write_prefab("FactoryUI", factory_ui())


if __name__ == "__main__":
    main()
