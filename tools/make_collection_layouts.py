#!/usr/bin/env python3
"""Writes the windows of the end of a run and of the ship collection: assets/ui/Win_GameClearWindow.json (the
run is finished, on to the next world) and assets/ui/Win_IllustrationsWindow.json (the ships of a factory).

Built on the small layout helpers of make_ui_layouts.py; sizes are canvas units of the 750-wide reference
screen, y up. Run: python3 tools/make_collection_layouts.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_ui_layouts import (GOLD, GREEN, INK, MODAL, SAND_DARK, SEA, SEA_LIGHT, WHITE, button,  # noqa: E402
                             close_button, image, node, panel, rect, text_node, window, write)

PURPLE = "#8F6BD8ff"
# One collection entry; the window copies the template eight times into two columns from the template's
# place, one cell size plus a small gap apart.
CELL = (300, 214)
FIRST_CELL = (-158, 370)


def game_clear():
    trophy = node("Trophy", [rect((250, 250), (0, 120)), image(SEA_LIGHT, "circle", raycast=False)], [
        node("Star", [rect((300, 300)), image(GOLD, "star", raycast=False)]),
        node("Icon", [rect((150, 150)), image(WHITE, "icon_trophy", raycast=False)]),
    ])
    yes = node("btnYes", [rect((340, 116), (0, -300)), image(GREEN, "round", sliced=True), button()], [
        text_node("Text", "Next World", (300, 80), font=42, bold=True),
    ])
    body = [
        trophy,
        text_node("txtDesc", "Every harbour of the coast is finished! The coast starts over; your diamonds and "
                  "boosts stay with you.", (560, 130), (0, -80), font=30, color=INK, wrap=True),
        text_node("txtWorld", "World {0} begins", (560, 70), (0, -185), font=40, color=SEA, bold=True, key=False),
        yes,
    ]
    # The run is over: only the button goes on.
    info = dict(MODAL, closeOnEmpty=False)
    return window("GameClearWindow", info, [panel("BG", (660, 820), title="WORLD CLEAR!", children=body)])


def collection_entry():
    """The hidden entry template: the ship's picture (a dark silhouette until collected), its name and bonus,
    and the free, diamond and video buttons, of which the entry shows the one that applies."""
    icon = node("IconBG", [rect((200, 124), (0, 38)), image(SEA_LIGHT, "round", sliced=True), button()], [
        node("BG2", [rect((212, 136)), image(GOLD, "round", sliced=True, raycast=False)]),
        node("Face", [rect((196, 120)), image(SEA_LIGHT, "round", sliced=True, raycast=False)]),
        node("Icon", [rect((176, 110)), image(WHITE, raycast=False)]),
        node("LockIcon", [rect((176, 110)), image("#17283Aff", raycast=False)]),
        # The bonus of a paid ship, on the picture's lower right corner.
        text_node("Text", "+??%", (110, 40), (50, -40), font=28, color="#FFD34Dff", bold=True, key=False,
                  align="right", shadow="#000000cc", shadowOffset=[2, 2]),
    ])
    diamond = node("btnDiamond", [rect((170, 62), (-34, -74)), image(PURPLE, "round", sliced=True), button()], [
        node("Icon", [rect((38, 38), (-50, 0)), image(WHITE, "diamond_11", raycast=False)]),
        text_node("txtName", "0", (100, 50), (18, 0), font=30, bold=True, key=False),
        node("Block", [rect((170, 62)), image("#5E5E66cc", "round", sliced=True, raycast=False)]),
    ])
    video = node("btnAd", [rect((92, 62), (104, -74)), image(GREEN, "round", sliced=True), button(),
                           {"type": "CanvasGroup", "alpha": 1}], [
        node("Icon", [rect((46, 46)), image(WHITE, "icon_video", raycast=False)]),
    ])
    free = node("btnUnlock", [rect((200, 62), (0, -74)), image(GREEN, "round", sliced=True), button()], [
        text_node("Text", "Collect", (180, 50), font=30, bold=True),
    ])
    return node("IllustrationsUI", [rect(CELL, FIRST_CELL), image(WHITE, "round", sliced=True, raycast=False)], [
        icon,
        node("BGtxt", [rect((280, 40), (0, -38))], [
            text_node("txt", "???", (280, 40), font=26, color=INK, bold=True, key=False)]),
        diamond,
        video,
        free,
    ])


def collection():
    grid = node("Common", [rect((660, 1000), (0, -40))], [
        node("panel", [rect((660, 1000))], [collection_entry()]),
    ])
    body = [
        close_button((-6, -6)),
        grid,
        text_node("txtHint", "Tap a ship to see it up close", (560, 44), (0, -545), font=26, color=SEA),
    ]
    return window("IllustrationsWindow", MODAL, [panel("BG", (700, 1180), (0, -20), title="SHIP COLLECTION",
                                                       children=body)])


def main():
    write("Win_GameClearWindow", game_clear())
    write("Win_IllustrationsWindow", collection())


if __name__ == "__main__":
    main()
