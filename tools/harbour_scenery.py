"""The dressing of the harbour: quays with cranes and warehouses, houses, trees of several kinds, rocks and a
varied shoreline, wave crests, boats passing at sea, the fenced lot of a canal not built yet and the crane and
scaffolding of one being built.

Used by tools/make_harbour_models.py (which passes itself in as `m`, for its mesh helpers). Everything that
never moves is a static renderer of the default material, so the renderer merges it with the rest of the
harbour's still geometry into the draws it makes anyway; only the passing boats move.
"""
import math
import random


# ----------------------------------------------------------------------------------------------- pieces
def crane(m, x, z, y, yaw, color="#f2b632"):
    """A harbour crane: a lattice tower on a portal, a jib with its counterweight, the cable and hook."""
    parts = []
    c, s = math.cos(math.radians(yaw)), math.sin(math.radians(yaw))

    def at(dx, dz):
        return x + dx * c - dz * s, z + dx * s + dz * c

    for dx in (-5, 5):
        for dz in (-5, 5):
            px, pz = at(dx, dz)
            parts.append(m.box([1.4, 12, 1.4], "#4d5660", position=[px, y + 6, pz]))
    px, pz = at(0, 0)
    parts.append(m.box([12, 2, 12], "#4d5660", position=[px, y + 12.5, pz], rotation=[0, -yaw, 0]))
    # The tower: four legs with cross braces every 6 units.
    for dx in (-2, 2):
        for dz in (-2, 2):
            lx, lz = at(dx, dz)
            parts.append(m.box([1.2, 30, 1.2], color, position=[lx, y + 28, lz]))
    for k in range(5):
        parts.append(m.box([5.2, 0.7, 5.2], color, position=[px, y + 16 + 6 * k, pz], rotation=[0, -yaw, 0]))
    # The jib reaches out over the water, the counterweight hangs back over the quay.
    jx, jz = at(0, 14)
    parts.append(m.box([3.6, 3.0, 40], color, position=[jx, y + 44, jz], rotation=[0, -yaw, 0]))
    wx, wz = at(0, -9)
    parts.append(m.box([5, 5, 6], "#3b3f45", position=[wx, y + 42, wz], rotation=[0, -yaw, 0]))
    cx, cz = at(0, 5)
    parts.append(m.box([4, 4, 4], "#e4572e", position=[cx, y + 47, cz], rotation=[0, -yaw, 0]))
    hx, hz = at(0, 30)
    parts.append(m.cyl(0.25, 22, "#2b2b2b", segments=4, position=[hx, y + 32, hz]))
    parts.append(m.box([2.4, 1.6, 2.4], "#3b3f45", position=[hx, y + 21, hz]))
    return parts


def warehouse(m, x, z, y, w, d, wall, roof):
    """A long shed with a ridged roof, its big door and a row of windows under the eaves."""
    h = 14.0
    parts = [m.box([w, h, d], wall, position=[x, y + h / 2, z]),
             m.box([w + 2, 1.2, d + 2], "#5b5f66", position=[x, y + h + 0.6, z])]
    for side in (-1, 1):
        parts.append(m.box([w + 2, 1.2, d / 2 + 1], roof, position=[x, y + h + 3, z + side * d / 4],
                           rotation=[side * 18, 0, 0]))
    parts.append(m.box([w * 0.3, 9, 0.6], "#6b4a2c", position=[x, y + 4.5, z - d / 2 - 0.2]))
    for k in range(-2, 3):
        parts.append(m.box([3, 2, 0.4], "#dbe6ee", position=[x + k * w / 6, y + 11, z - d / 2 - 0.2]))
    return parts


def containers(m, x, z, y, rng, rows=2, cols=3, stacks=2):
    colors = ["#c0392b", "#2e86c1", "#27ae60", "#f39c12", "#8e44ad", "#16a085"]
    parts = []
    for i in range(cols):
        for j in range(rows):
            for k in range(rng.randint(1, stacks)):
                parts.append(m.box([12, 5, 5], colors[rng.randrange(len(colors))],
                                   position=[x + i * 13, y + 2.5 + k * 5.2, z + j * 6]))
    return parts


def quay(m, x0, x1, z, y, stone, top):
    """A stone quay along the water with bollards and a dark kerb."""
    parts = [m.box([x1 - x0, 6, 16], stone, top, position=[(x0 + x1) / 2, y - 2, z]),
             m.box([x1 - x0, 0.8, 1.2], "#4d5660", position=[(x0 + x1) / 2, y + 1.4, z - 7.6])]
    for x in range(int(x0) + 8, int(x1) - 4, 18):
        parts.append(m.cyl(0.9, 2.0, "#3b3f45", segments=6, position=[x, y + 2, z - 6]))
    return parts


def house(m, x, z, y, rng, roof):
    """A house with a pitched roof, a door and windows, in one of a few sizes and colours."""
    walls = ["#f1e3c8", "#f4d9c6", "#e8eef2", "#f6efd9", "#e9d3b0"]
    roofs = [roof, "#a0452e", "#5b6e8c", "#7a5030"]
    w, d, h = rng.choice([(16, 14, 10), (20, 14, 12), (14, 12, 14)])
    wall, top = rng.choice(walls), rng.choice(roofs)
    parts = [m.box([w, h, d], wall, position=[x, y + h / 2, z])]
    for side in (-1, 1):
        parts.append(m.box([w + 1.6, 1.0, d / 2 + 2.2], top, position=[x, y + h + 2.6, z + side * d / 4],
                           rotation=[side * 32, 0, 0]))
    parts.append(m.box([w + 1.6, 1.2, 1.2], top, position=[x, y + h + 4.8, z]))
    parts.append(m.box([3, 5, 0.4], "#6b4a2c", position=[x, y + 2.5, z - d / 2 - 0.2]))
    for k in (-1, 1):
        parts.append(m.box([2.6, 2.6, 0.4], "#cfe3ee", position=[x + k * w / 3.2, y + h * 0.6, z - d / 2 - 0.2]))
    if rng.random() < 0.5:
        parts.append(m.box([2, 5, 2], "#8a5a34", position=[x + w / 3, y + h + 4, z + d / 5]))
    return parts


def tree(m, x, z, y, rng, kind, leaves, trunk):
    """Trees of several kinds: a fir, a round broadleaf, a poplar, a palm and a bush."""
    s = rng.uniform(0.8, 1.25)
    c = leaves[rng.randrange(len(leaves))]
    if kind == "fir":
        return [m.cyl(1.1 * s, 5 * s, trunk, segments=5, position=[x, y + 2.5 * s, z]),
                m.cyl(7 * s, 10 * s, c, top_radius=0.0, segments=7, position=[x, y + 9 * s, z]),
                m.cyl(5 * s, 8 * s, c, top_radius=0.0, segments=7, position=[x, y + 15 * s, z]),
                m.cyl(3.2 * s, 6 * s, c, top_radius=0.0, segments=7, position=[x, y + 20 * s, z])]
    if kind == "round":
        return [m.cyl(1.3 * s, 7 * s, trunk, segments=5, position=[x, y + 3.5 * s, z]),
                m.cyl(5 * s, 4 * s, c, top_radius=7 * s, segments=7, position=[x, y + 9 * s, z]),
                m.cyl(7 * s, 4 * s, c, top_radius=5 * s, segments=7, position=[x, y + 13 * s, z]),
                m.cyl(5 * s, 2.5 * s, c, top_radius=1.5 * s, segments=7, position=[x, y + 16.2 * s, z])]
    if kind == "poplar":
        return [m.cyl(0.9 * s, 4 * s, trunk, segments=5, position=[x, y + 2 * s, z]),
                m.cyl(2.5 * s, 8 * s, c, top_radius=3.6 * s, segments=7, position=[x, y + 8 * s, z]),
                m.cyl(3.6 * s, 10 * s, c, top_radius=0.4 * s, segments=7, position=[x, y + 17 * s, z])]
    if kind == "palm":
        parts = [m.cyl(0.9 * s, 16 * s, "#8a6a44", top_radius=0.6 * s, segments=5, position=[x, y + 8 * s, z],
                       rotation=[0, 0, 6])]
        for k in range(6):
            a = k * 60 + rng.uniform(-10, 10)
            parts.append(m.box([1.6 * s, 0.5 * s, 11 * s], "#4c9a3c",
                               position=[x + 5 * s * math.sin(math.radians(a)) + 1.7 * s, y + 15.5 * s,
                                         z + 5 * s * math.cos(math.radians(a))], rotation=[-20, a, 0]))
        return parts
    return [m.cyl(4 * s, 3 * s, c, top_radius=2.5 * s, segments=8, position=[x, y + 1.5 * s, z]),
            m.cyl(2.5 * s, 1.6 * s, c, top_radius=0.8 * s, segments=8, position=[x, y + 3.8 * s, z])]


def rocks(m, x, z, y, rng, n=3):
    parts = []
    for _ in range(n):
        sx, sy, sz = rng.uniform(3, 7), rng.uniform(2, 4.5), rng.uniform(3, 6)
        parts.append(m.box([sx, sy, sz], rng.choice(["#8d8f91", "#a3a19c", "#7b7d80"]),
                           rng.choice(["#b7b5af", "#a9a7a1"]),
                           position=[x + rng.uniform(-5, 5), y + sy / 2 - 0.8, z + rng.uniform(-5, 5)],
                           rotation=[rng.uniform(-12, 12), rng.uniform(0, 90), rng.uniform(-12, 12)]))
    return parts


def wave_crests(m, x0, x1, z0, z1, y, rng, n):
    """Thin pale crests on the sea, most of them near the shore."""
    parts = []
    for _ in range(n):
        x, z = rng.uniform(x0, x1), rng.uniform(z0, z1)
        length = rng.uniform(8, 20)
        # A flat quad: two triangles a crest.
        parts.append(m.place({"shape": "plane", "size": [round(length, 2), 1.2], "color": "#e8f6ff"},
                             [x, y + 0.15, z], [0, rng.uniform(-15, 15), 0]))
    return parts


def passing_boat(m, name, start, end, seconds, hull, cabin):
    """A small boat that sails from `start` to `end` and back along the coast, round and round."""
    body = [m.box([8, 3, 22], hull, "#f4f1ea", position=[0, 1.5, 0]),
            m.cyl(4, 3, hull, segments=3, position=[0, 1.5, 12], rotation=[0, 0, 0]),
            m.box([6, 5, 7], cabin, position=[0, 5, -3]),
            m.box([6.4, 0.8, 7.4], "#3b3f45", position=[0, 7.8, -3])]
    sx, sz = start
    ex, ez = end
    half = seconds / 2
    yaw_out = math.degrees(math.atan2(ex - sx, ez - sz))
    # Out along the coast, a turn, and back: position and heading keyed on one looping clip.
    track_pos = {"path": "", "property": "position",
                 "keys": [[0, sx, -2.6, sz], [half - 4, ex, -2.6, ez], [half, ex + 12, -2.6, ez],
                          [seconds - 4, sx + 12, -2.6, sz], [seconds, sx, -2.6, sz]]}
    track_rot = {"path": "", "property": "rotation",
                 "keys": [[0, 0, yaw_out, 0], [half - 4, 0, yaw_out, 0], [half, 0, yaw_out + 180, 0],
                          [seconds - 4, 0, yaw_out + 180, 0], [seconds, 0, yaw_out + 360, 0]]}
    anim = {"type": "Animator", "default": "Sail", "states": [{"name": "Sail", "clip": "Sail"}],
            "clips": {"Sail": {"length": seconds, "loop": True, "tracks": [track_pos, track_rot]}}}
    return m.node(name, position=[sx, -2.6, sz], components=[m.renderer(m.group(body)), anim])


# ----------------------------------------------------------------------------------------------- harbours
def still_node(m, name, parts):
    c = m.renderer(m.group(parts))
    c["static"] = True
    return m.node(name, components=[c])


def summer_harbour(m, theme, seed, ground, sea):
    """The first layout (and the port): a quay with cranes and warehouses on the south shore, a village in
    the north-west, mixed woods, palms and rocks along the west beach, wave crests and two passing boats."""
    rng = random.Random(seed)
    quays = quay(m, -470, -110, -168, ground, theme.stone, theme.stone_top)
    # The jibs reach out over the water at an angle, so that they read from the camera above.
    for x, yaw in ((-430, 35), (-330, -30), (-230, 20)):
        quays += crane(m, x, -165, ground, yaw)
    for x, w in ((-440, 46), (-370, 40), (-300, 52)):
        quays += warehouse(m, x, -138, ground, w, 22, "#d8cdb8", theme.roof)
    quays += containers(m, -240, -146, ground, rng)
    quays += containers(m, -175, -146, ground, rng, cols=2)
    village = []
    for i in range(9):
        x, z = -440 + (i % 3) * 34 + rng.uniform(-4, 4), 482 + (i // 3) * 30 + rng.uniform(-3, 3)
        village += house(m, x, z, ground, rng, theme.roof)
    woods = []
    kinds = ["round", "poplar", "fir", "round", "bush"]
    for k in range(26):
        x, z = rng.uniform(-320, -120), rng.uniform(480, 590)
        woods += tree(m, x, z, ground, rng, kinds[k % len(kinds)], theme.leaves, theme.trunk)
    for k in range(14):
        x, z = rng.uniform(140, 300), rng.uniform(-150, -60)
        woods += tree(m, x, z, ground, rng, kinds[(k + 2) % len(kinds)], theme.leaves, theme.trunk)
    shore = []
    for z in range(-150, 600, 25):
        # Keep the canal mouths and the berths clear.
        if min(abs(z - c) for c in range(0, 500, 100)) < 38 or min(abs(z - c) for c in (50, 150, 450, 550)) < 14:
            continue
        if rng.random() < 0.55:
            shore += rocks(m, -526 + rng.uniform(-3, 3), z + rng.uniform(-6, 6), ground, rng, rng.randint(2, 4))
        else:
            shore += tree(m, -508 + rng.uniform(-3, 3), z + rng.uniform(-6, 6), ground, rng, "palm", theme.leaves,
                          theme.trunk)
    # Sand spits that break the straight beach.
    for z in (-120, 235, 520):
        shore.append(m.cyl(14, 1.6, "#e9d9a6", top_radius=12, segments=10, position=[-528, ground - 1.4, z]))
    waves = wave_crests(m, -760, -545, -260, 700, sea, rng, 70) + wave_crests(m, -480, 100, -260, -185, sea, rng, 30)
    boats = [passing_boat(m, "PassingBoat_1", (-620, -320), (-620, 760), 110.0, "#f4f1ea", "#3f7fb5"),
             passing_boat(m, "PassingBoat_2", (-420, -235), (80, -235), 80.0, "#c0392b", "#f4f1ea")]
    return m.node("Scenery", children=[still_node(m, "Quays", quays), still_node(m, "Village", village),
                                       still_node(m, "Woods", woods), still_node(m, "Shore", shore),
                                       still_node(m, "Waves", waves)] + boats)


def fishing_harbour(m, theme, seed, ground, sea, terrace, land):
    """The fishing ground: a quay with cranes by the fish dock, a hamlet and woods on the terrace, rocks on the
    south shore, wave crests in the basin and a passing boat."""
    rng = random.Random(seed)
    quays = quay(m, -600, -300, -128, ground, theme.stone, theme.stone_top)
    for x, yaw in ((-560, 35), (-470, -35)):
        quays += crane(m, x, -125, ground, yaw)
    quays += warehouse(m, -380, -100, ground, 50, 20, "#e0d6c4", theme.roof)
    quays += containers(m, -330, -110, ground, rng, cols=2)
    hamlet = []
    for i in range(6):
        hamlet += house(m, 130 + (i % 3) * 34, 600 + (i // 3) * 26, terrace, rng, theme.roof)
    woods = []
    for k in range(18):
        x, z = rng.uniform(-160, 80), rng.uniform(600, 632)
        woods += tree(m, x, z, terrace, rng, ["round", "poplar", "fir"][k % 3], theme.leaves, theme.trunk)
    shore = []
    for x in range(-600, -120, 30):
        shore += rocks(m, x + rng.uniform(-6, 6), -124 + rng.uniform(-3, 3), ground, rng, 2)
    waves = wave_crests(m, -100, 80, -100, 170, sea, rng, 25) + wave_crests(m, -800, -620, -200, 600, sea, rng, 40)
    boats = [passing_boat(m, "PassingBoat_1", (-700, -260), (100, -260), 100.0, "#f4f1ea", "#c2563f")]
    return m.node("Scenery", children=[still_node(m, "Quays", quays), still_node(m, "Village", hamlet),
                                       still_node(m, "Woods", woods), still_node(m, "Shore", shore),
                                       still_node(m, "Waves", waves)] + boats)


# ----------------------------------------------------------------------------------------------- sites
def construction_lot(m, floor, theme, pts_at):
    """A canal not built yet: its lot fenced with posts and rails, a sign board at the front corner."""
    parts = []
    start, end = 30.0, pts_at("end")
    d = start
    while d <= end:
        p, _ = floor.at(d)
        for side in (1, -1):
            parts.append(m.box([0.8, 5, 0.8], "#f4f1ea", position=[p[0], floor.y0 + 2.5, p[2] + side * 26]))
        d += 12.0
    for side in (1, -1):
        a, _ = floor.at(start)
        b, _ = floor.at(end)
        mid = [(a[0] + b[0]) / 2, floor.y0 + 4.2, (a[2] + b[2]) / 2 + side * 26]
        length = abs(b[0] - a[0]) + 1
        parts.append(m.box([length, 0.7, 0.5], "#e4572e", position=mid))
        parts.append(m.box([length, 0.7, 0.5], "#f4f1ea", position=[mid[0], floor.y0 + 2.4, mid[2]]))
    p, _ = floor.at(start + 6)
    sign = [m.box([0.8, 12, 0.8], "#6b4a2c", position=[p[0] - 6, floor.y0 + 6, p[2] - 32]),
            m.box([0.8, 12, 0.8], "#6b4a2c", position=[p[0] + 6, floor.y0 + 6, p[2] - 32]),
            m.box([16, 8, 0.8], theme.accent, position=[p[0], floor.y0 + 12, p[2] - 32.2]),
            m.box([13, 1.2, 0.4], "#3b3f45", position=[p[0], floor.y0 + 13.8, p[2] - 32.8]),
            m.box([10, 1.2, 0.4], "#3b3f45", position=[p[0], floor.y0 + 11.0, p[2] - 32.8])]
    return parts + sign


def construction_site(m):
    """The site of a canal being built (local to its middle, x along the canal): a lattice tower crane with
    its load, scaffolding round a rising wall, stacked materials and a fence."""
    parts = crane(m, -30, 16, 0, 90, "#f2c14e")
    # Scaffolding: a frame of poles and boards against a half-built wall.
    parts.append(m.box([44, 12, 4], "#b9b2a4", "#cfc8ba", position=[10, 6, -8]))
    for x in range(-10, 34, 8):
        for z in (-12, -3):
            parts.append(m.box([0.6, 22, 0.6], "#c8a060", position=[x, 11, z]))
    for h in (7, 14, 21):
        parts.append(m.box([46, 0.6, 10], "#a07840", position=[12, h, -7.5]))
    # Materials: pallets of stone blocks, a pipe stack, a cement mixer.
    for i in range(3):
        parts.append(m.box([7, 4, 7], "#c9bfa9", position=[40 + i * 9, 2, 14]))
        parts.append(m.box([7.4, 0.8, 7.4], "#8a5a34", position=[40 + i * 9, 0.4, 14]))
    for k in range(4):
        parts.append(m.cyl(1.4, 16, "#7d8791", segments=6, position=[30, 1.4 + k * 2.6, 26], rotation=[0, 0, 90]))
    parts.append(m.cyl(3, 5, "#e4572e", top_radius=2, segments=8, position=[-12, 3.5, -22], rotation=[20, 0, 0]))
    for i in range(8):
        parts.append(m.box([10, 0.6, 0.6], "#e4572e", position=[-40 + i * 12, 3, -30]))
        parts.append(m.box([0.6, 4, 0.6], "#f4f1ea", position=[-40 + i * 12, 2, -30]))
    return parts
