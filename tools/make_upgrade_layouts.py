#!/usr/bin/env python3
"""Writes the research window: assets/ui/Win_UpgradeWindow.json, two tabs (common research for coins, epic
research for diamonds), each a recycling list of upgrade rows.

Built on the small layout helpers of make_ui_layouts.py; sizes are canvas units of the 750-wide reference
screen, y up. Run: python3 tools/make_upgrade_layouts.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_ui_layouts import (GOLD, GREEN, INK, MODAL, SAND_DARK, SEA, SEA_DEEP, SEA_LIGHT, SHADOW, WHITE,  # noqa: E402
                             button, close_button, image, node, panel, rect, stretch, text_node, window, write)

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


def main():
    write("Win_UpgradeWindow", upgrades())


if __name__ == "__main__":
    main()
