#!/usr/bin/env python3
"""Writes the harbour's path and anchor templates under assets/Prefab/Data/.

The harbour is laid out in world units on the ground plane: +X to the right, +Z up the portrait screen (away
from the camera, which looks down at an angle), +Y up. Water heights are steps of 21.5 units; the fishing-ground
layout lifts the canals of floors 3 to 5 by another 21 units.

Layout 1 (factories 1, 3, 4, 6, 7): five straight canals, floor 1 nearest the camera, 100 units apart. Boats
come in from the sea on the left, run a 150-unit approach, climb the locks, finish their first pass 50 units
past the top gate and leave 150 units later. The tow-boat pier stands in the sea on the left; the
observation tower on a hill on the right.

Layout 2 (factories 2, 5, 8): floors 1 and 2 are short canals like the first layout whose exits turn up into the
fishing basin and out to the sea on the right. Floors 3 to 5 are long canals: boats come in from the far left
along lanes above the basin (passing the fishing dock some 440 units in), climb their locks up the slope to
the terrace and leave along the terrace to the right. Visiting ships come in from the right across the exits
of floors 1 and 2, load at the dock and leave across the lanes of floors 3 to 5.

Run from the repository root: python3 tools/make_path_data.py
"""

import json
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Prefab", "Data")

STEP = 21.5            # world height of one water step
SECOND_LAYOUT_Y = 21.0  # extra height of floors 3..5 in the fishing-ground layout
CHAMBERS = [1, 1, 2, 2, 3]  # lock chambers by floor position
GATE_GAP = 75.0        # distance between the waiting points before two gates
OVER_AFTER_TOP = 50.0  # first pass ends this far past the wait before the top gate
GATE_AHEAD = 15.0      # a gate stands this far ahead of the point where boats wait for it
TRACK_SIDE = 22.0      # tractor tracks run this far either side of the canal
SAMPLE = 12.0          # spacing of the control points of authored curves
# The game camera looks down at the harbour at this pitch (tools/make_harbour_models.py places it). Labels and
# panels that float over the harbour are pitched by as much, so their +Z runs along the camera's view and their
# face looks back at it square on.
CAMERA_PITCH = 68.0
# The ground point the camera looks at when a harbour opens or the player switches factories.
CAMERA_HOME = (-430.0, 0.0)
UI_FACING = [CAMERA_PITCH, 0, 0]


# ----------------------------------------------------------------------------------------------- geometry
def sub(a, b):
    return [a[0] - b[0], a[1] - b[1], a[2] - b[2]]


def add(a, b):
    return [a[0] + b[0], a[1] + b[1], a[2] + b[2]]


def mul(a, s):
    return [a[0] * s, a[1] * s, a[2] * s]


def length(a):
    return math.sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2])


def norm(a):
    n = length(a)
    return [a[0] / n, a[1] / n, a[2] / n]


def fillet_polyline(corners, radius, step=2.0):
    """Dense points along straight runs between `corners` with every inner corner rounded by `radius`
    (in the ground plane; heights are interpolated along the way)."""
    pts = [corners[0]]
    for i in range(1, len(corners) - 1):
        a, b, c = corners[i - 1], corners[i], corners[i + 1]
        d1, d2 = norm(sub(b, a)), norm(sub(c, b))
        cosang = max(-1.0, min(1.0, d1[0] * d2[0] + d1[2] * d2[2]))
        turn = math.acos(cosang)
        if turn < 1e-6:
            pts.append(b)
            continue
        cut = radius * math.tan(turn / 2)
        cut = min(cut, length(sub(b, a)) / 2, length(sub(c, b)) / 2)
        p1, p2 = sub(b, mul(d1, cut)), add(b, mul(d2, cut))
        pts.append(p1)
        # quadratic Bezier with the corner as control point: close to the arc, tangent at both ends
        n = max(4, int(cut * turn / step))
        for k in range(1, n):
            t = k / n
            q = add(add(mul(p1, (1 - t) ** 2), mul(b, 2 * t * (1 - t))), mul(p2, t * t))
            pts.append(q)
        pts.append(p2)
    pts.append(corners[-1])
    return densify(pts, step)


def densify(pts, step):
    out = [pts[0]]
    for a, b in zip(pts, pts[1:]):
        seg = length(sub(b, a))
        n = max(1, int(math.ceil(seg / step)))
        for k in range(1, n + 1):
            out.append(add(a, mul(sub(b, a), k / n)))
    return out


def polyline_length(pts):
    return sum(length(sub(b, a)) for a, b in zip(pts, pts[1:]))


def resample(pts, spacing):
    """Points evenly spaced along the polyline, both ends kept."""
    total = polyline_length(pts)
    n = max(1, int(round(total / spacing)))
    want = [total * k / n for k in range(n + 1)]
    out, acc, i = [], 0.0, 0
    for w in want:
        while i < len(pts) - 2 and acc + length(sub(pts[i + 1], pts[i])) < w:
            acc += length(sub(pts[i + 1], pts[i]))
            i += 1
        seg = length(sub(pts[i + 1], pts[i]))
        t = 0.0 if seg == 0 else min(1.0, (w - acc) / seg)
        out.append(add(pts[i], mul(sub(pts[i + 1], pts[i]), t)))
    return out


def point_at(pts, distance):
    acc = 0.0
    for a, b in zip(pts, pts[1:]):
        seg = length(sub(b, a))
        if acc + seg >= distance:
            t = 0.0 if seg == 0 else (distance - acc) / seg
            return add(a, mul(sub(b, a), t)), norm(sub(b, a))
        acc += seg
    return pts[-1], norm(sub(pts[-1], pts[-2]))


def catmull_rom_length(points):
    """Length of the uniform Catmull-Rom curve the game builds through `points` (open, ends extended straight)."""
    n = len(points)
    total = 0.0
    for i in range(n - 1):
        p1, p2 = points[i], points[i + 1]
        p0 = points[i - 1] if i > 0 else sub(mul(p1, 2), p2)
        p3 = points[i + 2] if i + 2 < n else sub(mul(p2, 2), p1)
        prev = p1
        for k in range(1, 41):
            t = k / 40
            q = [0.5 * (2 * p1[j] + t * ((p2[j] - p0[j]) + t * ((2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j])
                 + t * (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j])))) for j in range(3)]
            total += length(sub(q, prev))
            prev = q
    return total


def offset_side(pts, side):
    """The polyline moved `side` units to the left of its direction of travel (negative: right)."""
    out = []
    for i, p in enumerate(pts):
        a = pts[max(0, i - 1)]
        b = pts[min(len(pts) - 1, i + 1)]
        d = norm([b[0] - a[0], 0.0, b[2] - a[2]])
        left = [-d[2], 0.0, d[0]]  # facing +X, left is +Z
        out.append([p[0] + left[0] * side, p[1], p[2] + left[2] * side])
    return out


def r(v):
    return [round(x, 2) for x in v]


def yaw_degrees(direction):
    """Yaw about +Y that turns +Z to `direction` (in the ground plane)."""
    return round(math.degrees(math.atan2(direction[0], direction[2])) % 360.0, 2)


# ----------------------------------------------------------------------------------------------- nodes
def node(name, position=None, rotation=None, components=None, children=None, active=None):
    n = {"name": name}
    if active is not None:
        n["active"] = active
    if position is not None:
        n["position"] = r(position)
    if rotation is not None:
        n["rotation"] = rotation
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def spline_component(points, interpolation="CatmullRom"):
    return {"type": "Spline", "interpolation": interpolation, "points": [r(p) for p in points]}


def path_node(name, dense, children=None, interpolation="CatmullRom", spacing=SAMPLE):
    pts = resample(dense, spacing) if interpolation == "CatmullRom" else dense
    return node(name, components=[spline_component(pts, interpolation)], children=children), pts


def write(rel, tree):
    path = os.path.join(OUT, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(tree, f, indent=1)
        f.write("\n")


# ----------------------------------------------------------------------------------------------- floors
class Floor:
    """One floor's canal: its centre line, its gates and stages, and what stands around it."""

    def __init__(self, layout, position, corners, long_floor, berth, berth_yaw):
        self.layout = layout
        self.position = position
        self.chambers = CHAMBERS[position - 1]
        self.long = long_floor
        self.y0 = SECOND_LAYOUT_Y if (layout == 2 and position >= 3) else 0.0
        self.corners = [[c[0], self.y0, c[1]] for c in corners]
        self.dense = fillet_polyline(self.corners, 40.0)
        first_wait = 480.0 if long_floor else 200.0
        self.waits = [first_wait + GATE_GAP * i for i in range(self.chambers + 1)]
        self.over = self.waits[-1] + OVER_AFTER_TOP
        self.berth = berth
        self.berth_yaw = berth_yaw
        # Points evenly spaced along the line; fractions along the curve the game builds through them.
        self.points = resample(self.dense, SAMPLE)
        self.length = catmull_rom_length(self.points)
        scale = self.length / polyline_length(self.points)
        self.fraction = lambda d: round(d * scale / self.length, 6)

    def at(self, d):
        return point_at(self.points, d)

    def stage_ends(self):
        return self.waits + [self.over]

    def water_steps_of_stage(self, s):
        """Height in steps of the water a boat floats on in stage s (1-based), chambers full."""
        return min(s - 1, self.chambers)

    def bank_height(self, d):
        passed = sum(1 for w in self.waits if d > w + GATE_AHEAD)
        return self.y0 + STEP * min(passed, self.chambers) + 8.0

    def line_node(self):
        followers = [node("Divide_%d" % i, position=self.at(d)[0], components=[
            {"type": "SplineFollower", "start": self.fraction(d), "follow": False}])
            for i, d in enumerate(self.stage_ends())]
        n, _ = path_node("Line_%d" % self.position, self.dense, children=followers)
        # The followers sit in world space under a spline at the origin.
        return n

    def tracks_node(self):
        start = 445.0 if self.long else 170.0
        end = self.waits[-1] + 40.0
        sides = []
        for name, side in (("Left", TRACK_SIDE), ("Right", -TRACK_SIDE)):
            pts = []
            d = start
            while d < end + 1e-6:
                p, _ = self.at(d)
                pts.append([p[0], self.bank_height(d), p[2]])
                d += 5.0
            moved = offset_side(pts, side)
            trimmed = [moved[0]]
            for p in moved[1:]:
                if length(sub(p, trimmed[-1])) >= 4.0:
                    trimmed.append(p)
            track, _ = path_node("Track", densify(trimmed, 5.0), spacing=8.0)
            sides.append(node(name, children=[track]))
        return node("Floor_%d" % self.position, children=sides)

    def coin_anchors(self):
        kids = []
        ends = self.stage_ends()
        for s in range(1, self.chambers + 3):
            p, _ = self.at(ends[s - 1])
            y = self.y0 + STEP * self.water_steps_of_stage(s) + 15.0
            kids.append(node("Stage_%d" % s, position=[p[0], y, p[2] - 12.0], rotation=UI_FACING))
        return node("Floor_%d" % self.position, children=kids)

    def locks_middle(self):
        return self.at((self.waits[0] + self.waits[-1]) / 2)[0]

    def levelup_anchor(self):
        p = self.locks_middle()
        return node("Floor_%d" % self.position, position=[p[0], self.y0 + STEP * self.chambers / 2 + 10.0, p[2]])

    def factory_ui_anchor(self, below=None):
        """The build and permit buttons of a floor on sale. When the floor below opens, the camera frames its
        level panel a quarter of the screen from the left; the buttons stand 40 units to the right of that
        panel, on this canal's first straight run, so they come up whole in the same picture. The first floor
        has them in front of the camera's home point, at most as far in as its first gate."""
        start, ahead = self.points[0], self.at(1.0)[1]  # every canal sets out along +X
        if below is None:
            d = max(40.0, min((CAMERA_HOME[0] - start[0]) / ahead[0], self.waits[0]))
        else:
            target_x = below.panel_point()[0] + 40.0
            first_run = length(sub(self.corners[1], self.corners[0]))
            d = max(self.waits[0] - 40.0, min((target_x - start[0]) / ahead[0], first_run - 30.0))
        p, _ = self.at(d)
        return node("Floor_%d" % self.position, position=[p[0], self.y0 + 30.0, p[2] - 35.0], rotation=UI_FACING)

    def panel_point(self):
        return self.at(self.waits[0] - 40.0)[0]

    def panel_anchors(self):
        p = self.panel_point()
        main = node("Floor_%d" % self.position, position=[p[0], self.y0 + 12.0, p[2] - 35.0], rotation=UI_FACING)
        tip = node("Floor_%d" % self.position, position=[p[0], self.y0 + 40.0, p[2] - 35.0], rotation=UI_FACING)
        return tip, main

    def berth_anchor(self):
        return node("Floor_%d" % self.position, position=self.berth, rotation=[0, self.berth_yaw, 0])

    def back_path(self, via, approach):
        """From the end of the line through `via` to the berth, arriving from `approach` (a ground offset
        from the berth)."""
        end, direction = self.at(self.length)
        ahead = add(end, mul(direction, 30.0))
        corners = [[end[0], 0.0, end[2]], [ahead[0], 0.0, ahead[2]]] + [[v[0], 0.0, v[1]] for v in via]
        corners.append([self.berth[0] + approach[0], 0.0, self.berth[2] + approach[1]])
        corners.append([self.berth[0], 0.0, self.berth[2]])
        n, _ = path_node("Floor_%d" % self.position, fillet_polyline(corners, 30.0))
        return n


def layout_one():
    floors = []
    x0 = -640.0
    for f in range(1, 6):
        z = (f - 1) * 100.0
        chambers = CHAMBERS[f - 1]
        length = 200.0 + GATE_GAP * chambers + OVER_AFTER_TOP + 150.0
        # Floors 1 and 2 berth beside their own canal; the others 250 units up the pier from where their
        # boats are met, a hundred units into the approach.
        berth_z = z + 50.0 if f <= 2 else z + 250.0
        floors.append(Floor(1, f, [[x0, z], [x0 + length, z]], False, [-540.0, 0.0, berth_z], 90.0))
    return floors


def layout_two():
    floors = []
    # Floors 1 and 2: short canals whose exits turn up into the basin and run out to the sea on the right.
    floors.append(Floor(2, 1, [[-500, -40], [-130, -40], [-130, 185], [80, 185]], False, [-440.0, 0.0, 210.0], 90.0))
    floors.append(Floor(2, 2, [[-600, 70], [-200, 70], [-200, 200], [80, 200]], False, [-500.0, 0.0, 320.0], 90.0))
    # Floors 3 to 5: lanes from the far left above the basin, locks up the slope, the terrace to the right.
    # The lanes lie far enough apart for the tractor tracks between them, and the climbs are nested so that
    # no canal crosses another: the top lane turns up first.
    lanes = {3: (235.0, -90.0, 420.0), 4: (280.0, -150.0, 510.0), 5: (350.0, -210.0, 600.0)}
    for f in (3, 4, 5):
        lane_z, turn_x, band_z = lanes[f]
        corners = [[-770, lane_z], [turn_x, lane_z], [turn_x, band_z], [80, band_z]]
        floors.append(Floor(2, f, corners, True, [-670.0, 0.0, lane_z + 250.0], 90.0))
    return floors


def write_layout(index, floors, back_via):
    write("ShipLineData/ShipLineData_%d" % index,
          node("ShipLineData_%d" % index, children=[node("World_1", children=[f.line_node() for f in floors])]))
    write("TracksPathData/TracksPathData_%d" % index,
          node("TracksPathData_%d" % index, children=[f.tracks_node() for f in floors]))
    write("CoinCountPos/CoinCountPosData_%d" % index,
          node("CoinCountPosData_%d" % index, children=[f.coin_anchors() for f in floors]))
    write("FloorLVUpPosData/FloorLVUpPosData_%d" % index,
          node("FloorLVUpPosData_%d" % index, children=[f.levelup_anchor() for f in floors]))
    write("FactoryUIPosData/FactoryUIPosData_%d" % index,
          node("FactoryUIPosData_%d" % index,
               children=[f.factory_ui_anchor(floors[i - 1] if i > 0 else None) for i, f in enumerate(floors)]))
    tips, mains = zip(*[f.panel_anchors() for f in floors])
    write("FloorUIPosData/FloorUIPosData_%d" % index,
          node("FloorUIPosData_%d" % index, children=[node("DamUpUI", children=list(tips)),
                                                      node("DamUI", children=list(mains))]))
    write("TowBoatPosData/TowBoatPosData_%d" % index,
          node("TowBoatPosData_%d" % index, children=[f.berth_anchor() for f in floors]))
    write("littleBoadGoBackLines/littleBoadGoBackLines_%d" % index,
          node("littleBoadGoBackLines_%d" % index, children=[f.back_path(*back_via(f)) for f in floors]))


def layout_one_back_via(floor):
    # Out of the canal's end and back along the gap above it: floors 1 and 2 berth in that gap; the others
    # turn up the shore short of the pier (so that no way home runs through another floor's berth) and come
    # in from the land side like the first two.
    z = floor.at(0)[0][2] + 50.0
    turn = [floor.at(floor.length)[0][0] + 30.0, z]
    if floor.position <= 2:
        return [turn], [40.0, 0.0]
    return [turn, [-480.0, z], [-480.0, floor.berth[2]]], [40.0, 0.0]


def layout_two_back_via(floor):
    # Up the sea on the right, across the top and down the left side to the pier.
    end = floor.at(floor.length)[0]
    return [[end[0] + 60.0, end[2]], [end[0] + 60.0, 660.0], [-820.0, 660.0], [-820.0, floor.berth[2] - 40.0]], [0.0, -40.0]


# ----------------------------------------------------------------------------------------------- fishing ground
DOCK = [-365.0, 0.0, 205.0]      # where caught fish pile up
SHIP_BERTH = [-330.0, 0.0, 205.0]  # where a visiting ship loads


def fishing_ground():
    # Four machines on the left shore of the basin, each with a short swim to the dock.
    machines = [[-440.0, 115.0], [-445.0, 170.0], [-425.0, 215.0], [-390.0, 105.0]]
    fish = []
    for i, (x, z) in enumerate(machines):
        mid = [(x + DOCK[0]) / 2 + (8.0 if i % 2 else -8.0), (z + DOCK[2]) / 2]
        dense = fillet_polyline([[x, 0.0, z], [mid[0], 0.0, mid[1]], [DOCK[0] - 4.0, 0.0, DOCK[2]],
                                 [DOCK[0], 0.0, DOCK[2]]], 15.0)
        fish.append(path_node("FishLine_%d" % i, dense, spacing=6.0)[0])
    come = fillet_polyline([[160, 0, 150], [-240, 0, 150]], 40.0)
    come2 = fillet_polyline([[-240, 0, 150], [-300, 0, 150], [-330, 0, 180], [SHIP_BERTH[0], 0, SHIP_BERTH[2]]], 30.0)
    out = fillet_polyline([[SHIP_BERTH[0], 0, SHIP_BERTH[2]], [-330, 0, 385], [-820, 0, 385]], 40.0)
    to_ship = densify([[DOCK[0], 0.0, DOCK[2]], [SHIP_BERTH[0] - 6.0, 0.0, SHIP_BERTH[2]]], 3.0)
    tree = node("FishLineData", children=[
        node("FishLine", children=fish),
        node("ShipLine", children=[path_node("Come", come)[0], path_node("Come_2", come2)[0],
                                   path_node("Out", out)[0]]),
        path_node("ToShip", to_ship, interpolation="Linear")[0],
    ])
    write("FishLineData", tree)


# ----------------------------------------------------------------------------------------------- tower
TOWER = [59.99, 49.1, 253.59]  # the foot of the observation tower, on the top of its hill
HILL_TOP_RADIUS = 30.0         # the flat top the tower stands on
HILL_FOOT_RADIUS = 125.0       # where the hill meets the land (land top -1)
HILL_SEGMENTS = 28
DECK_STEP = 14.0               # height between two decks
DECK_FIRST = 8.0               # the first deck above the tower's foot
DECK_RADII = [20.0, 18.0, 16.0, 14.0, 12.0]  # each deck a little smaller, so the ones below show in front
ROAD_LIFT = 0.6                # visitors walk on the road's top, this far above the ground under its middle


def hill_height(x, z):
    """Height of the hill's surface (a cone cut flat at the top) at a ground point; -1 off the hill."""
    d = math.hypot(x - TOWER[0], z - TOWER[2])
    if d <= HILL_TOP_RADIUS:
        return TOWER[1]
    if d >= HILL_FOOT_RADIUS:
        return -1.0
    t = (HILL_FOOT_RADIUS - d) / (HILL_FOOT_RADIUS - HILL_TOP_RADIUS)
    return -1.0 + t * (TOWER[1] + 1.0)


def polar(angle_deg, radius):
    a = math.radians(angle_deg)
    return [TOWER[0] + radius * math.cos(a), TOWER[2] + radius * math.sin(a)]


def hill_road(ground_points):
    """Ground points (x, z) to a walking line on the hill's surface."""
    pts = densify([[p[0], 0.0, p[1]] for p in ground_points], 2.0)
    return [[p[0], hill_height(p[0], p[2]) + ROAD_LIFT, p[2]] for p in pts]


def spiral(a0, a1, r0, r1, step=6.0):
    n = max(2, int(abs(a1 - a0) / step))
    return [polar(a0 + (a1 - a0) * k / n, r0 + (r1 - r0) * k / n) for k in range(n + 1)]


def tower_roads():
    """The road in from the town's stop below the houses, winding up the hill's front to the tower's door;
    the road out from the door down the hill's right side into the town's street."""
    door = polar(-80.0, 25.0)
    come = [[215.0, 128.0], [185.0, 140.0]] + spiral(-40.0, -95.0, 110.0, 70.0) + spiral(-100.0, -150.0, 64.0, 42.0) \
        + [polar(-125.0, 34.0), polar(-100.0, 28.0), door]
    out = [door, polar(-55.0, 32.0)] + spiral(-30.0, 20.0, 42.0, 100.0) + [[175.0, 282.0], [205.0, 190.0], [232.0, 190.0]]
    return hill_road(come), hill_road(out)


def deck_strolls(k):
    """The four strolls of deck k: from the stair head by the core out to the railing, along it through part
    of the deck's front three quarters, and a last step towards the railing so that a visitor ends looking
    out over the harbour. About 26 units each, some nine seconds at a visitor's pace: the smaller decks
    above have longer walks along their railing."""
    y = TOWER[1] + DECK_FIRST + DECK_STEP * k
    rim = DECK_RADII[k] - 2.6
    strolls = []
    for j in range(4):
        a0 = -200.0 + 57.0 * j + (9.0 if k % 2 else 0.0)
        arc = max(0.0, 26.0 - (rim - 4.5) - 1.2)
        a1 = a0 + math.degrees(arc / rim)
        pts = [[TOWER[0] + r * math.cos(math.radians(a0)), y, TOWER[2] + r * math.sin(math.radians(a0))]
               for r in (4.5, rim * 0.6, rim)]
        for s in range(1, 13):
            a = math.radians(a0 + (a1 - a0) * s / 12)
            pts.append([TOWER[0] + rim * math.cos(a), y, TOWER[2] + rim * math.sin(a)])
        a = math.radians(a1 + 4.0)
        pts.append([TOWER[0] + (rim + 1.2) * math.cos(a), y, TOWER[2] + (rim + 1.2) * math.sin(a)])
        strolls.append(pts)
    return strolls


def tower():
    come, out = tower_roads()
    write("RoleMoveLine/RoleWolkRoad", node("RoleWolkRoad", children=[path_node("Come", come, spacing=6.0)[0],
                                                                      path_node("Out", out, spacing=6.0)[0]]))
    decks = []
    for k in range(len(DECK_RADII)):
        paths = [path_node("Path_%d" % j, densify(pts, 1.0), spacing=2.0)[0] for j, pts in enumerate(deck_strolls(k))]
        decks.append(node("Deck_%d" % k, children=paths))
    write("RoleMoveLine/RoleInTowData", node("RoleInTowData", children=decks))


def main():
    one, two = layout_one(), layout_two()
    write_layout(1, one, layout_one_back_via)
    write_layout(2, two, layout_two_back_via)
    fishing_ground()
    tower()
    come, out = tower_roads()
    print("tower roads: in %.1f, out %.1f" % (polyline_length(come), polyline_length(out)))
    for f in one + two:
        print("layout %d floor %d: length %.1f, stage ends %s" % (f.layout, f.position, f.length,
              [round(x, 1) for x in f.stage_ends()]))


if __name__ == "__main__":
    main()
