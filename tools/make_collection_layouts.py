#!/usr/bin/env python3
"""Writes the windows of the end of a run and of the ship collection: assets/ui/Win_GameClearWindow.json (the
run is finished, on to the next world).

Built on the small layout helpers of make_ui_layouts.py; sizes are canvas units of the 750-wide reference
screen, y up. Run: python3 tools/make_collection_layouts.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_ui_layouts import (GOLD, GREEN, INK, MODAL, SEA, SEA_LIGHT, WHITE, button,  # noqa: E402
                             image, node, panel, rect, text_node, window, write)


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


def main():
    write("Win_GameClearWindow", game_clear())


if __name__ == "__main__":
    main()
