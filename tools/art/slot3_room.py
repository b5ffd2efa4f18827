"""The garden house (slot-3 game): palette, the one geometry all three rooms share, and the
room parts each wall is built from.

The three rooms share one geometry (same vanishing point, same back-wall and side-wall
outlines) so they read as one building; each differs in its back wall, its floor and its
right-hand wall. Layout rules every picture keeps: the band y < 95 stays calm (the item bar
and round buttons lie there), y >= 570 is plain background (advert banner), and the left and
right edges at mid height stay clear for the scene arrows.
"""
import math

from svgkit import W, H, Drawing, OnePoint, Pen, mirror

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

PEN = Pen(places=1, sw=2, round_strokes=True)
f = PEN.n
pts = PEN.pts
ROOM = OnePoint(VP, (BX0, BY0, BX1, BY1))
side_at = ROOM.side_at


# ---------------------------------------------------------------- geometry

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
                    s.rect(a, y, b - a, rh, col, fill_opacity=0.75 if k == 3 else 0.9)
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
    s.poly(wall, "#26302a", fill_opacity=0.28)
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
    s.poly(mirror(side_band(0, 1)), "#26302a", fill_opacity=0.22)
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
    s.linear("sky", [(0, "#cfe8ee"), (1, "#f1f6dc")], 0, BY0, 0, 330, user=True)
    s.linear("roof", [(0, "#c9dfcf"), (1, "#e3efdf")], 0, 0, 0, BY0, user=True)
    s.linear("sunglass", [(0, "#fffbe6"), (1, "#d9eedc")], 0, 0, 180, 300, user=True)
    s.linear("beam", [(0, SUN, 0.55), (1, SUN, 0.0)], 0, 80, 400, 560, user=True)
    s.linear("falloff", [(0, "#fff4d0", 0.10), (0.5, "#fff4d0", 0.0),
                                      (1, "#1c2a20", 0.22)], 0, 0, W, 0, user=True)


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
    s = Drawing(PEN)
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
    if name == "f1":
        nest_post(s)
    sunbeams(s)
    side_shade(s)
    edge_vines(s)
    return s


def nest_post(s):
    """The wooden post the stork's nest stands on, so the nest rests on something wherever the
    ladder is; the ladder leans on it at its start."""
    import slot3_layout
    x, y, w, h = slot3_layout.BOXES["f1.m5"]
    fx, fy, fw, fh = slot3_layout.BOXES["f1.df"]
    cx, top, foot = x + w / 2, y + h - 6, fy + fh / 2
    s.ellipse(cx, foot + 2, 20, 6, "#000000", opacity=0.25)
    s.rect(cx - 7, top, 14, foot - top, "#8a5a34", "#5a3a22", 2)
    s.line(cx - 2, top + 10, cx - 2, foot - 8, "#b4804e", 2, opacity=0.7)
    s.rect(cx - 30, top - 2, 60, 8, "#8a5a34", "#5a3a22", 2, rx=2)
