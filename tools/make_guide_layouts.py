#!/usr/bin/env python3
"""Draws the tutorial's pointing hands and writes their pooled templates.

assets/Atlas/Guide.png and Guide.json: the hand (a cartoon right hand, index finger up, in a blue cuff), the
same hand pressed (finger bent a little, for the tap beat), a press ring and the two-finger zoom arrows.
assets/Prefab/Guide.json: the hand, its fingertip on the control it hangs from, tapping, with a caption
bubble ("Tip/Text"). assets/Prefab/btnGuide.json: the round hold button of the speed-up step, with its own
hand as the child "Guide". assets/Prefab/ScaleHand.json: two hands whose fingertips spread apart and come
back, with arrows, for the pinch.

Sizes are canvas units of the 750-wide reference screen, y up. Run: python3 tools/make_guide_layouts.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atlas_shapes import circle, hexc, polygon, render, ring, round_box, segment, union  # noqa: E402
from make_atlases import INK, grow, write_page  # noqa: E402
from make_ui_layouts import WHITE, dumps, image, label, node, rect  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
PREFAB = os.path.join(HERE, "..", "assets", "Prefab")

SKIN = hexc("F6CFA8")
SKIN_SHADE = hexc("E0A982")
NAIL = hexc("FCE6D4")
CUFF = hexc("2F7FD8")
CUFF_DARK = hexc("1F5CA3")
WHITE_PX = hexc("FFFFFF")

# The hand picture: 128 x 168 pixels, the fingertip at (44, 9).
HAND_W, HAND_H = 128, 168
TIP = (44, 9)


def hand_layers(bend=0.0):
    """A right hand seen from the back, index finger up; `bend` (0..1) shortens the finger for the press."""
    top = TIP[1] + 3 + bend * 14
    finger = segment(TIP[0], top + 8, TIP[0], 86, 11)
    palm = round_box(66, 106, 32, 30, 16)
    knuckles = union(circle(66, 80, 12), circle(86, 84, 11.5), circle(103, 92, 10.5))
    thumb = union(segment(38, 110, 20, 86, 10.5), circle(20, 86, 10.5))
    wrist = round_box(66, 134, 26, 10, 4)
    skin = union(finger, palm, knuckles, thumb, wrist)
    cuff = round_box(66, 150, 34, 13, 5)
    layers = [(grow(union(skin, cuff), 4.0), INK), (skin, SKIN)]
    # Creases between the folded fingers and along the thumb, then the nail and the cuff with its button.
    layers += [(segment(76, 74, 77, 92, 1.6), SKIN_SHADE), (segment(95, 80, 95, 98, 1.6), SKIN_SHADE),
               (segment(32, 104, 44, 96, 1.6), SKIN_SHADE)]
    layers.append((round_box(TIP[0], top + 10, 6.5, 8, 5), NAIL))
    layers += [(cuff, CUFF), (round_box(66, 146, 34, 3, 1.5), CUFF_DARK), (circle(88, 154, 3.2), WHITE_PX)]
    return layers


def arrow_layers(s=64):
    """A fat double-headed arrow along the diagonal: spread the fingers apart."""
    shaft = segment(s * 0.28, s * 0.72, s * 0.72, s * 0.28, s * 0.07)
    head1 = polygon([(s * 0.9, s * 0.1), (s * 0.86, s * 0.48), (s * 0.52, s * 0.14)])
    head2 = polygon([(s * 0.1, s * 0.9), (s * 0.14, s * 0.52), (s * 0.48, s * 0.86)])
    shape = union(shaft, head1, head2)
    return [(grow(shape, 3.5), INK), (shape, WHITE_PX)]


def write_atlas():
    pictures = {
        "hand": render(HAND_W, HAND_H, hand_layers()),
        "hand_press": render(HAND_W, HAND_H, hand_layers(1.0)),
        "press_ring": render(96, 96, [(ring(48, 48, 38, 5), WHITE_PX)]),
        "zoom_arrows": render(64, 64, arrow_layers()),
    }
    write_page("Guide", pictures, {}, width=512)


def sprite(name, color=WHITE):
    c = image(color, None, raycast=False)
    c["sprite"] = "Guide/" + name
    return c


# The hand is drawn at 0.8 of its pixels; its pivot is the fingertip, so the finger touches the control's
# centre wherever the hand hangs.
HAND_SIZE = (HAND_W * 0.8, HAND_H * 0.8)
HAND_PIVOT = (TIP[0] / HAND_W, 1.0 - TIP[1] / HAND_H)


def tapping_hand(name="Hand", pos=(34, -18), turn=-12):
    """The hand with its tap beat: it presses (the finger bends, the ring flashes) and lifts, once a second."""
    hand = node(name, [rect(HAND_SIZE, pos, pivot=HAND_PIVOT), sprite("hand")], [
        node("Press", [rect(HAND_SIZE, (0, 0), (0, 0), (1, 1), (0.5, 0.5)), sprite("hand_press")], active=False)])
    hand["rotation"] = [0, 0, turn]
    beat = {"type": "Animator", "default": "Tap", "states": [{"name": "Tap", "clip": "Tap"}],
            "clips": {"Tap": {"length": 1.0, "loop": True, "tracks": [
                {"path": "Hand", "property": "scale", "keys": [[0, 1, 1, 1], [0.35, 1, 1, 1], [0.5, 0.88, 0.88, 1],
                                                             [0.7, 0.88, 0.88, 1], [0.85, 1, 1, 1]]},
                {"path": "Hand/Press", "property": "active", "keys": [[0, 0], [0.45, 1], [0.75, 0]]},
                {"path": "Ring", "property": "scale", "keys": [[0, 0.2, 0.2, 1], [0.45, 0.2, 0.2, 1],
                                                             [0.9, 1.3, 1.3, 1]]},
                {"path": "Ring", "property": "alpha", "keys": [[0, 0], [0.45, 0.9], [0.9, 0]]}]}}}
    ring_node = node("Ring", [rect((110, 110), pos), sprite("press_ring", "#FFF6C8ff"), {"type": "CanvasGroup"}])
    return ring_node, hand, beat


def caption(pos):
    """The bubble that says what to do, under the hand."""
    return node("Tip", [rect((420, 96), pos), image("#14324Ae8", "round", sliced=True, raycast=False)], [
        node("Text", [rect((392, 84))] + label("", 30, WHITE, bold=True, key=False, wrap=True))])


def guide():
    ring_node, hand, beat = tapping_hand()
    return node("Guide", [rect((10, 10)), beat], [ring_node, hand, caption((70, -190))])


def btn_guide():
    """The hold button of the speed-up step; its child "Guide" is the hand on it."""
    ring_node, hand, beat = tapping_hand(pos=(46, -40))
    inner = node("Guide", [rect((10, 10)), beat], [ring_node, hand, caption((0, -210))])
    return node("btnGuide", [rect((190, 190)), image("#43C467ff", "circle")], [
        node("Rim", [rect((206, 206)), image("#1E2A3Aff", "circle", raycast=False)]),
        node("Face", [rect((178, 178)), image("#43C467ff", "circle", raycast=False)], [
            node("Bolt", [rect((84, 84), (0, 18)), image(WHITE, "icon_boost", raycast=False)]),
            node("Text", [rect((170, 44), (0, -50))] + label("HOLD", 32, WHITE, bold=True))]),
        inner])


def scale_hand():
    """Two fingertips that spread apart and close again over the harbour, with the spread arrows."""
    def finger(name, pos, turn, flip):
        n = node(name, [rect(HAND_SIZE, pos, pivot=HAND_PIVOT), sprite("hand")])
        n["rotation"] = [0, 0, turn]
        if flip:
            n["scale"] = [-1, 1, 1]
        return n
    spread = {"type": "Animator", "default": "Pinch", "states": [{"name": "Pinch", "clip": "Pinch"}],
              "clips": {"Pinch": {"length": 1.6, "loop": True, "tracks": [
                  {"path": "Spread", "property": "scale", "keys": [[0, 0.7, 0.7, 1], [0.9, 1.25, 1.25, 1],
                                                                 [1.2, 1.25, 1.25, 1], [1.6, 0.7, 0.7, 1]]},
                  {"path": "Arrows", "property": "alpha", "keys": [[0, 0.3], [0.9, 1], [1.6, 0.3]]}]}}}
    return node("ScaleHand", [rect((10, 10)), spread], [
        node("Arrows", [rect((150, 150)), sprite("zoom_arrows"), {"type": "CanvasGroup"}]),
        node("Spread", [rect((10, 10))], [finger("Left", (-70, -70), 35, False),
                                           finger("Right", (70, 70), 215, False)]),
        caption((0, -260))])


def write_prefab(name, tree):
    with open(os.path.join(PREFAB, name + ".json"), "w", encoding="utf-8") as f:
        f.write(dumps(tree) + "\n")


def main():
    write_atlas()
    write_prefab("Guide", guide())
    write_prefab("btnGuide", btn_guide())
    write_prefab("ScaleHand", scale_hand())


if __name__ == "__main__":
    main()
