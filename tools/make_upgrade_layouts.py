#!/usr/bin/env python3
"""Writes the level windows: assets/ui/Win_UpgradeWindow.json, the research window with two tabs (common
research for coins, epic research for diamonds), each a recycling list of upgrade rows; and
assets/ui/Win_PlusUpgradeWindow.json, the level window of a harbour facility, three rows in a sheet at the
bottom of the screen so that the facility stays in sight above it.

Built on the small layout helpers of make_ui_layouts.py; sizes are canvas units of the 750-wide reference
screen, y up. Run: python3 tools/make_upgrade_layouts.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_ui_layouts import (GOLD, GREEN, INK, MODAL, SAND, SAND_DARK, SEA, SEA_DEEP, SEA_LIGHT, SHADOW,  # noqa: E402
                             WHITE, button, close_button, image, node, panel, rect, stretch, text_node, window, write)
from make_hud_layouts import coin_burst  # noqa: E402

PURPLE = "#8F6BD8ff"
GREY = "#9A9A9Acc"
ROW = (620, 170)
LIST_H = 820


def upgrade_row(currency_icon):
    """The hidden row template: icon, name, description, level bar, the buy button and the free button."""
    # The price always shows; with a free level on offer its video button sits under it.
    buy = node("btnUpgrade", [rect((170, 70), (0, 0)), image(GREEN, "round", sliced=True), button()], [
        node("Icon", [rect((40, 40), (-52, 0)), image(WHITE, currency_icon, raycast=False)]),
        text_node("txtCount", "0", (110, 56), (22, 0), font=30, bold=True, key=False),
        node("unactive", [stretch(), image(GREY, "round", sliced=True, raycast=False)]),
    ])
    ads = node("btnAds", [rect((170, 52), (0, -40)), image(GOLD, "round", sliced=True), button()], [
        node("Icon", [rect((36, 36), (-56, 0)), image(WHITE, "icon_video", raycast=False)]),
        text_node("Text", "level+1", (110, 44), (22, 0), font=24, bold=True, key=False),
    ], active=False)
    face = node("BG", [stretch(), image(WHITE, "round", sliced=True, raycast=False)], [
        node("iconBg", [rect((130, 130), (-230, 0)), image(SEA_LIGHT, "round", sliced=True, raycast=False)]),
        node("icon", [rect((100, 100), (-230, 4)), image(WHITE, "research_speed", raycast=False)]),
        text_node("txtLv", "LV 0", (130, 34), (-230, -56), font=24, bold=True, key=False),
        text_node("txtName", "", (260, 44), (-30, 48), font=32, color=INK, bold=True, key=False, align="left"),
        text_node("txtDesc", "", (260, 56), (-30, 4), font=22, color=SEA, key=False, align="left", wrap=True),
        node("fillBg", [rect((260, 30), (-30, -48)), image(SAND_DARK, "round", sliced=True, raycast=False)], [
            node("fill", [stretch(), image(SEA, "round", raycast=False, imageType="filled",
                                           fillMethod="horizontal", fillAmount=0)]),
            text_node("Text", "", (250, 28), font=20, bold=True, key=False),
        ]),
        node("Btns", [rect((180, 150), (205, 0))], [buy, ads]),
        node("over", [rect((170, 84), (205, 0)), image(SEA_DEEP, "round", sliced=True, raycast=False)],
             [text_node("Text", "MAX", (150, 60), font=36, bold=True)], active=False),
    ])
    # Covers the whole row (and takes its taps) while the row's world is not the one being played.
    lock = node("unactive", [stretch(), image(SHADOW, "round", sliced=True)], active=False)
    return node("upgrade", [rect(ROW, (0, 0), (0.5, 1), pivot=(0.5, 1))], [face, lock], active=False)


def upgrade_panel(name, currency_icon, active):
    rows = node("upgrades", [rect((ROW[0], 0), (0, 0), (0.5, 1), pivot=(0.5, 1))], [upgrade_row(currency_icon)])
    scroll = node("panel", [rect((ROW[0] + 20, LIST_H), (0, 0)), {"type": "Mask"},
                            image("#00000000", raycast=True),
                            {"type": "ScrollView", "content": "upgrades", "viewport": "", "horizontal": False,
                             "vertical": True, "movementType": "elastic"},
                            {"type": "RecyclingList", "cell": "upgrades/upgrade", "spacing": [0, 14],
                             "padding": [0, 10, 0, 10]}], [rows])
    return node(name, [rect((ROW[0] + 20, LIST_H), (0, -90))], [scroll], active=active)


def tab(name, pos, color, caption):
    # "Selected": the white bar under the tab of the list on show.
    return node(name, [rect((260, 80), pos), image(color, "round", sliced=True), button()],
                [text_node("Text", caption, (240, 64), font=34, bold=True),
                 node("Selected", [rect((200, 8), (0, -50)), image(WHITE, "round", sliced=True, raycast=False)],
                      active=False)])


def upgrades():
    body = [
        close_button((-6, -6)),
        tab("btnCommon", (-140, 380), SEA_LIGHT, "Common"),
        tab("btnEpic", (140, 380), PURPLE, "Epic"),
        upgrade_panel("Common", "coin_02", True),
        upgrade_panel("Epic", "diamond_11", False),
        text_node("txtPlus", "Free Ads: 15/15", (560, 50), (0, -536), font=28, color=INK, key=False),
    ]
    return window("UpgradeWindow", MODAL, [panel("BG", (680, 1180), title="RESEARCH", children=body)])


PLUS_ROW = (660, 150)


def plus_row(index):
    """One facility level: icon, description, level, the buy button in the price's currency colour."""
    y = 150 - (index - 1) * (PLUS_ROW[1] + 14)
    buy = node("btnUpgrade", [rect((200, 90), (215, 0)), image("#0AD4D2ff", "round", sliced=True), button()], [
        node("Shadow", [rect((200, 90), (0, -6)), image("#15858Eff", "round", sliced=True, raycast=False)]),
        node("Face", [rect((200, 90)), image("#0AD4D2ff", "round", sliced=True, raycast=False)]),
        text_node("gold", "0", (130, 60), (24, 0), font=32, bold=True, key=False),
        coin_burst(),
        # A cover with a button of its own: while the level cannot be bought, a tap lands here and does nothing.
        node("Not", [rect((200, 90)), image(GREY, "round", sliced=True), button("none")], active=False),
    ])
    buy["children"][2]["children"] = [node("Icon", [rect((42, 42), (-90, 0)), image(WHITE, "coin_02", raycast=False)])]
    free = node("Btn_free", [rect((200, 90), (215, 0)), image(GOLD, "round", sliced=True), button()], [
        node("Icon", [rect((46, 46), (-60, 0)), image(WHITE, "icon_video", raycast=False)]),
        text_node("Text", "Free", (120, 56), (22, 0), font=30, bold=True),
    ], active=False)
    top = node("Btn_Max", [rect((200, 90), (215, 0)), image(SEA_DEEP, "round", sliced=True, raycast=False)],
               [text_node("Text", "Max", (160, 60), font=36, bold=True)], active=False)
    return node("Up_%d" % index, [rect(PLUS_ROW, (0, y))], [
        node("Face", [stretch(), image(WHITE, "round", sliced=True, raycast=False)]),
        node("iconBg", [rect((118, 118), (-255, 0)), image(SEA_LIGHT, "round", sliced=True, raycast=False)]),
        node("imgIcon", [rect((96, 96), (-255, 2)), image(WHITE, "lv_towboat", raycast=False)]),
        text_node("txtDesc", "", (300, 56), (-30, 24), font=28, color=INK, bold=True, key=False, align="left"),
        text_node("txtLv", "", (300, 40), (-30, -30), font=24, color=SEA, key=False, align="left"),
        buy, free, top,
        # Shown while the level needs another one first: it lies over the whole row and takes its taps.
        node("block", [stretch(), image(SHADOW, "round", sliced=True)],
             [node("Icon", [rect((64, 64), (215, 0)), image(WHITE, "icon_lock", raycast=False)])], active=False),
    ])


def plus_upgrade():
    sheet = node("bg", [rect((720, 640), (0, 20), (0.5, 0), pivot=(0.5, 0))], [
        node("Shadow", [rect((720, 640), (0, -8)), image(SHADOW, "round", sliced=True, raycast=False)]),
        node("Face", [stretch(), image(SAND, "round", sliced=True)]),
        node("Header", [rect((680, 96), (0, -16), (0.5, 1), pivot=(0.5, 1)), image(SEA, "round", sliced=True, raycast=False)]),
        text_node("TitleText", "", (520, 80), (0, -56), anchor=(0.5, 1), font=42, bold=True, key=False),
        close_button((-8, -8)),
        node("bg", [rect((680, 500), (0, -40))], [node("Box_Upgrade", [stretch()], [
            node("list", [stretch()], [plus_row(i) for i in (1, 2, 3)])])]),
    ])
    # No dimming: the camera holds the facility in the upper part of the screen while the sheet is open.
    info = dict(MODAL, mask=False, openAnimType="Position", closeAnimType="Position", defaultPos=[0, -700, 0])
    return window("PlusUpgradeWindow", info, [sheet])


def main():
    write("Win_UpgradeWindow", upgrades())
    write("Win_PlusUpgradeWindow", plus_upgrade())


if __name__ == "__main__":
    main()
