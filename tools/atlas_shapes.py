"""The drawing kit of the atlas pages: signed-distance shapes, the rasteriser, the PNG writer, and the window
kit's pictures (panels, buttons, sound and vibration switches, coins, diamonds and the medals).

Every picture is drawn from signed-distance shapes, so edges are smooth at any size; white pictures are
tinted by the images that show them. This module draws nothing on its own: tools/make_atlases.py puts these
pictures on the UI page together with the HUD's and writes the atlases.
"""
import math
import struct
import zlib


# ---- shapes: signed distance in pixels, negative inside ---------------------------------------------------
def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, w):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - w


def round_box(cx, cy, hw, hh, r):
    def d(x, y):
        qx = abs(x - cx) - hw + r
        qy = abs(y - cy) - hh + r
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    return d


def segment(ax, ay, bx, by, w):
    def d(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - vx * t, py - vy * t) - w
    return d


def polygon(points):
    def d(x, y):
        n = len(points)
        best = (x - points[0][0]) ** 2 + (y - points[0][1]) ** 2
        sign = 1.0
        j = n - 1
        for i in range(n):
            xi, yi = points[i]
            xj, yj = points[j]
            ex, ey = xj - xi, yj - yi
            wx, wy = x - xi, y - yi
            t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey)))
            bx, by = wx - ex * t, wy - ey * t
            best = min(best, bx * bx + by * by)
            c1 = y >= yi
            c2 = y < yj
            c3 = ex * wy > ey * wx
            if (c1 and c2 and c3) or (not c1 and not c2 and not c3):
                sign = -sign
            j = i
        return sign * math.sqrt(best)
    return d


def star(cx, cy, outer, inner, points=5, turn=-math.pi / 2):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = turn + i * math.pi / points
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


def union(*ds):
    return lambda x, y: min(d(x, y) for d in ds)


def cut(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def clip(a, b):
    return lambda x, y: max(a(x, y), b(x, y))


def half_plane(nx, ny, c):
    """Inside where nx*x + ny*y < c."""
    ln = math.hypot(nx, ny)
    return lambda x, y: (nx * x + ny * y - c) / ln


# ---- pictures: lists of (shape, rgba) painted in order -----------------------------------------------------
WHITE = (255, 255, 255, 255)


def hexc(h, a=255):
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), a)


def render(w, h, layers):
    px = [[(0, 0, 0, 0)] * w for _ in range(h)]
    for shape, color in layers:
        for y in range(h):
            row = px[y]
            for x in range(w):
                cov = 0.5 - shape(x + 0.5, y + 0.5)
                if cov <= 0:
                    continue
                cov = min(1.0, cov)
                sa = color[3] / 255.0 * cov
                dr, dg, db, da = row[x]
                da /= 255.0
                oa = sa + da * (1 - sa)
                if oa <= 0:
                    continue
                mix = lambda s, d: (s * sa + d * da * (1 - sa)) / oa
                row[x] = (mix(color[0], dr), mix(color[1], dg), mix(color[2], db), oa * 255.0)
    return px


def speaker(s):
    body = union(round_box(s * 0.27, s * 0.5, s * 0.09, s * 0.12, s * 0.03),
                 polygon([(s * 0.3, s * 0.38), (s * 0.5, s * 0.2), (s * 0.5, s * 0.8), (s * 0.3, s * 0.62)]))
    return body


def waves(s):
    right = half_plane(-1, 0, -s * 0.56)
    cone = clip(half_plane(-0.9, 1, -0.9 * s * 0.5 + s * 0.5 - s * 0.05), half_plane(-0.9, -1, -0.9 * s * 0.5 - s * 0.5 - s * 0.05))
    w1 = clip(clip(ring(s * 0.5, s * 0.5, s * 0.17, s * 0.035), right), cone)
    w2 = clip(clip(ring(s * 0.5, s * 0.5, s * 0.31, s * 0.035), right), cone)
    return union(w1, w2)


def slash(s):
    return segment(s * 0.2, s * 0.2, s * 0.8, s * 0.8, s * 0.05)


def note(s):
    head = circle(s * 0.38, s * 0.7, s * 0.13)
    stem = round_box(s * 0.49, s * 0.42, s * 0.035, s * 0.28, s * 0.02)
    flag = polygon([(s * 0.46, s * 0.14), (s * 0.74, s * 0.3), (s * 0.74, s * 0.42), (s * 0.46, s * 0.28)])
    return union(head, stem, flag)


def phone(s):
    outline = cut(round_box(s * 0.5, s * 0.5, s * 0.17, s * 0.3, s * 0.06), round_box(s * 0.5, s * 0.47, s * 0.12, s * 0.22, s * 0.02))
    return outline


def buzz(s):
    left = union(segment(s * 0.2, s * 0.36, s * 0.2, s * 0.64, s * 0.03), segment(s * 0.1, s * 0.42, s * 0.1, s * 0.58, s * 0.03))
    right = union(segment(s * 0.8, s * 0.36, s * 0.8, s * 0.64, s * 0.03), segment(s * 0.9, s * 0.42, s * 0.9, s * 0.58, s * 0.03))
    return union(left, right)


def gear(s):
    c = s / 2
    shapes = []
    for k in range(4):
        a = k * math.pi / 4
        ca, sa = math.cos(a), math.sin(a)
        tooth = lambda x, y, ca=ca, sa=sa: round_box(0, 0, s * 0.085, s * 0.46, s * 0.03)((x - c) * ca + (y - c) * sa, -(x - c) * sa + (y - c) * ca)
        shapes.append(tooth)
    body = union(circle(c, c, s * 0.33), *shapes)
    return cut(body, circle(c, c, s * 0.13))


def boat(w, h):
    hull = polygon([(w * 0.04, h * 0.55), (w * 0.96, h * 0.55), (w * 0.82, h * 0.92), (w * 0.16, h * 0.92)])
    cabin = round_box(w * 0.42, h * 0.42, w * 0.16, h * 0.14, 4)
    mast = segment(w * 0.66, h * 0.08, w * 0.66, h * 0.55, 3)
    return union(hull, cabin, mast)


TIERS = ["B87333", "A8B0B8", "F2B431", "3A7BD5", "2FA36B", "D9434F", "8E5BD6", "5FC9D8"]


def pictures():
    p = {}
    p["round"] = (64, 64, [(round_box(32, 32, 32, 32, 24), WHITE)], [28, 28, 28, 28])
    p["circle"] = (96, 96, [(circle(48, 48, 47), WHITE)], None)
    p["star"] = (64, 64, [(star(32, 34, 31, 13), WHITE)], None)
    p["coin_02"] = (96, 96, [(circle(48, 50, 44), hexc("B7791A")), (circle(48, 46, 44), hexc("F2B431")),
                             (ring(48, 46, 34, 3), hexc("D4901A")), (star(48, 47, 20, 9), hexc("FFE08A")),
                             (circle(34, 30, 7), (255, 255, 255, 150))], None)
    gem = [(30, 20), (66, 20), (84, 40), (48, 84), (12, 40)]
    p["diamond_11"] = (96, 96, [(polygon(gem), hexc("2BB3E0")),
                                (polygon([(30, 20), (66, 20), (84, 40), (12, 40)]), hexc("7FDBF5")),
                                (polygon([(36, 40), (60, 40), (48, 84)]), hexc("1C8FC0")),
                                (polygon([(34, 24), (46, 24), (40, 36)]), (255, 255, 255, 170))], None)
    p["icon_plus"] = (48, 48, [(union(round_box(24, 24, 18, 5, 3), round_box(24, 24, 5, 18, 3)), WHITE)], None)
    p["icon_close"] = (48, 48, [(union(segment(10, 10, 38, 38, 4.5), segment(38, 10, 10, 38, 4.5)), WHITE)], None)
    p["icon_gear"] = (64, 64, [(gear(64), WHITE)], None)
    s = 96
    p["UI_btn_sound_on"] = (s, s, [(union(speaker(s), waves(s)), WHITE)], None)
    p["UI_btn_sound_off"] = (s, s, [(union(speaker(s), slash(s)), WHITE)], None)
    p["sound03"] = (s, s, [(note(s), WHITE)], None)
    p["sound03_off"] = (s, s, [(union(note(s), slash(s)), WHITE)], None)
    p["virateOn"] = (s, s, [(union(phone(s), buzz(s)), WHITE)], None)
    p["virateOff"] = (s, s, [(union(phone(s), slash(s)), WHITE)], None)
    p["boat"] = (128, 80, [(boat(128, 80), WHITE)], None)
    return p


def medals():
    size = 96
    base = render(size, size, [(circle(48, 50, 44), (0, 0, 0, 90)), (circle(48, 47, 44), WHITE)])
    rim = render(size, size, [(ring(48, 47, 37, 3), WHITE)])
    mark = render(size, size, [(star(48, 49, 22, 10), WHITE)])
    out = {}
    for n in range(1, 41):
        tier = hexc(TIERS[(n - 1) % len(TIERS)])
        shade = tuple(int(c * 0.75) for c in tier[:3])
        layers = []
        img = [[(0, 0, 0, 0)] * size for _ in range(size)]
        for y in range(size):
            for x in range(size):
                r, g, b, a = base[y][x]
                if a <= 0:
                    continue
                # The drop shadow keeps its black; the face takes the tier's colour.
                if (r, g, b) == (0, 0, 0) or r < 128:
                    img[y][x] = (0, 0, 0, a)
                else:
                    img[y][x] = (tier[0], tier[1], tier[2], a)
                ra = rim[y][x][3] / 255.0
                if ra > 0:
                    pr, pg, pb, pa = img[y][x]
                    img[y][x] = (pr * (1 - ra) + shade[0] * ra, pg * (1 - ra) + shade[1] * ra, pb * (1 - ra) + shade[2] * ra, pa)
                ma = mark[y][x][3] / 255.0
                if ma > 0:
                    pr, pg, pb, pa = img[y][x]
                    img[y][x] = (pr * (1 - ma) + 255 * ma, pg * (1 - ma) + 255 * ma, pb * (1 - ma) + 255 * ma, pa)
        out["ranking%d" % n] = img
        del layers
    return out


def write_png(path, w, h, rows):
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((int(round(r)), int(round(g)), int(round(b)), int(round(a))))
    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)
