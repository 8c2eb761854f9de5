#!/usr/bin/env python3
"""Writes the windows of the progression systems: assets/ui/Win_OfflineWindow.json (the welcome-back offer), assets/ui/Win_MissionWindow.json (the mission
slots) and
assets/ui/Win_ShopWindow.json (the diamond shop).

Built on the small layout helpers of make_ui_layouts.py; sizes are canvas units of the 750-wide reference
screen, y up. Run: python3 tools/make_progression_layouts.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_ui_layouts import (GREEN, INK, MODAL, SAND_DARK, SEA, SEA_LIGHT, WHITE, button, close_button,  # noqa: E402
                             image, node, panel, rect, stretch, text_node, window, write)

PURPLE = "#8F6BD8ff"


def offer_button(name, pos, color, caption, icon, price=None):
    """A wide button with an icon and its factor ("x2"); the diamond button also shows its price."""
    kids = [node("Icon", [rect((60, 60), (-96, 0)), image(WHITE, icon, raycast=False)]),
            text_node("Text", caption, (170, 70), (26, 0), font=40, bold=True, key=False)]
    if price is not None:
        kids = [node("Icon", [rect((52, 52), (-100, 14)), image(WHITE, icon, raycast=False)]),
                text_node("txtCount", price, (110, 44), (-100, -32), font=26, bold=True, key=False),
                text_node("Text", caption, (150, 70), (36, 0), font=40, bold=True, key=False)]
    return node(name, [rect((290, 110), pos), image(color, "round", sliced=True), button()], kids)


def offline():
    reward = node("missionsBg", [rect((540, 210), (0, 40)), image(SAND_DARK, "round", sliced=True, raycast=False)], [
        node("Boat", [rect((150, 94), (-170, 20)), image(SEA_LIGHT, "boat", raycast=False)]),
        node("Coin", [rect((70, 70), (-30, 20)), image(WHITE, "coin_02", raycast=False)]),
        text_node("txtCount", "0", (260, 90), (130, 20), font=56, color=INK, key=False, bold=True),
        # How long the player was away, the part of it that pays and the cap it was counted against.
        text_node("txtTime", "", (530, 56), (0, -70), font=20, color=SEA, key=False, wrap=True),
    ])
    body = [
        close_button((-6, -6)),
        text_node("txtDesc", "Your canals earned while you were away:", (540, 80), (0, 170), font=30, color=INK,
                  wrap=True),
        reward,
        offer_button("btnAD", (-150, -160), GREEN, "x2", "icon_video"),
        offer_button("btnDiamond", (150, -160), PURPLE, "x3", "diamond_11", price="50"),
        text_node("txtHint", "Watch a video to double it, or triple it with diamonds!", (560, 70), (0, -266),
                  font=26, color=SEA, wrap=True),
    ]
    # Every way out pays, so a tap beside the panel does not close it unpaid.
    info = dict(MODAL, closeOnEmpty=False)
    return window("OfflineWindow", info, [panel("BG", (640, 640), title="WELCOME BACK!", children=body)])


# The shop's rows: one template per group, cloned by the window for every item of the table.
SHOP_ROW = (600, 150)
SHOP_TITLE_H = 80
SHOP_GROUP_GAP = 24


def shop_row(icon):
    """A hidden row: the icon, the item's name or multiplier over its amount, and the buy button. The name
    stands beside the icon, not on it: "1-hour Time Warp" is long in most languages."""
    face = node("BG", [stretch(), image(WHITE, "round", sliced=True, raycast=False)], [
        node("bg", [rect((130, 130), (-225, 0)), image(SEA_LIGHT, "round", sliced=True, raycast=False)], [
            node("icon (1)", [rect((96, 96), (0, 0)), image(WHITE, icon, raycast=False)]),
            text_node("txtMul", "x2", (250, 60), (205, 26), font=26, color=SEA, bold=True, key=False,
                      wrap=True),
        ]),
        # The amount, or a boost's strength and time: long in some languages, so it may take two lines.
        text_node("txtCount", "0", (250, 72), (-20, -28), font=32, color=INK, bold=True, key=False, wrap=True),
        node("btnBuy", [rect((170, 96), (200, 0)), image(GREEN, "round", sliced=True), button()], [
            node("Icon", [rect((48, 48), (-44, 0)), image(WHITE, "diamond_11", raycast=False)]),
            text_node("txtCount", "0", (100, 60), (26, 0), font=34, bold=True, key=False),
        ]),
    ])
    return node("item", [rect(SHOP_ROW, (0, -SHOP_ROW[1] / 2), (0.5, 1), pivot=(0.5, 0.5))], [face], active=False)


def shop_group(name, title, icon):
    """A group: its title bar and the plane the rows are stacked in, top down."""
    return node(name, [rect((SHOP_ROW[0], SHOP_TITLE_H), (0, 0), (0.5, 1), pivot=(0.5, 1))], [
        node("title", [rect((SHOP_ROW[0], SHOP_TITLE_H), (0, 0), (0.5, 1), pivot=(0.5, 1)),
                       image(SEA, "round", sliced=True, raycast=False)],
             [text_node("Text", title, (SHOP_ROW[0] - 40, SHOP_TITLE_H - 12), font=38, bold=True)]),
        node("plane", [rect((SHOP_ROW[0], 0), (0, -SHOP_TITLE_H - 12), (0.5, 1), pivot=(0.5, 1))],
             [shop_row(icon)]),
    ])


def shop():
    groups = node("groups", [rect((SHOP_ROW[0], 1400), (0, 0), (0.5, 1), pivot=(0.5, 1))], [
        shop_group("TimeWarp", "Time Warp", "icon_timer"),
        shop_group("Boost", "Boosts", "icon_boost"),
    ])
    scroll = node("Scroll", [rect((SHOP_ROW[0] + 20, 860), (0, -100)), {"type": "Mask"},
                             image("#00000000", raycast=True),
                             {"type": "ScrollView", "content": "groups", "viewport": "", "horizontal": False,
                              "vertical": True, "movementType": "elastic"}], [groups])
    # No close button of its own: the currency bar above offers one while the shop is open, and a tap beside
    # the panel closes it too. The panel sits low enough to leave that bar in sight.
    return window("ShopWindow", MODAL, [panel("BG", (680, 1040), (0, -50), title="SHOP"), scroll])


# The missions window's row: a sliding background with the description, the bar and the collect button.
MISSION_ROW = (600, 170)


def mission_row():
    collect = node("btnCollect", [rect((150, 110), (200, 0)), image(GREEN, "round", sliced=True), button()], [
        node("Icon", [rect((46, 46), (-36, 0)), image(WHITE, "diamond_11", raycast=False)]),
        text_node("txtCount", "0", (70, 56), (30, 0), font=34, bold=True, key=False),
        node("btnCollectUnactive", [stretch(), image("#7A7A80dd", "round", sliced=True, raycast=True)], [
            node("Icon", [rect((46, 46), (-36, 0)), image(WHITE, "diamond_11", raycast=False)]),
        ]),
    ])
    face = node("BG", [rect(MISSION_ROW), image(WHITE, "round", sliced=True, raycast=False)], [
        text_node("Text", "", (380, 80), (-95, 24), font=30, color=INK, bold=True, key=False, wrap=True),
        node("fillBg", [rect((380, 30), (-95, -44)), image(SAND_DARK, "round", sliced=True, raycast=False)], [
            node("fill", [stretch(), image(GREEN, "round", raycast=False, imageType="filled",
                                           fillMethod="horizontal", fillOrigin=0, fillAmount=0)]),
            # How far the mission has come: "1/2".
            text_node("txtFill", "0/1", (360, 28), font=22, color=INK, bold=True, key=False),
        ]),
        collect,
    ])
    return node("mission", [rect(MISSION_ROW, (0, -MISSION_ROW[1] / 2), (0.5, 1))], [face], active=False)


def missions():
    rows = node("missions", [rect((MISSION_ROW[0], 3 * MISSION_ROW[1] + 32), (0, 10)), {"type": "Mask"},
                             image("#00000000", raycast=False)], [mission_row()])
    body = [
        close_button((-6, -6)),
        rows,
        text_node("txtHint", "Complete missions to earn diamonds!", (560, 60), (0, -330), font=28, color=SEA,
                  wrap=True),
    ]
    return window("MissionWindow", MODAL, [panel("BG", (660, 860), title="MISSIONS", children=body)])


def main():
    write("Win_OfflineWindow", offline())
    write("Win_MissionWindow", missions())
    write("Win_ShopWindow", shop())


if __name__ == "__main__":
    main()
