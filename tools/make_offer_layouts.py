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


def ok_button(pos, caption, color=GREEN):
    """The plain button of a tip window: "btnOK" with its label "Text"."""
    return node("btnOK", [rect((260, 100), pos), image(color, "round", sliced=True), button()],
                [text_node("Text", caption, (230, 70), font=38, bold=True)])


def tip_gift():
    count = text_node("txtCount", "0", (300, 70), (30, -50), font=52, color=INK, bold=True, key=False)
    count["children"] = [node("Iamge", [rect((64, 64), (-190, 0)), image(WHITE, "coin_02", raycast=False)])]
    ad = node("btnAD", [rect((340, 150), (0, -190)), image(GREEN, "round", sliced=True), button()], [
        node("layout", [rect((300, 60), (0, 34))], [
            node("Image", [rect((56, 56), (-60, 0)), image(WHITE, "icon_video", raycast=False)]),
            text_node("Text", "x10", (110, 56), (30, 0), font=42, bold=True, key=False)]),
        node("Coin", [rect((44, 44), (-90, -34)), image(WHITE, "coin_02", raycast=False)]),
        text_node("txtCount", "0", (200, 50), (20, -34), font=36, bold=True, key=False),
    ])
    body = [
        close_button((-6, -6)),
        node("icon", [rect((200, 200), (0, 200)), image(WHITE, "chest_16", raycast=False)]),
        node("imgRewardIcon", [rect((96, 96), (96, 140)), image(WHITE, "coin_34", raycast=False)]),
        text_node("txtDesc", "A chest of coins washed up on the quay. It is yours!", (540, 90), (0, 50), font=30,
                  color=INK, wrap=True),
        count,
        ad,
        ok_button((0, -330), "Collect", "#5A8FC2ff"),
    ]
    # The gift stays until it is collected or closed: a tap beside the panel does not throw it away.
    return window("TipGiftWindow", dict(MODAL, closeOnEmpty=False), [card((620, 860), "RANDOM GIFT", body)])


def tip_guide():
    body = [
        close_button((-6, -6)),
        node("Badge", [rect((210, 210), (0, 90)), image(SAND_DARK, "circle", raycast=False)]),
        node("icon", [rect((170, 170), (0, 90)), image(WHITE, "tip_research", raycast=False)]),
        text_node("txtDesc", "New research is ready. Visit the lab!", (540, 110), (0, -80), font=32, color=INK,
                  bold=True, wrap=True),
        ok_button((0, -215), "GO", ORANGE),
    ]
    return window("TipGuideWindow", MODAL, [card((620, 620), "HINT", body)])


def gold_item():
    w, h = 620, 740
    face = [node("Shadow", [rect((w, h), (0, -8)), image(SHADOW, "round", sliced=True, raycast=False)]),
            node("Face", [rect((w, h)), image(SAND, "round", sliced=True)]),
            node("Header", [rect((w - 40, 96), (0, h / 2 - 68)), image(GOLD, "round", sliced=True, raycast=False)]),
            node("Glow", [rect((300, 300), (0, 150)), image("#FFE9A6ff", "circle", raycast=False)])]
    title = node("title", [rect((w - 170, 80), (0, h / 2 - 68))],
                 [text_node("txtTitle", "TREASURE CHEST!", (w - 170, 80), font=44, color=INK, bold=True)])
    launch = node("btnOK", [rect((320, 110), (0, -270)), image(GREEN, "round", sliced=True), button()], [
        node("Icon", [rect((60, 60), (-100, 0)), image(WHITE, "icon_ship", raycast=False)]),
        text_node("Text", "Launch", (190, 70), (30, 0), font=40, bold=True)])
    count = text_node("txtCount", "0", (360, 80), (30, -20), font=58, color=INK, bold=True, key=False)
    kids = face + [
        title,
        node("iconGold", [rect((220, 220), (0, 150)), image(WHITE, "Upgrade_Treasure", raycast=False)]),
        node("Coin", [rect((64, 64), (-150, -20)), image(WHITE, "coin_02", raycast=False)]),
        count,
        text_node("txtTip", "The golden ship pays this treasure bit by bit as it sails up your canal.", (540, 100),
                  (0, -130), font=28, color=INK, wrap=True),
        launch,
        close_button((w / 2 - 6 - 36, h / 2 - 6 - 36), anchor=(0.5, 0.5)),
    ]
    return window("GoldItemWindow", MODAL, kids)


def main():
    write("Win_FlyRewardWindow", fly_reward())
    write("Win_TipGiftWindow", tip_gift())
    write("Win_TipGuideWindow", tip_guide())
    write("Win_GoldItemWindow", gold_item())


if __name__ == "__main__":
    main()
