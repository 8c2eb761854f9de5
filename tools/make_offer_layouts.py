#!/usr/bin/env python3
"""Writes the windows of the offers that come by themselves: assets/ui/Win_FlyRewardWindow.json (the flying
reward's video offer), Win_TipGiftWindow.json (a random gift), Win_TipGuideWindow.json (a hint) and
Win_GoldItemWindow.json (the golden ship's treasure).

Built on the small layout helpers of make_ui_layouts.py; sizes are canvas units of the 750-wide reference
screen, y up. Run: python3 tools/make_offer_layouts.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_ui_layouts import (GOLD, GREEN, INK, MODAL, SAND, SAND_DARK, SEA, SHADOW, WHITE, button,  # noqa: E402
                             close_button, image, node, rect, stretch, text_node, window, write)

PURPLE = "#8F6BD8ff"
ORANGE = "#F08A24ff"


def card(size, title, children, title_name="title"):
    """The offer card "BG": shadow, face, a header band with the title label at "BG/<title_name>"."""
    w, h = size
    kids = [node("Shadow", [rect((w, h), (0, -8)), image(SHADOW, "round", sliced=True, raycast=False)]),
            node("Face", [stretch(), image(SAND, "round", sliced=True)]),
            node("Header", [rect((w - 40, 96), (0, -20), (0.5, 1), pivot=(0.5, 1)),
                            image(SEA, "round", sliced=True, raycast=False)]),
            text_node(title_name, title, (w - 170, 80), (0, h / 2 - 68), font=44, bold=True)]
    return node("BG", [rect(size)], kids + list(children))


def video_button(name, pos, color, caption, extra=()):
    """A wide button with the video sign: the reward is paid after a watched video."""
    kids = [node("Icon", [rect((60, 60), (-100, 0)), image(WHITE, "icon_video", raycast=False)]),
            text_node("Text", caption, (190, 70), (30, 0), font=38, bold=True)] + list(extra)
    return node(name, [rect((320, 110), pos), image(color, "round", sliced=True), button()], kids)


def fly_reward():
    icon_box = node("BG", [rect((300, 230), (0, 90)), image(SAND_DARK, "round", sliced=True, raycast=False)], [
        node("imgIcon", [rect((150, 150), (0, 26)), image(WHITE, "coin_34", raycast=False)]),
        text_node("txtCount", "0", (280, 64), (0, -78), font=48, color=INK, bold=True, key=False),
    ])
    minutes = text_node("txtcontinue", "{0}m", (90, 40), (118, 38), font=26, color=WHITE, bold=True, key=False)
    minutes["components"].insert(1, image("#1B5E34ff", "round", sliced=True, raycast=False))
    body = [
        close_button((-6, -6)),
        icon_box,
        text_node("Text (1)", "SPEED UP YOUR CANALS FOR 5 MIN!", (540, 110), (0, -110), font=32, color=INK,
                  bold=True, wrap=True),
        video_button("btnCollect", (0, -250), GREEN, "Collect"),
        video_button("btnAutoCollect", (0, -250), GREEN, "Collect"),
        video_button("btnBoost", (0, -250), PURPLE, "Collect"),
        video_button("btnDoubleIncome", (0, -250), GREEN, "Collect", [minutes]),
    ]
    return window("FlyRewardWindow", MODAL, [card((620, 700), "Free Cash", body)])


def main():
    write("Win_FlyRewardWindow", fly_reward())


if __name__ == "__main__":
    main()
