#!/usr/bin/env python3
"""Writes the reward wheel's window: assets/ui/Win_SpinWindow.json.

Built on the small layout helpers of make_ui_layouts.py; sizes are canvas units of the 750-wide reference
screen, y up. The wheel "spinBg" holds one segment per direct child; the window turns each segment to its place
round the wheel, so every segment is laid out standing at the top. Run: python3 tools/make_wheel_layouts.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_ui_layouts import (GOLD, GREEN, INK, MODAL, SEA, SEA_DEEP, SEA_LIGHT, WHITE, button,  # noqa: E402
                             close_button, image, node, panel, rect, text_node, window, write)

WHEEL = 520
SEGMENTS = 8
# Badge colours round the wheel, alternating so neighbouring prizes read apart.
BADGES = ["#F6ECD6ff", "#FFD98Aff"]


def segment(i):
    """A segment standing at the top of the wheel: its badge, the prize icon and the amount."""
    r = WHEEL / 2
    return node("item%d" % (i + 1), [rect((WHEEL, WHEEL))], [
        node("Badge", [rect((124, 124), (0, r - 78)), image(BADGES[i % 2], "circle", raycast=False)]),
        node("Image", [rect((60, 60), (0, r - 62)), image(WHITE, "coin_02", raycast=False)]),
        text_node("Text", "0", (116, 36), (0, r - 114), font=24, color=INK, bold=True, key=False),
    ])


def spin():
    wheel = node("spinBg", [rect((WHEEL, WHEEL), (0, 70)), image(SEA_LIGHT, "circle", raycast=False)],
                 [segment(i) for i in range(SEGMENTS)])
    rim = node("rim", [rect((WHEEL + 24, WHEEL + 24), (0, 70)), image(SEA_DEEP, "circle", raycast=False)])
    hub = node("hub", [rect((110, 110), (0, 70)), image(GOLD, "circle", raycast=False)],
               [node("Icon", [rect((64, 64)), image(WHITE, "icon_spin", raycast=False)])])
    pointer = node("pointer", [rect((72, 72), (0, 70 + WHEEL / 2 + 14)), image(GOLD, "icon_arrow_down",
                                                                                  raycast=False)])
    spin_button = node("btnHire", [rect((300, 110), (0, -300)), image(GREEN, "round", sliced=True), button()], [
        node("Icon", [rect((60, 60), (-96, 0)), image(WHITE, "icon_video", raycast=False)]),
        text_node("Text", "Spin", (170, 70), (26, 0), font=40, bold=True),
    ])
    body = [
        close_button((-6, -6)),
        rim,
        wheel,
        hub,
        pointer,
        spin_button,
        text_node("txtPlus", "Free Ads: 0/0", (500, 50), (0, -395), font=28, color=SEA, key=False),
    ]
    # A spin must not be cut short by a tap beside the panel: only the close button leaves.
    info = dict(MODAL, closeOnEmpty=False)
    return window("SpinWindow", info, [panel("BG", (680, 960), title="LUCKY SPIN", children=body)])


def main():
    write("Win_SpinWindow", spin())


if __name__ == "__main__":
    main()
