#!/usr/bin/env python3
"""Writes the windows of the CEO managers and of the achievements: assets/ui/Win_CEOWindow.json (every
manager with its skills, the hire panel) and assets/ui/Win_AchievementWindow.json (the current factory's
goals in a recycling list, and the claim panel).

Built on the small layout helpers of make_ui_layouts.py; sizes are canvas units of the 750-wide reference
screen, y up. Run: python3 tools/make_manager_layouts.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_ui_layouts import (GOLD, GREEN, INK, MODAL, SAND_DARK, SEA, SEA_LIGHT, SHADOW, WHITE, button,  # noqa: E402
                             close_button, image, node, panel, rect, stretch, text_node, window, write)

PURPLE = "#8F6BD8ff"
GREY = "#9E9EA3ff"
CEO_ROW = (620, 196)
CEO_LIST_H = 800


def color_proxy():
    return {"type": "BtnColorProxy", "gray": GREY}


def ceo_row():
    """The hidden row template: portrait, level, name, skills, the level-up button and the video button."""
    collect = node("btnCollect", [rect((150, 84), (215, 12)), image(GREEN, "round", sliced=True), button(),
                                  color_proxy()], [
        node("Icon", [rect((40, 40), (-42, 0)), image(WHITE, "diamond_11", raycast=False)]),
        text_node("txtCount", "0", (90, 56), (20, 0), font=32, bold=True, key=False),
    ])
    ad = node("btnAD", [rect((150, 60), (215, -58)), image(GOLD, "round", sliced=True), button()], [
        node("Icon", [rect((40, 40), (-44, 0)), image(WHITE, "icon_video", raycast=False)]),
        text_node("Text", "level+1", (100, 48), (22, 0), font=24, bold=True, key=False),
    ], active=False)
    face = node("BG", [stretch(), image(WHITE, "round", sliced=True, raycast=False)], [
        node("iconBg", [rect((136, 136), (-232, 0)), image(SEA_LIGHT, "circle", raycast=False)]),
        node("icon", [rect((128, 128), (-232, 4)), image(WHITE, "ceo_1", raycast=False)]),
        node("lvBg", [rect((96, 36), (-232, -60)), image(SEA, "round", sliced=True, raycast=False)]),
        text_node("Text", "Lv 0", (90, 34), (-232, -60), font=24, bold=True, key=False),
        text_node("Text (1)", "", (290, 44), (-5, 66), font=32, color=INK, bold=True, key=False, align="left"),
        # Up to three skills, each a line; long languages wrap them, so the box takes the row's height.
        text_node("Text (2)", "", (290, 132), (-5, -24), font=21, color=SEA, key=False, align="left", wrap=True),
        collect,
        ad,
        node("max", [rect((150, 84), (215, 0)), image(SEA, "round", sliced=True, raycast=False)],
             [text_node("Text", "MAX", (130, 60), font=36, bold=True)], active=False),
    ])
    # Covers a manager that is not hired yet: only the portrait's outline and a question mark show.
    lock = node("unactive", [stretch(), image(SHADOW, "round", sliced=True, raycast=False)], [
        text_node("Text", "?", (120, 120), (-232, 0), font=90, bold=True, key=False),
    ], active=False)
    return node("CEO", [rect(CEO_ROW, (0, 0), (0.5, 1), pivot=(0.5, 1))], [face, lock], active=False)


def ceo():
    rows = node("CEOS", [rect((CEO_ROW[0], 0), (0, 0), (0.5, 1), pivot=(0.5, 1))], [ceo_row()])
    scroll = node("CEOBG", [rect((CEO_ROW[0] + 20, CEO_LIST_H), (0, 40)), {"type": "Mask"},
                            image("#00000000", raycast=True),
                            {"type": "ScrollView", "content": "CEOS", "viewport": "", "horizontal": False,
                             "vertical": True, "movementType": "elastic"}], [rows])
    hire = node("hire", [rect((600, 130), (0, -450))], [
        node("btnHire", [rect((300, 110), (0, 0)), image(GREEN, "round", sliced=True), button(), color_proxy()], [
            text_node("Text", "Hire", (170, 56), (0, 22), font=38, bold=True),
            node("Icon", [rect((40, 40), (-40, -26)), image(WHITE, "diamond_11", raycast=False)]),
            text_node("txtCount", "Free", (140, 44), (26, -26), font=30, bold=True, key=False),
        ]),
    ])
    body = [
        scroll,
        hire,
        text_node("txtPlus", "Free Ads: 10/10", (560, 44), (0, -548), font=26, color=INK, key=False),
    ]
    # The close button sits straight under the root, over the panel's corner.
    close = close_button((299, 564), anchor=(0.5, 0.5))
    return window("CEOWindow", MODAL, [panel("BG", (680, 1180), title="MANAGERS", children=body), close])


ACH_ROW = (620, 176)
ACH_LIST_H = 880


def achievement_row():
    """The row template: reward, description, the count bar, the claimed mark and the claim button."""
    get = node("btnGet", [rect((150, 84), (215, -14)), image(GREEN, "round", sliced=True), button()], [
        text_node("Text", "Claim", (140, 56), font=32, bold=True),
        node("unActive", [stretch(), image(GREY, "round", sliced=True, raycast=False)],
             [text_node("Text", "Claim", (140, 56), font=32, bold=True)]),
    ])
    face = node("BG", [stretch(), image(WHITE, "round", sliced=True, raycast=False)], [
        node("Top", [rect((ACH_ROW[0] - 24, 44), (0, -12), (0.5, 1), pivot=(0.5, 1)),
                     image(SAND_DARK, "round", sliced=True, raycast=False)], [
            node("Icon", [rect((40, 40), (-264, 0)), image(WHITE, "icon_trophy", raycast=False)]),
            text_node("txtReward", "", (500, 40), (10, 0), font=24, color=SEA, bold=True, key=False,
                      align="left"),
        ]),
        text_node("txtDesc", "", (420, 56), (-82, 8), font=26, color=INK, bold=True, key=False, align="left",
                  wrap=True),
        node("fillBg", [rect((400, 34), (-92, -50)), image(SAND_DARK, "round", sliced=True, raycast=False)], [
            node("fill", [stretch(), image(GREEN, "round", raycast=False, imageType="filled",
                                           fillMethod="horizontal", fillOrigin=0, fillAmount=0)]),
            text_node("Text", "0/0", (390, 32), font=22, bold=True, key=False),
        ]),
        get,
        node("imgComplete", [rect((96, 96), (215, -14)), image(WHITE, "icon_check", raycast=False)],
             active=False),
    ])
    return node("achievement", [rect(ACH_ROW, (0, 0), (0.5, 1), pivot=(0.5, 1))], [face], active=False)


def achievements():
    rows = node("achievements", [rect((ACH_ROW[0], 0), (0, 0), (0.5, 1), pivot=(0.5, 1))], [achievement_row()])
    scroll = node("Scroll", [rect((ACH_ROW[0] + 20, ACH_LIST_H), (0, 0)), {"type": "Mask"},
                             image("#00000000", raycast=True),
                             {"type": "ScrollView", "content": "achievements", "viewport": "", "horizontal": False,
                              "vertical": True, "movementType": "elastic"},
                             {"type": "RecyclingList", "cell": "achievements/achievement", "spacing": [0, 12],
                              "padding": [0, 8, 0, 8]}], [rows])
    body = [
        close_button((-6, -6)),
        node("achievementBg", [rect((ACH_ROW[0] + 20, ACH_LIST_H), (0, -40))], [scroll]),
        text_node("txtHint", "Claim achievements to raise your canal profit!", (580, 60), (0, -530), font=26,
                  color=SEA, wrap=True),
    ]
    # The claim panel covers the list after a claim; its button closes it.
    complete = node("Complete", [stretch(), image("#000000aa", raycast=True)], [
        node("Panel", [rect((560, 400))], [
            node("Face", [stretch(), image(WHITE, "round", sliced=True, raycast=False)]),
            node("Icon", [rect((150, 150), (0, 90)), image(WHITE, "icon_trophy", raycast=False)]),
        ]),
        text_node("txtTip", "", (500, 80), (0, -30), font=34, color=INK, bold=True, key=False, wrap=True),
        node("btnOK", [rect((240, 96), (0, -130)), image(GREEN, "round", sliced=True), button()],
             [text_node("Text", "OK", (200, 70), font=40, bold=True)]),
    ], active=False)
    return window("AchievementWindow", MODAL,
                  [panel("BG", (680, 1160), title="ACHIEVEMENTS", children=body), complete])


def main():
    write("Win_CEOWindow", ceo())
    write("Win_AchievementWindow", achievements())


if __name__ == "__main__":
    main()
