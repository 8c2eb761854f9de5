#!/usr/bin/env python3
"""Draws the game's atlas pages: the "UI" atlas (assets/Atlas/UI.png and UI.json) and the "Boat" atlas of the
ship collection (assets/Atlas/Boat.png and Boat.json).

The UI page holds the window kit's pictures (drawn in atlas_shapes.py, whose shapes are reused here) and
the pictures of the HUD, the floor and build overlays and the progression systems: research, managers,
boosts, tips and harbour facilities. Everything is drawn from signed-distance shapes in full colour with a
dark outline, so that icons stay readable at phone size. This is the one generator of both pages.
Run: python3 tools/make_atlases.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atlas_shapes as kit  # noqa: E402
from atlas_shapes import (circle, clip, cut, half_plane, hexc, polygon, render, ring, round_box,  # noqa: E402
                          segment, star, union)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Atlas")
INK = hexc("1E2A3A")
WHITE = hexc("FFFFFF")
GOLD = hexc("F7C23B")
GOLD_DARK = hexc("C98A12")
TEAL = hexc("19C3C1")
BLUE = hexc("3A8EE6")
RED = hexc("E5484D")
GREEN = hexc("43C467")
PURPLE = hexc("8F6BFF")
ORANGE = hexc("F58A2A")
BROWN = hexc("9A6235")
SKIN = [hexc("F4C9A1"), hexc("D9A06B"), hexc("A8683E"), hexc("F0D2B6")]


def grow(shape, by):
    return lambda x, y: shape(x, y) - by


def outlined(shape, color, width=3.5, edge=INK):
    """A shape in its colour over a dark rim: readable on any background."""
    return [(grow(shape, width), edge), (shape, color)]


def shift(shape, dx, dy):
    return lambda x, y: shape(x - dx, y - dy)


def scale_shape(shape, k, cx, cy):
    """The shape scaled by k about (cx, cy)."""
    return lambda x, y: shape(cx + (x - cx) / k, cy + (y - cy) / k) * k


def shine(cx, cy, r):
    return (circle(cx, cy, r), (255, 255, 255, 120))


# ---- a small stroke font: digits and "x", as polylines in a 0..1 box (y down) -----------------------------
def arc(cx, cy, rx, ry, a0, a1, n=8):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


GLYPHS = {
    "0": [arc(0.5, 0.5, 0.4, 0.46, 0, 360, 16)],
    "1": [[(0.25, 0.25), (0.55, 0.05), (0.55, 0.95)], [(0.25, 0.95), (0.85, 0.95)]],
    "2": [arc(0.5, 0.3, 0.38, 0.26, 190, 360, 8) + [(0.85, 0.42), (0.12, 0.95), (0.9, 0.95)]],
    "4": [[(0.7, 0.95), (0.7, 0.05), (0.1, 0.68), (0.92, 0.68)]],
    "5": [[(0.85, 0.05), (0.2, 0.05), (0.15, 0.45)] + arc(0.5, 0.64, 0.38, 0.31, 235, 485, 10)],
    "x": [[(0.1, 0.35), (0.9, 0.95)], [(0.9, 0.35), (0.1, 0.95)]],
}


def text_shape(text, x0, y0, height, stroke):
    """The glyphs of `text` side by side from (x0, y0), `height` pixels tall."""
    parts = []
    x = x0
    for ch in text:
        w = height * (0.62 if ch != "1" else 0.5)
        for line in GLYPHS[ch]:
            pts = [(x + px * w, y0 + py * height) for px, py in line]
            parts += [segment(a[0], a[1], b[0], b[1], stroke) for a, b in zip(pts, pts[1:])]
        x += w + height * 0.16
    return union(*parts)


def text_width(text, height):
    return sum(height * (0.62 if ch != "1" else 0.5) for ch in text) + height * 0.16 * (len(text) - 1)


# ---- motifs: a picture drawn into an s-by-s box, as layers -----------------------------------------------
def m_bolt(s, color=GOLD):
    pts = [(0.58, 0.06), (0.2, 0.56), (0.46, 0.56), (0.38, 0.94), (0.8, 0.4), (0.53, 0.4), (0.64, 0.06)]
    return outlined(polygon([(s * x, s * y) for x, y in pts]), color)


def m_coin(s, cx=0.5, cy=0.5, r=0.36):
    c = circle(s * cx, s * cy, s * r)
    return outlined(c, GOLD) + [(ring(s * cx, s * cy, s * r * 0.72, s * 0.025), GOLD_DARK),
                                (star(s * cx, s * cy, s * r * 0.45, s * r * 0.2), hexc("FFE9A6"))]


def m_coins(s):
    return m_coin(s, 0.38, 0.6, 0.26) + m_coin(s, 0.62, 0.45, 0.26) + m_coin(s, 0.45, 0.32, 0.22)


def m_magnet(s):
    u = cut(clip(circle(s * 0.5, s * 0.5, s * 0.38), half_plane(0, -1, -s * 0.5)), circle(s * 0.5, s * 0.5, s * 0.18))
    legs = union(round_box(s * 0.22, s * 0.38, s * 0.1, s * 0.14, 2), round_box(s * 0.78, s * 0.38, s * 0.1, s * 0.14, 2))
    body = union(u, legs)
    tips = union(round_box(s * 0.22, s * 0.2, s * 0.1, s * 0.07, 2), round_box(s * 0.78, s * 0.2, s * 0.1, s * 0.07, 2))
    return outlined(body, RED) + [(tips, hexc("E8EEF5"))]


def m_gear(s, color=hexc("B8C4D0")):
    return outlined(kit.gear(s), color)


def m_arrow_up(s, color=GREEN):
    pts = [(0.5, 0.08), (0.9, 0.5), (0.66, 0.5), (0.66, 0.92), (0.34, 0.92), (0.34, 0.5), (0.1, 0.5)]
    return outlined(polygon([(s * x, s * y) for x, y in pts]), color)


def m_arrow_down(s, color=WHITE):
    pts = [(0.5, 0.92), (0.9, 0.5), (0.66, 0.5), (0.66, 0.08), (0.34, 0.08), (0.34, 0.5), (0.1, 0.5)]
    return outlined(polygon([(s * x, s * y) for x, y in pts]), color)


def m_chevron(s, left):
    pts = [(0.64, 0.12), (0.3, 0.5), (0.64, 0.88)]
    if not left:
        pts = [(1 - x, y) for x, y in pts]
    line = union(*[segment(s * a[0], s * a[1], s * b[0], s * b[1], s * 0.1) for a, b in zip(pts, pts[1:])])
    return outlined(line, WHITE)


def m_flask(s, liquid=GREEN):
    glass = polygon([(s * 0.4, s * 0.1), (s * 0.6, s * 0.1), (s * 0.6, s * 0.38), (s * 0.86, s * 0.86),
                     (s * 0.14, s * 0.86), (s * 0.4, s * 0.38)])
    fill = clip(glass, half_plane(0, -1, -s * 0.55))
    return outlined(glass, hexc("E6F3FA")) + [(fill, liquid), (circle(s * 0.42, s * 0.7, s * 0.05), WHITE),
                                             (circle(s * 0.58, s * 0.64, s * 0.035), WHITE)]


def m_trophy(s):
    cup = union(clip(circle(s * 0.5, s * 0.2, s * 0.34), half_plane(0, 1, s * 0.52)),
                round_box(s * 0.5, s * 0.2, s * 0.34, s * 0.06, 3))
    handles = union(ring(s * 0.2, s * 0.34, s * 0.1, s * 0.035), ring(s * 0.8, s * 0.34, s * 0.1, s * 0.035))
    stem = round_box(s * 0.5, s * 0.64, s * 0.06, s * 0.1, 2)
    base = round_box(s * 0.5, s * 0.84, s * 0.24, s * 0.07, 4)
    body = union(cup, handles, stem, base)
    return outlined(body, GOLD) + [(star(s * 0.5, s * 0.32, s * 0.11, s * 0.05), hexc("FFF1B8"))]


def m_clipboard(s):
    board = round_box(s * 0.5, s * 0.54, s * 0.32, s * 0.4, s * 0.06)
    paper = round_box(s * 0.5, s * 0.56, s * 0.24, s * 0.32, s * 0.03)
    clipper = round_box(s * 0.5, s * 0.14, s * 0.14, s * 0.07, s * 0.03)
    lines = []
    for k in range(3):
        y = s * (0.38 + 0.16 * k)
        lines.append((segment(s * 0.44, y, s * 0.66, y, s * 0.03), hexc("7A8896")))
        tick = union(segment(s * 0.3, y, s * 0.35, y + s * 0.05, s * 0.025), segment(s * 0.35, y + s * 0.05, s * 0.41, y - s * 0.05, s * 0.025))
        lines.append((tick, GREEN))
    return outlined(board, BROWN) + [(paper, WHITE), (clipper, hexc("B8C4D0"))] + lines


def m_bag(s):
    bag = round_box(s * 0.5, s * 0.6, s * 0.34, s * 0.3, s * 0.08)
    handle = clip(ring(s * 0.5, s * 0.32, s * 0.17, s * 0.05), half_plane(0, 1, s * 0.34))
    return outlined(union(bag, handle), ORANGE) + [(star(s * 0.5, s * 0.6, s * 0.14, s * 0.06), hexc("FFE9A6"))]


def m_wheel(s):
    layers = [(grow(circle(s * 0.5, s * 0.52, s * 0.42), 3.5), INK)]
    colors = [RED, GOLD, BLUE, GREEN, PURPLE, ORANGE, TEAL, hexc("FF7AB6")]
    cx, cy, r = s * 0.5, s * 0.52, s * 0.42
    for k in range(8):
        a0, a1 = math.radians(k * 45 - 90), math.radians(k * 45 - 45)
        tri = polygon([(cx, cy), (cx + r * 1.5 * math.cos(a0), cy + r * 1.5 * math.sin(a0)),
                       (cx + r * 1.5 * math.cos(a1), cy + r * 1.5 * math.sin(a1))])
        layers.append((clip(circle(cx, cy, r), tri), colors[k]))
    layers += [(circle(cx, cy, s * 0.09), WHITE), (ring(cx, cy, s * 0.09, 1.5), INK)]
    pointer = polygon([(s * 0.4, s * 0.02), (s * 0.6, s * 0.02), (s * 0.5, s * 0.18)])
    return layers + outlined(pointer, WHITE, 2.5)


def m_boat(s, hull=RED, top=WHITE):
    hullp = polygon([(s * 0.06, s * 0.55), (s * 0.94, s * 0.55), (s * 0.8, s * 0.82), (s * 0.2, s * 0.82)])
    cabin = round_box(s * 0.44, s * 0.46, s * 0.18, s * 0.1, 3)
    funnel = round_box(s * 0.66, s * 0.34, s * 0.05, s * 0.1, 2)
    return (outlined(union(hullp, cabin, funnel), top) + [(hullp, hull), (round_box(s * 0.66, s * 0.28, s * 0.05, s * 0.04, 1), INK),
                                                          (circle(s * 0.36, s * 0.46, s * 0.035), BLUE), (circle(s * 0.5, s * 0.46, s * 0.035), BLUE)])


def m_sailboat(s):
    hull = polygon([(s * 0.1, s * 0.66), (s * 0.9, s * 0.66), (s * 0.74, s * 0.88), (s * 0.26, s * 0.88)])
    sail = polygon([(s * 0.52, s * 0.08), (s * 0.52, s * 0.6), (s * 0.16, s * 0.6)])
    sail2 = polygon([(s * 0.58, s * 0.2), (s * 0.58, s * 0.6), (s * 0.84, s * 0.6)])
    mast = segment(s * 0.55, s * 0.06, s * 0.55, s * 0.66, s * 0.025)
    return outlined(union(hull, sail, sail2, mast), WHITE) + [(hull, BLUE), (mast, BROWN)]


def m_tower(s):
    body = polygon([(s * 0.38, s * 0.26), (s * 0.62, s * 0.26), (s * 0.7, s * 0.9), (s * 0.3, s * 0.9)])
    top = round_box(s * 0.5, s * 0.2, s * 0.14, s * 0.08, 2)
    roof = polygon([(s * 0.34, s * 0.13), (s * 0.66, s * 0.13), (s * 0.5, s * 0.02)])
    bands = [clip(body, union(round_box(s * 0.5, s * 0.45, s, s * 0.05, 0), round_box(s * 0.5, s * 0.7, s, s * 0.05, 0)))]
    return outlined(union(body, top, roof), WHITE) + [(bands[0], RED), (top, GOLD), (roof, RED)]


def m_fish(s, color=hexc("5FB3E8")):
    body = clip(circle(s * 0.45, s * 0.85, s * 0.5), circle(s * 0.45, s * 0.15, s * 0.5))
    tail = polygon([(s * 0.72, s * 0.5), (s * 0.95, s * 0.28), (s * 0.95, s * 0.72)])
    belly = clip(body, half_plane(0, -1, -s * 0.55))
    return outlined(union(body, tail), color) + [(belly, hexc("D8F0FF")), (circle(s * 0.28, s * 0.45, s * 0.05), INK)]


def m_person(s, skin, hair, suit=hexc("2F4A6B"), hat=None):
    shoulders = clip(circle(s * 0.5, s * 1.02, s * 0.42), half_plane(0, 1, s * 0.95))
    head = circle(s * 0.5, s * 0.4, s * 0.2)
    layers = outlined(union(shoulders, head), suit)
    layers += [(head, skin), (polygon([(s * 0.44, s * 0.66), (s * 0.56, s * 0.66), (s * 0.5, s * 0.9)]), RED),
               (clip(circle(s * 0.5, s * 0.38, s * 0.21), half_plane(0, 1, s * 0.32)), hair),
               (circle(s * 0.43, s * 0.42, s * 0.022), INK), (circle(s * 0.57, s * 0.42, s * 0.022), INK),
               (clip(ring(s * 0.5, s * 0.45, s * 0.08, 1.5), half_plane(0, -1, -s * 0.48)), INK)]
    if hat is not None:
        layers += outlined(union(round_box(s * 0.5, s * 0.2, s * 0.2, s * 0.08, 3), round_box(s * 0.5, s * 0.27, s * 0.28, s * 0.03, 2)), hat, 2.5)
    return layers


def m_clock(s, face=WHITE):
    layers = outlined(circle(s * 0.5, s * 0.52, s * 0.4), face)
    layers += [(ring(s * 0.5, s * 0.52, s * 0.4, 1), INK), (segment(s * 0.5, s * 0.52, s * 0.5, s * 0.25, s * 0.04), INK),
               (segment(s * 0.5, s * 0.52, s * 0.7, s * 0.6, s * 0.04), INK), (circle(s * 0.5, s * 0.52, s * 0.05), RED)]
    return layers + outlined(round_box(s * 0.5, s * 0.07, s * 0.08, s * 0.04, 2), face, 2)


def m_play(s):
    film = round_box(s * 0.5, s * 0.5, s * 0.42, s * 0.3, s * 0.08)
    tri = polygon([(s * 0.4, s * 0.32), (s * 0.68, s * 0.5), (s * 0.4, s * 0.68)])
    return outlined(film, WHITE) + [(tri, GREEN)]


def m_check(s):
    tick = union(segment(s * 0.18, s * 0.52, s * 0.42, s * 0.76, s * 0.09), segment(s * 0.42, s * 0.76, s * 0.84, s * 0.26, s * 0.09))
    return outlined(tick, WHITE)


def m_padlock(s):
    shackle = cut(round_box(s * 0.5, s * 0.36, s * 0.22, s * 0.24, s * 0.2), round_box(s * 0.5, s * 0.4, s * 0.12, s * 0.2, s * 0.1))
    body = cut(round_box(s * 0.5, s * 0.64, s * 0.32, s * 0.24, s * 0.06), circle(s * 0.5, s * 0.6, s * 0.06))
    return outlined(shackle, hexc("C9CED6")) + outlined(body, GOLD) + [(round_box(s * 0.5, s * 0.7, s * 0.025, s * 0.08, 2), INK)]


def m_tag(s):
    tag = polygon([(s * 0.12, s * 0.5), (s * 0.42, s * 0.14), (s * 0.88, s * 0.14), (s * 0.88, s * 0.86), (s * 0.42, s * 0.86)])
    return outlined(cut(tag, circle(s * 0.36, s * 0.5, s * 0.07)), GREEN) + [(text_shape("x", s * 0.52, s * 0.22, s * 0.5, s * 0.05), WHITE)]


def m_chart(s):
    bars = [round_box(s * (0.24 + 0.2 * k), s * (0.84 - 0.12 * (k + 1)), s * 0.07, s * 0.12 * (k + 1), 2) for k in range(3)]
    arrow = union(segment(s * 0.12, s * 0.6, s * 0.46, s * 0.32, s * 0.04), segment(s * 0.46, s * 0.32, s * 0.8, s * 0.12, s * 0.04),
                  polygon([(s * 0.86, s * 0.06), (s * 0.86, s * 0.26), (s * 0.68, s * 0.12)]))
    return outlined(union(*bars), BLUE) + outlined(arrow, GREEN, 2.5)


def m_crate(s):
    box = round_box(s * 0.5, s * 0.56, s * 0.36, s * 0.32, s * 0.04)
    planks = union(segment(s * 0.18, s * 0.3, s * 0.82, s * 0.82, s * 0.04), segment(s * 0.14, s * 0.56, s * 0.86, s * 0.56, s * 0.03))
    return outlined(box, hexc("D69A55")) + [(clip(planks, box), hexc("9A6235"))]


def m_chest(s, lid=hexc("B86A2E")):
    box = round_box(s * 0.5, s * 0.62, s * 0.38, s * 0.24, s * 0.04)
    top = clip(round_box(s * 0.5, s * 0.42, s * 0.38, s * 0.2, s * 0.14), half_plane(0, 1, s * 0.44))
    band = round_box(s * 0.5, s * 0.52, s * 0.38, s * 0.04, 1)
    return (outlined(union(box, top), lid) + [(band, GOLD), (round_box(s * 0.5, s * 0.55, s * 0.07, s * 0.09, 2), GOLD),
                                             (circle(s * 0.5, s * 0.56, s * 0.025), INK)] + m_coin_small(s))


def m_coin_small(s):
    return [(circle(s * 0.3, s * 0.3, s * 0.09), GOLD), (circle(s * 0.7, s * 0.28, s * 0.08), GOLD)]


def m_ticket(s):
    t = cut(round_box(s * 0.5, s * 0.5, s * 0.4, s * 0.24, s * 0.04), union(circle(s * 0.1, s * 0.5, s * 0.08), circle(s * 0.9, s * 0.5, s * 0.08)))
    return outlined(t, hexc("FF7AB6")) + [(star(s * 0.5, s * 0.5, s * 0.14, s * 0.06), WHITE)]


def m_bubble(s, mark="!"):
    bub = union(circle(s * 0.5, s * 0.44, s * 0.38), polygon([(s * 0.3, s * 0.7), (s * 0.46, s * 0.78), (s * 0.2, s * 0.94)]))
    layers = outlined(bub, WHITE)
    layers += [(round_box(s * 0.5, s * 0.36, s * 0.06, s * 0.16, s * 0.05), ORANGE), (circle(s * 0.5, s * 0.64, s * 0.065), ORANGE)]
    return layers


def m_x2(s, color=GREEN):
    h = s * 0.5
    w = text_width("x2", h)
    t = text_shape("x2", (s - w) / 2, s * 0.22, h, s * 0.06)
    return outlined(t, WHITE, 4.5, hexc("1B5E34"))


# ---- the managers' portraits ---------------------------------------------------------------------------------
NAVY = hexc("1F3B66")
BLACK = hexc("22252B")


def m_manager(s, k):
    """The eight managers, each in the dress and with the tool of the job (unit square of side s, y down)."""
    u = lambda v: s * v  # noqa: E731
    skin = [SKIN[0], SKIN[1], SKIN[2], SKIN[0], SKIN[3], SKIN[1], SKIN[3], SKIN[2]][k]
    hair = [hexc("9A9A9A"), hexc("5A3A22"), hexc("2B2B2B"), hexc("B5562C"), hexc("C9A15A"), hexc("1E1E1E"),
            hexc("8A4B2A"), hexc("EFEFEF")][k]
    suit = [NAVY, hexc("5B6B3A"), ORANGE, hexc("3A5A7A"), hexc("F2F2F2"), hexc("4A4A4A"), hexc("6B4A8A"), NAVY][k]
    shoulders = clip(circle(u(0.5), u(1.05), u(0.44)), half_plane(0, 1, u(0.98)))
    head = circle(u(0.5), u(0.42), u(0.19))
    neck = round_box(u(0.5), u(0.62), u(0.07), u(0.06), u(0.02))
    layers = outlined(union(shoulders, head, neck), suit)
    layers += [(neck, skin), (head, skin)]
    # Shirt collar and tie (the foreman and the captain wear no tie).
    collar = polygon([(u(0.38), u(0.66)), (u(0.62), u(0.66)), (u(0.5), u(0.84))])
    if k not in (2, 4):
        layers += [(collar, WHITE), (polygon([(u(0.47), u(0.68)), (u(0.53), u(0.68)), (u(0.55), u(0.9)), (u(0.5), u(0.95)),
                                             (u(0.45), u(0.9))]), [RED, hexc("E0B040"), RED, BLUE, RED, GOLD, GREEN, RED][k])]
    # Hair round the back of the head.
    layers.append((clip(circle(u(0.5), u(0.39), u(0.2)), half_plane(0, 1, u(0.33))), hair))
    # Eyes and smile.
    layers += [(circle(u(0.43), u(0.43), u(0.022)), INK), (circle(u(0.57), u(0.43), u(0.022)), INK),
               (clip(ring(u(0.5), u(0.47), u(0.075), s * 0.012), half_plane(0, -1, -u(0.5))), INK),
               (circle(u(0.37), u(0.49), u(0.03)), (240, 120, 110, 90)), (circle(u(0.63), u(0.49), u(0.03)), (240, 120, 110, 90))]
    if k == 0:  # Harbour Master: grey beard and a peaked navy cap with a gold badge
        beard = cut(clip(circle(u(0.5), u(0.45), u(0.2)), half_plane(0, -1, -u(0.46))), circle(u(0.5), u(0.5), u(0.05)))
        layers += [(beard, hair), (clip(ring(u(0.5), u(0.5), u(0.05), s * 0.012), half_plane(0, -1, -u(0.5))), INK)]
        layers += outlined(round_box(u(0.5), u(0.21), u(0.2), u(0.08), u(0.05)), NAVY, 2.5)
        layers += outlined(round_box(u(0.5), u(0.29), u(0.23), u(0.025), u(0.02)), BLACK, 2)
        layers += [(circle(u(0.5), u(0.2), u(0.04)), GOLD)]
    elif k == 1:  # Lock Keeper: flat cap and the big key of the gates
        layers += outlined(union(clip(circle(u(0.5), u(0.32), u(0.21)), half_plane(0, 1, u(0.29))),
                                 round_box(u(0.56), u(0.29), u(0.2), u(0.025), u(0.02))), hexc("7A5A3A"), 2.5)
        key = union(ring(u(0.8), u(0.6), u(0.065), s * 0.025), segment(u(0.8), u(0.67), u(0.8), u(0.95), s * 0.026),
                    round_box(u(0.85), u(0.86), u(0.04), u(0.018), 1), round_box(u(0.85), u(0.93), u(0.04), u(0.018), 1))
        layers += outlined(key, GOLD, 2.5)
    elif k == 2:  # Dock Foreman: yellow hard hat, high-visibility vest
        for y in (0.78, 0.88):
            layers.append((clip(round_box(u(0.5), u(y), u(0.5), u(0.022), 1), shoulders), hexc("F7F2A0")))
        layers += outlined(union(clip(circle(u(0.5), u(0.33), u(0.22)), half_plane(0, 1, u(0.3))),
                                 round_box(u(0.5), u(0.3), u(0.27), u(0.028), u(0.02))), GOLD, 2.5)
        layers += [(round_box(u(0.5), u(0.2), u(0.025), u(0.08), u(0.01)), GOLD_DARK)]
    elif k == 3:  # Chief Engineer: goggles pushed up and a spanner
        layers += [(round_box(u(0.5), u(0.28), u(0.21), u(0.025), 1), BLACK)]
        for x in (0.42, 0.58):
            layers += [(circle(u(x), u(0.28), u(0.06)), INK), (circle(u(x), u(0.28), u(0.042)), hexc("9FE3F0"))]
        spanner = union(segment(u(0.8), u(0.95), u(0.8), u(0.66), s * 0.03), cut(circle(u(0.8), u(0.6), u(0.075)),
                                                                                  round_box(u(0.8), u(0.53), u(0.03), u(0.06), 1)))
        layers += outlined(spanner, hexc("B8C4D0"), 2.5)
    elif k == 4:  # Fleet Captain: white cap with black peak and gold anchor, moustache
        layers += [(union(circle(u(0.46), u(0.505), u(0.035)), circle(u(0.54), u(0.505), u(0.035))), hair)]
        layers += outlined(round_box(u(0.5), u(0.2), u(0.22), u(0.075), u(0.05)), WHITE, 2.5)
        layers += [(round_box(u(0.5), u(0.255), u(0.22), u(0.02), 1), BLACK)]
        layers += outlined(round_box(u(0.5), u(0.29), u(0.2), u(0.022), u(0.02)), BLACK, 2)
        anchor = union(segment(u(0.5), u(0.16), u(0.5), u(0.24), s * 0.012), segment(u(0.465), u(0.18), u(0.535), u(0.18), s * 0.012),
                       clip(ring(u(0.5), u(0.2), u(0.04), s * 0.012), half_plane(0, -1, -u(0.21))))
        layers += [(anchor, GOLD_DARK)]
        layers += [(segment(u(0.2), u(0.8), u(0.3), u(0.8), s * 0.02), GOLD), (segment(u(0.7), u(0.8), u(0.8), u(0.8), s * 0.02), GOLD)]
    elif k == 5:  # Trade Broker: round glasses, bowler hat, a coin
        for x in (0.43, 0.57):
            layers.append((ring(u(x), u(0.43), u(0.05), s * 0.011), INK))
        layers.append((segment(u(0.48), u(0.43), u(0.52), u(0.43), s * 0.008), INK))
        layers += outlined(union(clip(circle(u(0.5), u(0.25), u(0.16)), half_plane(0, 1, u(0.27))),
                                 round_box(u(0.5), u(0.27), u(0.24), u(0.025), u(0.02))), BLACK, 2.5)
        layers += [(round_box(u(0.5), u(0.245), u(0.15), u(0.018), 1), RED)]
        layers += outlined(circle(u(0.82), u(0.8), u(0.1)), GOLD, 2.5) + [(star(u(0.82), u(0.8), u(0.055), u(0.025)), GOLD_DARK)]
    elif k == 6:  # Canal Architect: beret and a rolled plan
        layers += outlined(union(round_box(u(0.47), u(0.25), u(0.2), u(0.07), u(0.07)), circle(u(0.47), u(0.17), u(0.025))),
                           hexc("B0306A"), 2.5)
        plan = round_box(u(0.82), u(0.76), u(0.05), u(0.18), u(0.04))
        layers += outlined(plan, hexc("5FA8E8"), 2.5)
        for y in (0.66, 0.76, 0.86):
            layers.append((segment(u(0.79), u(y), u(0.85), u(y), s * 0.008), WHITE))
    else:  # Admiral: bicorne, gold epaulettes and a medal
        layers += [(union(circle(u(0.44), u(0.505), u(0.035)), circle(u(0.56), u(0.505), u(0.035))), hair)]
        for x in (0.2, 0.8):
            layers += outlined(round_box(u(x), u(0.8), u(0.1), u(0.035), u(0.03)), GOLD, 2)
            for dx in (-0.06, -0.02, 0.02, 0.06):
                layers.append((segment(u(x + dx), u(0.83), u(x + dx), u(0.88), s * 0.01), GOLD_DARK))
        layers += outlined(star(u(0.62), u(0.86), u(0.05), u(0.022)), GOLD, 1.5)
        bicorne = clip(circle(u(0.5), u(0.36), u(0.3)), half_plane(0, 1, u(0.28)))
        bicorne = clip(bicorne, half_plane(0, -1, -u(0.1)))
        layers += outlined(bicorne, BLACK, 2.5)
        layers += [(clip(ring(u(0.5), u(0.36), u(0.28), s * 0.012), half_plane(0, 1, u(0.28))), GOLD),
                   (circle(u(0.5), u(0.17), u(0.035)), RED)]
    return layers


def portrait(s, color, k):
    """A manager on a round badge of the manager's colour, shoulders cut by the rim."""
    face = circle(s / 2, s / 2, s / 2 - 4)
    layers = [(circle(s / 2, s / 2 + 2, s / 2 - 2), (0, 0, 0, 90)), (circle(s / 2, s / 2, s / 2 - 3), color),
              (ring(s / 2, s / 2, s / 2 - 7, 2), (255, 255, 255, 120))]
    inner = m_manager(s * 0.9, k)
    off = s * 0.05
    layers += [(clip(shift(shape, off, off + s * 0.03), face), col) for shape, col in inner]
    return layers


# ---- the compositions of the page ---------------------------------------------------------------------------
def tile(s, color, motif, ring_color=None):
    """A rounded tile of colour with a picture on it (research, boosts, facilities)."""
    layers = [(round_box(s / 2, s / 2 + 2, s / 2 - 2, s / 2 - 4, s * 0.2), (0, 0, 0, 90)),
              (round_box(s / 2, s / 2, s / 2 - 2, s / 2 - 4, s * 0.2), color),
              (clip(round_box(s / 2, s / 2, s / 2 - 8, s / 2 - 10, s * 0.16), half_plane(0, 1, s * 0.45)), (255, 255, 255, 45))]
    if ring_color:
        layers.append((cut(round_box(s / 2, s / 2, s / 2 - 2, s / 2 - 4, s * 0.2), round_box(s / 2, s / 2, s / 2 - 8, s / 2 - 10, s * 0.16)), ring_color))
    inner = motif(s * 0.72)
    off = s * 0.14
    return layers + [(shift(shape, off, off), col) for shape, col in inner]


def disc(s, color, motif):
    """A round badge with a picture (tips)."""
    layers = [(circle(s / 2, s / 2 + 2, s / 2 - 2), (0, 0, 0, 90)), (circle(s / 2, s / 2, s / 2 - 3), color),
              (ring(s / 2, s / 2, s / 2 - 6, 2), (255, 255, 255, 120))]
    inner = motif(s * 0.66)
    off = s * 0.17
    return layers + [(shift(shape, off, off), col) for shape, col in inner]


def with_corner(base, corner, s, k=0.5):
    """A picture with a smaller second one at its lower right (tow boat speed, fish price)."""
    small = corner(s * k)
    return base + [(shift(shape, s * (1 - k), s * (1 - k)), col) for shape, col in small]


def m_sack(s, color=hexc("C98A4A")):
    """A tied sack of coins."""
    sack = union(circle(s * 0.5, s * 0.62, s * 0.32), polygon([(s * 0.36, s * 0.3), (s * 0.64, s * 0.3), (s * 0.58, s * 0.42),
                                                                  (s * 0.42, s * 0.42)]))
    neck = round_box(s * 0.5, s * 0.3, s * 0.16, s * 0.05, s * 0.03)
    return outlined(sack, color) + [(neck, GOLD_DARK)] + [(shift(shape, s * 0.25, s * 0.36), col)
                                                          for shape, col in m_coin(s * 0.5)]


def bonus(s, color, motif):
    """A flying reward: a winged badge with its picture, drawn to read over the harbour from afar."""
    wing_l = polygon([(s * 0.26, s * 0.42), (s * 0.02, s * 0.26), (s * 0.06, s * 0.42), (s * 0.0, s * 0.5),
                      (s * 0.08, s * 0.58), (s * 0.04, s * 0.68), (s * 0.28, s * 0.62)])
    wing_r = polygon([(s - x, y) for x, y in [(s * 0.26, s * 0.42), (s * 0.02, s * 0.26), (s * 0.06, s * 0.42),
                                              (s * 0.0, s * 0.5), (s * 0.08, s * 0.58), (s * 0.04, s * 0.68),
                                              (s * 0.28, s * 0.62)]])
    layers = outlined(union(wing_l, wing_r), WHITE, 3)
    layers += [(circle(s / 2, s / 2 + 3, s * 0.33), (0, 0, 0, 90)), (circle(s / 2, s / 2, s * 0.34), INK),
               (circle(s / 2, s / 2, s * 0.31), color), (ring(s / 2, s / 2, s * 0.27, 2.5), (255, 255, 255, 150)),
               shine(s * 0.4, s * 0.36, s * 0.06)]
    inner = motif(s * 0.42)
    off = s * 0.29
    return layers + [(shift(shape, off, off), col) for shape, col in inner]


def hud_pictures():
    s = 96
    p = {
        "icon_spin": m_wheel(s), "icon_boost": m_bolt(s), "icon_ship": m_sailboat(s), "icon_x2": m_x2(s),
        "icon_magnet": m_magnet(s), "icon_ceo": m_person(s, SKIN[0], hexc("5A3A22")), "tip!03": m_bubble(s),
        "icon_tower": m_tower(s), "icon_fish": m_fish(s), "icon_shop": m_bag(s), "icon_mission": m_clipboard(s),
        "icon_research": m_flask(s), "icon_trophy": m_trophy(s), "arrow_left": m_chevron(s, True),
        "arrow_right": m_chevron(s, False), "icon_arrow_down": m_arrow_down(s), "icon_up": m_arrow_up(s),
        "icon_video": m_play(s), "icon_timer": m_clock(s), "icon_check": m_check(s),
        "icon_lock": m_padlock(s),
        "chest_16": m_chest(s), "Upgrade_Treasure": m_chest(s, hexc("7B4FD6")),
        "coin_34": m_coins(s), "energy": disc(s, PURPLE, m_bolt), "Bonus_5B": with_corner(m_magnet(s), m_coin, s, 0.5),
    }
    pictures = {name: (s, s, layers, None) for name, layers in p.items()}
    # The flying rewards: Bonus_1 auto-collect, Bonus_2 the speed boost, Bonus_3 coins, Bonus_4 double income.
    b = 128
    for name, color, motif in (("Bonus_1", RED, m_magnet), ("Bonus_2", PURPLE, m_bolt), ("Bonus_3", GOLD, m_sack),
                               ("Bonus_4", GREEN, m_x2)):
        pictures[name] = (b, b, bonus(b, color, motif), None)
    return pictures


RESEARCH = {"speed": m_bolt, "cash": m_coins, "collect": m_magnet, "cost": m_tag, "efficiency": m_gear,
            "gold": lambda s: m_boat(s, GOLD, hexc("FFF1B8")), "price": m_crate, "revenue": m_chart,
            "boost": m_clock}


def table_pictures():
    s = 96
    p = {}
    for key, motif in RESEARCH.items():
        p["research_" + key] = tile(s, BLUE, motif)
        p["epic_" + key] = tile(s, PURPLE, motif, GOLD)
    for mul in (2, 4, 5, 10, 20, 50, 100, 500, 1000):
        p["boost_x%d" % mul] = boost_picture(s, "x%d" % mul)
    tips = {"upgrade": m_arrow_up, "research": m_flask, "achievement": m_trophy, "mission": m_clipboard,
            "shop": m_bag, "spin": m_wheel, "golditem": lambda z: m_boat(z, GOLD, hexc("FFF1B8"))}
    for key, motif in tips.items():
        p["tip_" + key] = disc(s, hexc("FFFFFF"), motif)
    tug = lambda z: m_boat(z, RED)  # noqa: E731
    facilities = {"towboat": tug, "towspeed": lambda z: with_corner(tug(z), m_bolt, z),
                  "towincome": lambda z: with_corner(tug(z), m_coin, z), "deck": m_tower, "ticket": m_ticket,
                  "fishmachine": lambda z: with_corner(m_gear(z), m_fish, z, 0.6),
                  "fishprice": lambda z: with_corner(m_fish(z), m_coin, z)}
    for key, motif in facilities.items():
        p["lv_" + key] = tile(s, TEAL, motif)
    pictures = {name: (s, s, layers, None) for name, layers in p.items()}
    # The managers' portraits are larger: the CEO window shows them big.
    for k, color in enumerate([TEAL, ORANGE, BLUE, GREEN, RED, PURPLE, hexc("FF7AB6"), GOLD]):
        pictures["ceo_%d" % (k + 1)] = (128, 128, portrait(128, color, k), None)
    return pictures


def boost_picture(s, text):
    layers = [(circle(s / 2, s / 2 + 2, s / 2 - 2), (0, 0, 0, 90)), (circle(s / 2, s / 2, s / 2 - 3), ORANGE),
              (ring(s / 2, s / 2, s / 2 - 6, 2), (255, 255, 255, 120))]
    layers += [(shift(shape, s * 0.22, s * 0.04), col) for shape, col in m_bolt(s * 0.56, GOLD)]
    h = s * (0.3 if len(text) <= 3 else 0.24)
    w = text_width(text, h)
    layers += outlined(text_shape(text, (s - w) / 2, s * 0.6, h, s * 0.04), WHITE, 3)
    return layers


# ---- the ships of the collection ------------------------------------------------------------------------------
# The pictures follow the ship models: the same hull colour and the same kind of boat, drawn from the side.
def ship(line, tier, w=160, h=100):
    """Ship `tier` (1..8) of collection line `line` (1 canal boats, 2 fishing boats, 3 cargo boats)."""
    from make_harbour_models import BOAT_KINDS, BOAT_LENGTH
    hull_hex, deck_hex, kind = BOAT_KINDS[line][tier - 1]
    hull_c = hexc(hull_hex[1:])
    golden = tier == 8
    white_hull = hull_hex.lower() in ("#f4f1ea", "#ffffff")
    cabin_c = hexc("3F7FB5") if white_hull else (hexc("FFF1B8") if golden else WHITE)
    length = 0.5 + 0.012 * BOAT_LENGTH[kind]
    x0, x1 = w * (0.5 - length / 2), w * (0.5 + length / 2)
    span = x1 - x0
    bow = w * 0.08
    top = h * 0.56
    hull = polygon([(x0, top), (x1, top), (x1 - bow, h * 0.86), (x0 + bow * 0.4, h * 0.86)])
    at = lambda f: x0 + span * f  # noqa: E731  (a place along the hull, 0 the stern, 1 the bow)
    cabins, extra = [], []

    def cabin(f, half_w, height, r=3):
        cabins.append(round_box(at(f), top - height / 2, half_w, height / 2, r))

    def mast(f, height, width=2.5):
        extra.append((segment(at(f), top - height, at(f), top, width), INK))

    if kind in ("rowing", "dinghy"):
        extra.append((segment(at(0.25), top - 4, at(0.1), h * 0.9, 2.5), hexc("8A5A34")))
        extra.append((segment(at(0.75), top - 4, at(0.9), h * 0.9, 2.5), hexc("8A5A34")))
        if kind == "dinghy":
            extra.append((round_box(at(0.02), top - 6, 5, 9, 2), INK))
    elif kind == "punt":
        extra.append((segment(at(0.3), h * 0.08, at(0.45), h * 0.9, 2.5), hexc("8A5A34")))
    elif kind == "narrow":
        cabin(0.45, span * 0.36, h * 0.16)
    elif kind in ("launch", "cruiser", "paddle", "yacht"):
        cabin(0.45, span * (0.16 if kind == "launch" else 0.26), h * 0.12)
        if kind in ("cruiser", "paddle"):
            cabin(0.45, span * 0.16, h * 0.24)
        if kind in ("launch", "paddle"):
            extra.append((round_box(at(0.62), top - h * 0.3, 3.5, h * 0.12, 1), INK))
        if kind == "paddle":
            extra.append((ring(at(0.45), top + 2, h * 0.16, 3), hexc("B5483C")))
        for k in range(3):
            extra.append((circle(at(0.36 + 0.08 * k), top - h * 0.06, h * 0.03), BLUE))
        if kind == "yacht":
            mast(0.55, h * 0.5)
            extra.append((polygon([(at(0.58), top - h * 0.48), (at(0.58), top - h * 0.16), (at(0.85), top - h * 0.16)]),
                          WHITE))
    elif kind in ("trawler", "seiner", "drifter", "factory", "crabber"):
        house = {"factory": 0.22, "seiner": 0.14, "crabber": 0.12}.get(kind, 0.11)
        place = 0.62 if kind == "seiner" else 0.3
        cabin(place, span * house, h * (0.26 if kind == "factory" else 0.2))
        extra.append((circle(at(place), top - h * 0.13, h * 0.035), BLUE))
        if kind in ("trawler", "factory", "drifter"):
            mast(0.62, h * 0.44)
            extra.append((segment(at(0.62), top - h * 0.4, at(0.86), top - h * 0.06, 2), INK))
        if kind == "drifter":
            mast(0.12, h * 0.36)
            extra.append((round_box(at(0.45), top - 3, span * 0.1, 3, 2), GREEN))
        if kind == "seiner":
            extra.append((circle(at(0.22), top - h * 0.1, h * 0.1), hexc("F2C14E")))
            extra.append((segment(at(0.62), top - h * 0.2, at(0.15), top - h * 0.36, 2), INK))
        if kind == "crabber":
            for k in range(3):
                extra.append((round_box(at(0.56 + 0.11 * k), top - h * 0.06, 4.5, h * 0.06, 1), hexc("E8A23A")))
            extra.append((round_box(at(0.67), top - h * 0.18, 4.5, h * 0.06, 1), hexc("E8A23A")))
        if kind == "factory":
            extra.append((round_box(at(0.3), top - h * 0.34, 4, h * 0.1, 1), INK))
    elif kind == "smack":
        cabin(0.25, span * 0.1, h * 0.1)
        mast(0.55, h * 0.52)
        extra.append((polygon([(at(0.53), top - h * 0.5), (at(0.53), top - h * 0.1), (at(0.2), top - h * 0.1),
                               (at(0.3), top - h * 0.42)]), hexc("C9463D")))
    elif kind in ("clipper", "galleon"):
        masts = (0.25, 0.5, 0.75) if kind == "galleon" else (0.35, 0.65)
        if kind == "galleon":
            cabin(0.08, span * 0.1, h * 0.12, 2)
        for f in masts:
            mast(f, h * 0.52)
            extra.append((round_box(at(f), top - h * 0.3, span * 0.09, h * 0.13, 2), hexc("FFFDF5")))
    else:
        # Cargo boats: a wheelhouse at the stern and the hold's load.
        cabin(0.1, span * 0.07, h * 0.2)
        extra.append((circle(at(0.1), top - h * 0.14, h * 0.03), BLUE))
        if kind == "barge":
            extra.append((round_box(at(0.55), top - 4, span * 0.3, 4, 2), hexc(deck_hex[1:])))
        elif kind == "lighter":
            for k, col in enumerate(("8A6A4A", "A88A5A", "8A6A4A")):
                extra.append((round_box(at(0.38 + 0.2 * k), top - 6, span * 0.08, 6, 1), hexc(col)))
        elif kind == "coal":
            for k in range(3):
                extra.append((clip(circle(at(0.35 + 0.22 * k), top, span * 0.1), half_plane(0, 1, top)), hexc("1E1E22")))
        elif kind == "grain":
            for k in range(3):
                extra.append((round_box(at(0.35 + 0.22 * k), top - 4, span * 0.09, 4, 1), hexc("F2C14E")))
        elif kind == "timber":
            for k in range(4):
                extra.append((circle(at(0.32 + 0.13 * k), top - 5, 5), hexc("8A5A34")))
            for k in range(3):
                extra.append((circle(at(0.385 + 0.13 * k), top - 13, 5), hexc("A0703A")))
        elif kind == "container":
            cols = [RED, BLUE, GREEN, ORANGE, PURPLE]
            for k in range(5):
                extra.append((round_box(at(0.3 + 0.13 * k), top - 6, span * 0.055, 6, 1), cols[k]))
        elif kind == "tanker":
            extra.append((round_box(at(0.55), top - 6, span * 0.3, 6, 6), hexc("E8E1D2")))
    body = union(hull, *cabins) if cabins else hull
    layers = [(grow(body, 3.5), INK), (body, cabin_c), (hull, hull_c),
              (clip(hull, half_plane(0, -1, -h * 0.66)), tuple(int(c * 0.8) for c in hull_c[:3]) + (255,))]
    layers += extra
    layers.append((segment(x0 + bow * 0.5, h * 0.62, x1 - bow * 0.4, h * 0.62, 1.5), (255, 255, 255, 150)))
    if golden:
        layers += [(star(w * 0.12, h * 0.2, h * 0.1, h * 0.04), GOLD), (star(w * 0.9, h * 0.16, h * 0.08, h * 0.03), GOLD)]
    return layers


# ---- writing the pages ---------------------------------------------------------------------------------------
def pack(images, width=1024, gutter=2):
    """Shelf packing, tallest first; returns the page height and each picture's rectangle."""
    order = sorted(images, key=lambda n: (-len(images[n]), n))
    x = y = shelf = 0
    rects = {}
    for name in order:
        h, w = len(images[name]), len(images[name][0])
        if x + w > width:
            x, y, shelf = 0, y + shelf + gutter, 0
        rects[name] = (x, y, w, h)
        x += w + gutter
        shelf = max(shelf, h)
    return y + shelf, rects


def write_page(name, images, borders, width=1024):
    height, rects = pack(images, width)
    page = [[(0, 0, 0, 0)] * width for _ in range(height)]
    for key, (rx, ry, w, h) in rects.items():
        for j in range(h):
            page[ry + j][rx:rx + w] = images[key][j]
    os.makedirs(OUT, exist_ok=True)
    kit.write_png(os.path.join(OUT, name + ".png"), width, height, page)
    entries = []
    for key in sorted(rects):
        entry = {"rect": list(rects[key])}
        if key in borders:
            entry["border"] = borders[key]
        entries.append('  "%s": %s' % (key, json.dumps(entry)))
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        f.write('{\n "image": "%s.png",\n "sprites": {\n' % name + ",\n".join(entries) + "\n }\n}\n")


def draw(pictures):
    images, borders = {}, {}
    for name, (w, h, layers, border) in pictures.items():
        images[name] = render(w, h, layers)
        if border:
            borders[name] = border
    return images, borders


def soft_dot(size=64):
    """A white dot fading to nothing at its rim: foam, spray and splashes drawn with it look soft, not square."""
    rows = []
    c = (size - 1) / 2.0
    for j in range(size):
        row = []
        for i in range(size):
            d = math.hypot(i - c, j - c) / (size / 2.0)
            a = max(0.0, 1.0 - d * d)
            row.append((255, 255, 255, int(round(255 * a * a))))
        rows.append(row)
    return rows


def main():
    # The effects' page: soft sprites for the particles over the harbour.
    write_page("Fx", {"soft_dot": soft_dot()}, {}, width=64)
    pictures = kit.pictures()
    pictures.update(hud_pictures())
    pictures.update(table_pictures())
    images, borders = draw(pictures)
    images.update(kit.medals())
    write_page("UI", images, borders)
    boats = {"Boat_%d_%d" % (line, tier): (160, 100, ship(line, tier), None) for line in (1, 2, 3) for tier in range(1, 9)}
    write_page("Boat", *draw(boats), width=1024)


if __name__ == "__main__":
    main()
