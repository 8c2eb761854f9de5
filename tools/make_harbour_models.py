#!/usr/bin/env python3
"""Writes the harbour's scene templates under assets/Prefab/: the factory models World_1 to World_3, the boats,
the tow-boat piers Pier_1 to Pier_3 with their berths and the tow boat's five looks, the tractor, the earn label and level-up burst, the game camera and its two camera ranges.

Everything is built from the renderer's procedural low-poly shapes (box, cylinder, plane, hull, extrude) and
laid along the paths that tools/make_path_data.py writes, so canals, gates, chambers and tracks sit exactly
where boats and tractors travel. Heights follow the game's rule: a water step is 21.5 units, the fishing-ground
layout lifts floors 3 to 5 by 21.

A floor's canal is a walled channel standing on the land: the land lies just below the lowest canal water,
each stage's walls rise 8 units above its water, and the channel of a raised stretch stands on pillars.

Run from the repository root: python3 tools/make_harbour_models.py
"""

import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_path_data as paths  # noqa: E402
import make_ui_layouts as ui  # noqa: E402
import harbour_scenery as scenery  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Prefab")
STEP = paths.STEP
HALF = 14.0        # half width of a canal's water
WALL = 30.0        # outer edge of a canal's bank
BED = -3.0         # canal structure bottom, relative to the floor's path height
GROUND = -1.0      # land top (layout 1, and the low land of layout 2)
SEA = -3.0
SKINS = 10


# ----------------------------------------------------------------------------------------------- helpers
def r(v, n=2):
    return [round(x, n) for x in v]


def node(name, position=None, rotation=None, scale=None, components=None, children=None, active=None):
    n = {"name": name}
    if active is not None:
        n["active"] = active
    if position is not None:
        n["position"] = r(position)
    if rotation is not None:
        n["rotation"] = r(rotation)
    if scale is not None:
        n["scale"] = scale if isinstance(scale, (int, float)) else r(scale, 3)
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def renderer(mesh, material=None, color=None):
    c = {"type": "MeshRenderer", "mesh": mesh}
    if material:
        c["material"] = material
    if color:
        c["color"] = color
    return c


def box(size, color, top=None, position=None, rotation=None):
    m = {"shape": "box", "size": r(size), "color": color}
    if top:
        m["topColor"] = top
    return place(m, position, rotation)


def cyl(radius, height, color, top_radius=None, segments=8, position=None, rotation=None):
    m = {"shape": "cylinder", "radius": round(radius, 2), "height": round(height, 2), "segments": segments,
         "color": color}
    if top_radius is not None:
        m["radiusTop"] = round(top_radius, 2)
    return place(m, position, rotation)


def place(m, position, rotation):
    if position is not None:
        m["position"] = r(position)
    if rotation is not None:
        m["rotation"] = r(rotation)
    return m


def group(parts):
    return {"shape": "group", "parts": parts}


def _off_line(p, a, b):
    """How far p lies from the line through a and b."""
    ab = [b[k] - a[k] for k in range(3)]
    ap = [p[k] - a[k] for k in range(3)]
    length = math.sqrt(sum(x * x for x in ab))
    if length < 1e-9:
        return math.sqrt(sum(x * x for x in ap))
    cross = [ab[1] * ap[2] - ab[2] * ap[1], ab[2] * ap[0] - ab[0] * ap[2], ab[0] * ap[1] - ab[1] * ap[0]]
    return math.sqrt(sum(x * x for x in cross)) / length


def straighten(path, tolerance=0.02):
    """The path without the points inside its straight runs: an extrusion along a straight canal is then one
    long face a side instead of one every few units, the same shape in a fraction of the triangles. A point
    where the path turns keeps its neighbours, so the ends of the extrusion there point the same way as before."""
    n = len(path)
    if n < 3:
        return path
    turning = [False] + [_off_line(path[i], path[i - 1], path[i + 1]) > tolerance for i in range(1, n - 1)] + [False]
    keep = [i == 0 or i == n - 1 or turning[i] or turning[i - 1] or turning[i + 1] for i in range(n)]
    kept = [i for i in range(n) if keep[i]]
    for a, b in zip(kept, kept[1:]):
        # A gentle bend may turn too little at each point to be seen, yet a lot along its run: keep it whole.
        if any(_off_line(path[i], path[a], path[b]) > tolerance for i in range(a + 1, b)):
            for i in range(a + 1, b):
                keep[i] = True
    return [p for p, k in zip(path, keep) if k]


def extrude(profile, path, color):
    return {"shape": "extrude", "profile": [r(p) for p in profile], "path": [r(p) for p in straighten(path)],
            "closed": True, "caps": True, "color": color}


def mesh_node(name, mesh, position=None, rotation=None, material=None, active=None, children=None, scale=None):
    return node(name, position=position, rotation=rotation, scale=scale, active=active,
                components=[renderer(mesh, material)], children=children)


def water_material(color="#3fa7d6", scroll=(0.0, 0.25), transparent=True):
    # The sea covers most of the screen and has nothing under it: it is drawn opaque.
    return {"color": color + ("e6" if transparent else "ff"), "texture": "Textures/Water", "transparent": transparent,
            "uvScroll": list(scroll), "vertexColor": False}


def belt(offset, mask=7):
    return {"type": "ConveyorBeltProxy", "offset": list(offset), "mask": mask}


def yaw_of(direction):
    return math.degrees(math.atan2(direction[0], direction[2])) % 360.0


def sub_path(floor, a, b, step=6.0):
    """Points of the floor's centre line between distances a and b."""
    a, b = max(0.0, a), min(floor.length, b)
    n = max(1, int(math.ceil((b - a) / step)))
    return [floor.at(a + (b - a) * k / n)[0] for k in range(n + 1)]


def write(rel, tree):
    path = os.path.join(OUT, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(tree, f, separators=(",", ":"))
        f.write("\n")


# ----------------------------------------------------------------------------------------------- palettes
class Theme:
    def __init__(self, name, grass, grass_top, stone, stone_top, paving, wood, roof, accent, water, sea,
                 leaves, trunk, skins):
        self.name, self.grass, self.grass_top = name, grass, grass_top
        self.stone, self.stone_top, self.paving = stone, stone_top, paving
        self.wood, self.roof, self.accent = wood, roof, accent
        self.water, self.sea, self.leaves, self.trunk = water, sea, leaves, trunk
        self.skins = skins


# Gate and valve skins by level block: wood, painted wood, stone and iron, steel, gold (layout 1) and the
# fishing ground's weathered teal, red, navy, rust and brass versions (layout 2).
SKIN_COLORS = [
    ("#8a5a34", "#5b3a22"), ("#b5483c", "#6b2a22"), ("#7d8791", "#4d5660"), ("#3f6f9e", "#28496b"),
    ("#e0b23a", "#a9801c"),
    ("#3e8f86", "#25574f"), ("#c2563f", "#7a3123"), ("#2f4a78", "#1d2f4d"), ("#9a5b2f", "#5e3519"),
    ("#d1a341", "#8f6d22"),
]

SUMMER = Theme("summer", "#5e9e4c", "#74b35a", "#a39a8a", "#c9bfa9", "#d6c7a4", "#8a5a34", "#d9573b",
               "#f2c14e", "#3fa7d6", "#2b86c4", ["#4f9a4a", "#5fae55", "#3f8a45"], "#6f4a2c", SKIN_COLORS)
FISHING = Theme("fishing", "#6fa35a", "#84b86a", "#98999a", "#c3c5c0", "#cfc4a6", "#7a5a3a", "#3f7fb5",
                "#f28c38", "#38a3c9", "#1f7fb2", ["#3f8f5a", "#4aa06a", "#2f7a4f"], "#5a3f2a", SKIN_COLORS)
PORT = Theme("port", "#93a05a", "#a9b66a", "#a48f78", "#c9b69a", "#cdb58e", "#7a5030", "#8c3b2e",
             "#e5a23a", "#3b9bc7", "#2a7fb0", ["#c98b2f", "#d9a13c", "#8f9a3a"], "#5e3f27", SKIN_COLORS)


# ----------------------------------------------------------------------------------------------- floors
def stage_segments(floor):
    """(start, end, water steps of the surface, bank top in steps) of each stretch of the floor's canal."""
    gates = [w + paths.GATE_AHEAD for w in floor.waits]
    segs = [(0.0, gates[0], 0, 0)]
    for k in range(floor.chambers):
        segs.append((gates[k], gates[k + 1], k + 1, k + 1))
    segs.append((gates[-1], floor.length, floor.chambers, floor.chambers))
    return gates, segs


def relative(pts, y0):
    return [[p[0], p[1] - y0, p[2]] for p in pts]


def canal_structure(floor, theme, land_y):
    """The walls, bed, fixed water and lock heads of one floor, in world space."""
    y0 = floor.y0
    gates, segs = stage_segments(floor)
    parts_stone, parts_top, kids = [], [], []
    for i, (a, b, water, bank) in enumerate(segs):
        pts = sub_path(floor, a, b)
        top = water * STEP + 8.0
        bed_top = (water - (1 if 0 < i < len(segs) - 1 else 0)) * STEP - 5.0
        bottom = (land_y - y0) if y0 <= 0.0 else BED
        for side in (1, -1):
            # The inner face is wet, darker stone: a drained lock reads as a deep pit from above.
            inner = [[side * HALF, bottom], [side * (HALF + 1.5), bottom], [side * (HALF + 1.5), top - 0.2],
                     [side * HALF, top - 0.2]]
            parts_stone.append(extrude(inner, pts, "#5f6f6c"))
            prof = [[side * (HALF + 1.5), bottom], [side * WALL, bottom], [side * WALL, top], [side * (HALF + 1.5), top]]
            parts_stone.append(extrude(prof, pts, theme.stone))
            if y0 <= 0.0 and top - bottom > 12.0:
                # A grassy embankment carries the raised stretches, so the floors read as terraces.
                run = (top - bottom - 2.0) * 0.7
                slope = [[side * WALL, bottom], [side * (WALL + run), bottom], [side * WALL, top - 2.0]]
                parts_top.append(extrude(slope, pts, theme.grass))
            cap = [[side * (HALF + 0.5), top], [side * (WALL - 0.5), top], [side * (WALL - 0.5), top + 0.6],
                   [side * (HALF + 0.5), top + 0.6]]
            parts_top.append(extrude(cap, pts, theme.paving))
        parts_stone.append(extrude([[-HALF, bottom], [HALF, bottom], [HALF, bed_top], [-HALF, bed_top]], pts,
                                   "#7b6f5d"))
    kids.append(node("Walls", components=[renderer(group(parts_stone))]))
    kids.append(node("BankTops", components=[renderer(group(parts_top))]))
    # Lock heads: a raised stone frame across each gate.
    heads = []
    for g in gates:
        p, d = floor.at(g)
        yaw = yaw_of(d)
        h_above = min(gates.index(g) + 1, floor.chambers) * STEP + 14.0
        for side in (1, -1):
            off = [-d[2] * side * (HALF + 3.0), 0, d[0] * side * (HALF + 3.0)]
            heads.append(box([6, h_above - BED, 8], theme.stone, theme.stone_top,
                             position=[p[0] + off[0], y0 + (h_above + BED) / 2, p[2] + off[2]], rotation=[0, yaw, 0]))
    kids.append(node("LockHeads", components=[renderer(group(heads))]))
    # The open water below the first gate and above the top gate.
    for name, (a, b, water, _) in (("WaterLow", segs[0]), ("WaterTop", segs[-1])):
        kids.append(water_strip(name, floor, a, b, y0 + water * STEP, theme))
    # Pillars under raised stretches.
    if y0 > 0.0:
        pillars = []
        d = 20.0
        while d < floor.length - 10.0:
            p, _ = floor.at(d)
            h = (y0 + BED) - land_y
            # Where the ground rises to the channel's bed there is nothing to hold up.
            if h > 0.5:
                pillars.append(cyl(5.0, h, theme.stone, segments=6, position=[p[0], land_y + h / 2, p[2]]))
            d += 40.0
        if pillars:
            kids.append(node("Pillars", components=[renderer(group(pillars))]))
    return node("Canal", children=kids)


def water_strip(name, floor, a, b, y, theme, local=False, proxy=True):
    """Flat water along the canal between a and b: one textured plane per short straight piece."""
    parts = []
    pts = sub_path(floor, a, b, 10.0)
    for p, q in zip(pts, pts[1:]):
        mid = [(p[0] + q[0]) / 2, 0.0 if local else y, (p[2] + q[2]) / 2]
        seg = math.hypot(q[0] - p[0], q[2] - p[2])
        if seg < 0.5:
            continue
        yaw = yaw_of([q[0] - p[0], 0, q[2] - p[2]])
        parts.append({"shape": "plane", "size": [HALF * 2, round(seg + 0.6, 2)], "divisions": [1, 1],
                      "tiling": [1.5, round(seg / 20.0, 2)], "color": "#ffffff", "position": r(mid),
                      "rotation": [0, round(yaw, 2), 0]})
    comps = [renderer(group(parts), water_material(theme.water))]
    if proxy:
        comps.append(belt([0.0, 0.35]))
    return node(name, components=comps)


def leaf(side, colors, width):
    """One gate leaf hinged at its node; it reaches across half the canal when shut."""
    main, trim = colors
    x = side * width / 2
    parts = [box([width, 32.5, 3.0], main, "#f4f1ea", position=[x, 16.25, 0]),
             box([width, 2.0, 3.8], trim, position=[x, 8.0, 0]),
             box([width, 2.0, 3.8], trim, position=[x, 24.0, 0]),
             box([1.6, 34.0, 1.6], trim, position=[0, 17.0, 0])]
    return parts


def foam():
    """White foam bubbling at a gate while it lets water through."""
    return {"type": "ParticleSystem", "loop": True, "duration": 1.0, "rate": 14, "burstCount": 0, "maxParticles": 24,
            "lifetime": [0.6, 1.1], "speed": [2, 6], "size": [3.4, 5.6], "endSize": 0.3,
            "startColor": [1, 1, 1, 0.9], "endColor": [0.85, 0.95, 1, 0], "gravity": 4, "coneAngle": 70, "radius": 5,
            "texture": "Fx/soft_dot"}


def spray(rate=22, size=(2.5, 4.5)):
    """Spray at the foot of a fall or a jet."""
    return {"type": "ParticleSystem", "loop": True, "duration": 1.0, "rate": rate, "burstCount": 0, "maxParticles": 32,
            # Soft dots look smaller than squares of the same size: half as large again.
            "lifetime": [0.4, 0.8], "speed": [6, 14], "size": [size[0] * 1.5, size[1] * 1.5], "endSize": 0.2,
            "startColor": [1, 1, 1, 0.95], "endColor": [0.8, 0.93, 1, 0], "gravity": 25, "coneAngle": 45, "radius": 4,
            "texture": "Fx/soft_dot"}


def door_node(index, p, d, theme):
    skins = []
    for s in range(SKINS):
        colors = theme.skins[s]
        extra = []
        if s % 5 >= 2:  # stone and iron from level 10: a walkway over the leaves
            extra.append(box([HALF * 2 + 4, 1.5, 4], colors[1], position=[0, 33.5, 0]))
        if s % 5 == 4:  # the gold gates wear lamps on their posts
            extra += [cyl(1.0, 4.0, "#fff2a8", position=[sx * (HALF + 1), 36.0, 0]) for sx in (1, -1)]
        left = node("Left", position=[-HALF, 0, 0], components=[renderer(group(leaf(1, colors, HALF)))],
                    children=[node("LeftWave", position=[HALF / 2, 0.5, 3.0], components=[foam()])])
        right = node("Right", position=[HALF, 0, 0], components=[renderer(group(leaf(-1, colors, HALF)))],
                     children=[node("RightWave", position=[-HALF / 2, 0.5, 3.0], components=[foam()])])
        kids = [left, right]
        if extra:
            kids.append(mesh_node("Trim", group(extra)))
        skins.append(node("Door2_%d" % (s + 1), active=(s == 0), children=kids))
    fall = node("Fall", scale=[1, 1, 1], active=False,
                components=[renderer(group([box([1.0, 21.5, 1.4], "#dff4ff", position=[0, -10.75, -1.6])]),
                                     {"color": "#e9f8ffcc", "transparent": True})],
                children=[node("Down", components=[renderer(group([box([1.0, 2.0, 9.0], "#ffffff", position=[0, 1.0, -5.0])]),
                                                             {"color": "#ffffffd8", "transparent": True}), spray()])])
    return node("Door_%d" % index, position=p, rotation=[0, yaw_of(d), 0],
                children=[node("Skin", children=skins), fall])


def valve_node(k, floor, theme):
    """The filling valves of chamber k: one on each wall near the gate above it."""
    g_above = floor.waits[k + 1] + paths.GATE_AHEAD - 12.0
    p, d = floor.at(g_above)
    top = (k + 1) * STEP
    skins = []
    for s in range(SKINS):
        main, trim = theme.skins[s]
        groups = []
        for side, nm in ((1, "R"), (-1, "L")):
            x = side * (HALF + 2.5)
            valve = node("Valve", position=[x, 0, 0], children=[
                mesh_node("Block", group([box([4.5, 5.0, 5.0], main, trim)]), position=[0, top + 12.0, 0]),
                node("Water", position=[-side * 2.5, top + 1.5, 0], active=False,
                     components=[renderer(group([box([3.0, 18.0, 2.4], "#cfefff", position=[0, -9.0, 0])]),
                                          {"color": "#d8f3ffd0", "transparent": True})],
                     children=[node("Fall", children=[node("Down", components=[
                         renderer(group([box([6.0, 1.2, 6.0], "#ffffff")]), {"color": "#ffffffd0", "transparent": True}),
                         spray(10, (1.5, 3.0))])])]),
                mesh_node("Housing", group([box([6.0, 3.0, 7.0], trim, position=[0, top + 9.0, 0])])),
            ])
            groups.append(node(nm, children=[valve]))
        skins.append(node("Lv_%d" % (s + 1), active=(s == 0), children=groups))
    return node("Gate_%d" % k, position=[p[0], floor.y0, p[2]], rotation=[0, yaw_of(d), 0],
                children=[node("Y", position=[0, top + 12.0, 0])] + skins)


def chamber_water(k, floor, theme):
    gates = [w + paths.GATE_AHEAD for w in floor.waits]
    strip = water_strip("Water_%d" % k, floor, gates[k] - 1.0, gates[k + 1] + 1.0, 0.0, theme, local=True)
    strip["position"] = [0, round(floor.y0 + (k + 1) * STEP, 2), 0]
    return strip


def tracks(layout, floor, theme):
    data = json.load(open(os.path.join(OUT, "Data", "TracksPathData", "TracksPathData_%d.json" % layout)))
    side_nodes = data["children"][floor.position - 1]["children"]
    rails = []
    for s in side_nodes:
        pts = s["children"][0]["components"][0]["points"]
        for off in (2.2, -2.2):
            rails.append(extrude([[off - 0.5, 0.0], [off + 0.5, 0.0], [off + 0.5, 0.8], [off - 0.5, 0.8]], pts, "#5b5f66"))
        rails.append(extrude([[-3.5, -0.2], [3.5, -0.2], [3.5, 0.2], [-3.5, 0.2]], pts, "#8a6a4a"))
    return node("Track", children=[node("Rails", components=[renderer(group(rails))])])


def dry_canal(floor, theme):
    """A floor not built yet: the staked-out canal with a sand bed and low kerbs."""
    gates, _ = stage_segments(floor)
    pts = sub_path(floor, 30.0, gates[-1] + 40.0)
    parts = [extrude([[-HALF, -1.0], [HALF, -1.0], [HALF, 0.6], [-HALF, 0.6]], pts, "#e2c990")]
    for side in (1, -1):
        parts.append(extrude([[side * HALF, -1.0], [side * (HALF + 3), -1.0], [side * (HALF + 3), 2.5],
                              [side * HALF, 2.5]], pts, theme.stone))
    stakes = []
    for g in gates:
        p, _ = floor.at(g)
        stakes.append(cyl(0.8, 8.0, "#f2c14e", position=[p[0], floor.y0 + 4.0, p[2] + 18.0]))
        stakes.append(box([3.0, 2.0, 0.4], "#e4572e", position=[p[0], floor.y0 + 8.0, p[2] + 18.0]))
    lot = scenery.construction_lot(sys.modules[__name__], floor, theme, lambda _: gates[-1] + 40.0)
    return node("DryCanal", components=[renderer(group(parts + stakes + lot))])


def scaffolds(floor, theme):
    gates, _ = stage_segments(floor)
    sites = []
    for i, g in enumerate(gates):
        p, d = floor.at(g)
        poles = []
        for dx in (-6, 6):
            for dz in (-6, 6):
                poles.append(box([0.8, 26.0, 0.8], "#c8a060", position=[dx, 13.0, dz]))
        for h in (8.0, 16.0, 24.0):
            poles.append(box([13.0, 0.6, 13.0], "#a07840", position=[0, h, 0]))
        sites.append(node("Site_%d" % i, position=[p[0], floor.y0, p[2]], rotation=[0, yaw_of(d), 0],
                          children=[node("Scaffold", components=[renderer(group(poles))])]))
    return sites


def decorations(floor, theme, rng):
    """Six sets along a floor's banks, one more shown for every show step."""
    kinds = []
    spots = [30.0 + (floor.length - 60.0) * t / 7 for t in range(8)]

    def around(fn):
        parts = []
        for i, dd in enumerate(spots):
            p, d = floor.at(dd)
            side = 1 if i % 2 == 0 else -1
            off = 40.0
            q = [p[0] - d[2] * side * off, floor.y0 + GROUND, p[2] + d[0] * side * off]
            parts += fn(q, yaw_of(d), i)
        return parts

    kinds.append(around(lambda q, y, i: [box([8, 2, 3], "#8a5a34", position=[q[0], q[1] + 1, q[2]]),
                                         box([7, 1.5, 2.2], ["#e4572e", "#f2c14e", "#e86aa6"][i % 3], position=[q[0], q[1] + 2.6, q[2]])]))
    kinds.append(around(lambda q, y, i: [cyl(0.5, 12, "#3b3f45", position=[q[0] + 6, q[1] + 6, q[2]]),
                                         cyl(1.6, 2.0, "#fff2a8", top_radius=0.8, position=[q[0] + 6, q[1] + 12.5, q[2]])]))
    kinds.append(around(lambda q, y, i: [box([9, 1, 3], theme.wood, position=[q[0] - 6, q[1] + 2.5, q[2]]),
                                         box([9, 3, 0.6], theme.wood, position=[q[0] - 6, q[1] + 4, q[2] + 1.5]),
                                         cyl(2.0, 3, "#b5483c", position=[q[0] - 14, q[1] + 1.5, q[2]]),
                                         cyl(3.0, 5, theme.leaves[0], top_radius=0.0, position=[q[0] - 14, q[1] + 5.5, q[2]])]))
    kinds.append(around(lambda q, y, i: [cyl(0.4, 18, "#f4f1ea", position=[q[0] + 12, q[1] + 9, q[2] - 4]),
                                         box([0.3, 5, 8], [theme.accent, "#e4572e", "#3f7fb5"][i % 3], position=[q[0] + 12, q[1] + 15.5, q[2]])]))
    kinds.append(around(lambda q, y, i: [box([5, 4, 5], theme.stone, theme.stone_top, position=[q[0], q[1] + 2, q[2] + 8]),
                                         cyl(1.5, 7, "#c0c6cc", top_radius=0.6, position=[q[0], q[1] + 7.5, q[2] + 8])] if i % 2 == 0 else []))
    kinds.append(around(lambda q, y, i: [cyl(5, 2, theme.stone, segments=10, position=[q[0] - 2, q[1] + 1, q[2] - 9]),
                                         cyl(4, 0.5, "#6ccff6", segments=10, position=[q[0] - 2, q[1] + 2.2, q[2] - 9]),
                                         cyl(0.8, 5, "#e0b23a", position=[q[0] - 2, q[1] + 4, q[2] - 9])] if i % 2 == 1 else []))
    return [node("Deco_%d" % k, active=False, components=[renderer(group(parts))]) for k, parts in enumerate(kinds)]


def line_node(layout, floor, theme, land_y):
    n = floor.chambers
    gates, _ = stage_segments(floor)
    doors = [door_node(i, floor.at(g)[0], floor.at(g)[1], theme) for i, g in enumerate(gates)]
    unlock = node("Unlock", children=[canal_structure(floor, theme, land_y), tracks(layout, floor, theme),
                                      node("Door", children=doors), boathouse(floor, theme)])
    lock_kids = scaffolds(floor, theme)
    if floor.position == 1 or (layout == 2 and floor.position == 2):
        lock_kids = [dry_canal(floor, theme)] + lock_kids
    lock = node("Lock", active=False, children=lock_kids)
    waters = node("Waters", children=[chamber_water(k, floor, theme) for k in range(n)])
    valves = node("Gates", children=[valve_node(k, floor, theme) for k in range(n)])
    return node("Line_%d" % floor.position, children=[unlock, lock, waters, valves])


def boathouse(floor, theme):
    """Boats leave the line into the floor's boathouse at the end of its canal."""
    p, d = floor.at(floor.length)
    yaw = yaw_of(d)
    y = floor.y0 + floor.chambers * STEP
    c = [p[0] + d[0] * 8, y, p[2] + d[2] * 8]
    parts = [box([44, 26, 34], "#f1e3c8", "#f1e3c8", position=[0, 13 + 8, 8]),
             box([48, 4, 38], theme.roof, position=[0, 36, 8], rotation=[0, 0, 0]),
             box([40, 8, 30], theme.roof, position=[0, 41, 8]),
             box([30, 20, 1], "#3a2f28", position=[0, 10 + 8, -9.2]),
             box([46, 8 + y - (floor.y0 + BED), 36], theme.stone, theme.stone_top, position=[0, (8 - (y - floor.y0 - BED)) / 2 + 0, 8])]
    return mesh_node("Boathouse", group(parts), position=c, rotation=[0, yaw, 0])


# ----------------------------------------------------------------------------------------------- environment
def tree(x, z, y, theme, rng, s=1.0):
    c = theme.leaves[rng.randrange(len(theme.leaves))]
    return [cyl(1.2 * s, 6 * s, theme.trunk, segments=5, position=[x, y + 3 * s, z]),
            cyl(6 * s, 12 * s, c, top_radius=0.0, segments=7, position=[x, y + 11 * s, z]),
            cyl(4.5 * s, 9 * s, c, top_radius=0.0, segments=7, position=[x, y + 17 * s, z])]


def strip_region(floor):
    """Points on a floor's strip of land, for trees and fields where its canal is not built yet."""
    pts = []
    d = 60.0
    while d < floor.length - 20.0:
        p, dd = floor.at(d)
        pts.append((p, dd))
        d += 22.0
    return pts


def ground_stages(floors, theme, rng, land_y_of, keep, on_land):
    grounds, trees = [], []
    for n in range(6):
        fields, forest = [], []
        for f in floors:
            if f.position <= n or f.position in keep:
                continue
            for i, (p, d) in enumerate(strip_region(f)):
                if not on_land(p[0], p[2]):
                    continue
                yb = land_y_of(f)
                if i % 4 == 2:
                    fields.append(cyl(rng.uniform(3, 6), rng.uniform(2, 4), "#9c9a92", top_radius=1.0, segments=5,
                                      position=[p[0] + rng.uniform(-8, 8), yb + 1.0, p[2] + rng.uniform(-10, 10)]))
                if i % 3 != 1:
                    forest += tree(p[0] + rng.uniform(-6, 6), p[2] + rng.uniform(-8, 8), yb, theme, rng, rng.uniform(0.8, 1.2))
        grounds.append(node("Ground_%d" % n, active=(n == 0), components=[still(group(fields or [box([1, 0.1, 1], theme.grass, position=[0, -50, 0])]))]))
        trees.append(node("Tree_%d" % n, active=(n == 0), components=[still(group(forest or [box([1, 0.1, 1], theme.grass, position=[0, -50, 0])]))]))
    return node("Grounds_Stage", children=grounds), node("Tree_Stage", children=trees)


def ladders(floors, theme):
    """Stairs at the head of the canals that join each built floor to the next; a golden railing with all five."""
    kids = []
    for k in range(6):
        parts = []
        if 1 <= k <= 4:
            a, b = floors[k - 1], floors[k]
            pa, _ = a.at(a.length - 30.0)
            pb, _ = b.at(b.length - 30.0)
            ya = a.y0 + a.chambers * STEP + 8.0
            yb = b.y0 + b.chambers * STEP + 8.0
            steps = 10
            for s in range(steps):
                t = (s + 0.5) / steps
                parts.append(box([10, 1.5, 6.5], theme.paving, position=[pa[0] + (pb[0] - pa[0]) * t,
                                                                          ya + (yb - ya) * t, pa[2] + 22 + (pb[2] - pa[2] - 44) * t]))
        elif k == 0:
            f = floors[0]
            p, _ = f.at(f.length - 30.0)
            parts.append(box([12, 1.0, 30], theme.paving, position=[p[0], GROUND + 0.5, p[2] - 45]))
        else:
            f = floors[4]
            p, _ = f.at(f.length - 30.0)
            y = f.y0 + f.chambers * STEP + 8.0
            parts.append(cyl(1.0, 30, "#f4f1ea", position=[p[0], y + 15, p[2] + 40]))
            parts.append(box([0.3, 8, 14], theme.accent, position=[p[0], y + 26, p[2] + 47]))
        kids.append(node("Ladder_%d" % k, active=(k <= 1), components=[renderer(group(parts or [box([1, 1, 1], theme.paving, position=[0, -50, 0])]))]))
    f = floors[4]
    p, d = f.at(f.length - 60.0)
    y = f.y0 + f.chambers * STEP + 8.6
    rail = [box([50, 1.0, 1.0], "#e0b23a", position=[0, 3.5, 0]), box([50, 0.6, 0.6], "#e0b23a", position=[0, 1.8, 0])]
    rail += [cyl(0.5, 4.0, "#e0b23a", position=[x, 2.0, 0]) for x in range(-24, 25, 8)]
    railing = node("Railing4", active=False, position=[p[0], y, p[2] + WALL], rotation=[0, yaw_of(d) - 90.0, 0],
                   components=[renderer(group(rail))])
    return node("Ladder", children=[node("Ladder_Level", children=kids), railing])


def building_sites(floors, theme, land_y_of):
    kids = []
    for f in floors[1:]:
        p, d = f.at((f.waits[0] + f.waits[-1]) / 2)
        y = land_y_of(f)
        parts = scenery.construction_site(sys.modules[__name__])
        kids.append(node("Building_%d" % f.position, active=False, position=[p[0], y, p[2]],
                         rotation=[0, yaw_of(d) - 90.0, 0], components=[renderer(group(parts))]))
    return node("UnlockingView", children=kids)


def sea_node(theme, size=3200):
    # Everything else stands over the sea: drawn after the rest of the opaque scene, it is shaded only where
    # it shows.
    sea = renderer({"shape": "plane", "size": [size, size], "divisions": [8, 8], "tiling": [40, 40], "color": "#ffffff"},
                   water_material(theme.sea, (0.01, 0.02), transparent=False))
    sea["sortingOrder"] = 1
    return node("Sea", position=[-300, SEA, 250], components=[sea, belt([0.01, 0.02])])


def land_box(name, x0, x1, z0, z1, top, theme, bottom=SEA - 4):
    return box([x1 - x0, top - bottom, z1 - z0], theme.grass, theme.grass_top,
               position=[(x0 + x1) / 2, (top + bottom) / 2, (z0 + z1) / 2])


def border_trees(theme, rng, area, count, y):
    parts = []
    for _ in range(count):
        parts += tree(rng.uniform(area[0], area[1]), rng.uniform(area[2], area[3]), y, theme, rng, rng.uniform(0.9, 1.4))
    return parts


def world_one(index, theme, seed):
    rng = random.Random(seed)
    floors = paths.layout_one()
    land = [land_box("Land", -500, 320, -160, 600, GROUND, theme),
            # The beach meets the land edge to edge: their tops are level, so an overlap would flicker.
            box([22, 3, 760], "#e9d9a6", position=[-511, GROUND - 1.5, 220])]
    hill = tower_hill(theme)
    env_trees = border_trees(theme, rng, (60, 300, -150, 120), 24, GROUND) + border_trees(theme, rng, (130, 300, 320, 590), 20, GROUND) \
        + border_trees(theme, rng, (-480, 120, 470, 590), 30, GROUND)
    houses = []
    for i in range(6):
        x, z = 200 + (i % 3) * 40, 170 + (i // 3) * 40
        houses += [box([24, 18, 20], "#f1e3c8", position=[x, GROUND + 9, z]),
                   box([26, 8, 22], theme.roof, position=[x, GROUND + 22, z])]
    grounds, trees = ground_stages(floors, theme, rng, lambda f: GROUND, keep={1}, on_land=lambda x, z: x > -490)
    decos = [node("Decorate_%d" % f.position, children=decorations(f, theme, rng)) for f in floors]
    env = node("Environment", children=[
        sea_node(theme), node("Land", components=[still(group(land))]),
        node("Hill", components=[still(group(hill))]), tower_roads(theme), node("Trees", components=[still(group(env_trees))]),
        node("Town", components=[still(group(houses))]), grounds, trees,
        ladders(floors, theme), building_sites(floors, theme, lambda f: GROUND), node("Decorates", children=decos),
        scenery.summer_harbour(sys.modules[__name__], theme, seed + 500, GROUND, SEA)])
    lines = node("Lines", children=[line_node(1, f, theme, GROUND) for f in floors])
    return node("World_%d" % index, components=[{"type": "ConveyorBeltMgr", "factoryCycleNum": 3}],
                children=[env, lines, light_node()])


# Where layout 2 has land (x0, x1, z0, z1); the rest is sea and fishing basin.
LAND_TWO = [(-620, -110, -120, 125), (-445, -345, 150, 262), (-185, 260, 318, 640), (90, 320, -120, 318)]


def world_two(theme, seed):
    rng = random.Random(seed)
    floors = paths.layout_two()
    terrace = paths.SECOND_LAYOUT_Y - 1.0
    land = [land_box("South", -620, -110, -120, 125, GROUND, theme),
            land_box("Dock", -445, -345, 150, 262, 0.0, theme),
            land_box("Terrace", -185, 260, 318, 640, terrace, theme),
            land_box("East", 90, 320, -120, 318, GROUND, theme),
            land_box("West", -800, -640, 180, 330, GROUND, theme),
            box([8, terrace - SEA, 322], theme.stone, theme.stone_top, position=[-189, (terrace + SEA) / 2, 479])]
    env_trees = border_trees(theme, rng, (-170, 240, 560, 630), 26, terrace) + border_trees(theme, rng, (100, 300, -110, 100), 20, GROUND) \
        + border_trees(theme, rng, (-600, -300, -115, -70), 14, GROUND)
    keep = {1, 2}
    def on_land(x, z):
        # The dock island is the fishing ground's quay: no trees there.
        return any(x0 + 8 < x < x1 - 8 and z0 + 8 < z < z1 - 8 for (x0, x1, z0, z1) in LAND_TWO if x0 != -445)
    grounds, trees = ground_stages(floors, theme, rng, lambda f: (terrace if f.position >= 3 else GROUND), keep, on_land)
    decos = [node("Decorate_%d" % f.position, children=decorations(f, theme, rng)) for f in floors]
    env = node("Environment", children=[
        sea_node(theme), node("Land", components=[still(group(land))]),
        node("Trees", components=[still(group(env_trees))]),
        grounds, trees, ladders(floors, theme),
        building_sites(floors, theme, lambda f: (terrace if f.position >= 3 else GROUND)), node("Decorates", children=decos),
        scenery.fishing_harbour(sys.modules[__name__], theme, seed + 500, GROUND, SEA, terrace, land)])
    lines = node("Lines", children=[line_node(2, f, theme, (terrace if f.position >= 3 else GROUND)) for f in floors])
    return node("World_2", components=[{"type": "ConveyorBeltMgr", "factoryCycleNum": 3}], children=[env, lines, light_node()])


def light_node():
    return node("Sun", rotation=[40, -35, 0], components=[{"type": "Light", "color": "#fff1d6", "intensity": 1.05,
                                                           "ambient": "#66728a"}])


# ----------------------------------------------------------------------------------------------- boats
BOAT_KINDS = {
    1: [("#d94c3d", "#e8d3a8", "rowing"), ("#3f7fb5", "#e8d3a8", "punt"), ("#2f7a4f", "#c9463d", "narrow"),
        ("#f4f1ea", "#8a5a34", "launch"), ("#f4f1ea", "#3f7fb5", "cruiser"), ("#b5483c", "#f4f1ea", "paddle"),
        ("#ffffff", "#2f4a78", "yacht"), ("#e0b23a", "#a9801c", "barge")],
    # Fishing boats: each kind carries its own gear, so that the eight read apart from the camera above.
    2: [("#e4572e", "#e8d3a8", "dinghy"), ("#3e8f86", "#f2c14e", "crabber"), ("#2f4a78", "#f4f1ea", "trawler"),
        ("#7a3123", "#e8d3a8", "drifter"), ("#c2563f", "#f4f1ea", "smack"), ("#f4f1ea", "#3e8f86", "seiner"),
        ("#3b3f45", "#e4572e", "factory"), ("#e0b23a", "#a9801c", "trawler")],
    # Cargo boats: each hold shows its load.
    3: [("#5b5f66", "#8a6a4a", "lighter"), ("#3b3f45", "#2b2b2b", "coal"), ("#a07840", "#e2c990", "grain"),
        ("#6b4a2c", "#8a5a34", "timber"), ("#2f6fb0", "#d9573b", "container"), ("#b5483c", "#3b3f45", "tanker"),
        ("#f4f1ea", "#7a5030", "clipper"), ("#e0b23a", "#a9801c", "galleon")],
}


# Hull length of each kind of boat, in scene units.
BOAT_LENGTH = {"rowing": 20, "punt": 22, "narrow": 30, "launch": 22, "cruiser": 28, "paddle": 28, "yacht": 26,
               "barge": 30, "trawler": 26, "factory": 32, "container": 32, "tanker": 32, "clipper": 30,
               "dinghy": 18, "crabber": 24, "drifter": 28, "smack": 26, "seiner": 30, "lighter": 24, "coal": 30,
               "grain": 30, "timber": 30, "galleon": 32}


def boat_lengths():
    """The hull length of every collection boat, by its model number (Boat1 ... Boat24)."""
    kinds = [kind for world in (1, 2, 3) for (_, _, kind) in BOAT_KINDS[world]]
    return {i + 1: BOAT_LENGTH[kind] for i, kind in enumerate(kinds)}


def boat(index, hull, deck, kind, golden=False):
    length = BOAT_LENGTH[kind]
    beam = min(12.0, length * 0.42)
    depth = 4.0
    parts = [{"shape": "hull", "length": length, "beam": round(beam, 2), "depth": depth, "bow": 0.35, "sheer": 0.12,
              "stations": 6, "color": hull, "deckColor": deck, "position": [0, -1.6, 0]}]
    top = depth - 1.6
    # Seen from the camera high above, a boat is mostly deck: a gunwale of the hull's colour runs round its
    # straight part and its stern, so every boat reads by its colour.
    run = length * (1.0 - 0.35)
    parts += [box([0.9, 0.8, run], hull, position=[sx * (beam / 2 - 0.45), top + 0.4, -length / 2 + run / 2])
              for sx in (1, -1)]
    parts.append(box([beam, 0.8, 0.9], hull, position=[0, top + 0.4, -length / 2 + 0.45]))
    cabin = "#f4f1ea" if hull != "#f4f1ea" else "#3f7fb5"
    if kind in ("launch", "cruiser", "yacht", "trawler", "factory"):
        parts.append(box([beam * 0.6, 4.5, length * 0.3], cabin, deck, position=[0, top + 2.25, -length * 0.08]))
        parts.append(box([beam * 0.45, 1.2, length * 0.22], "#6ccff6", position=[0, top + 3.6, -length * 0.08 + 0.2]))
    if kind in ("cruiser", "paddle", "narrow"):
        parts.append(box([beam * 0.7, 4.0, length * 0.55], cabin, "#d9573b", position=[0, top + 2.0, -length * 0.05]))
    if kind == "paddle":
        parts += [cyl(3.5, 1.5, "#b5483c", position=[sx * (beam / 2 + 0.8), top + 1.0, 0], rotation=[0, 0, 90]) for sx in (1, -1)]
        parts.append(cyl(1.0, 7.0, "#3b3f45", position=[0, top + 7.5, -2]))
    if kind in ("launch", "trawler", "factory", "tanker"):
        parts.append(cyl(0.9, 4.0, "#3b3f45", position=[0, top + 6.0, -length * 0.2]))
    if kind in ("yacht", "clipper"):
        parts.append(cyl(0.5, 18.0, "#8a5a34", position=[0, top + 9.0, length * 0.05]))
        parts.append({"shape": "box", "size": [0.3, 13.0, length * 0.35], "color": "#fffdf5", "position": [0, top + 9.5, -length * 0.1]})
    if kind in ("trawler", "factory"):
        parts.append(cyl(0.4, 10.0, "#d9d9d9", position=[0, top + 5.0, length * 0.25]))
        parts.append(box([0.3, 0.3, length * 0.4], "#d9d9d9", position=[0, top + 9.0, length * 0.1], rotation=[20, 0, 0]))
    if kind == "container":
        cols = ["#e4572e", "#3f7fb5", "#f2c14e", "#2f7a4f"]
        for i in range(4):
            parts.append(box([beam * 0.7, 3.2, 5.0], cols[i], position=[0, top + 1.6, -length * 0.25 + i * 5.4]))
    if kind == "tanker":
        parts.append(cyl(beam * 0.3, length * 0.5, "#e8e1d2", segments=8, position=[0, top + 1.5, 0], rotation=[90, 0, 0]))
    if kind == "barge":
        parts.append(box([beam * 0.7, 2.0, length * 0.55], deck, position=[0, top + 1.0, 0.5]))
    if kind == "punt":
        parts.append(cyl(0.25, 12.0, "#8a5a34", position=[1.5, top + 5.0, -4], rotation=[15, 0, 0]))
    if kind == "rowing":
        parts += [box([beam + 4, 0.3, 0.6], "#8a5a34", position=[0, top + 0.5, z]) for z in (-2, 2)]
    if kind == "dinghy":
        # An outboard motor on the transom and a bench.
        parts.append(box([2.2, 3.0, 2.0], "#2b2b2b", position=[0, top + 1.2, -length / 2 - 0.6]))
        parts.append(box([beam - 1.5, 0.5, 1.4], "#8a5a34", position=[0, top + 0.4, 1.0]))
    if kind == "crabber":
        # A wheelhouse aft and crab pots stacked on the fore deck.
        parts.append(box([beam * 0.6, 4.0, length * 0.25], cabin, deck, position=[0, top + 2.0, -length * 0.25]))
        for i, (x, z) in enumerate([(-1.6, 2.0), (1.6, 2.0), (-1.6, 5.4), (1.6, 5.4), (0, 3.7)]):
            parts.append(box([2.8, 2.2 if i < 4 else 4.4, 2.8], "#e8a23a", "#5a3e22", position=[x, top + 1.1, z]))
    if kind == "drifter":
        # Two masts and a long net heaped on deck.
        parts += [cyl(0.45, 14.0, "#5a3e22", position=[0, top + 7.0, z]) for z in (length * 0.28, -length * 0.1)]
        parts.append(box([beam * 0.55, 3.5, length * 0.2], cabin, "#5a3e22", position=[0, top + 1.75, -length * 0.3]))
        parts.append(box([beam * 0.7, 1.2, length * 0.3], "#2f7a4f", position=[0, top + 0.6, length * 0.08]))
    if kind == "smack":
        # A gaff sail over a low cabin.
        parts.append(cyl(0.45, 16.0, "#8a5a34", position=[0, top + 8.0, length * 0.12]))
        parts.append({"shape": "box", "size": [0.3, 11.0, length * 0.38], "color": "#c9463d",
                      "position": [0, top + 8.0, -length * 0.08]})
        parts.append(box([beam * 0.5, 2.0, length * 0.22], "#8a5a34", deck, position=[0, top + 1.0, -length * 0.3]))
    if kind == "seiner":
        # Wheelhouse forward, the big net drum at the stern and its boom.
        parts.append(box([beam * 0.6, 5.0, length * 0.22], cabin, deck, position=[0, top + 2.5, length * 0.15]))
        parts.append(box([beam * 0.4, 1.2, length * 0.16], "#6ccff6", position=[0, top + 4.2, length * 0.15 + 0.3]))
        parts.append(cyl(2.6, beam * 0.8, "#f2c14e", position=[0, top + 2.6, -length * 0.3], rotation=[0, 0, 90]))
        parts.append(box([0.5, 0.5, length * 0.45], "#d9d9d9", position=[0, top + 6.5, -length * 0.05],
                         rotation=[-15, 0, 0]))
    if kind in ("lighter", "coal", "grain", "timber"):
        # A flat hull with a wheelhouse at the stern, its hold loaded with what it carries.
        parts.append(box([beam * 0.5, 3.6, length * 0.16], cabin, deck, position=[0, top + 1.8, -length * 0.38]))
    if kind == "lighter":
        parts += [box([beam * 0.7, 2.4, 3.6], c, "#3b3f45", position=[0, top + 1.2, z])
                  for c, z in (("#8a6a4a", -1.0), ("#a88a5a", 3.4), ("#8a6a4a", 7.8))]
    if kind == "coal":
        parts += [cyl(beam * 0.34, 3.2, "#1e1e22", top_radius=0.6, segments=6, position=[0, top + 1.6, z])
                  for z in (-3.0, 3.5, 10.0)]
    if kind == "grain":
        parts += [box([beam * 0.74, 1.6, 4.6], "#f2c14e", "#e2b13a", position=[0, top + 0.8, z])
                  for z in (-4.2, 1.2, 6.6)]
    if kind == "timber":
        parts += [cyl(0.9, length * 0.5, "#8a5a34", position=[x, top + y, 2.0], rotation=[90, 0, 0])
                  for x, y in ((-2.0, 0.9), (0.0, 0.9), (2.0, 0.9), (-1.0, 2.5), (1.0, 2.5))]
    if kind == "galleon":
        # Three masts with square sails and a raised stern castle.
        parts.append(box([beam * 0.8, 3.0, length * 0.2], "#8a5a34", deck, position=[0, top + 1.5, -length * 0.36]))
        for z, h in ((length * 0.28, 16.0), (length * 0.05, 20.0), (-length * 0.2, 15.0)):
            parts.append(cyl(0.5, h, "#5a3e22", position=[0, top + h / 2, z]))
            parts.append(box([beam * 1.1, h * 0.45, 0.4], "#fffdf5", position=[0, top + h * 0.62, z + 0.6]))
    if golden:
        parts.append(cyl(1.2, 1.2, "#fff2a8", position=[0, top + 12, 0]))
    # The wake of a boat that is hurried along (the tutorial's hold-to-speed step): off until it is asked for.
    wake = {"type": "TrailRenderer", "time": 0.6, "minVertexDistance": 1.0, "startWidth": round(beam * 0.8, 2),
            "endWidth": 0.5, "startColor": [0.91, 0.97, 1.0, 0.9], "endColor": [0.62, 0.85, 0.94, 0.0], "maxPoints": 48}
    return node("Boat%s" % index, components=[renderer(group(parts))], children=[
        node("LinkPos", position=[0, top + 1.0, length / 2 - 1.0]),
        node("StarPowerupIcon", position=[0, top + 14.0, 0]),
        node("Trails", active=False, children=[node("Trail (2)", position=[0, 0.5, -length / 2], components=[wake])])])


def write_boats():
    idx = 1
    for world in (1, 2, 3):
        for k, (hull, deck, kind) in enumerate(BOAT_KINDS[world]):
            write("Boat/Boat%d" % idx, boat(idx, hull, deck, kind, golden=(k == 7)))
            idx += 1
    # The golden ship of the treasure offers: a gold cruiser with a chest on its foredeck. Its instalments
    # rise as coins from "BoatCount" above it.
    ad = boat("AD", "#f2c23b", "#fff1b8", "cruiser", golden=True)
    ad["name"] = "BoatAD"
    chest = [box([5.0, 3.0, 4.0], "#8a5a34", "#f2c23b", position=[0, 4.0, 8.5]),
             box([5.4, 0.6, 4.4], "#ffd54a", position=[0, 5.8, 8.5])]
    ad["components"][0]["mesh"]["parts"] += chest
    ad["children"].append(node("BoatCount", position=[0, 18.0, 0]))
    write("Boat/BoatAD", ad)


# ----------------------------------------------------------------------------------------------- tow boats, piers
# The tow boat's looks, from a wooden workboat to a gilded flagship: hull, deck, cabin, trim.
TUG_LOOKS = [("#8a5a34", "#d8c09a", "#efe3c8", "#5b3a22"), ("#d94c3d", "#e8d3a8", "#f4f1ea", "#3b3f45"),
             ("#2f6fb0", "#e8d3a8", "#f4f1ea", "#e4572e"), ("#2f7a4f", "#f2e6c8", "#f4f1ea", "#f2c14e"),
             ("#f4f1ea", "#e0b23a", "#ffffff", "#e0b23a")]


def tug_model(level):
    """Tow boat look `level` (1..5): each one longer, with more on deck."""
    hull, deck, cabin, trim = TUG_LOOKS[level - 1]
    length = 16.0 + level
    beam = 8.0 + level * 0.3
    top = 2.4
    parts = [{"shape": "hull", "length": length, "beam": beam, "depth": 4.0, "bow": 0.4, "sheer": 0.15, "stations": 6,
              "color": hull, "deckColor": deck, "position": [0, -1.6, 0]}]
    # A black rubbing strake and tyre fenders: what makes a tug read as a tug.
    parts += [box([0.8, 0.8, length * 0.62], "#2b2b2b", position=[sx * (beam / 2 - 0.2), top - 0.2, -length * 0.12]) for sx in (1, -1)]
    parts.append(box([beam, 1.2, 1.0], "#2b2b2b", position=[0, top - 0.4, -length / 2 + 0.5]))
    parts.append(cyl(1.2, 1.0, "#2b2b2b", position=[0, top - 0.2, length / 2 - 0.4], rotation=[90, 0, 0]))
    # Wheelhouse forward, towing post aft.
    house_h = 3.6 + 0.6 * min(level, 3)
    parts.append(box([beam * 0.62, house_h, length * 0.3], cabin, trim, position=[0, top + house_h / 2, length * 0.1]))
    parts.append(box([beam * 0.52, 1.2, 0.3], "#6ccff6", position=[0, top + house_h - 1.0, length * 0.25 + 0.05]))
    parts.append(cyl(0.7, 2.2, "#3b3f45", position=[0, top + 1.1, -length * 0.3]))
    if level >= 2:
        parts.append(cyl(1.0, 4.0, trim if level != 2 else "#3b3f45", position=[0, top + house_h + 2.0, -length * 0.02]))
        parts.append(cyl(1.05, 0.8, "#d94c3d" if level != 5 else "#e0b23a", position=[0, top + house_h + 3.2, -length * 0.02]))
    if level >= 3:
        parts += [cyl(0.9, 0.9, "#2b2b2b", position=[sx * (beam / 2 + 0.2), top - 0.8, z], rotation=[0, 0, 90])
                  for sx in (1, -1) for z in (-length * 0.25, length * 0.05)]
    if level >= 4:
        parts.append(box([beam * 0.5, 2.2, length * 0.18], cabin, trim, position=[0, top + house_h + 1.1, length * 0.12]))
        parts.append(cyl(0.25, 7.0, "#d9d9d9", position=[0, top + house_h + 4.5, length * 0.12]))
    if level == 5:
        parts.append(box([0.2, 2.2, 3.2], "#d94c3d", position=[0, top + house_h + 7.0, length * 0.12 - 1.8]))
        parts += [box([0.5, 0.5, length * 0.55], "#e0b23a", position=[sx * (beam / 2 - 0.5), top + 0.6, -length * 0.1]) for sx in (1, -1)]
    return mesh_node("TowBoatLV%d" % level, group(parts), active=(level == 1))


def effect_node(name, position=None, **settings):
    ps = {"type": "ParticleSystem", "playOnAwake": False, "loop": False}
    ps.update(settings)
    return node(name, position=position, components=[ps])


def tow_boat():
    rope = node("Rope", position=[0, 3.2, -9.0], active=False, children=[node("TexturedRope", children=[
        node("FrontEnd", position=[0, 0, -10]),
        mesh_node("Line", group([box([0.6, 0.6, 1.0], "#e8c872")]))])])
    heal = effect_node("HealOnce02", position=[0, 6, 0], duration=1.2, rate=0, burstCount=30, maxParticles=40,
                     lifetime=[0.6, 1.2], speed=[12, 26], size=[2, 4], endSize=0.3, startColor=[0.55, 1, 0.5, 1],
                     endColor=[1, 1, 0.7, 0], gravity=-10, coneAngle=40, radius=6, texture="UI/star")
    # A thin wake of foam behind the stern: small, short-lived and see-through, so the boat stays in sight.
    wave = effect_node("wave", position=[0, 0.4, -9.5], playOnAwake=True, loop=True, duration=1.0, rate=10, burstCount=0,
                     maxParticles=24, lifetime=[0.6, 1.0], speed=[1, 3], size=[0.8, 1.4], endSize=2.6,
                     startColor=[1, 1, 1, 0.55], endColor=[1, 1, 1, 0], gravity=0, coneAngle=20, radius=1.5,
                     texture="UI/circle")
    return node("TowBoat", children=[tug_model(i) for i in range(1, 6)] + [rope, heal, wave])


def berth_ui():
    """The buy panel over a berth: price, button, padlock; a world-space piece of interface."""
    btn = ui.node("btnUpgrade", [ui.rect((190, 74), (0, -30)), ui.image("#0AD4D2ff", "round", sliced=True), ui.button(),
                                 {"type": "Animator", "default": "JustIdle",
                                  "states": [{"name": "JustIdle", "clip": "JustIdle"}, {"name": "faceAnim", "clip": "faceAnim"},
                                             {"name": "faceShowAnim", "clip": "faceShowAnim"}],
                                  "transitions": [{"from": "faceShowAnim", "to": "faceAnim", "exitTime": 1.0}],
                                  "clips": {"JustIdle": {"length": 0.1, "loop": True, "tracks": [{"path": "", "property": "scale", "keys": [[0, 1, 1, 1]]}]},
                                            "faceAnim": {"length": 0.9, "loop": True, "tracks": [{"path": "", "property": "scale", "keys": [[0, 1, 1, 1], [0.45, 1.1, 1.1, 1], [0.9, 1, 1, 1]]}]},
                                            "faceShowAnim": {"length": 0.4, "loop": False, "tracks": [{"path": "", "property": "scale", "keys": [[0, 0.2, 0.2, 1], [0.4, 1, 1, 1]]}]}}}],
                  [ui.node("Shadow", [ui.rect((190, 74), (0, -6)), ui.image("#15858Eff", "round", sliced=True, raycast=False)]),
                   ui.node("Face", [ui.rect((190, 74)), ui.image("#0AD4D2ff", "round", sliced=True, raycast=False)]),
                   ui.node("Icon", [ui.rect((44, 44), (-58, 0)), ui.image(ui.WHITE, "coin_02", raycast=False)]),
                   ui.node("Caption", [ui.rect((120, 60), (22, 0))] + ui.label("Buy", 30, bold=True)),
                   ui.node("Not", [ui.rect((190, 74)), ui.image("#5A5A5Ad0", "round", sliced=True)], active=False)])
    price = ui.node("Text", [ui.rect((230, 50), (0, 28))] + ui.label("", 34, "#FFE15Aff", bold=True, key=False,
                                                                        shadow="#1d2b3acc", shadowOffset=[2, -2]))
    bg = ui.node("Bg", [ui.rect((250, 150)), ui.image("#14324Ad8", "round", sliced=True, raycast=False)], [price, btn])
    lock = ui.node("Unlock", [ui.rect((70, 70), (0, 110))], [
        ui.node("suo", [ui.rect((70, 70)), ui.image(ui.WHITE, "icon_lock", raycast=False),
                        {"type": "Animator", "default": "JustIdle",
                         "states": [{"name": "JustIdle", "clip": "JustIdle"}, {"name": "faceAnim", "clip": "faceAnim"}],
                         "clips": {"JustIdle": {"length": 0.1, "loop": True, "tracks": [{"path": "", "property": "scale", "keys": [[0, 1, 1, 1]]}]},
                                   "faceAnim": {"length": 0.6, "loop": True, "tracks": [{"path": "", "property": "scale", "keys": [[0, 1, 1, 1], [0.3, 1.18, 1.18, 1], [0.6, 1, 1, 1]]}]}}}],
                active=False)])
    return {"name": "BoatUnlockUI", "position": [0, 14, 0], "components": [
        {"type": "RectTransform", "sizeDelta": [260, 160], "pivot": [0.5, 0.5]},
        {"type": "Canvas", "renderMode": "world", "sortOrder": -12},
        {"type": "GraphicRaycaster"}], "children": [bg, lock]}


def berth(theme, dock_second=False):
    """One berth in the berth anchor's frame: the boat rests at the origin, bow to +z (toward the quay)."""
    head = 6.0 if dock_second else 18.0
    wood, plank = theme.wood, "#b58a5a"
    deck = [box([2.6, 1.4, head + 16], wood, plank, position=[sx * 8.6, 1.6, (head - 16) / 2]) for sx in (1, -1)]
    deck.append(box([20, 1.4, 6], wood, plank, position=[0, 1.6, head + 1]))
    posts = [cyl(0.9, 8, "#5b3a22", segments=6, position=[sx * 9.6, -1.0, z]) for sx in (1, -1) for z in (-15, -4, 7)]
    bollards = [cyl(0.7, 1.4, "#3b3f45", position=[sx * 8.6, 3.0, -12]) for sx in (1, -1)]
    unlock = node("Unlock", children=[
        mesh_node("Moorings", group([cyl(0.35, 6, "#3b3f45", position=[sx * 9.6, 5.0, head - 2]) for sx in (1, -1)] +
                                    [box([1.4, 1.4, 1.4], "#fff2a8", position=[sx * 9.6, 8.6, head - 2]) for sx in (1, -1)] +
                                    [cyl(1.2, 0.8, "#e8c872", position=[sx * 8.6, 3.0, -4]) for sx in (1, -1)]))])
    sale = group([cyl(2.4, 3.0, "#f2c14e", position=[0, 0.6, 0]), cyl(2.6, 0.8, "#d94c3d", position=[0, 1.6, 0]),
                  box([0.4, 5.0, 0.4], "#3b3f45", position=[0, 4.5, 0]), box([5.0, 3.0, 0.3], "#f4f1ea", "#f4f1ea", position=[0, 6.5, 0])])
    lock = node("Lock", children=[mesh_node("UnlockObj", sale, position=[0, 0, -2]), berth_ui(), node("TowBoat")])
    return node("TowBoat_Z_2" if dock_second else "TowBoat_Z",
                components=[renderer(group(deck + posts + bollards))], children=[unlock, lock])


def pier_model(index, theme, floors):
    """The pier of a factory layout: the harbour office and boardwalk by the berths, its effects and hint."""
    berths = [f.berth for f in floors]
    upper = berths[2:]
    x = upper[0][0]
    z0, z1 = min(b[2] for b in upper) - 30, max(b[2] for b in upper) + 30
    quay_x = x + 30.0  # the berths' heads end here
    walk = [box([13, 1.6, z1 - z0], theme.wood, "#b58a5a", position=[quay_x - 3, 1.2, (z0 + z1) / 2])]
    walk += [cyl(1.0, 8, "#5b3a22", segments=6, position=[quay_x + sx, -1.0, z]) for sx in (-9, 3) for z in range(int(z0) + 10, int(z1), 30)]
    ox, oz = quay_x + 26, (z0 + z1) / 2
    office = [box([26, 14, 34], "#f4f1ea", theme.wood, position=[ox, 7, oz]),
              box([30, 3, 38], theme.roof, position=[ox, 15.5, oz]), box([20, 3, 30], theme.roof, position=[ox, 18.5, oz]),
              box([0.4, 5, 8], "#6ccff6", position=[ox - 13.1, 8, oz - 8]), box([0.4, 5, 8], "#6ccff6", position=[ox - 13.1, 8, oz + 8]),
              box([0.4, 9, 6], theme.wood, position=[ox - 13.1, 4.5, oz]),
              cyl(0.4, 16, "#d9d9d9", position=[ox + 6, 28, oz - 12]), box([0.2, 4, 7], theme.accent, position=[ox + 6, 33.5, oz - 15.5]),
              cyl(2.0, 2.6, "#2b2b2b", position=[quay_x + 4, 3.2, z0 + 14]), cyl(2.0, 2.6, "#2b2b2b", position=[quay_x + 4, 3.2, z1 - 14])]
    # Life rings on the office wall, the pier's sign.
    office += [cyl(2.0, 0.6, "#e4572e", position=[ox - 13.3, 9, oz + z], rotation=[0, 0, 90]) for z in (-14, 14)]
    # An exclamation mark over the office while a pier level can be bought.
    hint = node("Hint", position=[ox, 34, oz], components=[
        renderer(group([box([6, 16, 6], "#f2c14e", position=[0, 14, 0]), box([6.4, 6.4, 6.4], "#f2c14e", position=[0, 1, 0]),
                        box([7.5, 17.5, 3], "#c98a12", position=[0, 14, -1.8]), box([7.8, 7.8, 3], "#c98a12", position=[0, 1, -1.8])]),
                 {"color": "#ffffff", "lit": False}),
        {"type": "Animator", "default": "JustIdle",
         "states": [{"name": "JustIdle", "clip": "JustIdle"}, {"name": "faceAnim", "clip": "faceAnim"},
                    {"name": "faceShowAnim", "clip": "faceShowAnim"}],
         "transitions": [{"from": "faceShowAnim", "to": "faceAnim", "exitTime": 1.0}],
         "clips": {"JustIdle": {"length": 0.1, "loop": True, "tracks": [{"path": "", "property": "scale", "keys": [[0, 1, 1, 1]]}]},
                   "faceAnim": {"length": 1.0, "loop": True, "tracks": [{"path": "", "property": "scale", "keys": [[0, 1, 1, 1], [0.5, 1.25, 1.25, 1.25], [1.0, 1, 1, 1]]}]},
                   "faceShowAnim": {"length": 0.4, "loop": False, "tracks": [{"path": "", "property": "scale", "keys": [[0, 0, 0, 0], [0.4, 1, 1, 1]]}]}}}])
    # The level window holds the upper berths and the office in sight.
    middle = [(x + ox) / 2, 0.0, oz]
    burst = dict(duration=1.5, rate=0, maxParticles=80, gravity=30, coneAngle=45, radius=14)
    fx = [effect_node("UnlockFX", position=[x, 6, (z0 + z1) / 2], burstCount=60, lifetime=[0.8, 1.6], speed=[30, 70],
                    size=[3, 6], endSize=0.3, startColor=[1, 0.9, 0.35, 1], endColor=[1, 1, 0.8, 0], texture="UI/star", **burst),
          effect_node("SpeedFx", position=[x, 6, (z0 + z1) / 2], burstCount=50, lifetime=[0.6, 1.2], speed=[50, 90],
                    size=[2, 4], endSize=6, startColor=[0.55, 0.9, 1, 1], endColor=[1, 1, 1, 0], texture="UI/circle", **burst),
          effect_node("LevelUp", position=[x, 6, (z0 + z1) / 2], burstCount=40, lifetime=[0.8, 1.4], speed=[30, 60],
                    size=[4, 7], endSize=0.5, startColor=[1, 0.85, 0.2, 1], endColor=[1, 0.95, 0.6, 0], texture="UI/coin_02", **burst)]
    return node("Pier_%d" % index, children=[
        node("Deck", components=[renderer(group(walk + office))]), node("PierFocusCenter", position=middle), hint] + fx)


def write_piers():
    write("Factory/Pier/Pier_1", pier_model(1, SUMMER, paths.layout_one()))
    write("Factory/Pier/Pier_2", pier_model(2, FISHING, paths.layout_two()))
    write("Factory/Pier/Pier_3", pier_model(3, PORT, paths.layout_one()))
    write("Boat/TowBoat", tow_boat())
    write("Boat/TowBoat_Z", berth(SUMMER))
    write("Boat/TowBoat_Z_2", berth(FISHING, dock_second=True))


# ----------------------------------------------------------------------------------------------- tractor
def tractor():
    def body(color, cab, scale):
        s = scale
        return group([box([7 * s, 4 * s, 10 * s], color, position=[0, 3.5 * s, 0]),
                      box([6 * s, 5 * s, 4.5 * s], cab, "#3b3f45", position=[0, 7.5 * s, -2 * s]),
                      box([5 * s, 3 * s, 0.3], "#6ccff6", position=[0, 8 * s, 0.3 * s]),
                      cyl(2.4 * s, 1.6 * s, "#2b2b2b", position=[3.8 * s, 2.4 * s, -3 * s], rotation=[0, 0, 90]),
                      cyl(2.4 * s, 1.6 * s, "#2b2b2b", position=[-3.8 * s, 2.4 * s, -3 * s], rotation=[0, 0, 90]),
                      cyl(1.5 * s, 1.2 * s, "#2b2b2b", position=[3.6 * s, 1.5 * s, 3.5 * s], rotation=[0, 0, 90]),
                      cyl(1.5 * s, 1.2 * s, "#2b2b2b", position=[-3.6 * s, 1.5 * s, 3.5 * s], rotation=[0, 0, 90]),
                      cyl(0.4 * s, 3 * s, "#3b3f45", position=[1.5 * s, 7 * s, 3 * s])])
    rope = node("TexturedRope", active=False, children=[
        node("FrontEnd"), node("BackEnd", position=[4, 5, 2]),
        node("Start_right", position=[4, 5, 2]), node("Start_left", position=[-4, 5, 2]),
        mesh_node("Line", group([box([0.7, 0.7, 1.0], "#e8c872")]))])
    return node("Tractor", children=[
        mesh_node("Tractor", body("#d94c3d", "#f4f1ea", 0.7)),
        mesh_node("Tractor2", body("#2f7a4f", "#f2c14e", 0.8), active=False),
        mesh_node("Tractor3", body("#f2c14e", "#3b3f45", 0.9), active=False),
        rope])


# ----------------------------------------------------------------------------------------------- tower and visitors
def tower_hill(theme):
    """The tower's hill: a wide grassy cone cut flat at the top, with a paved square for the tower, trees and
    flower beds on its slopes away from the roads."""
    t = paths.TOWER
    height = t[1] - GROUND
    rng = random.Random(44)
    come, out = paths.tower_roads()
    road = come + out
    green = []
    for i in range(40):
        a = rng.uniform(0, 360)
        rad = rng.uniform(paths.HILL_TOP_RADIUS + 8, paths.HILL_FOOT_RADIUS - 6)
        x, z = paths.polar(a, rad)
        if min(math.hypot(x - p[0], z - p[2]) for p in road) < 13.0:
            continue
        y = paths.hill_height(x, z) - 0.8
        if i % 3 == 0:
            green += [box([5, 1.2, 3], ["#e4572e", "#f2c14e", "#e86aa6"][i % 3 // 1 % 3], position=[x, y + 1.0, z]),
                      box([5.6, 0.8, 3.6], theme.leaves[1], position=[x, y + 0.4, z])]
        else:
            green += tree(x, z, y, theme, rng, rng.uniform(0.8, 1.2))
    return green + [cyl(paths.HILL_FOOT_RADIUS, height, theme.grass, top_radius=paths.HILL_TOP_RADIUS,
                segments=paths.HILL_SEGMENTS, position=[t[0], GROUND + height / 2, t[2]]),
            cyl(paths.HILL_TOP_RADIUS - 1.0, 0.4, theme.paving, segments=paths.HILL_SEGMENTS,
                position=[t[0], t[1] + 0.2, t[2]])]


def tower_roads(theme):
    """The visitors' roads, in and out: a paved way on a low kerb, its top just under the visitors' feet."""
    come, out = paths.tower_roads()
    lift = paths.ROAD_LIFT
    prof = [[-3.6, -lift - 3.0], [3.6, -lift - 3.0], [3.6, -0.15], [-3.6, -0.15]]
    kerb = [[-4.2, -lift - 3.2], [4.2, -lift - 3.2], [4.2, -0.45], [-4.2, -0.45]]
    parts = []
    for line in (come, out):
        pts = line[::2] + ([line[-1]] if len(line) % 2 == 0 else [])
        parts.append(extrude(kerb, pts, theme.stone))
        parts.append(extrude(prof, pts, theme.paving))
    # A stop with a bench where the visitors get off, and a sign-post at the town's end of the way out.
    a, b = come[0], out[-1]
    parts += [box([10, 0.6, 4], theme.wood, position=[a[0] + 8, GROUND + 2.2, a[2] - 4]),
              cyl(0.5, 12, "#3b3f45", position=[a[0] + 2, GROUND + 6, a[2] - 6]),
              box([5, 3.5, 0.5], "#3f7fb5", position=[a[0] + 2, GROUND + 11, a[2] - 6]),
              cyl(0.5, 10, "#8a5a34", position=[b[0], GROUND + 5, b[2] + 6]),
              box([6, 2.5, 0.5], theme.accent, position=[b[0] + 2, GROUND + 9, b[2] + 6])]
    return node("TowerRoads", components=[renderer(group(parts))])


INVISIBLE = {"color": "#ffffff00", "transparent": True, "lit": False, "vertexColor": False}
DECK_WOOD, DECK_EDGE, RAIL, CORE, ROOF = "#d9a066", "#f4f1ea", "#ffffff", "#e8e1d2", "#d9573b"


def ring(radius, y, count, fn):
    return [fn(radius * math.cos(2 * math.pi * i / count), y, radius * math.sin(2 * math.pi * i / count),
               360.0 * i / count) for i in range(count)]


def deck_parts(k, top):
    """One deck of the tower, in the tower's own space: floor with a white edge, railing, and the columns
    that carry the deck above (or the pavilion roof over the top deck's stair head)."""
    y = paths.DECK_FIRST + paths.DECK_STEP * k
    R = paths.DECK_RADII[k]
    parts = [cyl(R, 1.2, DECK_EDGE, segments=20, position=[0, y - 0.6, 0]),
             cyl(R - 1.2, 0.1, DECK_WOOD, segments=20, position=[0, y + 0.05, 0])]
    n = 16
    seg = 2 * R * math.sin(math.pi / n)
    parts += ring(R - 0.4, y, n, lambda x, yy, z, a: box([0.5, 4.2, 0.5], RAIL, position=[x, yy + 2.1, z]))
    parts += [box([seg, 0.5, 0.5], RAIL, position=[(R - 0.4) * math.cos(math.pi * (2 * i + 1) / n), y + 4.2,
                                                    (R - 0.4) * math.sin(math.pi * (2 * i + 1) / n)],
                  rotation=[0, -math.degrees(math.pi * (2 * i + 1) / n) + 90.0, 0]) for i in range(n)]
    if not top:
        r_up = paths.DECK_RADII[k + 1] - 3.5
        parts += ring(r_up, y, 6, lambda x, yy, z, a: cyl(0.9, paths.DECK_STEP, CORE, segments=6,
                                                           position=[x, yy + paths.DECK_STEP / 2, z]))
        # A painted band under the deck above, so the tiers read apart from above.
        parts.append(cyl(paths.DECK_RADII[k + 1] + 0.2, 0.8, ["#3f7fb5", "#2f7a4f", "#e0b23a", "#b5483c"][k % 4],
                         segments=20, position=[0, y + paths.DECK_STEP - 1.6, 0]))
    else:
        rr = R * 0.5
        parts += ring(rr - 1.0, y, 4, lambda x, yy, z, a: cyl(0.5, 7.0, CORE, segments=5, position=[x, yy + 3.5, z]))
        parts.append(cyl(rr + 1.0, 4.5, ROOF, top_radius=0.6, segments=10, position=[0, y + 9.2, 0]))
        parts.append(cyl(0.25, 6.0, "#3b3f45", position=[0, y + 13.5, 0]))
        parts.append(box([0.2, 2.2, 3.4], theme_flag(k), position=[0, y + 15.2, 1.8]))
    return parts


def theme_flag(k):
    return ["#f2c14e", "#e4572e", "#3f7fb5", "#2f7a4f", "#e86aa6"][k % 5]


def tower_layer(level):
    """The tower at a deck level: a stone foot, the core with its stairs, and level + 1 decks."""
    decks = level + 1
    top_y = paths.DECK_FIRST + paths.DECK_STEP * (decks - 1)
    parts = [cyl(15.0, 3.0, "#a39a8a", segments=20, position=[0, 1.5, 0]),
             cyl(4.2, top_y + 2.0, CORE, segments=10, position=[0, (top_y + 2.0) / 2, 0]),
             box([3.4, 6.0, 1.0], "#6b4a2c", position=[-1.2, 3.0 + 3.0, -4.0], rotation=[0, -20, 0])]
    # Stair bands winding round the core.
    for k in range(decks):
        y0 = 3.0 + paths.DECK_STEP * k
        for s in range(4):
            a = math.radians(90.0 * s + 30.0 * k)
            parts.append(box([3.0, 0.8, 2.2], "#b58a5a", position=[4.6 * math.cos(a), y0 + s * 2.6, 4.6 * math.sin(a)],
                             rotation=[0, -math.degrees(a), 0]))
    for k in range(decks):
        parts += deck_parts(k, k == decks - 1)
    return mesh_node("Layer_%d" % level, group(parts), active=(level == 1))


def coin_pile(i):
    # Big, bright stacks: the store is read from far above.
    x, z = -7.2 + (i % 5) * 3.6, -2.0 + (i // 5) * 3.8
    layers = 2 + (i * 7) % 3
    parts = [cyl(1.6, 0.9, "#f2c14e", segments=10, position=[x, 0.5 + 0.92 * h, z]) for h in range(layers)]
    parts.append(cyl(1.2, 0.25, "#ffe58a", segments=10, position=[x, 0.5 + 0.92 * layers, z]))
    return mesh_node("Coin_%d" % (i + 1), group(parts), active=False)


def diamond(i):
    x, z = -3.6 + (i % 4) * 2.4, -1.2 + (i // 4) * 2.4
    return mesh_node("Diamond_%d" % (i + 1), group([
        cyl(1.1, 1.4, "#6ccff6", top_radius=0.4, segments=6, position=[x, 2.9, z]),
        cyl(0.04, 1.8, "#3fa7d6", top_radius=1.1, segments=6, position=[x, 1.3, z])]),
        material={"color": "#ffffff", "lit": False}, active=False)


def particles(rate=0, burst=24, color=(1, 0.9, 0.35, 1), speed=(8, 18), size=(1.2, 2.4), life=(0.5, 1.0),
              gravity=10, cone=50, radius=3.0, texture=None, loop=False):
    p = {"type": "ParticleSystem", "loop": loop, "playOnAwake": False, "duration": 1.0, "rate": rate,
         "burstCount": burst, "maxParticles": max(burst, 8) + 16, "lifetime": list(life), "speed": list(speed),
         "size": list(size), "endSize": 0.2, "startColor": list(color), "endColor": [1, 1, 1, 0],
         "gravity": gravity, "coneAngle": cone, "radius": radius}
    if texture:
        p["texture"] = texture
    return p


def hint_node():
    """The marker over the tower while a level can be bought: a golden arrow that pops up and bobs."""
    # Stood up towards the camera, so that from above it reads as an arrow pointing down at the tower.
    arrow = mesh_node("Arrow", group([cyl(0.05, 7.0, "#ffd54a", top_radius=5.5, segments=4, position=[0, 3.5, 0]),
                                      box([3.6, 6.5, 1.2], "#ffd54a", position=[0, 10.0, 0]),
                                      box([4.4, 7.3, 0.8], "#b5741c", position=[0, 9.8, -0.3])]),
                      rotation=paths.UI_FACING, material={"color": "#ffffff", "lit": False})
    anim = {"type": "Animator", "default": "JustIdle",
            "states": [{"name": "JustIdle", "clip": "Idle"}, {"name": "faceShowAnim", "clip": "Show"},
                       {"name": "faceAnim", "clip": "Bob"}],
            "transitions": [{"from": "faceShowAnim", "to": "faceAnim", "exitTime": 1.0}],
            "clips": {"Idle": {"length": 0.1, "tracks": [{"path": "Arrow", "property": "scale", "keys": [[0, 1, 1, 1]]},
                                                        {"path": "Arrow", "property": "position", "keys": [[0, 0, 0, 0]]}]},
                      "Show": {"length": 0.4, "tracks": [{"path": "Arrow", "property": "scale",
                                                          "keys": [[0, 0, 0, 0], [0.25, 1.25, 1.25, 1.25], [0.4, 1, 1, 1]]}]},
                      "Bob": {"length": 1.2, "loop": True, "tracks": [
                          {"path": "Arrow", "property": "position", "keys": [[0, 0, 0, 0], [0.6, 0, 5, 0], [1.2, 0, 0, 0]]},
                          {"path": "Arrow", "property": "scale", "keys": [[0, 1, 1, 1]]}]}}}
    return node("Hint", position=[0, 40, 0], components=[anim], children=[arrow])


def ui_label(name, pos, size, text, color, font, icon=None, key=None):
    kids = []
    if icon:
        kids.append({"name": "Icon", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
             "sizeDelta": [size[1], size[1]], "anchoredPosition": [0, 0]},
            {"type": "Image", "sprite": icon, "raycastTarget": False, "preserveAspect": True}]})
    n = {"name": name, "components": [
        {"type": "RectTransform", "sizeDelta": list(size), "anchoredPosition": list(pos)},
        {"type": "Label", "text": text, "fontSize": font, "color": color, "align": "center", "valign": "middle",
         "bold": True, "shadow": "#1d2b3acc", "shadowOffset": [2, -2]}]}
    if key:
        n["components"].append({"type": "LangProxy", "key": key})
    if kids:
        n["children"] = kids
    return n


def world_canvas(name, position, children):
    return {"name": name, "position": r(position), "components": [
        {"type": "RectTransform", "sizeDelta": [0, 0]},
        {"type": "Canvas", "renderMode": "world", "sortOrder": -10},
        {"type": "GraphicRaycaster"}], "children": children}


def ui_button(name, pos, size, caption_key, color, shadow):
    return {"name": name, "components": [
        {"type": "RectTransform", "sizeDelta": list(size), "anchoredPosition": list(pos)},
        {"type": "Image", "color": color, "raycastTarget": True, "sprite": "UI/round", "imageType": "sliced"},
        {"type": "Button", "transition": "color", "pressedScale": 0.92}],
        "children": [{"name": "Shadow", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1], "sizeDelta": [0, 10],
             "anchoredPosition": [0, 2]},
            {"type": "Image", "color": shadow, "raycastTarget": False, "sprite": "UI/round", "imageType": "sliced"}]},
            {"name": "Text", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-16, 0]},
                {"type": "Label", "text": caption_key, "fontSize": 34, "color": "#ffffff", "align": "center",
                 "valign": "middle", "bold": True, "shadow": "#1d2b3acc", "shadowOffset": [2, -2]},
                {"type": "LangProxy", "key": caption_key}]}]}


def observation_deck():
    """The observation tower, in its own space (the view puts it on the hill top): one model per deck level
    under Unlock/Layers, the ticket booth with its coin piles and diamonds, the store's labels and collect
    button, the hint, and the building site with its unlock button while the tower is shut. Its meshes are
    scenery; two invisible boxes take the taps: the tower (level window) and the booth (collect)."""
    booth_at = [-25.0, 0.0, 0.0]
    booth = mesh_node("Booth", group([
        box([12, 8, 8], "#f4f1ea", position=[0, 4, 0]), box([14, 1.6, 10], ROOF, position=[0, 8.8, 0]),
        box([14, 1.0, 10], "#f4f1ea", position=[0, 9.9, 0]), box([8, 3.2, 0.3], "#6ccff6", position=[0, 5.2, -4.05]),
        box([12.6, 1.4, 2.0], "#b58a5a", position=[0, 3.4, -4.8]), box([6.5, 2.4, 0.4], "#f2c14e", position=[0, 11.6, 0])]))
    store = node("Store", position=[2.0, 0, -9.0], children=[coin_pile(i) for i in range(10)])
    reward = node("Reward Pack", position=booth_at, children=[
        booth, store, node("CollectionFX", position=[1.0, 3, -8.0],
                           components=[particles(burst=30, speed=(10, 22), size=(1.0, 2.2))])])
    # Every child of Diamonds is one diamond of the store: the counter they lie on stands beside them.
    diamonds = node("Diamonds", position=[-12.0, 0, -21.0], children=[diamond(i) for i in range(8)])
    counter = mesh_node("DiamondCounter", group([box([11.0, 0.6, 6.0], "#8a5a34", position=[0, 0.3, 0])]),
                        position=[-12.0, 0, -21.0])
    click = node("RewardClick", position=[-19.0, 4.0, -10.0],
                 components=[renderer({"shape": "box", "size": [22, 12, 30]}, INVISIBLE)])
    ui = world_canvas("Fishing groundUI", [booth_at[0] - 24.0, 4.0, booth_at[2] - 22.0], [
        {"name": "Canvas", "components": [{"type": "RectTransform", "sizeDelta": [300, 170]}], "children": [
            {"name": "Panel", "components": [{"type": "RectTransform", "sizeDelta": [250, 100], "anchoredPosition": [0, 30]},
                                             {"type": "Image", "color": "#1d2b3aa8", "sprite": "UI/round", "imageType": "sliced",
                                              "raycastTarget": False}]},
            ui_label("money", [16, 54], [220, 46], "0", "#FFE15Aff", 38, icon="UI/coin_02"),
            ui_label("diamond", [16, 8], [220, 40], "0", "#9CEBFFff", 32, icon="UI/diamond_11"),
            ui_button("btnCollect", [0, -52], [200, 64], "Collect", "#0AD4D2ff", "#15858Eff")]}])
    layers = node("Layers", children=[tower_layer(level) for level in range(1, 5)])
    top = paths.DECK_FIRST + paths.DECK_STEP * 4 + 16.0
    unlock = node("Unlock", position=[0, 0, 0], components=[
        renderer({"shape": "box", "size": [44, top, 44], "position": [0, top / 2, 0]}, INVISIBLE)],
        children=[layers, reward, diamonds, counter, click, ui, hint_node()])
    site = [cyl(21.0, 2.5, "#a39a8a", segments=20, position=[0, 1.25, 0]), cyl(4.2, 14.0, CORE, segments=10, position=[0, 7, 0])]
    for dx in (-9, 9):
        for dz in (-9, 9):
            site.append(box([0.8, 24.0, 0.8], "#c8a060", position=[dx, 12.0, dz]))
    for h in (8.0, 16.0, 24.0):
        site.append(box([19.0, 0.6, 19.0], "#a07840", position=[0, h, 0]))
    site += [box([3, 2, 3], "#c8a060", position=[14, 3.5, -8]), box([6, 1, 2], "#8a6a4a", position=[-14, 3, 10]),
             cyl(5, 3, "#e2c990", top_radius=1.0, position=[12, 4, 10])]
    lock = node("Lock", active=False, children=[
        mesh_node("Site", group(site)),
        world_canvas("UnlockUI", [0, 30.0, -14.0], [
            {"name": "Canvas", "components": [{"type": "RectTransform", "sizeDelta": [320, 150]}], "children": [
                ui_label("Title", [0, 44], [320, 48], "Observation Deck", "#ffffff", 34, key="Observation Deck"),
                ui_button("btnUnlock", [0, -20], [270, 78], "Open the tower", "#F2A23Aff", "#9A5B1Fff")]}])])
    tree = node("ObservationDeck", children=[
        unlock, lock,
        node("ObservationDeckCenter", position=[0, 36, 0]),
        node("UnlockFX", position=[0, 30, 0], components=[particles(burst=60, color=(1, 0.95, 0.6, 1), speed=(20, 40),
                                                                  size=(1.5, 3.0), life=(0.8, 1.6), gravity=25, cone=70, radius=12)]),
        node("LevelUp", position=[0, 20, -10], components=[particles(burst=36, color=(0.55, 1, 0.55, 1), speed=(15, 30),
                                                                   size=(1.2, 2.5), gravity=15, cone=40, radius=8,
                                                                   texture="UI/star")])])
    return mark_tower_scenery(tree)


def mark_tower_scenery(n):
    if n["name"] not in ("Unlock", "RewardClick") and any(c.get("type") == "MeshRenderer" for c in n.get("components", [])):
        n["layer"] = SCENERY_LAYER
    for c in n.get("children", []):
        mark_tower_scenery(c)
    return n


VISITOR_SIZE = 1.5
# Ten visitors: skin, shirt, trousers, and what they wear on their heads.
VISITORS = [
    ("#f1c9a5", "#e4572e", "#2f4a78", "cap", "#f4f1ea"), ("#d9a47a", "#3f7fb5", "#3b3f45", "hair", "#3a2a1e"),
    ("#8d5a3b", "#f2c14e", "#2f7a4f", "sunhat", "#f4e3b0"), ("#f1c9a5", "#2f7a4f", "#c9b58a", "hair", "#c9822f"),
    ("#e8b896", "#e86aa6", "#f4f1ea", "sunhat", "#e4572e"), ("#6b4530", "#f4f1ea", "#3f7fb5", "cap", "#e4572e"),
    ("#f1c9a5", "#9b59b6", "#3b3f45", "hair", "#f2d16b"), ("#d9a47a", "#1abc9c", "#8a5a34", "cap", "#f2c14e"),
    ("#8d5a3b", "#d94c3d", "#f2c14e", "hair", "#1e1a18"), ("#e8b896", "#f28c38", "#2f4a78", "sunhat", "#3f7fb5"),
]


def visitor(index, skin, shirt, trousers, head, head_color):
    """A visitor, about four units tall (the views show it three times that, a little taller than a boat is
    wide), facing +Z, built chunky with a bright top so that it reads from the camera high above. Legs and arms
    hang from hip and shoulder pivots under "Rig" so the clips can swing them; the right hand holds a camera
    with its flash."""
    backpack = index % 3 == 0
    body = [box([1.0, 1.0, 0.55], shirt, position=[0, 1.45, 0]), box([1.05, 0.25, 0.6], trousers, position=[0, 0.95, 0]),
            cyl(0.36, 0.5, skin, segments=8, position=[0, 2.2, 0]),
            box([0.12, 0.1, 0.05], "#2b2b2b", position=[-0.13, 2.25, 0.35]), box([0.12, 0.1, 0.05], "#2b2b2b", position=[0.13, 2.25, 0.35])]
    if head == "cap":
        body += [cyl(0.39, 0.22, head_color, segments=8, position=[0, 2.52, 0]), box([0.6, 0.06, 0.4], head_color, position=[0, 2.45, 0.4])]
    elif head == "sunhat":
        body += [cyl(0.85, 0.08, head_color, segments=10, position=[0, 2.47, 0]), cyl(0.38, 0.3, head_color, segments=8, position=[0, 2.62, 0])]
    else:
        body += [cyl(0.4, 0.2, head_color, segments=8, position=[0, 2.5, -0.02]), box([0.7, 0.45, 0.2], head_color, position=[0, 2.28, -0.3])]
    if backpack:
        body.append(box([0.8, 0.8, 0.35], "#8a5a34", position=[0, 1.5, -0.45]))
    leg = lambda: group([box([0.38, 0.85, 0.4], trousers, position=[0, -0.45, 0]), box([0.4, 0.18, 0.55], "#3b3f45", position=[0, -0.88, 0.07])])
    arm = lambda: group([box([0.28, 0.85, 0.3], shirt, position=[0, -0.38, 0]), box([0.24, 0.2, 0.24], skin, position=[0, -0.85, 0])])
    flash = particles(burst=10, color=(1, 1, 0.85, 1), speed=(1, 4), size=(0.8, 1.6), life=(0.12, 0.25), gravity=0, cone=60,
                      radius=0.1)
    cam = node("Camera", position=[0, -0.95, 0.18], components=[renderer(group([
        box([0.5, 0.34, 0.26], "#2b2b2b"), cyl(0.12, 0.16, "#5b5f66", position=[0, 0, 0.18], rotation=[90, 0, 0])]))],
        children=[node("Flash", position=[0, 0.05, 0.3], components=[flash])])
    kids = [mesh_node("Body", group(body)),
            mesh_node("LegL", leg(), position=[-0.24, 0.95, 0]), mesh_node("LegR", leg(), position=[0.24, 0.95, 0]),
            mesh_node("ArmL", arm(), position=[-0.65, 1.9, 0]),
            mesh_node("ArmR", arm(), position=[0.65, 1.9, 0], children=[cam])]

    def swing(path, amp, phase):
        k = [[t, amp * math.sin(2 * math.pi * (t / 0.7) + phase), 0, 0] for t in (0.0, 0.175, 0.35, 0.525, 0.7)]
        return {"path": "Rig/" + path, "property": "rotation", "keys": [[round(a, 3) for a in key] for key in k]}
    walk = {"length": 0.7, "loop": True, "tracks": [
        swing("LegL", 32, 0), swing("LegR", 32, math.pi), swing("ArmL", 26, math.pi), swing("ArmR", 26, 0),
        {"path": "Rig/Body", "property": "position", "keys": [[0, 0, 0, 0], [0.175, 0, 0.08, 0], [0.35, 0, 0, 0],
                                                          [0.525, 0, 0.08, 0], [0.7, 0, 0, 0]]}]}
    photo = {"length": 2.0, "loop": True, "tracks": [
        {"path": "Rig/ArmR", "property": "rotation", "keys": [[0, -20, 0, 0], [0.35, -95, 0, -25], [2.0, -95, 0, -25]]},
        {"path": "Rig/ArmL", "property": "rotation", "keys": [[0, -15, 0, 0], [0.35, -90, 0, 30], [2.0, -90, 0, 30]]},
        {"path": "Rig/LegL", "property": "rotation", "keys": [[0, 0, 0, 0]]},
        {"path": "Rig/LegR", "property": "rotation", "keys": [[0, 0, 0, 0]]},
        {"path": "Rig/Body", "property": "position", "keys": [[0, 0, 0, 0], [1.0, 0, -0.05, 0], [2.0, 0, 0, 0]]}]}
    anim = {"type": "Animator", "default": "Wallk", "states": [{"name": "Wallk", "clip": "Walk"}, {"name": "TakePhoto", "clip": "Photo"}],
            "clips": {"Walk": walk, "Photo": photo}}
    tree = node("Role%d" % index, components=[anim], children=[node("Rig", scale=VISITOR_SIZE, children=kids)])
    return mark_tower_scenery(tree)


def write_visitors():
    for i, v in enumerate(VISITORS):
        write("Role/Role%d" % (i + 1), visitor(i + 1, *v))


# ----------------------------------------------------------------------------------------------- effects, camera
def coin_count():
    return {"name": "coinCount", "components": [
        {"type": "RectTransform", "sizeDelta": [260, 64], "pivot": [0.5, 0.5]},
        {"type": "Canvas", "renderMode": "world", "sortOrder": 20},
        {"type": "CanvasGroup", "alpha": 1, "interactable": False, "blocksRaycasts": False},
        {"type": "FxEarnProxy"}],
        "children": [{"name": "Text (TMP)", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "Label", "text": "", "fontSize": 46, "color": "#FFE15Aff", "align": "center", "valign": "middle",
             "bold": True, "rich": True, "shadow": "#1d2b3acc", "shadowOffset": [3, -3]}]}]}


def level_up():
    # Drawn four times this size over a lock: a light, see-through crown, so the gates and boats stay in sight.
    rays = [box([0.35, 4.5, 0.35], "#fff2a8", position=[3.2 * math.cos(a), 2.25, 3.2 * math.sin(a)])
            for a in [k * math.pi / 4 for k in range(8)]]
    ring = [cyl(3.6, 0.3, "#ffd54a", segments=12, position=[0, 0.3, 0]),
            cyl(2.6, 0.35, "#fff6c9", segments=12, position=[0, 0.4, 0])]
    arrow = [box([1.0, 3.0, 1.0], "#7ee081", position=[0, 5.0, 0]), cyl(1.4, 1.6, "#7ee081", top_radius=0.0, position=[0, 7.2, 0])]
    sparkles = {"type": "ParticleSystem", "loop": False, "duration": 1.5, "rate": 12, "burstCount": 36, "maxParticles": 64,
                "lifetime": [0.8, 1.6], "speed": [30, 60], "size": [3, 6], "endSize": 0.2,
                "startColor": [1, 0.9, 0.35, 1], "endColor": [1, 1, 0.8, 0], "gravity": 40, "coneAngle": 35, "radius": 6,
                "spin": [-180, 180], "texture": "UI/star"}
    return node("LevelUp", components=[{"type": "CycleSelfProxy", "waitTime": 3.0, "spin": 120.0},
                                       renderer(group(ring + rays + arrow), {"color": "#ffffff99", "transparent": True, "lit": False}),
                                       sparkles])


PITCH = paths.CAMERA_PITCH  # the labels over the harbour face the camera at the same pitch
DIST = 700.0


def camera_pos(gx, gz, gy=0.0):
    f = [0.0, -math.sin(math.radians(PITCH)), math.cos(math.radians(PITCH))]
    return [gx - f[0] * DIST, gy - f[1] * DIST, gz - f[2] * DIST]


def main_camera():
    # A new harbour opens on the first floor's site, its build button near the middle of the screen and the
    # floors above in the upper half; a factory switch comes back to this point too.
    p = camera_pos(*paths.CAMERA_HOME)
    return node("MainCamera", position=p, rotation=[PITCH, 0, 0], components=[
        {"type": "Camera", "projection": "orthographic", "orthographicSize": 160, "near": 1, "far": 2500,
         "clear": "color", "background": "#8fd3f0", "main": True,
         # Every layer but "UI" (5): models shown inside windows are drawn by their window's own camera.
         "cullingMask": 0xFFFFFFFF & ~(1 << 5)},
        {"type": "CameraDragCTR", "enableViewBlockRange": True, "minGraphicSize": 110, "maxGraphicSize": 380,
         "groundY": 0.0, "rollerSensitivity": 260, "moveSmoothTime": 0.2, "moveSmoothMaxSpeed": 4000,
         "viewSizeSmoothTime": 0.2}])


def area(name, x0, x1, z0, z1, edge):
    def c(x, z):
        p = camera_pos(x, z)
        return [round(p[0], 2), round(p[2], 2)]
    return node(name, components=[{"type": "ViewableCameraArea", "edgeRange": edge, "rightBot": c(x1, z0),
                                   "leftBot": c(x0, z0), "leftTop": c(x0, z1), "rightTop": c(x1, z1)}])


def camera_ranges():
    # Ground points the screen centre may look at: wide at the closest zoom, narrower at the widest. Every
    # canal's framing (game/scene/CameraFraming.h: the level panel and the locks up to the top pool, in the
    # free band between the bars) lies inside them at its zoom, so a drag never jumps away from it.
    write("Data/CameraMoveRange/CameraMoveRange_1", node("CameraMoveRange_1", children=[
        area("CameraMoveRangeMin", -600.0, 120.0, -80.0, 470.0, 40.0),
        area("CameraMoveRangeMax", -480.0, -60.0, -40.0, 440.0, 40.0)]))
    write("Data/CameraMoveRange/CameraMoveRange_2", node("CameraMoveRange_2", children=[
        area("CameraMoveRangeMin", -720.0, 120.0, -120.0, 700.0, 40.0),
        area("CameraMoveRangeMax", -560.0, -20.0, -80.0, 680.0, 40.0)]))


SCENERY_LAYER = 8  # drawn, never tapped (game/scene/Tool.h)


def mark_scenery(n, inside_gate=False):
    """Everything of a factory model but its gates and valves is scenery: taps go through it."""
    inside_gate = inside_gate or n["name"].startswith("Door_") or n["name"].startswith("Gate_")
    if not inside_gate and any(c.get("type") == "MeshRenderer" for c in n.get("components", [])):
        n["layer"] = SCENERY_LAYER
    for c in n.get("children", []):
        mark_scenery(c, inside_gate)
    return n


# ----------------------------------------------------------------------------------------------- fishing ground
# The fishing ground of layout 2 (factories 2, 5 and 8): one template "Factory/FishFactory" in world units,
# laid on the paths of tools/make_path_data.py (machines at the start of each fish line, the dock where they
# end, the ship's berth beside it). Everything the player unlocks hangs under "Unlock", the lock screen under
# "Lock"; the quay itself stands whatever the state.
FISH_COLORS = ["#ff8c42", "#3fb6f2", "#ff5d8f", "#b8e04a"]   # by machine: the fish it catches
MACHINE_COLORS = [("#f2c14e", "#d94c3d"), ("#3e8f86", "#f2c14e"), ("#e4572e", "#f4f1ea"), ("#2f6fb0", "#f2c14e")]
STORE = [-396.0, 0.0, 159.0]       # the coin piles and diamonds, on the south quay between the fish's ways
SPOTS = [[-440.0, 115.0], [-445.0, 170.0], [-425.0, 215.0], [-390.0, 105.0]]


def fish_mesh(color, scale=1.0):
    # Seen from the camera high above, a fish is its back: a broad body tapering to the head, a wide tail fan,
    # a fin on top and eyes on both sides, in its machine's colour with a pale belly under it.
    s = scale
    belly = "#fff4e0"
    return group([box([2.6 * s, 1.4 * s, 2.4 * s], color, position=[0, 1.0 * s, 0]),
                  box([1.8 * s, 1.2 * s, 0.9 * s], color, position=[0, 0.95 * s, 1.55 * s]),
                  box([2.2 * s, 0.5 * s, 2.0 * s], belly, position=[0, 0.4 * s, 0.2 * s]),
                  box([0.9 * s, 0.8 * s, 0.6 * s], color, position=[0, 1.0 * s, -1.45 * s]),
                  box([2.8 * s, 0.35 * s, 0.9 * s], color, position=[0, 1.0 * s, -2.05 * s]),
                  box([0.4 * s, 0.8 * s, 1.4 * s], "#ffffff", position=[0, 1.95 * s, 0.1 * s]),
                  box([0.4 * s, 0.4 * s, 0.4 * s], "#1d2b3a", position=[0.9 * s, 1.25 * s, 1.6 * s]),
                  box([0.4 * s, 0.4 * s, 0.4 * s], "#1d2b3a", position=[-0.9 * s, 1.25 * s, 1.6 * s])])


def fish_models():
    for i, color in enumerate(FISH_COLORS):
        write("Fish/Fish_%d_Normal" % (i + 1), node("Fish_%d_Normal" % (i + 1), components=[renderer(fish_mesh(color))]))


def fish_box_mesh():
    # A blue fish crate with white rims and the catch showing on top.
    return group([box([3.6, 2.0, 3.0], "#2f80c1", "#3c95d8", position=[0, 1.0, 0]),
                  box([3.8, 0.4, 3.2], "#f4f1ea", position=[0, 2.1, 0]),
                  box([2.8, 0.5, 2.2], "#d4e9f7", position=[0, 2.2, 0]),
                  box([0.8, 0.6, 2.0], "#ff8c42", position=[-0.6, 2.5, 0]),
                  box([0.8, 0.6, 2.0], "#ff5d8f", position=[0.6, 2.5, 0])])


def fish_box():
    write("Box_5", node("Box_5", components=[renderer(fish_box_mesh())]))


def wave(rate=14):
    return {"type": "ParticleSystem", "loop": True, "duration": 1.0, "rate": rate, "maxParticles": 40,
            "lifetime": [0.6, 1.0], "speed": [2, 5], "size": [0.8, 1.4], "endSize": 2.0, "startColor": [1, 1, 1, 0.55],
            "endColor": [1, 1, 1, 0], "gravity": 0, "coneAngle": 70, "radius": 3, "texture": "UI/circle"}


def fishing_boat():
    # A red trawler, bow toward +Z: wheelhouse forward, twenty crate places on the open work deck aft (in sight
    # from the camera while it loads at the berth), a bow wave.
    length, beam, depth = 52.0, 17.0, 6.0
    top = depth - 2.2
    parts = [{"shape": "hull", "length": length, "beam": beam, "depth": depth, "bow": 0.3, "sheer": 0.15,
              "stations": 8, "color": "#d94c3d", "deckColor": "#e8d3a8", "position": [0, -2.2, 0]}]
    run = length * 0.7
    parts += [box([1.2, 1.2, run], "#f4f1ea", position=[sx * (beam / 2 - 0.6), top + 0.6, -length / 2 + run / 2])
              for sx in (1, -1)]
    parts.append(box([beam, 1.2, 1.2], "#f4f1ea", position=[0, top + 0.6, -length / 2 + 0.6]))
    parts += [box([11, 7, 9], "#f4f1ea", "#3f7fb5", position=[0, top + 3.5, 13]),
              box([9, 1.6, 0.4], "#6ccff6", position=[0, top + 5.2, 17.6]),
              box([12, 0.8, 10], "#3f7fb5", position=[0, top + 7.4, 13]),
              cyl(1.0, 6.0, "#f2c14e", position=[0, top + 10.5, 10]),
              cyl(0.5, 20.0, "#f4f1ea", position=[0, top + 10.0, 4]),
              box([0.4, 0.4, 22.0], "#f4f1ea", position=[0, top + 16.0, -6.0], rotation=[-25, 0, 0]),
              cyl(1.2, 1.0, "#f2c14e", position=[sx * (beam / 2 - 1.2), top + 1.0, -6]) if False else
              box([beam - 3, 0.3, 24], "#c9a477", position=[0, top + 0.15, -12.0])]
    parts += [cyl(1.1, 0.8, "#f2c14e", position=[sx * (beam / 2 + 0.2), top - 0.8, z], rotation=[0, 0, 90])
              for sx in (1, -1) for z in (-8, 4, 14)]
    poses = []
    for k in range(20):
        row, col = divmod(k, 4)
        x = -5.4 + col * 3.6
        z = -22.0 + row * 4.0
        poses.append(node("Crate_%d" % k, position=[x, top + 0.3, z], components=[renderer(fish_box_mesh())]))
    return node("Fishing_boat_E", components=[renderer(group(parts))], children=[
        node("BoxPoses", children=poses),
        node("wave", position=[0, 0.5, length / 2 - 2], components=[wave()])])


def machine(i):
    # A net crane at the water's edge: its boom lifts a net of fish out of the basin, swings toward the dock
    # and drops three fish, one by one, onto their way there.
    body, trim = MACHINE_COLORS[i]
    fish = FISH_COLORS[i]
    base = group([cyl(7.0, 3.0, "#7a5a3a", segments=10, position=[0, 0.5, 0]),
                  cyl(5.5, 6.0, body, segments=8, position=[0, 5.0, 0]),
                  box([8, 5, 6], trim, body, position=[0, 10.5, -1.5]),
                  box([5, 1.6, 0.4], "#6ccff6", position=[0, 11.5, 1.6]),
                  cyl(1.2, 5.0, "#3b3f45", position=[0, 15.0, -2.5])])
    fishes = node("Fishes", position=[0, -1.5, 0], children=[
        node("Fish_%d" % k, position=[(k - 2) * 1.2, 0.2 * (k % 2), 0.6 * ((k % 3) - 1)], rotation=[0, 40 * k, 0],
             scale=0.8, components=[renderer(fish_mesh(fish))], active=False) for k in range(5)])
    net = node("Net", position=[0, -2.0, 18.0], children=[
        mesh_node("NetBag", group([cyl(3.2, 2.8, "#e8e1d2", top_radius=2.2, segments=8, position=[0, -2.4, 0]),
                                   cyl(3.4, 0.5, trim, segments=8, position=[0, -1.0, 0])])),
        fishes])
    arm = node("Arm", position=[0, 14.0, 0], components=[renderer(group([
        box([2.0, 2.0, 20.0], trim, position=[0, 0, 9.0]),
        box([1.2, 1.2, 8.0], body, position=[0, 2.4, 2.0], rotation=[-20, 0, 0]),
        cyl(0.25, 14.0, "#2b2b2b", position=[0, -6.0, 18.0])]))], children=[net])
    # One cycle of 3.6 s: the net rises with three fish (SetAllFishActive), the boom swings round, the fish
    # drop one by one (GetFish), the boom swings back and the net goes down again.
    clip = {"length": 3.6, "loop": True,
            "tracks": [{"path": "Arm", "property": "rotation",
                        "keys": [[0, 0, 0, 0], [0.9, 0, 0, 0], [1.4, 0, 140, 0], [2.5, 0, 140, 0], [3.0, 0, 0, 0],
                                 [3.6, 0, 0, 0]]},
                       {"path": "Arm/Net", "property": "position",
                        "keys": [[0, 0, -14.0, 18], [0.8, 0, -2.0, 18], [2.9, 0, -2.0, 18], [3.6, 0, -14.0, 18]]}],
            "events": [{"time": 0.05, "name": "SetAllFishActive"}, {"time": 1.6, "name": "GetFish"},
                       {"time": 1.95, "name": "GetFish"}, {"time": 2.3, "name": "GetFish"}]}
    animator = {"type": "Animator", "default": "Work", "states": [{"name": "Work", "clip": "Work"}],
                "clips": {"Work": clip}}
    fishing = node("Fishing", components=[still(base), {"type": "FishMachineSend", "index": i}, animator],
                   children=[arm])
    buoys = [cyl(1.0, 1.2, "#ff5d5d" if k % 2 else "#f4f1ea", segments=6,
                 position=[14 * math.cos(math.radians(a)), -2.4, 14 * math.sin(math.radians(a))])
             for k, a in enumerate(range(200, 340, 20))]
    x, z = SPOTS[i]
    return node("Fishing_spot_%d" % (i + 1), position=[x, 0.0, z], rotation=[0, [170, 250, 300, 150][i], 0],
                children=[fishing, node("line3", components=[still(group(buoys))])])


def fish_coin_pile(k):
    # A stack of big gold coins: one per ship paid since the last collection, so each must read on its own.
    h = 3 + (k % 3)
    parts = [cyl(2.6, 1.1, "#f2c14e" if j % 2 else "#ffd54a", segments=10, position=[0, 0.55 + 1.1 * j, 0]) for j in range(h)]
    parts.append(cyl(1.9, 0.3, "#fff2a8", segments=10, position=[0, 1.1 * h + 0.15, 0]))
    col, row = k % 5, k // 5
    return node("Coins_%d" % k, position=[-10.8 + col * 5.4, 1.2, -3.0 + row * 6.0], components=[renderer(group(parts))],
                active=False)


def fish_diamond(k):
    gem = group([cyl(1.8, 1.6, "#5ee7ff", top_radius=1.2, segments=6, position=[0, 2.6, 0]),
                 cyl(1.8, 2.4, "#29b6f6", top_radius=0.05, segments=6, position=[0, 0.6, 0], rotation=[180, 0, 0]),
                 cyl(0.9, 0.3, "#e6fbff", segments=6, position=[0, 3.5, 0])])
    return node("Diamond_%d" % k, position=[-10.5 + k * 3.0, 2.0, 7.5], components=[renderer(gem)], active=False)


def pallet():
    return group([box([28, 1.2, 14], "#b58a5a", "#c9a06a", position=[0, 0.6, 0])] +
                 [box([28, 0.3, 1.4], "#8a5a34", position=[0, 1.25, z]) for z in (-6, -2, 2, 6)])


def store_ui():
    def rect(size, pos, anchor=(0.5, 0.5)):
        return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": [0.5, 0.5],
                "sizeDelta": list(size), "anchoredPosition": list(pos)}

    def label(name, text, size, pos, font, color="#FFFFFFff", key=None):
        comps = [rect(size, pos), {"type": "Label", "text": text, "fontSize": font, "color": color, "align": "center",
                                   "valign": "middle", "bold": True, "autoSize": True, "minSize": 14,
                                   "shadow": "#1d2b3acc", "shadowOffset": [2, -2]}]
        if key:
            comps.append({"type": "LangProxy", "key": key})
        return {"name": name, "components": comps}

    def icon(name, sprite, size, pos):
        return {"name": name, "components": [rect(size, pos), {"type": "Image", "color": "#FFFFFFff",
                                                               "raycastTarget": False, "sprite": "UI/" + sprite}]}
    panel = {"name": "Panel", "components": [rect([300, 150], [0, 0]),
                                             {"type": "Image", "color": "#1d3b5ae6", "raycastTarget": False,
                                              "sprite": "UI/round", "imageType": "sliced"}],
             "children": [label("Title", "Fish Store", [260, 30], [0, 55], 22, "#BFE9FFff", "Fish Store"),
                          icon("CoinIcon", "coin_02", [34, 34], [-120, 18]),
                          label("money", "0", [120, 36], [-50, 18], 26, "#FFE15Aff"),
                          icon("DiamondIcon", "diamond_11", [34, 34], [40, 18]),
                          label("diamond", "0", [80, 36], [100, 18], 26, "#8FF0FFff")]}
    collect = {"name": "btnCollect", "components": [rect([200, 60], [0, -40]),
                                                    {"type": "Image", "color": "#3cc45aff", "raycastTarget": True,
                                                     "sprite": "UI/round", "imageType": "sliced"},
                                                    {"type": "Button", "transition": "color", "pressedScale": 0.92}],
               "children": [label("Text", "Collect", [180, 40], [0, 0], 26, key="Collect")]}
    # Panel first, button on top; the labels are looked up as "Canvas/money" and "Canvas/diamond".
    money = panel["children"].pop(2)
    diam = panel["children"].pop(3)
    # Over the water just in front of the quay, so that it shows under the store and the coin piles stay in
    # sight.
    return node("Fishing groundUI", position=[STORE[0], 30.0, 128.0], children=[
        {"name": "Canvas", "components": [rect([300, 150], [0, 0]), {"type": "Canvas", "renderMode": "world", "sortOrder": -12},
                                          {"type": "GraphicRaycaster"}],
         "children": [panel, money, diam, collect]}])


def unlock_ui():
    def rect(size, pos):
        return {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
                "sizeDelta": list(size), "anchoredPosition": list(pos)}
    button = {"name": "btnUnlock", "components": [rect([300, 100], [0, 0]),
                                                  {"type": "Image", "color": "#ff9f1cff", "raycastTarget": True,
                                                   "sprite": "UI/round", "imageType": "sliced"},
                                                  {"type": "Button", "transition": "color", "pressedScale": 0.92}],
              "children": [{"name": "Shadow", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0],
                                                              "pivot": [0.5, 0], "sizeDelta": [0, 10], "anchoredPosition": [0, 0]},
                                                             {"type": "Image", "color": "#c26a00ff", "raycastTarget": False,
                                                              "sprite": "UI/round", "imageType": "sliced"}]},
                           {"name": "Icon", "components": [rect([64, 64], [-100, 4]),
                                                           {"type": "Image", "color": "#FFFFFFff", "raycastTarget": False,
                                                            "sprite": "UI/icon_fish"}]},
                           {"name": "Title", "components": [rect([200, 34], [30, 20]),
                                                            {"type": "Label", "text": "Fishing Grounds", "fontSize": 22,
                                                             "color": "#FFFFFFff", "align": "center", "valign": "middle",
                                                             "bold": True, "autoSize": True, "minSize": 14},
                                                            {"type": "LangProxy", "key": "Fishing Grounds"}]},
                           {"name": "Text", "components": [rect([200, 44], [30, -16]),
                                                           {"type": "Label", "text": "Unlock", "fontSize": 34,
                                                            "color": "#FFFFFFff", "align": "center", "valign": "middle",
                                                            "bold": True, "autoSize": True, "minSize": 16,
                                                            "shadow": "#7a3d00cc", "shadowOffset": [2, -2]},
                                                           {"type": "LangProxy", "key": "Unlock"}]}]}
    return node("UnlockUI", children=[{"name": "Canvas", "position": [-400.0, 24.0, 185.0],
                                       "components": [rect([300, 100], [0, 0]),
                                                      {"type": "Canvas", "renderMode": "world", "sortOrder": -12},
                                                      {"type": "GraphicRaycaster"}],
                                       "children": [button]}])


def fish_hint():
    # A bouncing exclamation badge over the machines while a level can be bought.
    # A red disc lying square to the camera with a white "!" on it.
    badge = group([cyl(4.5, 1.2, "#ff3b30", segments=12, position=[0, 0, 0]),
                   cyl(3.8, 0.2, "#ff6a5f", segments=12, position=[0, 0.65, 0]),
                   box([1.5, 0.4, 4.2], "#ffffff", position=[0, 0.9, 0.9]),
                   box([1.5, 0.4, 1.3], "#ffffff", position=[0, 0.9, -2.3])])
    clips = {"faceAnim": {"length": 1.0, "loop": True, "tracks": [{"path": "Badge", "property": "position",
                                                                   "keys": [[0, 0, 0, 0], [0.5, 0, 5, 0], [1.0, 0, 0, 0]]}]},
             "faceShowAnim": {"length": 0.4, "tracks": [{"path": "Badge", "property": "scale",
                                                          "keys": [[0, 0.2, 0.2, 0.2], [0.3, 1.2, 1.2, 1.2], [0.4, 1, 1, 1]]}]},
             "JustIdle": {"length": 0.1, "loop": True, "tracks": [{"path": "Badge", "property": "position",
                                                                   "keys": [[0, 0, 0, 0]]}]}}
    animator = {"type": "Animator", "default": "JustIdle",
                "states": [{"name": n, "clip": n} for n in ("faceAnim", "faceShowAnim", "JustIdle")],
                "transitions": [{"from": "faceShowAnim", "to": "faceAnim", "exitTime": 1.0}], "clips": clips}
    return node("Hint", position=[-440.0, 36.0, 160.0], rotation=[paths.CAMERA_PITCH - 90, 0, 0], active=False,
                components=[animator], children=[node("Badge", components=[renderer(badge)])])


def burst(name, color, count=40, radius=10, position=None):
    return node(name, position=position, components=[{
        "type": "ParticleSystem", "loop": False, "playOnAwake": False, "duration": 1.2, "rate": 0, "burstCount": count,
        "maxParticles": count + 8, "lifetime": [0.7, 1.4], "speed": [25, 55], "size": [3, 6], "endSize": 0.5,
        "startColor": color, "endColor": [1, 1, 1, 0], "gravity": 45, "coneAngle": 40, "radius": radius,
        "spin": [-180, 180], "texture": "UI/star"}])


def invisible_box(name, x0, x1, z0, z1, height):
    return node(name, components=[renderer(box([x1 - x0, height, z1 - z0], "#ffffff", position=[(x0 + x1) / 2, height / 2, (z0 + z1) / 2]),
                                           {"color": "#ffffff00", "transparent": True, "lit": False})])


def quay():
    # Always there: the quay's stone edge and paving, a shed with a red roof, a fish market's stall, bollards,
    # lamps, bunting along the berth, a net rack and a forklift. The lanes of floors 3 to 5 cross the quay's
    # north half high above it: everything stands in the south half, clear of the fish's ways to the dock.
    dock = paths.DOCK
    parts = [box([100, 0.6, 112], "#cfc4a6", "#ddd3b6", position=[-395, 0.3, 206]),
             box([4, 2.5, 112], "#98999a", "#c3c5c0", position=[-347, -0.6, 206]),
             box([20, 1.2, 30], "#7a5a3a", "#9b744a", position=[-352, 0.6, dock[2]]),
             box([16, 12, 11], "#f1e3c8", position=[-437, 6.0, 155.5]),
             box([18, 2, 13], "#d94c3d", position=[-437, 13, 155.5]),
             box([6, 8, 0.6], "#3b3f45", position=[-437, 4.0, 149.8]),
             box([7, 2.0, 0.5], "#ff8c42", position=[-437, 10.0, 149.6]),
             box([2.0, 2.2, 0.5], "#ff8c42", position=[-441.5, 10.0, 149.6])]
    # Paving in broad bands of two tones, so the quay reads as stone and not as sand.
    parts += [box([98, 0.1, 7], "#c2b391", position=[-396, 0.65, 156 + 14 * k]) for k in range(8)]
    for z in (175, 195, 215, 235):
        parts.append(cyl(1.2, 3.0, "#3b3f45", segments=6, position=[-348, 1.5, z]))
    for (x, z) in ((-352, 158), (-352, 200), (-418, 151)):
        parts += [cyl(0.5, 14, "#3b3f45", position=[x, 7, z]), box([3, 1.5, 3], "#fff2a8", position=[x, 14.5, z])]
    # The fish market's stall by the berth: a red and white striped awning over a counter of the day's catch.
    for k in range(6):
        parts.append(box([3.0, 0.8, 12], "#e4572e" if k % 2 == 0 else "#f4f1ea", position=[-367 + k * 3.0, 10.5, 170]))
    parts += [box([18, 4, 6], "#8a5a34", "#b58a5a", position=[-359.5, 2.0, 170]),
              box([16, 0.5, 5], "#d4e9f7", position=[-359.5, 4.2, 170])]
    parts += [cyl(0.4, 10, "#f4f1ea", position=[x, 5, z]) for x in (-368, -351) for z in (165, 175)]
    parts += [box([1.6, 0.6, 3.2], FISH_COLORS[k % 4], position=[-366 + k * 2.6, 4.8, 170 + (k % 2) - 0.5],
                  rotation=[0, 15 * (k - 3), 0]) for k in range(7)]
    # Bunting along the berth and yellow edge markings.
    for k in range(4):
        parts.append(cyl(0.35, 9, "#f4f1ea", position=[-343, 4.5, 155 + k * 16]))
    for k in range(12):
        parts.append(box([0.3, 2.2, 2.6], ["#e4572e", "#f2c14e", "#3fb6f2", "#2f7a4f", "#ff5d8f"][k % 5],
                         position=[-343, 7.2 - 0.6 * math.sin(math.pi * (k % 4) / 4), 157 + k * 4.0]))
    parts += [box([1.2, 0.1, 5], "#f2c14e", position=[-350, 0.65, z]) for z in range(178, 206, 8)]
    # A rack of green nets drying by the shed, and a yellow forklift.
    parts += [cyl(0.4, 9, "#7a5a3a", position=[-441, 4.5, z]) for z in (184, 192, 200)]
    parts += [box([0.4, 0.4, 18], "#7a5a3a", position=[-441, 9, 192]),
              box([0.3, 6, 15], "#2f9e6e", position=[-441, 5.8, 192]),
              box([0.4, 0.6, 15], "#f2c14e", position=[-441.2, 3.0, 192])]
    parts += [box([5, 3, 7], "#f2c14e", position=[-424, 2.1, 156]), box([4, 3, 3], "#3b3f45", position=[-424, 4.8, 158]),
              box([4, 0.4, 5], "#9aa0a6", position=[-424, 1.0, 151.5]),
              cyl(1.0, 1.0, "#2b2b2b", position=[-426.6, 1.0, 158], rotation=[0, 0, 90]),
              cyl(1.0, 1.0, "#2b2b2b", position=[-421.4, 1.0, 158], rotation=[0, 0, 90])]
    crates = [box([5, 3, 4], c, position=[x, 1.5 + y, z]) for (x, y, z, c) in
              ((-356, 0, 186, "#2f80c1"), (-356, 3, 186, "#ff8c42"), (-356, 0, 191, "#2f80c1"),
               (-436, 0, 176, "#e4572e"), (-431, 0, 176, "#2f80c1"))]
    return node("Quay", components=[still(group(parts + crates))])


def dock_pile():
    # The catch waiting on the dock for the next ship, in a big open fish bin.
    d = paths.DOCK
    parts = [box([12, 3, 10], "#2f80c1", "#3c95d8", position=[d[0] - 2, 1.5, d[2]]),
             box([10, 0.6, 8], "#d4e9f7", position=[d[0] - 2, 3.1, d[2]])]
    for k in range(6):
        parts.append(box([1.0, 0.7, 2.4], FISH_COLORS[k % 4], position=[d[0] - 5 + k * 1.3, 3.5, d[2] - 1 + (k % 2) * 1.6],
                         rotation=[0, 20 * k, 0]))
    return node("FishBin", components=[still(group(parts))])


def lock_screen():
    parts = []
    for i, (x, z) in enumerate(SPOTS):
        parts += [cyl(7.0, 3.0, "#7a5a3a", segments=10, position=[x, 0.5, z]),
                  box([10, 7, 10], "#8a8f96", "#a7acb3", position=[x, 5.5, z]),
                  box([11, 1.0, 11], "#5b5f66", position=[x, 9.4, z])]
    for k in range(10):
        parts.append(box([1.0, 6, 1.0], "#f2c14e", position=[-455 + k * 9, 3, 132]))
    parts.append(box([88, 1.2, 0.6], "#f2c14e", position=[-415, 4.5, 132]))
    parts.append(box([88, 1.2, 0.6], "#3b3f45", position=[-415, 2.5, 132]))
    return node("Lock", active=False, children=[node("Covered", components=[still(group(parts))]), unlock_ui()])


def still(mesh):
    """A renderer of a part of the fishing ground that never moves: merged with the others of its material."""
    c = renderer(mesh)
    c["static"] = True
    return c


def fish_factory():
    s = STORE
    machines = node("Machines", children=[machine(i) for i in range(4)])
    reward = node("Reward Pack", children=[
        node("Pallet", position=[s[0], 0.6, s[2] - 3], components=[still(pallet())]),
        node("Store", position=[s[0], 0.6, s[2] - 3], children=[fish_coin_pile(k) for k in range(10)]),
        burst("CollectionFX", [1, 0.85, 0.3, 1], position=[s[0], 6, s[2]])])
    diamonds = node("Diamonds", position=[s[0], 0.6, s[2] - 3], children=[fish_diamond(k) for k in range(8)])
    unlock = node("Unlock", children=[
        machines, dock_pile(), reward, diamonds, store_ui(), fish_hint(),
        node("Colider", children=[invisible_box("West", -458, -410, 92, 224, 36),
                                  invisible_box("South", -410, -376, 92, 124, 36)]),
        invisible_box("CollectColider", -411, -381, 149, 168, 20)])
    tree = node("FishFactory", children=[
        node("Center", position=[-395.0, 0.0, 175.0]), quay(), unlock, lock_screen(),
        burst("UnlockFX", [0.5, 1, 0.6, 1], count=50, radius=8),
        burst("LevelUp", [1, 0.95, 0.4, 1], count=60, radius=20, position=[-410, 10, 170])])
    # Taps reach only the two colliders; everything else is scenery.
    def mark(n):
        if n["name"] not in ("West", "South", "CollectColider") and any(c.get("type") == "MeshRenderer" for c in n.get("components", [])):
            n["layer"] = SCENERY_LAYER
        for c in n.get("children", []):
            mark(c)
        return n
    write("Factory/FishFactory", mark(tree))
    write("Boat/Fishing_boat_E", fishing_boat())
    fish_models()
    fish_box()


def main():
    write("Factory/World_1", mark_scenery(world_one(1, SUMMER, 11)))
    write("Factory/World_2", mark_scenery(world_two(FISHING, 22)))
    write("Factory/World_3", mark_scenery(world_one(3, PORT, 33)))
    write_boats()
    write("Factory/ObservationDeck", observation_deck())
    write_visitors()
    write_piers()
    write("Tractor", tractor())
    write("Particle/coinCount", coin_count())
    write("Particle/LevelUp", level_up())
    write("MainCamera", main_camera())
    camera_ranges()
    fish_factory()
    for name in ("Factory/World_1", "Factory/World_2", "Factory/World_3"):
        size = os.path.getsize(os.path.join(OUT, name + ".json"))
        print("%s: %d KB" % (name, size // 1024))


if __name__ == "__main__":
    main()
