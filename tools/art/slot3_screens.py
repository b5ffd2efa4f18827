#!/usr/bin/env python3
"""Draws the full-screen pictures of the garden-house game (slot 3).

Writes assets/slot3/room_main.svg, room_f1.svg, room_f2.svg, playpage.svg,
instructions.svg and final.svg. The three rooms share one geometry (same
vanishing point, same back-wall and side-wall outlines) so they read as one
building; each differs in its back wall, its floor and its right-hand wall.

Layout rules every picture keeps: the band y < 95 stays calm (the item bar and
round buttons lie there), y >= 570 is plain background (advert banner), and the
left and right edges at mid height stay clear for the scene arrows.

Run:  python3 tools/art/slot3_screens.py   (from anywhere; writes into the repo)
Contact sheet: render each SVG with rsvg-convert, then
  montage -font DejaVu-Sans -label '%t' *.png -tile 3x2 -geometry 480x320+8+8 \
          png:- | convert - +dither -colors 255 PNG8:docs/art/slot3_contact.png
"""
import math
import os
import sys

W, H = 960, 640
VP = (480.0, 250.0)            # vanishing point shared by all rooms
BX0, BX1 = 180.0, 780.0        # back wall left/right
BY0, BY1 = 110.0, 410.0        # back wall top / floor line
KNEE = 0.70                    # knee-wall top as a share of wall height

# Palette: greens for iron frames and plants, grey-green stone, terracotta.
FRAME_D, FRAME_M, FRAME_L = "#24452c", "#3f7048", "#6a9a63"
STONE_D, STONE_M, STONE_L, STONE_XL = "#6f7266", "#979a8b", "#b4b5a4", "#cccbb9"
MORTAR = "#5d6056"
MOSS_D, MOSS_M, MOSS_L = "#4c6b34", "#6f8f45", "#93b05c"
TERRA_D, TERRA_M, TERRA_L = "#8e4527", "#b8643c", "#d4845a"
GLASS_SKY, GLASS_LOW = "#dcefe9", "#eef6e2"
LEAF_D, LEAF_L = "#3d6b35", "#64994c"
SUN = "#fff3c8"
INK = "#1f3a26"


def f(v):
    """Short number text for path data."""
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


class Svg:
    def __init__(self):
        self.defs = []
        self.body = []

    def add(self, text):
        self.body.append(text)

    def poly(self, points, fill, stroke=None, sw=2, opacity=None, extra=""):
        a = f'<polygon points="{pts(points)}" fill="{fill}"'
        if stroke:
            a += f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"'
        if opacity is not None:
            a += f' fill-opacity="{opacity}"'
        self.add(a + extra + "/>")

    def rect(self, x, y, w, h, fill, stroke=None, sw=2, rx=0, opacity=None):
        a = f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" fill="{fill}"'
        if rx:
            a += f' rx="{f(rx)}"'
        if stroke:
            a += f' stroke="{stroke}" stroke-width="{sw}"'
        if opacity is not None:
            a += f' fill-opacity="{opacity}"'
        self.add(a + "/>")

    def path(self, d, fill="none", stroke=None, sw=2, opacity=None, extra=""):
        a = f'<path d="{d}" fill="{fill}"'
        if stroke:
            a += f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linecap="round" stroke-linejoin="round"'
        if opacity is not None:
            a += f' opacity="{opacity}"'
        self.add(a + extra + "/>")

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, sw=2, opacity=None):
        a = f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"'
        if stroke:
            a += f' stroke="{stroke}" stroke-width="{sw}"'
        if opacity is not None:
            a += f' fill-opacity="{opacity}"'
        self.add(a + "/>")

    def text(self, x, y, s, size, fill, family="DejaVu Sans", weight="normal",
             anchor="middle", extra=""):
        self.add(f'<text x="{f(x)}" y="{f(y)}" font-family="{family}" font-size="{size}" '
                 f'font-weight="{weight}" fill="{fill}" text-anchor="{anchor}"{extra}>{s}</text>')

    def lin_grad(self, gid, x1, y1, x2, y2, stops):
        st = "".join(f'<stop offset="{o}" stop-color="{c}"'
                     + (f' stop-opacity="{a}"' if a is not None else "") + "/>"
                     for o, c, a in stops)
        self.defs.append(f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" '
                         f'x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}">{st}</linearGradient>')

    def rad_grad(self, gid, cx, cy, r, stops):
        st = "".join(f'<stop offset="{o}" stop-color="{c}"'
                     + (f' stop-opacity="{a}"' if a is not None else "") + "/>"
                     for o, c, a in stops)
        self.defs.append(f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" '
                         f'cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}">{st}</radialGradient>')

    def write(self, path, title):
        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="960" height="640" viewBox="0 0 960 640">',
               f"<title>{title}</title>"]
        if self.defs:
            out.append("<defs>")
            out.extend(self.defs)
            out.append("</defs>")
        out.extend(self.body)
        out.append("</svg>")
        with open(path, "w") as fh:
            fh.write("\n".join(out) + "\n")
        shapes = sum(1 for b in self.body if b.startswith("<") and not b.startswith("<g")
                     and not b.startswith("</"))
        return shapes


# ---------------------------------------------------------------- geometry

def side_top(x):
    """Top edge of the left side wall at screen x (0..BX0)."""
    return 26 + (BY0 - 26) * x / BX0


def side_bot(x):
    return 506 + (BY1 - 506) * x / BX0


def side_at(x, r):
    """Point on the left side wall at screen x, share r of the way down."""
    t, b = side_top(x), side_bot(x)
    return (x, t + (b - t) * r)


def mirror(points):
    return [(W - x, y) for x, y in points]


def side_band(r0, r1, xs=(0, BX0)):
    """Quad of the left side wall between shares r0 and r1 of its height."""
    x0, x1 = xs
    return [side_at(x0, r0), side_at(x1, r0), side_at(x1, r1), side_at(x0, r1)]


def leaf(x, y, ang, length):
    """Closed leaf outline as path data (base at x,y pointing along ang)."""
    ca, sa = math.cos(ang), math.sin(ang)
    tx, ty = x + ca * length, y + sa * length
    mx, my = x + ca * length * 0.5, y + sa * length * 0.5
    nx, ny = -sa * length * 0.38, ca * length * 0.38
    return (f"M{f(x)},{f(y)} Q{f(mx + nx)},{f(my + ny)} {f(tx)},{f(ty)} "
            f"Q{f(mx - nx)},{f(my - ny)} {f(x)},{f(y)}Z")


# ---------------------------------------------------------------- room parts

def outside_view(s, x0, y0, x1, y1, seed=0):
    """Garden seen through the glass: sky, a far tree line, a near hedge."""
    s.rect(x0, y0, x1 - x0, y1 - y0, "url(#sky)")
    # far trees: one wavy silhouette
    d = [f"M{f(x0)},{f(y1)}"]
    n = int((x1 - x0) / 38) + 1
    base = y0 + (y1 - y0) * 0.55
    for i in range(n + 1):
        x = x0 + i * (x1 - x0) / n
        h = 18 + 14 * math.sin(i * 1.7 + seed) + 8 * math.sin(i * 0.6 + seed * 2)
        d.append(f"Q{f(x - (x1 - x0) / n / 2)},{f(base - h - 14)} {f(x)},{f(base - h * 0.4)}")
    d.append(f"L{f(x1)},{f(y1)}Z")
    s.path(" ".join(d), fill="#a9cc95")
    # near hedge: lower and darker
    d = [f"M{f(x0)},{f(y1)}"]
    base = y0 + (y1 - y0) * 0.8
    for i in range(n + 1):
        x = x0 + i * (x1 - x0) / n
        h = 10 + 7 * math.sin(i * 2.3 + seed + 1)
        d.append(f"Q{f(x - (x1 - x0) / n / 2)},{f(base - h - 10)} {f(x)},{f(base - h * 0.3)}")
    d.append(f"L{f(x1)},{f(y1)}Z")
    s.path(" ".join(d), fill="#84b374")


def ceiling(s):
    """Glass roof: pale panes, few thin ribs. Kept calm for the item bar."""
    s.poly([(0, 0), (W, 0), (W, 26), (BX1, BY0), (BX0, BY0), (0, 26)], "url(#roof)")
    ribs = []
    for x in (300, 400, 480, 560, 660):
        xb = BX0 + (x - 0) * (BX1 - BX0) / W
        ribs.append(f"M{f(x)},0 L{f(xb)},{f(BY0)}")
    s.path(" ".join(ribs), stroke=FRAME_L, sw=3, opacity=0.55)
    # one purlin across, following the roof slope
    s.path(f"M0,13 L{f(W)},13", stroke=FRAME_L, sw=3, opacity=0.45)
    # eave beam over the back wall
    s.rect(BX0 - 4, BY0 - 6, BX1 - BX0 + 8, 14, FRAME_M, FRAME_D, 2)


def stone_courses(s, x0, y0, x1, y1, rows, block_w, tones=True, seed=0):
    """Ashlar wall: base fill, a few lighter/darker blocks, one mortar path."""
    s.rect(x0, y0, x1 - x0, y1 - y0, STONE_M)
    rh = (y1 - y0) / rows
    mortar = []
    for r in range(rows):
        y = y0 + r * rh
        off = (block_w / 2) if r % 2 else 0
        xs = []
        x = x0 - off
        while x < x1:
            xs.append(x)
            x += block_w
        if tones:
            for i, bx in enumerate(xs):
                k = (i * 7 + r * 3 + seed) % 5
                if k in (0, 3):
                    col = STONE_L if k == 0 else STONE_D
                    a, b = max(bx, x0), min(bx + block_w, x1)
                    s.rect(a, y, b - a, rh, col, opacity=0.75 if k == 3 else 0.9)
        for bx in xs[1:]:
            mortar.append(f"M{f(bx)},{f(y)} v{f(rh)}")
        if r:
            mortar.append(f"M{f(x0)},{f(y)} H{f(x1)}")
    s.path(" ".join(mortar), stroke=MORTAR, sw=2)
    s.rect(x0, y0, x1 - x0, y1 - y0, "none", STONE_D, 3)


def moss_strip(s, x0, x1, y, seed=0):
    """Soft wavy moss along a ledge top."""
    d = [f"M{f(x0)},{f(y + 4)}"]
    n = max(2, int((x1 - x0) / 26))
    for i in range(1, n + 1):
        x = x0 + i * (x1 - x0) / n
        h = 5 + 3 * math.sin(i * 1.9 + seed)
        d.append(f"Q{f(x - (x1 - x0) / n / 2)},{f(y - h)} {f(x)},{f(y + 2)}")
    d.append(f"L{f(x1)},{f(y + 8)} L{f(x0)},{f(y + 8)}Z")
    s.path(" ".join(d), fill=MOSS_M, stroke=MOSS_D, sw=1.5)


def glass_grid(s, x0, y0, x1, y1, cols, transoms, bar=6):
    """Green iron glazing bars over a glass area (one path per tone)."""
    dark, light = [], []
    for i in range(1, cols):
        x = x0 + i * (x1 - x0) / cols
        dark.append(f"M{f(x - bar / 2)},{f(y0)} h{f(bar)} V{f(y1)} h{f(-bar)}Z")
        light.append(f"M{f(x - bar / 2)},{f(y0)} V{f(y1)}")
    for ty in transoms:
        dark.append(f"M{f(x0)},{f(ty - bar / 2)} H{f(x1)} v{f(bar)} H{f(x0)}Z")
        light.append(f"M{f(x0)},{f(ty - bar / 2)} H{f(x1)}")
    s.path(" ".join(dark), fill=FRAME_M, stroke=FRAME_D, sw=1.5)
    s.path(" ".join(light), stroke=FRAME_L, sw=1.5)
    # glints: short pale diagonals in a few panes
    gl = []
    for i in range(cols):
        if i % 2:
            continue
        px = x0 + (i + 0.25) * (x1 - x0) / cols
        gl.append(f"M{f(px)},{f(y0 + 30)} l18,-18 M{f(px + 6)},{f(y0 + 44)} l26,-26")
    s.path(" ".join(gl), stroke="#ffffff", sw=3, opacity=0.45)
    s.rect(x0, y0, x1 - x0, y1 - y0, "none", FRAME_D, 4)


def left_glass_wall(s, seed=0):
    """Sunlit glass side wall on the left, over a stone knee wall."""
    glass = side_band(0, KNEE)
    s.poly(glass, "url(#sunglass)")
    # outside greenery on the left wall, in perspective
    hedge = [side_at(x, 0.5 + 0.04 * math.sin(x / 17 + seed)) for x in range(0, 181, 12)]
    hedge += [side_at(BX0, KNEE), side_at(0, KNEE)]
    s.poly(hedge, "#a3cb8e")
    hedge2 = [side_at(x, 0.6 + 0.03 * math.sin(x / 11 + seed)) for x in range(0, 181, 12)]
    hedge2 += [side_at(BX0, KNEE), side_at(0, KNEE)]
    s.poly(hedge2, "#86b575")
    # mullions (compress towards the back) and one transom
    s.path(" ".join("M" + pts(q).replace(" ", " L") + "Z" for q in [
        [side_at(x - (8 - 3 * x / BX0) / 2, 0), side_at(x + (8 - 3 * x / BX0) / 2, 0),
         side_at(x + (8 - 3 * x / BX0) / 2, KNEE), side_at(x - (8 - 3 * x / BX0) / 2, KNEE)]
        for x in (58, 106, 146)]), fill=FRAME_M, stroke=FRAME_D, sw=1.5)
    tr = side_band(0.3, 0.33)
    s.poly(tr, FRAME_M, FRAME_D, 1.5)
    # corner post between side and back wall
    s.poly([(BX0 - 5, BY0), (BX0 + 5, BY0), (BX0 + 5, BY1), (BX0 - 5, BY1)], FRAME_M, FRAME_D, 2)
    # stone knee wall of the side
    knee = side_band(KNEE, 1)
    s.poly(knee, STONE_L, STONE_D, 2)
    joints = []
    for r in (0.8, 0.9):
        a, b = side_at(0, r), side_at(BX0, r)
        joints.append(f"M{f(a[0])},{f(a[1])} L{f(b[0])},{f(b[1])}")
    for x, r0, r1 in ((40, KNEE, 0.8), (120, KNEE, 0.8), (80, 0.8, 0.9), (150, 0.8, 0.9),
                      (30, 0.9, 1), (110, 0.9, 1)):
        a, b = side_at(x, r0), side_at(x, r1)
        joints.append(f"M{f(a[0])},{f(a[1])} L{f(b[0])},{f(b[1])}")
    s.path(" ".join(joints), stroke=STONE_D, sw=2)
    cop = side_band(KNEE - 0.02, KNEE + 0.01)
    s.poly(cop, STONE_XL, STONE_D, 1.5)
    s.poly(side_band(0, 1), "none", FRAME_D, 3)


def right_stone_wall(s, seed=0, ivy=True):
    """Shaded solid stone side wall on the right."""
    wall = mirror(side_band(0, 1))
    s.poly(wall, STONE_M)
    joints = []
    for i, r in enumerate((0.12, 0.24, 0.36, 0.48, 0.6, 0.72, 0.84)):
        a, b = side_at(0, r), side_at(BX0, r)
        joints.append(f"M{f(W - a[0])},{f(a[1])} L{f(W - b[0])},{f(b[1])}")
    for k, r in enumerate((0, 0.12, 0.24, 0.36, 0.48, 0.6, 0.72, 0.84)):
        for x in ((30, 100, 160) if k % 2 else (60, 130)):
            a, b = side_at(x, r), side_at(x, r + 0.12)
            joints.append(f"M{f(W - a[0])},{f(a[1])} L{f(W - b[0])},{f(b[1])}")
    s.path(" ".join(joints), stroke=MORTAR, sw=2)
    # shade of the wall turned away from the light
    s.poly(wall, "#26302a", opacity=0.28)
    s.poly(wall, "none", STONE_D, 3)
    s.poly([(BX1 - 5, BY0), (BX1 + 5, BY0), (BX1 + 5, BY1), (BX1 - 5, BY1)], FRAME_M, FRAME_D, 2)


def right_glass_wall(s, seed=0):
    """Glass on the right too (away from the sun, so a little dimmer)."""
    glass = mirror(side_band(0, KNEE))
    s.poly(glass, "#d2e6dc")
    hedge = mirror([side_at(x, 0.55 + 0.04 * math.sin(x / 15 + seed)) for x in range(0, 181, 12)]
                   + [side_at(BX0, KNEE), side_at(0, KNEE)])
    s.poly(hedge, "#93bc82")
    s.path(" ".join("M" + pts(mirror(q)).replace(" ", " L") + "Z" for q in [
        [side_at(x - (8 - 3 * x / BX0) / 2, 0), side_at(x + (8 - 3 * x / BX0) / 2, 0),
         side_at(x + (8 - 3 * x / BX0) / 2, KNEE), side_at(x - (8 - 3 * x / BX0) / 2, KNEE)]
        for x in (58, 106, 146)]), fill=FRAME_M, stroke=FRAME_D, sw=1.5)
    s.poly(mirror(side_band(0.3, 0.33)), FRAME_M, FRAME_D, 1.5)
    knee = mirror(side_band(KNEE, 1))
    s.poly(knee, STONE_M, STONE_D, 2)
    joints = []
    for r in (0.8, 0.9):
        a, b = side_at(0, r), side_at(BX0, r)
        joints.append(f"M{f(W - a[0])},{f(a[1])} L{f(W - b[0])},{f(b[1])}")
    s.path(" ".join(joints), stroke=STONE_D, sw=2)
    s.poly(mirror(side_band(KNEE - 0.02, KNEE + 0.01)), STONE_L, STONE_D, 1.5)
    s.poly(mirror(side_band(0, 1)), "#26302a", opacity=0.22)
    s.poly(mirror(side_band(0, 1)), "none", FRAME_D, 3)
    s.poly([(BX1 - 5, BY0), (BX1 + 5, BY0), (BX1 + 5, BY1), (BX1 - 5, BY1)], FRAME_M, FRAME_D, 2)


def floor_grid(s, rows, cols_x, base, joint, tint_a, tint_b, seed=0, moss=True):
    """Perspective floor of slabs: base fill, tinted slabs, joints, moss."""
    s.poly([(0, 506), (BX0, BY1), (BX1, BY1), (W, 506), (W, H), (0, H)], base)

    def at(xb, y):
        # point on the line from VP through (xb, H), at height y
        t = (y - VP[1]) / (H - VP[1])
        return (VP[0] + (xb - VP[0]) * t, y)

    tints = []
    for ri in range(len(rows) - 1):
        for ci in range(len(cols_x) - 1):
            k = (ri * 5 + ci * 3 + seed) % 7
            if k in (1, 4):
                q = [at(cols_x[ci], rows[ri]), at(cols_x[ci + 1], rows[ri]),
                     at(cols_x[ci + 1], rows[ri + 1]), at(cols_x[ci], rows[ri + 1])]
                tints.append(("a" if k == 1 else "b", q))
    for which, col in (("a", tint_a), ("b", tint_b)):
        d = " ".join("M" + pts(q).replace(" ", " L") + "Z" for w_, q in tints if w_ == which)
        if d:
            s.path(d, fill=col)
    lines = []
    for y in rows[1:-1]:
        lines.append(f"M0,{f(y)} H{f(W)}")
    for xb in cols_x:
        a, b = at(xb, BY1), at(xb, H)
        lines.append(f"M{f(a[0])},{f(a[1])} L{f(b[0])},{f(b[1])}")
    s.path(" ".join(lines), stroke=joint, sw=2.5)
    if moss:
        blobs = []
        for ri in range(1, len(rows) - 1, 1):
            for ci in range(1, len(cols_x) - 1):
                if (ri * 3 + ci * 5 + seed) % 4:
                    continue
                x, y = at(cols_x[ci], rows[ri])
                if not (0 < x < W):
                    continue
                sc = (0.4 + 0.6 * (y - BY1) / (H - BY1)) * (2.0 + (ri + ci) % 3 * 0.6)
                blobs.append(f"M{f(x - 20 * sc)},{f(y)} q{f(10 * sc)},{f(-7 * sc)} {f(20 * sc)},0 "
                             f"q{f(12 * sc)},{f(-6 * sc)} {f(22 * sc)},1 q{f(-20 * sc)},{f(8 * sc)} "
                             f"{f(-42 * sc)},-1Z")
        s.path(" ".join(blobs), fill=MOSS_M, stroke=MOSS_D, sw=1)


def sunbeams(s):
    """Daylight from the left: pale beams falling across the floor."""
    s.poly([(10, 60), (80, 84), (560, 560), (300, 568)], "url(#beam)")
    s.poly([(110, 100), (160, 116), (720, 520), (560, 540)], "url(#beam)")


def side_shade(s):
    """Whole-room light falloff from the sunny left to the shaded right."""
    s.rect(0, 0, W, H, "url(#falloff)")


def vine(s, x, y0, length, sway, seed, leaves_d, leaves_l):
    """A hanging vine: stem path, leaves collected into two shared paths."""
    pts_ = []
    n = 10
    for i in range(n + 1):
        t = i / n
        pts_.append((x + sway * math.sin(t * 3.0 + seed) * t, y0 + length * t))
    d = f"M{f(pts_[0][0])},{f(pts_[0][1])}"
    for i in range(1, len(pts_)):
        d += f" L{f(pts_[i][0])},{f(pts_[i][1])}"
    s.path(d, stroke=LEAF_D, sw=3)
    for i in range(1, n + 1):
        px, py = pts_[i]
        side = 1 if i % 2 else -1
        ang = math.pi / 2 + side * (0.9 + 0.2 * math.sin(i + seed))
        L = 21 + 5 * math.sin(i * 1.3 + seed)
        (leaves_d if i % 3 else leaves_l).append(leaf(px, py, ang, L))


def vines(s, spots):
    dark, light = [], []
    for x, y0, length, sway, seed in spots:
        vine(s, x, y0, length, sway, seed, dark, light)
    s.path(" ".join(dark), fill=LEAF_D, stroke="#2a4a25", sw=1)
    s.path(" ".join(light), fill=LEAF_L, stroke="#2a4a25", sw=1)


def room_defs(s):
    s.lin_grad("sky", 0, BY0, 0, 330, [(0, "#cfe8ee", None), (1, "#f1f6dc", None)])
    s.lin_grad("roof", 0, 0, 0, BY0, [(0, "#c9dfcf", None), (1, "#e3efdf", None)])
    s.lin_grad("sunglass", 0, 0, 180, 300, [(0, "#fffbe6", None), (1, "#d9eedc", None)])
    s.lin_grad("beam", 0, 80, 400, 560, [(0, SUN, 0.55), (1, SUN, 0.0)])
    s.lin_grad("falloff", 0, 0, W, 0, [(0, "#fff4d0", 0.10), (0.5, "#fff4d0", 0.0),
                                      (1, "#1c2a20", 0.22)])


def edge_vines(s):
    # left vines stay x < 100 (left of the item bar) and end above the arrows;
    # right vines start under the round buttons and also stop above mid height
    vines(s, [(22, 0, 230, 10, 0.3), (70, 18, 150, 8, 1.7), (905, 98, 150, 9, 2.2),
              (940, 98, 100, 6, 3.1)])


# ---------------------------------------------------------------- rooms

def back_wall_main(s):
    """Entry hall: glass either side of a plain stone bay (the door goes there)."""
    knee_y = BY0 + (BY1 - BY0) * KNEE
    outside_view(s, BX0, BY0, BX1, knee_y, seed=0.5)
    glass_grid(s, BX0, BY0 + 8, 400, knee_y, 4, (200,))
    glass_grid(s, 560, BY0 + 8, BX1, knee_y, 4, (200,))
    stone_courses(s, BX0, knee_y, BX1, BY1, 3, 62, seed=1)
    s.rect(BX0 - 2, knee_y - 8, BX1 - BX0 + 4, 12, STONE_XL, STONE_D, 2)
    moss_strip(s, BX0, 400, knee_y - 9, 0.4)
    moss_strip(s, 560, BX1, knee_y - 9, 1.4)
    # the stone bay: plain ashlar from eave to floor, a round-arched lintel
    stone_courses(s, 400, BY0 + 8, 560, BY1, 10, 54, seed=3)
    s.path(f"M404,{f(BY0 + 60)} Q480,{f(BY0 + 10)} 556,{f(BY0 + 60)}", stroke=STONE_D, sw=3)
    s.rect(396, BY0 + 8, 8, BY1 - BY0 - 8, STONE_XL, STONE_D, 2)
    s.rect(556, BY0 + 8, 8, BY1 - BY0 - 8, STONE_XL, STONE_D, 2)
    s.rect(BX0, BY1 - 4, BX1 - BX0, 6, STONE_D)


def back_wall_f1(s):
    """Potting room: a tall solid stone wall with a glass clerestory above."""
    clere = 190
    outside_view(s, BX0, BY0, BX1, clere + 40, seed=2.0)
    glass_grid(s, BX0, BY0 + 8, BX1, clere, 8, ())
    stone_courses(s, BX0, clere, BX1, BY1, 8, 70, seed=2)
    s.rect(BX0 - 2, clere - 6, BX1 - BX0 + 4, 12, STONE_XL, STONE_D, 2)
    moss_strip(s, BX0, BX1, clere - 7, 2.2)
    # a heavy timber tie beam under the clerestory
    s.rect(BX0, 120, BX1 - BX0, 16, "#7a5a3a", "#4a331f", 2)
    s.rect(BX0, 120, BX1 - BX0, 5, "#9a7650")
    # two timber posts with knee braces split the wall into three bays
    for px in (360, 600):
        s.path(f"M{px - 34},136 L{px - 6},172 M{px + 34},136 L{px + 6},172", stroke="#4a331f", sw=11)
        s.path(f"M{px - 34},136 L{px - 6},172 M{px + 34},136 L{px + 6},172", stroke="#8a6844", sw=6)
        s.rect(px - 10, 134, 20, BY1 - 134, "#7a5a3a", "#4a331f", 2)
        s.rect(px - 10, 134, 6, BY1 - 134, "#9a7650")
    # damp moss creeping up from the floor at the wall foot
    d = f"M{f(BX0)},{f(BY1)} "
    for i in range(13):
        x = BX0 + (i + 0.5) * (BX1 - BX0) / 12
        d += f"Q{f(x - 25)},{f(BY1 - 14 - 10 * math.sin(i * 1.3))} {f(x)},{f(BY1 - 3)} "
    d += f"L{f(BX1)},{f(BY1)}Z"
    s.path(d, fill=MOSS_M, stroke=MOSS_D, sw=1.5, opacity=0.9)
    s.rect(BX0, BY1 - 4, BX1 - BX0, 6, STONE_D)


def back_wall_f2(s):
    """Garden room: one tall round-arched window in a stone wall."""
    stone_courses(s, BX0, BY0 + 8, BX1, BY1, 10, 60, seed=4)
    ax0, ax1, top, sill = 340, 620, 126, 342
    r = (ax1 - ax0) / 2
    cx = (ax0 + ax1) / 2
    spring = top + r
    arch = (f"M{f(ax0)},{f(sill)} V{f(spring)} A{f(r)},{f(r)} 0 0 1 {f(ax1)},{f(spring)} "
            f"V{f(sill)}Z")
    # sky through the arch
    s.path(arch, fill="url(#sky)", stroke=STONE_D, sw=14)
    s.path(arch, stroke=STONE_XL, sw=8)
    # garden outside: trees and hedge, drawn inside the arch outline
    hedge = (f"M{f(ax0 + 4)},{f(sill)} V262 Q370,236 400,252 Q430,226 462,248 Q500,222 540,246 "
             f"Q572,230 600,250 Q612,240 {f(ax1 - 4)},256 V{f(sill)}Z")
    s.path(hedge, fill="#a9cc95")
    hedge2 = (f"M{f(ax0 + 4)},{f(sill)} V300 Q370,284 410,296 Q450,280 500,294 Q550,278 590,294 "
              f"Q606,288 {f(ax1 - 4)},296 V{f(sill)}Z")
    s.path(hedge2, fill="#84b374")
    # glazing: radial bars in the fan and verticals below it
    bars = [f"M{f(cx)},{f(spring)} V{f(sill)}", f"M{f(ax0)},{f(spring)} H{f(ax1)}",
            f"M{f(ax0 + r * 0.5)},{f(spring)} V{f(sill)}", f"M{f(ax1 - r * 0.5)},{f(spring)} V{f(sill)}",
            f"M{f(ax0)},{f(spring + 40)} H{f(ax1)}"]
    for a in (30, 60, 90, 120, 150):
        t = math.radians(a)
        bars.append(f"M{f(cx)},{f(spring)} L{f(cx - r * math.cos(t))},{f(spring - r * math.sin(t))}")
    bars.append(f"M{f(cx - 46)},{f(spring)} A46,46 0 0 1 {f(cx + 46)},{f(spring)}")
    s.path(" ".join(bars), stroke=FRAME_D, sw=9)
    s.path(" ".join(bars), stroke=FRAME_M, sw=5)
    s.path(f"M{f(ax0 + 40)},{f(spring - 10)} l26,-26 M{f(ax0 + 50)},{f(spring + 20)} l34,-34 "
           f"M{f(cx + 40)},{f(spring + 60)} l20,-20", stroke="#ffffff", sw=3, opacity=0.5)
    # keystone and sill
    s.poly([(cx - 16, top - 14), (cx + 16, top - 14), (cx + 11, top + 14), (cx - 11, top + 14)],
           STONE_XL, STONE_D, 2)
    s.rect(ax0 - 22, sill - 2, ax1 - ax0 + 44, 14, STONE_XL, STONE_D, 2)
    moss_strip(s, ax0 - 20, ax1 + 20, sill - 3, 3.3)
    s.rect(BX0, BY1 - 4, BX1 - BX0, 6, STONE_D)


def floor_main(s):
    floor_grid(s, [BY1, 424, 444, 472, 510, 560, 640],
               [-900, -560, -260, 10, 250, 480, 710, 950, 1220, 1520, 1860],
               "#a3a593", "#6e7262", "#b8b9a6", "#8d9080", seed=1)


def floor_f1(s):
    # terracotta tiles, smaller and regular; no moss on the tiles
    floor_grid(s, [BY1, 420, 434, 452, 476, 506, 544, 590, 640],
               [-1000, -760, -530, -320, -120, 80, 280, 480, 680, 880, 1080, 1280, 1490, 1720, 1960],
               TERRA_M, TERRA_D, TERRA_L, "#a55534", seed=2, moss=False)


def floor_f2(s):
    # stone flags with a round inlaid ring of pale stone in the middle
    floor_grid(s, [BY1, 424, 444, 472, 510, 560, 640],
               [-900, -560, -260, 10, 250, 480, 710, 950, 1220, 1520, 1860],
               "#9ea291", "#6a6e5f", "#b3b5a2", "#888b7b", seed=4)
    s.ellipse(480, 490, 262, 62, TERRA_M, TERRA_D, 2.5)
    s.ellipse(480, 490, 246, 54, "#bdbca8", STONE_D, 2)
    s.ellipse(480, 490, 190, 40, "none", "#a9a894", 3)
    spokes = []
    for k in range(12):
        a = math.radians(k * 30 + 15)
        spokes.append(f"M{f(480 + 84 * math.cos(a))},{f(490 + 18 * math.sin(a))} "
                      f"L{f(480 + 246 * math.cos(a))},{f(490 + 54 * math.sin(a))}")
    s.path(" ".join(spokes), stroke=STONE_D, sw=2)
    s.ellipse(480, 490, 84, 18, "#c98a5e", TERRA_D, 2)


def floor_point(xb, y):
    """Point at height y on the floor line that runs from VP to (xb, H)."""
    t = (y - VP[1]) / (H - VP[1])
    return (VP[0] + (xb - VP[0]) * t, y)


def terracotta_path(s):
    """Main hall: a path of small terracotta tiles running to the stone bay."""
    xl, xr = 334, 626
    rows = [BY1, 418, 428, 440, 455, 473, 495, 522, 555, 595, 640]
    cols = [xl + (xr - xl) * i / 3 for i in range(4)]
    s.poly([floor_point(xl - 14, BY1), floor_point(xr + 14, BY1), floor_point(xr + 14, H),
            floor_point(xl - 14, H)], STONE_L, STONE_D, 2)
    s.poly([floor_point(xl, BY1), floor_point(xr, BY1), floor_point(xr, H), floor_point(xl, H)],
           TERRA_M)
    light, dark = [], []
    for ri in range(len(rows) - 1):
        for ci in range(3):
            k = (ri * 2 + ci) % 4
            if k == 1 or k == 3:
                q = [floor_point(cols[ci], rows[ri]), floor_point(cols[ci + 1], rows[ri]),
                     floor_point(cols[ci + 1], rows[ri + 1]), floor_point(cols[ci], rows[ri + 1])]
                (light if k == 1 else dark).append("M" + pts(q).replace(" ", " L") + "Z")
    s.path(" ".join(light), fill=TERRA_L)
    s.path(" ".join(dark), fill="#a5583a")
    joints = [f"M{f(floor_point(xl, y)[0])},{f(y)} L{f(floor_point(xr, y)[0])},{f(y)}" for y in rows[1:-1]]
    for xb in cols:
        a, b = floor_point(xb, BY1), floor_point(xb, H)
        joints.append(f"M{f(a[0])},{f(a[1])} L{f(b[0])},{f(b[1])}")
    s.path(" ".join(joints), stroke=TERRA_D, sw=2)


def ivy(s, x0, y0, height, seed):
    """Ivy climbing a wall from the floor: a stem, two side shoots, leaves."""
    stems, dark, light = [], [], []
    for k, (dx, hh, ph) in enumerate(((0, height, 0), (-26, height * 0.6, 1.5), (24, height * 0.45, 3))):
        p = []
        for i in range(9):
            t = i / 8
            p.append((x0 + dx * t + 7 * math.sin(t * 5 + seed + ph), y0 - hh * t))
        stems.append("M" + pts(p).replace(" ", " L"))
        for i, (px, py) in enumerate(p[1:], 1):
            side = 1 if (i + k) % 2 else -1
            ang = -math.pi / 2 + side * 1.0
            (dark if (i + k) % 3 else light).append(leaf(px, py, ang, 17))
    s.path(" ".join(stems), stroke="#3a4f2a", sw=3)
    s.path(" ".join(dark), fill=LEAF_D, stroke="#2a4a25", sw=1)
    s.path(" ".join(light), fill=LEAF_L, stroke="#2a4a25", sw=1)


def planter_ledge_f2(s):
    """Low stone border with moss along the foot of the f2 walls."""
    moss_strip(s, BX0, 300, BY1 - 6, 0.8)
    moss_strip(s, 660, BX1, BY1 - 6, 1.8)


def draw_room(name):
    s = Svg()
    room_defs(s)
    s.rect(0, 0, W, H, "#8f9282")
    if name == "main":
        floor_main(s)
        terracotta_path(s)
    elif name == "f1":
        floor_f1(s)
    else:
        floor_f2(s)
    ceiling(s)
    if name == "main":
        back_wall_main(s)
    elif name == "f1":
        back_wall_f1(s)
    else:
        back_wall_f2(s)
        planter_ledge_f2(s)
    left_glass_wall(s, seed={"main": 0, "f1": 1, "f2": 2}[name])
    if name == "f1":
        right_glass_wall(s, seed=1)
    else:
        right_stone_wall(s, seed=2)
        ivy(s, 826 if name == "main" else 812, 440, 230 if name == "main" else 180,
            0.7 if name == "main" else 2.1)
    sunbeams(s)
    side_shade(s)
    edge_vines(s)
    return s


# ---------------------------------------------------------------- screens

def halo_text(s, x, y, text, size, fill, halo, family="DejaVu Serif", weight="bold", hw=8):
    """Text with a pale outline drawn under it so it reads over any scenery."""
    extra = f' stroke="{halo}" stroke-width="{hw}" stroke-linejoin="round"'
    s.text(x, y, text, size, halo, family, weight, extra=extra)
    s.text(x, y, text, size, fill, family, weight)


def flower_bed(s, x0, x1, y, seed, scale=1.0):
    """A low hedge with dots of flowers (two shared paths per colour)."""
    d = [f"M{f(x0)},{f(y)}"]
    n = max(3, int((x1 - x0) / (30 * scale)))
    for i in range(1, n + 1):
        x = x0 + i * (x1 - x0) / n
        h = (16 + 6 * math.sin(i * 1.7 + seed)) * scale
        d.append(f"Q{f(x - (x1 - x0) / n / 2)},{f(y - h * 1.6)} {f(x)},{f(y)}")
    d.append("Z")
    s.path(" ".join(d), fill=LEAF_L, stroke="#2f5a2a", sw=2)
    for col, k in (("#e8745a", 0), ("#f3d36b", 1), ("#f6f1ea", 2)):
        dots = []
        for i in range(n * 2):
            if (i + k) % 3:
                continue
            x = x0 + (i + 0.5) * (x1 - x0) / (n * 2)
            yy = y - (10 + 7 * math.sin(i * 2.1 + seed + k)) * scale
            r = 4.5 * scale
            dots.append(f"M{f(x - r)},{f(yy)} a{f(r)},{f(r)} 0 1 0 {f(2 * r)},0 a{f(r)},{f(r)} 0 1 0 {f(-2 * r)},0Z")
        s.path(" ".join(dots), fill=col, stroke="#6a4a30", sw=1)


def round_tree(s, cx, base, r, seed):
    s.rect(cx - 6, base - r * 0.9, 12, r * 0.9, "#6b4b2e", "#3e2a18", 2)
    blobs = [(cx, base - r * 1.4, r), (cx - r * 0.6, base - r * 1.0, r * 0.7), (cx + r * 0.6, base - r * 1.05, r * 0.72)]
    for bx, by, br in blobs:
        s.ellipse(bx, by, br, br * 0.92, "#7fae6a", "#3c6a34", 2)
    s.ellipse(cx - r * 0.25, base - r * 1.65, r * 0.5, r * 0.38, "#9fc882")


def terracotta_pot(s, cx, base, w, seed):
    h = w * 0.9
    s.poly([(cx - w / 2, base - h), (cx + w / 2, base - h), (cx + w * 0.36, base), (cx - w * 0.36, base)],
           TERRA_M, TERRA_D, 2.5)
    s.poly([(cx - w / 2, base - h), (cx - w * 0.2, base - h), (cx - w * 0.12, base), (cx - w * 0.36, base)],
           TERRA_L)
    s.rect(cx - w * 0.56, base - h - 12, w * 1.12, 14, TERRA_L, TERRA_D, 2.5, rx=3)
    leaves = []
    for i in range(7):
        ang = -math.pi / 2 + (i - 3) * 0.42
        leaves.append(leaf(cx, base - h - 8, ang, w * (0.8 + 0.2 * math.sin(i + seed))))
    s.path(" ".join(leaves), fill=LEAF_L, stroke="#2a4a25", sw=1.5)


def glasshouse_front(s, x0, y0, x1, y1, cols, transom=None):
    """A glazed front: sky-tinted glass, green bars, glints."""
    s.rect(x0, y0, x1 - x0, y1 - y0, "url(#houseglass)")
    # plants growing inside, seen through the glass
    n = max(3, int((x1 - x0) / 34))
    d = [f"M{f(x0)},{f(y1)}"]
    for i in range(1, n + 1):
        x = x0 + i * (x1 - x0) / n
        h = 34 + 16 * math.sin(i * 2.2 + x0)
        d.append(f"Q{f(x - (x1 - x0) / n / 2)},{f(y1 - h)} {f(x)},{f(y1 - 14)}")
    d.append(f"V{f(y1)}Z")
    s.path(" ".join(d), fill="#8dbb7a", opacity=0.85)
    if transom is None:
        transom = y0 + (y1 - y0) * 0.32
    glass_grid(s, x0, y0, x1, y1, cols, (transom,), bar=7)


def draw_playpage():
    s = Svg()
    s.lin_grad("sky", 0, 0, 0, 520, [(0, "#bfe0ea", None), (0.6, "#e4f2e8", None), (1, "#f4f4dc", None)])
    s.lin_grad("houseglass", 0, 250, 0, 500, [(0, "#e9f6f0", None), (1, "#b9d9c8", None)])
    s.lin_grad("lawn", 0, 520, 0, H, [(0, "#8fbf6c", None), (1, "#6c9e4f", None)])
    s.rad_grad("sunglow", 90, 120, 260, [(0, "#fff6cf", 0.9), (1, "#fff6cf", 0.0)])
    s.rect(0, 0, W, H, "url(#sky)")
    s.rect(0, 0, W, H, "url(#sunglow)")
    # far hills and tree line
    s.path("M0,430 Q120,380 260,410 Q380,360 520,400 Q660,350 800,396 Q890,372 960,390 V560 H0Z",
           fill="#b3d19c")
    s.path("M0,470 Q70,430 150,456 Q220,420 300,452 Q400,430 480,450 Q580,426 660,452 "
           "Q760,424 840,452 Q900,436 960,446 V560 H0Z", fill="#93bf7e")
    round_tree(s, 58, 520, 46, 0.2)
    round_tree(s, 905, 516, 50, 1.3)
    # lawn with mown stripes
    s.rect(0, 520, W, H - 520, "url(#lawn)")
    s.path("M0,560 H960 M0,604 H960", stroke="#9ccb79", sw=10, opacity=0.5)
    # the garden house: stone plinth, two wings, a domed pavilion
    s.rect(96, 488, 768, 42, STONE_L, STONE_D, 3)
    s.path("M96,509 H864 M150,488 v21 M230,488 v21 M310,488 v21 M650,488 v21 M730,488 v21 "
           "M810,488 v21 M190,509 v21 M270,509 v21 M690,509 v21 M770,509 v21", stroke=STONE_D, sw=2)
    for sx in (0, 1):
        x0, x1 = (110, 346) if sx == 0 else (614, 850)
        glasshouse_front(s, x0, 384, x1, 488, 5)
        # curved lean-to roof rising towards the pavilion
        if sx == 0:
            roof = "M100,388 Q130,330 346,318 V388Z"
            ribs = "M150,388 Q170,344 200,332 M200,388 Q214,340 250,325 M250,388 Q260,330 300,320"
        else:
            roof = "M860,388 Q830,330 614,318 V388Z"
            ribs = "M810,388 Q790,344 760,332 M760,388 Q746,340 710,325 M710,388 Q700,330 660,320"
        s.path(roof, fill="#d6ebe2", stroke=FRAME_D, sw=3)
        s.path(ribs, stroke=FRAME_M, sw=4)
        s.rect(x0 - 12, 380, x1 - x0 + 24, 10, FRAME_M, FRAME_D, 2)
    # pavilion
    glasshouse_front(s, 346, 300, 614, 488, 4, transom=360)
    s.rect(336, 292, 288, 12, FRAME_M, FRAME_D, 2)
    s.path("M356,292 Q356,246 480,242 Q604,246 604,292Z", fill="#d9eee6", stroke=FRAME_D, sw=3)
    s.path("M404,292 Q410,256 480,246 M556,292 Q550,256 480,246 M480,246 V292 M372,274 Q480,256 588,274",
           stroke=FRAME_M, sw=4)
    s.path("M392,286 Q400,262 440,252", stroke="#ffffff", sw=4, opacity=0.6)
    s.rect(475, 228, 10, 16, FRAME_M, FRAME_D, 2)
    s.ellipse(480, 225, 7, 7, "#d9b25a", "#7a5a20", 2)
    # climbing vines on the wings' corners and terracotta pots at the ends
    vines(s, [(116, 392, 70, 6, 0.4), (844, 392, 76, 6, 2.0), (350, 306, 54, 5, 1.1), (610, 306, 58, 5, 2.7)])
    terracotta_pot(s, 96, 556, 46, 0.5)
    terracotta_pot(s, 864, 556, 46, 1.5)
    flower_bed(s, 124, 330, 552, 0.3, 1.4)
    flower_bed(s, 630, 836, 552, 1.7, 1.4)
    # name and tagline in the sky
    halo_text(s, 480, 160, "The Garden House", 66, INK, "#f6f8ea", hw=10)
    s.text(480, 200, "Green glass, old stone, and no way out.", 26, "#24402b", "DejaVu Serif",
           extra=' font-style="italic"')
    return s


def icon(s, kind, cx, cy):
    """Small cream-on-green icons for the instruction lines."""
    s.ellipse(cx, cy, 20, 20, FRAME_M, "#cfe3c5", 2.5)
    c = "#f6f1dc"
    if kind == "arrows":
        s.path(f"M{cx - 4},{cy - 8} l-8,8 l8,8 M{cx + 4},{cy - 8} l8,8 l-8,8", stroke=c, sw=3.5)
    elif kind == "look":
        s.ellipse(cx - 3, cy - 3, 8, 8, "none", c, 3.5)
        s.path(f"M{cx + 3},{cy + 3} l8,8", stroke=c, sw=4)
    elif kind == "bar":
        s.rect(cx - 13, cy - 6, 26, 12, "none", c, 2.5, rx=3)
        s.rect(cx - 4, cy - 9, 10, 18, "#f3c453", c, 2, rx=2)
    elif kind == "use":
        s.ellipse(cx, cy, 10, 10, "none", c, 3)
        s.ellipse(cx, cy, 3.5, 3.5, c)
        s.path(f"M{cx},{cy - 16} v5 M{cx},{cy + 11} v5 M{cx - 16},{cy} h5 M{cx + 11},{cy} h5", stroke=c, sw=2.5)
    elif kind == "key":
        s.ellipse(cx - 7, cy, 6, 6, "none", c, 3.5)
        s.path(f"M{cx - 1},{cy} h13 M{cx + 8},{cy} v5 M{cx + 12},{cy} v6", stroke=c, sw=3.5)


def draw_instructions():
    s = draw_room("main")
    # slate tablet in a stone frame
    s.rect(44, 100, 872, 464, STONE_L, STONE_D, 3, rx=22)
    s.rect(58, 114, 844, 436, "#3a4346", "#232a2c", 3, rx=14)
    s.rect(58, 114, 844, 60, "#434d50", rx=14)
    s.path("M80,524 q120,-6 240,4 M620,140 q140,-8 260,6", stroke="#4b5659", sw=3)
    moss_strip(s, 60, 230, 96, 0.7)
    moss_strip(s, 700, 900, 556, 2.4)
    s.text(480, 166, "How to play", 42, "#f6f1dc", "DejaVu Serif", "bold")
    s.path("M330,184 H630", stroke="#7fa96f", sw=3)
    lines = [("arrows", "Tap the arrows at the sides to move to another part of the house."),
             ("look", "Tap a spot to look closer. Tap Back to step away."),
             ("bar", "Tap an item in the bar at the top to select it."),
             ("use", "Then tap the place where it belongs to use it."),
             ("key", "Find the clues, open the locks and escape!")]
    for i, (kind, text) in enumerate(lines):
        y = 236 + i * 50
        icon(s, kind, 104, y - 8)
        s.text(138, y, text, 22, "#efeadb", anchor="start")
    return s


def draw_final():
    s = Svg()
    s.lin_grad("sky", 0, 100, 0, 420, [(0, "#c4e4ee", None), (1, "#f3f6dc", None)])
    s.lin_grad("lawn", 0, 380, 0, 560, [(0, "#9cc978", None), (1, "#6fa352", None)])
    s.lin_grad("roof", 0, 0, 0, 96, [(0, "#c9dfcf", None), (1, "#e3efdf", None)])
    s.rad_grad("sunglow", 300, 236, 150, [(0, "#fff3c0", 1), (1, "#fff3c0", 0)])
    # inside: glass roof strip, stone wall, mossy floor in front
    s.rect(0, 0, W, 96, "url(#roof)")
    s.path("M0,48 H960", stroke=FRAME_L, sw=3, opacity=0.45)
    s.rect(0, 90, W, 10, FRAME_M, FRAME_D, 2)
    stone_courses(s, 0, 100, W, 568, 12, 80, seed=5)
    s.rect(0, 560, W, 80, "#a3a593")
    s.path("M0,592 H960 M120,560 L90,640 M330,560 L320,640 M630,560 L640,640 M840,560 L870,640",
           stroke="#6e7262", sw=2.5)
    # the doorway: a wide flat arch opening onto the garden
    arch = "M236,560 V236 A244,124 0 0 1 724,236 V560Z"
    s.path(arch, fill="url(#sky)")
    s.path(arch, fill="url(#sunglow)")
    # garden: hills, lawn, a stone path to the gate, flower beds, trees
    s.path("M240,380 Q320,344 400,364 Q480,330 560,360 Q640,336 720,356 V420 H240Z", fill="#b3d19c")
    s.path("M240,396 Q320,372 420,390 Q520,366 620,388 Q680,378 720,384 V560 H240Z", fill="url(#lawn)")
    round_tree(s, 300, 392, 30, 0.3)
    round_tree(s, 668, 388, 34, 1.1)
    s.poly([(456, 396), (504, 396), (600, 560), (360, 560)], STONE_XL, STONE_D, 2)
    s.path("M448,410 H512 M432,432 H528 M410,462 H550 M384,506 H576", stroke=STONE_D, sw=2)
    flower_bed(s, 244, 424, 476, 0.6, 1.3)
    flower_bed(s, 536, 716, 476, 2.2, 1.3)
    # arch stones (voussoirs) and jambs
    s.path(arch, fill="none", stroke=STONE_D, sw=22)
    s.path(arch, fill="none", stroke=STONE_XL, sw=16)
    vs = []
    for k in range(1, 10):
        a = math.pi * k / 10
        cx, cy = 480 - 244 * math.cos(a), 236 - 124 * math.sin(a)
        nx, ny = -math.cos(a), -math.sin(a)
        vs.append(f"M{f(cx - nx * 8)},{f(cy - ny * 8)} L{f(cx + nx * 8)},{f(cy + ny * 8)}")
    for y in (280, 340, 400, 460, 520):
        vs.append(f"M228,{y} h16 M716,{y} h16")
    s.path(" ".join(vs), stroke=STONE_D, sw=2)
    # the door leaf swung open against the wall on the right
    s.poly([(734, 226), (842, 196), (842, 596), (734, 560)], FRAME_M, FRAME_D, 3)
    s.poly([(748, 238), (828, 217), (828, 380), (748, 384)], "#d7ece3", FRAME_D, 2)
    s.poly([(748, 398), (828, 396), (828, 572), (748, 544)], "#cfe5da", FRAME_D, 2)
    s.path("M788,227 V382 M788,397 V558 M748,310 L828,303", stroke=FRAME_D, sw=4)
    s.path("M760,250 l22,-22 M762,420 l26,-26", stroke="#ffffff", sw=3, opacity=0.6)
    s.ellipse(834, 392, 5, 8, "#d9b25a", "#7a5a20", 2)
    # a vine over the left jamb and moss at the wall foot
    vines(s, [(212, 104, 170, 8, 0.9), (30, 100, 160, 8, 2.3)])
    moss_strip(s, 0, 230, 552, 1.0)
    moss_strip(s, 850, 960, 552, 2.0)
    # daylight comes in from the left; the wall darkens a little to the right
    s.lin_grad("falloff", 0, 0, W, 0, [(0, "#fff4d0", 0.10), (0.55, "#fff4d0", 0.0),
                                      (1, "#1c2a20", 0.20)])
    s.rect(0, 0, W, H, "url(#falloff)")
    # heading, score label and the empty framed box the code fills in
    halo_text(s, 480, 206, "You escaped!", 60, INK, "#f6f8ea", hw=10)
    s.text(480, 282, "Score", 28, INK, "DejaVu Sans", "bold",
           extra=' stroke="#f6f8ea" stroke-width="6" paint-order="stroke"')
    s.rect(SCORE_BOX[0] - 6, SCORE_BOX[1] - 6, SCORE_BOX[2] + 12, SCORE_BOX[3] + 12, FRAME_M, FRAME_D, 3, rx=16)
    s.rect(*SCORE_BOX, "#fffdf2", FRAME_D, 2, rx=11)
    return s


SCORE_BOX = (370, 295, 220, 70)


# ---------------------------------------------------------------- main
def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    out = os.path.join(root, "assets", "slot3")
    os.makedirs(out, exist_ok=True)
    titles = {"main": "Garden house: entry hall", "f1": "Garden house: potting room",
              "f2": "Garden house: garden room"}
    for name in ("main", "f1", "f2"):
        n = draw_room(name).write(os.path.join(out, f"room_{name}.svg"), titles[name])
        print(f"room_{name}.svg: {n} shapes")
    for name, fn, title in (("playpage", draw_playpage, "The Garden House: play screen"),
                            ("instructions", draw_instructions, "The Garden House: how to play"),
                            ("final", draw_final, "The Garden House: you escaped")):
        n = fn().write(os.path.join(out, f"{name}.svg"), title)
        print(f"{name}.svg: {n} shapes")
    print("score box (x, y, w, h):", SCORE_BOX)


if __name__ == "__main__":
    sys.exit(main())
