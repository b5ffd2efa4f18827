"""The garden house's pictures beyond its rooms: the looks of its spots at scene scale, their
close-ups, the parts the game places at the layout's boxes (keys, wheels, sockets, tiles,
rings, the ladder), the close-up panel's frames and the 22 items.

Every close-up is a full-stage picture with an opaque backdrop; a look or a part is drawn on
a canvas of its layout box's size (slot3_layout.BOXES). The clues a player needs are drawn
here and match the game's answers: the arrows up, left, down, right and the number 4132 on
the plaque, 9736 high on the potting-room wall, the footprints of wheel faces 4 6 2 5 3 on the
numeral wall, and the ring puzzle's goal on its face.
"""
import math

from svgkit import SANS, SERIF, W, H, Drawing, Pen
from slot3_layout import BOXES, RING_BUTTONS, RING_CENTRE, RING_RADII, RING_TILE, look_inset
from slot3_room import (FRAME_D, FRAME_L, FRAME_M, INK, LEAF_D, LEAF_L, MOSS_D, MOSS_L, MOSS_M, STONE_D,
                        STONE_L, STONE_M, STONE_XL, TERRA_D, TERRA_L, TERRA_M, leaf)

PEN = Pen(places=1, sw=2, round_strokes=True)
f = PEN.n

WOOD_D, WOOD_M, WOOD_L = "#5a3a22", "#8a5a34", "#b4804e"
IRON_D, IRON_M, IRON_L = "#2e3336", "#4d565b", "#7c878c"
BRASS_D, BRASS_M, BRASS_L = "#7a5a1c", "#b8902e", "#e2c260"
PAPER, PAPER_D = "#f3ead2", "#c9b890"
LINING, LINING_D = "#d8c8a0", "#a89468"
EGG = {"green": ("#5fae4a", "#2f6a25"), "yellow": ("#f2d040", "#a08418"),
       "red": ("#d9503a", "#86281a"), "blue": ("#4f86d8", "#23498a")}
PIECE = {1: ("#d9503a", "#7a2214", "circle"), 2: ("#4f86d8", "#1f3f7a", "square"),
         3: ("#5fae4a", "#275c1e", "triangle"), 4: ("#f2d040", "#8a7010", "star")}


def new():
    return Drawing(PEN)


def doc(d, w, h, title, reach=(0, 0, 0, 0)):
    """reach: (left, top, right, bottom), room past the box's edges that the picture's box
    takes in, for what grows out of it (leaves, an open lid); the picture stays where it is."""
    left, top, right, bottom = reach
    if not any(reach):
        return PEN.document(d.body, d.defs, title, width=w, height=h)
    box = (-left, -top, w + left + right, h + top + bottom)
    return PEN.document(d.body, d.defs, title, width=box[2], height=box[3], view_box=" ".join(PEN.n(v) for v in box))


def local(key):
    x, y, w, h = BOXES[key]
    return w, h


def rel(key, origin):
    """A box of the layout in the coordinates of the box `origin`."""
    x, y, w, h = BOXES[key]
    ox, oy = BOXES[origin][:2]
    return x - ox, y - oy, w, h


# ---------------------------------------------------------------- small shapes

def star_pts(cx, cy, r, k=5, inner=0.45, rot=-90):
    pts = []
    for i in range(2 * k):
        a = math.radians(rot + i * 180 / k)
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def sun_icon(d, cx, cy, r):
    """The icon: a brass sun medallion."""
    d.poly(star_pts(cx, cy, r, 12, 0.72), BRASS_M, BRASS_D, max(1, r / 14))
    d.circle(cx, cy, r * 0.55, BRASS_L, BRASS_D, max(1, r / 16))
    d.circle(cx - r * 0.18, cy - r * 0.12, r * 0.08, BRASS_D)
    d.circle(cx + r * 0.18, cy - r * 0.12, r * 0.08, BRASS_D)
    d.path("M%s,%s Q%s,%s %s,%s" % (f(cx - r * 0.22), f(cy + r * 0.14), f(cx), f(cy + r * 0.32),
                                    f(cx + r * 0.22), f(cy + r * 0.14)), stroke=BRASS_D, sw=max(1, r / 16))


def egg(d, cx, cy, r, colour):
    fill, edge = EGG[colour]
    d.ellipse(cx, cy, r * 0.78, r, fill, edge, max(1.5, r / 12))
    d.ellipse(cx - r * 0.28, cy - r * 0.38, r * 0.16, r * 0.26, "#ffffff", opacity=0.55)


def numeral(d, cx, cy, size, text):
    """A roman numeral tile of carved stone."""
    d.rect(cx - size * 0.5, cy - size * 0.5, size, size, STONE_XL, STONE_D, max(1.5, size / 22), rx=size * 0.12)
    d.text(cx, cy + size * 0.2, text, size * 0.5, INK, SERIF, "bold")


def arrow_pts(cx, cy, r, direction):
    base = [(0, -1), (0.8, -0.05), (0.32, -0.05), (0.32, 0.85), (-0.32, 0.85), (-0.32, -0.05), (-0.8, -0.05)]
    ang = {"up": 0, "right": 90, "down": 180, "left": 270}[direction]
    a = math.radians(ang)
    return [(cx + r * (x * math.cos(a) - y * math.sin(a)), cy + r * (x * math.sin(a) + y * math.cos(a))) for x, y in base]


def backdrop(d, tone="stone"):
    """An opaque close-up backdrop: a wall of big stones over a strip of floor."""
    top, bottom = (("#8d9182", "#6a6e60") if tone == "stone" else ("#7a5a3c", "#4e3622"))
    d.linear("bg_" + tone, [(0, top), (1, bottom)], 0, 0, 0, H, user=True)
    d.rect(0, 0, W, H, "url(#bg_%s)" % tone)
    if tone == "stone":
        seg = []
        for row, y in enumerate(range(0, 480, 80)):
            seg.append(((0, y), (W, y)))
            off = 0 if row % 2 else 80
            for x in range(off, W + 1, 160):
                seg.append(((x, y), (x, y + 80)))
        d.path(PEN.lines_d(seg), stroke="#5d6056", sw=3, opacity=0.6)
    else:
        seg = [((0, y), (W, y)) for y in range(40, 480, 56)]
        d.path(PEN.lines_d(seg), stroke="#3a2818", sw=2, opacity=0.6)
    d.rect(0, 470, W, H - 470, "#4f5348")
    d.rect(0, 470, W, 8, "#3b3e35")


def frame(d, x, y, w, h, fill, edge, sw=4, rx=10):
    d.rect(x + 6, y + 8, w, h, "#000000", opacity=0.25, rx=rx)
    d.rect(x, y, w, h, fill, edge, sw, rx=rx)


# ---------------------------------------------------------------- objects, drawn in a box
# Each draws its object to fill (x, y, w, h) in the given state; looks use the spot's box at
# the origin, close-ups a big box on the stage.

def plaque(d, x, y, w, h, state, readable=True):
    frame(d, x, y, w, h, STONE_XL, STONE_D, max(2, w / 60), rx=w / 30)
    d.rect(x + w * 0.05, y + h * 0.06, w * 0.9, h * 0.4, STONE_L, STONE_M, max(1, w / 120), rx=w / 40)
    for i, dirn in enumerate(("up", "left", "down", "right")):
        cx = x + w * (0.2 + 0.2 * i)
        if readable:
            d.poly(arrow_pts(cx, y + h * 0.26, h * 0.14, dirn), INK)
        else:
            # From across the room the carving is worn to smudges: it reads only close up.
            d.circle(cx, y + h * 0.26, h * 0.1, STONE_M, opacity=0.8)
    d.rect(x + w * 0.05, y + h * 0.52, w * 0.9, h * 0.42, STONE_L, STONE_M, max(1, w / 120), rx=w / 40)
    for i, ch in enumerate("4132"):
        d.text(x + w * (0.2 + 0.2 * i), y + h * 0.86, ch, h * 0.34, INK, SERIF, "bold")
    if state in ("dusty", "brushing"):
        cover = 1.0 if state == "dusty" else 0.5
        d.rect(x + w * 0.04, y + h * 0.5, w * 0.92 * cover, h * 0.46, "#8a7356", "#6d5a40", max(1, w / 150), rx=w / 30)
        for i in range(int(9 * cover)):
            d.circle(x + w * (0.08 + 0.1 * i), y + h * (0.6 + 0.12 * (i % 3)), h * 0.04, "#6d5a40", opacity=0.6)
        # Where the dust lies thin, the tops of carved strokes show: something is cut in below.
        for i in range(4):
            gx = x + w * (0.2 + 0.2 * i)
            if gx > x + w * 0.04 + w * 0.92 * cover:
                continue
            top = y + h * 0.53
            d.path("M%s,%s q%s,%s %s,%s" % (f(gx - w * 0.035), f(top + h * 0.05), f(w * 0.02), f(-h * 0.05), f(w * 0.06),
                                           f(-h * 0.01)), stroke=INK, sw=max(1.5, h / 40), opacity=0.7)
            d.circle(gx + w * 0.03, top + h * 0.09, h * 0.035, "#9a8466", opacity=0.9)


def key_box(d, x, y, w, h, state, knob=BRASS_M):
    frame(d, x, y, w, h, WOOD_M, WOOD_D, max(2, w / 70), rx=w / 25)
    d.rect(x + w * 0.06, y + h * 0.06, w * 0.88, h * 0.88, WOOD_L, WOOD_D, max(1, w / 150), rx=w / 30)
    if state == "open":
        d.rect(x + w * 0.3, y + h * 0.3, w * 0.4, h * 0.4, "#2a1a0e", WOOD_D, max(1, w / 150), rx=w / 40)
    elif state == "opening":
        d.rect(x + w * 0.35, y + h * 0.35, w * 0.3, h * 0.3, "#3a2614", WOOD_D, max(1, w / 150), rx=w / 40)


def wheel_box(d, x, y, w, h, state, n):
    frame(d, x, y, w, h, IRON_M, IRON_D, max(2, w / 70), rx=w / 30)
    for i in range(n):
        d.rect(x + w * (0.06 + 0.88 * i / n), y + h * 0.12, w * 0.88 / n - w * 0.02, h * 0.5, "#1e2224", IRON_L,
               max(1, w / 200), rx=w / 80)
    if state == "open":
        d.rect(x + w * 0.3, y + h * 0.68, w * 0.4, h * 0.28, LINING, BRASS_M, max(1, w / 150), rx=w / 60)
    else:
        d.rect(x + w * 0.3, y + h * 0.68, w * 0.4, h * 0.28, IRON_L, IRON_D, max(1, w / 150), rx=w / 60)
        d.circle(x + w * 0.5, y + h * 0.82, h * 0.05, IRON_D)


def grate(d, x, y, w, h, state):
    d.rect(x, y, w, h, "#3a3d35", STONE_D, max(2, w / 80), rx=w / 50)
    if state == "open":
        d.rect(x + w * 0.08, y + h * 0.1, w * 0.84, h * 0.8, "#15170f", rx=w / 60)
        d.poly([(x + w * 0.1, y + h * 0.1), (x + w * 0.9, y + h * 0.1), (x + w * 0.96, y - h * 0.25),
                (x + w * 0.16, y - h * 0.25)], IRON_M, IRON_D, max(1, w / 100), opacity=0.95)
        return
    lift = 0.12 if state == "prying" else 0
    seg = [((x + w * (0.1 + 0.8 * i / 9), y + h * (0.12 - lift)), (x + w * (0.1 + 0.8 * i / 9), y + h * 0.88))
           for i in range(10)]
    d.rect(x + w * 0.06, y + h * (0.08 - lift), w * 0.88, h * 0.84, "#1c1e18", IRON_D, max(1, w / 100))
    d.path(PEN.lines_d(seg), stroke=IRON_L, sw=max(2, w / 50))
    d.circle(x + w * 0.5, y + h * 0.5, h * 0.07, "#b4b5a4", opacity=0.8)


def pot(d, x, y, w, h, egg_in=False):
    d.poly([(x + w * 0.12, y + h * 0.25), (x + w * 0.88, y + h * 0.25), (x + w * 0.76, y + h), (x + w * 0.24, y + h)],
           TERRA_M, TERRA_D, max(2, w / 40))
    d.rect(x + w * 0.06, y + h * 0.16, w * 0.88, h * 0.16, TERRA_L, TERRA_D, max(2, w / 40), rx=w / 40)
    d.ellipse(x + w * 0.5, y + h * 0.18, w * 0.38, h * 0.06, "#4a3220")
    for i in range(5):
        d.path(leaf(x + w * 0.5, y + h * 0.16, math.radians(-160 + 35 * i), h * 0.42), fill=LEAF_L, stroke=LEAF_D,
               sw=max(1, w / 80))
    if egg_in:
        egg(d, x + w * 0.5, y + h * 0.06, h * 0.12, "yellow")


def net_bag(d, x, y, w, h, state):
    cx = x + w / 2
    if state != "cut":
        d.line(cx, y, cx, y + h * 0.4, "#c8b070", max(2, w / 25))
        if state == "cutting":
            d.line(cx - w * 0.2, y + h * 0.2, cx + w * 0.2, y + h * 0.26, "#8a8a8a", max(2, w / 30))
        d.ellipse(cx, y + h * 0.68, w * 0.42, h * 0.3, "#d9c890", "#8a7040", max(2, w / 30), opacity=0.4)
        egg(d, cx, y + h * 0.7, h * 0.16, "red")
        seg = [((cx - w * 0.42 + w * 0.14 * i, y + h * 0.42), (cx - w * 0.3 + w * 0.1 * i, y + h * 0.96)) for i in range(7)]
        d.path(PEN.lines_d(seg), stroke="#8a7040", sw=max(1, w / 40))
        d.path(PEN.lines_d([((cx - w * 0.42, y + h * (0.55 + 0.12 * i)), (cx + w * 0.42, y + h * (0.55 + 0.12 * i)))
                            for i in range(3)]), stroke="#8a7040", sw=max(1, w / 40))
    else:
        # Only the cut cord is left up there: the bag came down with the egg.
        d.line(cx, y, cx, y + h * 0.15, "#c8b070", max(2, w / 25))
        d.path(PEN.lines_d([((cx, y + h * 0.15), (cx - w * 0.06, y + h * 0.2)), ((cx, y + h * 0.15), (cx + w * 0.05, y + h * 0.21))]),
               stroke="#c8b070", sw=max(1, w / 40))


def door(d, x, y, w, h, state):
    d.rect(x, y, w, h, STONE_M, STONE_D, max(2, w / 60))
    ax, ay, aw, ah = x + w * 0.1, y + h * 0.08, w * 0.8, h * 0.92
    arch = "M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s Z" % (
        f(ax), f(ay + ah), f(ax), f(ay + aw / 2), f(aw / 2), f(aw / 2), f(ax + aw), f(ay + aw / 2), f(ax + aw), f(ay + ah))
    if state == "open":
        d.path(arch, fill="#fff3c8", stroke=STONE_D, sw=max(2, w / 60))
        d.rect(ax, ay + ah * 0.75, aw, ah * 0.25, "#93b05c")
        return
    d.path(arch, fill=WOOD_M, stroke=WOOD_D, sw=max(2, w / 60))
    seg = [((ax + aw * i / 5, ay + aw * 0.25), (ax + aw * i / 5, ay + ah)) for i in range(1, 5)]
    d.path(PEN.lines_d(seg), stroke=WOOD_D, sw=max(1, w / 100))
    for fy in (0.35, 0.8):
        d.rect(ax, ay + ah * fy, aw, ah * 0.04, IRON_M, IRON_D, max(1, w / 200))
    if state == "opening":
        d.path(arch, fill="#fff3c8", opacity=0.45)
    lx, ly = x + w * 0.5, y + h * 0.55
    d.rect(lx - w * 0.12, ly - w * 0.14, w * 0.24, w * 0.28, BRASS_M, BRASS_D, max(1, w / 120), rx=w / 40)
    d.circle(lx, ly - w * 0.03, w * 0.035, "#1a1208")
    d.poly([(lx - w * 0.02, ly - w * 0.02), (lx + w * 0.02, ly - w * 0.02), (lx + w * 0.03, ly + w * 0.08),
            (lx - w * 0.03, ly + w * 0.08)], "#1a1208")


def pond(d, x, y, w, h, state):
    d.ellipse(x + w / 2, y + h / 2, w * 0.48, h * 0.45, STONE_L, STONE_D, max(2, w / 60))
    d.ellipse(x + w / 2, y + h / 2, w * 0.42, h * 0.36, "#3f7f8a", "#2a5a62", max(1, w / 100))
    if state != "done":
        fx, fy = x + w * 0.45, y + h * 0.52
        d.ellipse(fx, fy, w * 0.14, h * 0.09, "#e08a3a", "#8a4a1a", max(1, w / 120))
        d.poly([(fx + w * 0.12, fy), (fx + w * 0.22, fy - h * 0.09), (fx + w * 0.22, fy + h * 0.09)], "#e08a3a", "#8a4a1a",
               max(1, w / 120))
        d.circle(fx - w * 0.08, fy - h * 0.02, h * 0.02, "#1a1208")
    if state == "spearing":
        d.line(x + w * 0.7, y - h * 0.2, x + w * 0.48, y + h * 0.5, WOOD_L, max(2, w / 40))


def ripples(d, x, y, w, h):
    for i in range(3):
        d.ellipse(x + w * 0.5, y + h * 0.5, w * (0.12 + 0.09 * i), h * (0.08 + 0.06 * i), "none", "#d8eef0",
                  max(1, w / 100), opacity=0.8 - 0.2 * i)


def log(d, x, y, w, h, state):
    if state == "split":
        d.rect(x, y + h * 0.45, w * 0.44, h * 0.55, WOOD_M, WOOD_D, max(2, w / 60), rx=w / 30)
        d.rect(x + w * 0.56, y + h * 0.45, w * 0.44, h * 0.55, WOOD_M, WOOD_D, max(2, w / 60), rx=w / 30)
        # The split faces, pale wood with rings, either side of where the icon sat.
        for cx in (x + w * 0.4, x + w * 0.6):
            d.ellipse(cx, y + h * 0.72, w * 0.035, h * 0.26, WOOD_L, WOOD_D, max(1, w / 120))
        return
    d.rect(x, y + h * 0.2, w, h * 0.8, WOOD_M, WOOD_D, max(2, w / 60), rx=h * 0.25)
    d.ellipse(x + w * 0.08, y + h * 0.6, w * 0.08, h * 0.4, WOOD_L, WOOD_D, max(1, w / 80))
    for i in range(3):
        d.line(x + w * 0.2, y + h * (0.4 + 0.18 * i), x + w * 0.95, y + h * (0.4 + 0.18 * i), WOOD_D, max(1, w / 160))
    sun_icon(d, x + w * 0.55, y + h * 0.6, h * 0.18)
    if state == "chopping":
        d.poly([(x + w * 0.5, y - h * 0.1), (x + w * 0.62, y + h * 0.3), (x + w * 0.5, y + h * 0.36)], "#b0b0b0", IRON_D,
               max(1, w / 100))


def pipe(d, x, y, w, h, state):
    d.rect(x + w * 0.2, y, w * 0.6, h, IRON_M, IRON_D, max(2, w / 50))
    d.ellipse(x + w / 2, y + h * 0.75, w * 0.42, h * 0.16, IRON_L, IRON_D, max(2, w / 50))
    d.ellipse(x + w / 2, y + h * 0.75, w * 0.32, h * 0.1, "#101214")
    if state != "free":
        d.circle(x + w * 0.44, y + h * 0.72, w * 0.06, "none", "#d94a3a", max(2, w / 40))
        d.circle(x + w * 0.56, y + h * 0.72, w * 0.06, "none", "#d94a3a", max(2, w / 40))
    if state == "poking":
        d.line(x + w * 0.9, y + h * 0.2, x + w * 0.5, y + h * 0.7, WOOD_D, max(2, w / 30))


def socket_wall(d, x, y, w, h, closeup=False):
    frame(d, x, y, w, h, STONE_L, STONE_D, max(2, w / 80), rx=w / 60)
    labels = ("I", "II", "III", "IV", "V")
    if closeup:
        # The sockets lie at the layout's boxes; each is named above it.
        for i, lab in enumerate(labels):
            bx, by, bw, bh = BOXES["f1_m4.r%d" % (i + 1)]
            d.text(bx + bw / 2, by - 8, lab, 28, INK, SERIF, "bold")
            d.rect(bx + 8, by + 8, bw - 16, bh - 16, "#3b3e35", STONE_D, 3, rx=8)
        return
    for i, lab in enumerate(labels):
        cx = x + w * (0.1 + 0.2 * i)
        d.rect(cx - w * 0.07, y + h * 0.2, w * 0.14, h * 0.55, "#4f5348", STONE_D, max(1, w / 200), rx=w / 100)


def socket_filled(k):
    """Numeral k set in its socket, as the wall panel shows it from across the room."""
    w, h = local("f1.dc.r%d" % k)
    d = new()
    d.rect(1, 1, w - 2, h - 2, STONE_XL, STONE_D, 1.5, rx=3)
    label = ("I", "II", "III", "IV", "V")[k - 1]
    d.text(w / 2, h * 0.62, label, min(h * 0.3, w * 1.9 / max(1, len(label))), INK, SERIF, "bold")
    return doc(d, w, h, "numeral %s in its socket" % label)


def icon_in_room_hollow():
    w, h = local("f2.m1.b1")
    d = new()
    sun_icon(d, w / 2, h / 2, w * 0.46)
    return doc(d, w, h, "icon in a hollow of the tablet")


def stork(d, x, y, w, h, state, closeup=False):
    d.ellipse(x + w / 2, y + h * 0.85, w * 0.45, h * 0.15, "#8a6a3a", "#5a3a1a", max(2, w / 60))
    seg = [((x + w * (0.1 + 0.08 * i), y + h * 0.78), (x + w * (0.2 + 0.08 * i), y + h * 0.95)) for i in range(10)]
    d.path(PEN.lines_d(seg), stroke="#5a3a1a", sw=max(1, w / 120))
    if state == "empty":
        # The egg itself is the close-up's pick-up; the nest at rest shows it gone.
        return
    d.ellipse(x + w * 0.45, y + h * 0.55, w * 0.22, h * 0.2, "#f6f1ea", "#6a6a6a", max(1, w / 100))
    d.path("M%s,%s Q%s,%s %s,%s" % (f(x + w * 0.55), f(y + h * 0.5), f(x + w * 0.68), f(y + h * 0.3), f(x + w * 0.62),
                                    f(y + h * 0.18)), stroke="#f6f1ea", sw=max(3, w / 25))
    d.circle(x + w * 0.62, y + h * 0.17, w * 0.05, "#f6f1ea", "#6a6a6a", max(1, w / 150))
    d.poly([(x + w * 0.66, y + h * 0.15), (x + w * 0.86, y + h * 0.2), (x + w * 0.66, y + h * 0.2)], "#e07a2a")
    d.ellipse(x + w * 0.36, y + h * 0.56, w * 0.12, h * 0.08, "#2a2a2a")
    if state == "feeding":
        d.ellipse(x + w * 0.82, y + h * 0.22, w * 0.07, h * 0.04, "#e08a3a")


def painted_number(d, x, y, w, h, readable=True):
    d.rect(x, y, w, h, STONE_XL, STONE_D, max(2, w / 80), rx=w / 40)
    if not readable:
        # From the floor the paint is only faded smudges: the number reads from up the ladder.
        for i in range(4):
            d.ellipse(x + w * (0.17 + 0.22 * i), y + h * 0.5, w * 0.07, h * 0.28, "#8e2a1a", opacity=0.35)
        return
    for i, ch in enumerate("9736"):
        d.text(x + w * (0.17 + 0.22 * i), y + h * 0.75, ch, h * 0.62, "#8e2a1a", SERIF, "bold")


def tablet(d, x, y, w, h, state, boxes=None, filled=False):
    frame(d, x, y, w, h, STONE_L, STONE_D, max(2, w / 80), rx=w / 20)
    holes = boxes or [(x + w * (0.1 + 0.3 * i), y + h * 0.15, w * 0.22, w * 0.22) for i in range(3)]
    for hx, hy, hw, hh in holes:
        d.poly(star_pts(hx + hw / 2, hy + hh / 2, hw * 0.45, 12, 0.72), "#4f5348", STONE_D, max(1, w / 200))
        if filled:
            sun_icon(d, hx + hw / 2, hy + hh / 2, hw * 0.46)
    if state == "open":
        d.rect(x + w * 0.36, y + h * 0.66, w * 0.28, h * 0.28, "#1a1c16", BRASS_M, max(1, w / 150), rx=w / 60)
    else:
        d.rect(x + w * 0.36, y + h * 0.66, w * 0.28, h * 0.28, STONE_M, STONE_D, max(1, w / 150), rx=w / 60)


def disc(d, x, y, w, h, solved=False):
    d.ellipse(x + w / 2, y + h * 0.62, w * 0.48, h * 0.34, STONE_D)
    d.ellipse(x + w / 2, y + h * 0.55, w * 0.48, h * 0.34, STONE_L, STONE_D, max(2, w / 60))
    for i in range(4):
        d.ellipse(x + w / 2, y + h * 0.55, w * (0.1 + 0.09 * i), h * (0.07 + 0.065 * i), "none", STONE_D, max(1, w / 120))
    if solved:
        for i, p in enumerate((2, 4, 3, 1)):
            a = math.radians(45 + 90 * i)
            cx, cy = x + w / 2 + w * 0.1 * math.sin(a), y + h * 0.55 - h * 0.07 * math.cos(a)
            d.circle(cx, cy, w * 0.03, PIECE[p][0])


def nest(d, x, y, w, h):
    # The leaves grow out of the nest on their own stems.
    d.path(PEN.lines_d([((x + w * 0.1 + w * 0.25 * i, y + h * 0.3), (x + w * (0.3 + 0.13 * i), y + h * 0.62))
                        for i in range(4)]), stroke=LEAF_D, sw=max(1.5, w / 60))
    for i in range(4):
        d.path(leaf(x + w * 0.1 + w * 0.25 * i, y + h * 0.3, math.radians(-120 + 25 * i), h * 0.4), fill=LEAF_L,
               stroke=LEAF_D, sw=max(1, w / 80))
    d.ellipse(x + w / 2, y + h * 0.75, w * 0.45, h * 0.22, "#8a6a3a", "#5a3a1a", max(2, w / 50))
    d.ellipse(x + w / 2, y + h * 0.7, w * 0.32, h * 0.1, "#4a3220")


def tool_box(d, x, y, w, h, state):
    if state == "open":
        d.poly([(x, y + h * 0.35), (x + w, y + h * 0.35), (x + w * 0.9, y - h * 0.1), (x + w * 0.1, y - h * 0.1)],
               "#a03a2a", "#5a1a10", max(2, w / 60))
    d.rect(x, y + h * 0.35, w, h * 0.65, "#c0503a", "#5a1a10", max(2, w / 60), rx=w / 40)
    if state != "open":
        d.rect(x - w * 0.02, y + h * 0.2, w * 1.04, h * 0.2, "#a03a2a", "#5a1a10", max(2, w / 60), rx=w / 60)
        d.rect(x + w * 0.42, y + h * 0.3, w * 0.16, h * 0.3, IRON_L, IRON_D, max(1, w / 120), rx=w / 80)
        d.circle(x + w * 0.5, y + h * 0.42, h * 0.04, "#101214")
    else:
        # Open: its inside shows from above, deep enough for what it holds.
        d.rect(x + w * 0.05, y + h * 0.38, w * 0.9, h * 0.32, "#3a120a", "#5a1a10", max(1, w / 120), rx=w / 60)
        d.rect(x + w * 0.05, y + h * 0.38, w * 0.9, h * 0.05, "#24090a")


# ---------------------------------------------------------------- looks and close-ups

LOOKS = {
    # key: (drawer, states)
    "main_m1": (lambda d, w, h, s: plaque(d, 0, 0, w, h, s, readable=False), ("dusty", "clean")),
    "main_m2": (lambda d, w, h, s: key_box(d, 0, 0, w, h, s), ("locked", "open")),
    "main_m3": (lambda d, w, h, s: wheel_box(d, 0, 0, w, h, s, 4), ("locked", "open")),
    "main_m4": (lambda d, w, h, s: grate(d, 0, h * 0.25, w, h * 0.75, s), ("shut", "open")),
    "main_m5": (lambda d, w, h, s: wheel_box(d, 0, 0, w, h, s, 5), ("locked", "open")),
    "main_m6": (lambda d, w, h, s: pot(d, w * 0.15, h * 0.1, w * 0.7, h * 0.9), ("pot",)),
    "main_m7": (lambda d, w, h, s: net_bag(d, 0, 0, w, h, s), ("tied", "cut")),
    "main_m8": (lambda d, w, h, s: door(d, 0, 0, w, h, s), ("closed",)),
    "main_mm": (lambda d, w, h, s: pond(d, 0, 0, w, h, s), ("pond", "spearing", "done")),
    "f1_m1": (lambda d, w, h, s: log(d, 0, 0, w, h, s), ("whole", "split")),
    "f1_m2": (lambda d, w, h, s: key_box(d, 0, 0, w, h, s), ("locked", "open")),
    "f1_m3": (lambda d, w, h, s: pipe(d, 0, 0, w, h, s), ("stuck", "free")),
    "f1_m4": (lambda d, w, h, s: socket_wall(d, 0, 0, w, h), ("wall",)),
    "f1_m5": (lambda d, w, h, s: stork(d, 0, 0, w, h, s), ("stork", "empty")),
    "f1_m6": (lambda d, w, h, s: painted_number(d, 0, 0, w, h, readable=False), ("number",)),
    "f2_m1": (lambda d, w, h, s: tablet(d, 0, 0, w, h, s, filled=s == "open"), ("tablet", "open")),
    "f2_m2": (lambda d, w, h, s: disc(d, 0, 0, w, h, s == "solved"), ("disc", "solved")),
    "f2_m3": (lambda d, w, h, s: nest(d, 0, 0, w, h), ("nest",)),
    "f2_m4": (lambda d, w, h, s: tool_box(d, 0, 0, w, h, s), ("locked", "open")),
}


# Looks that grow out of their box (left, top, right, bottom): every state of the look keeps
# the same picture box.
LOOK_REACH = {
    "main_m6": (0, 8, 0, 0),    # the pot's leaves
    "main_mm": (0, 14, 0, 0),   # the spear comes down from above the pond
    "f2_m3": (8, 8, 0, 0),      # the leaves over the nest
    "f2_m4": (0, 8, 0, 0),      # the tool box's open lid
}


def look_reach(name):
    """The reach of the look picture `name` ("look_<key>_<state>")."""
    for key, reach in LOOK_REACH.items():
        if name.startswith("look_%s_" % key):
            return reach
    return (0, 0, 0, 0)


def look_pictures():
    out = {}
    for key, (draw, states) in LOOKS.items():
        w, h = local(key.replace("_", ".", 1))
        for state in states:
            d = new()
            draw(d, w, h, state)
            dx, dy, sx, sy = look_inset(w, h)
            d.body = [PEN.group(d.body, transform="translate(%g %g) scale(%.4f %.4f)" % (dx, dy, sx, sy))]
            out["look_%s_%s" % (key, state)] = doc(d, w, h, "%s at rest, %s" % (key, state),
                                                   LOOK_REACH.get(key, (0, 0, 0, 0)))
    return out


def keys_housing(d, key, pad=40):
    xs = [BOXES["%s.m%d" % (key, i)] for i in range(1, 5)]
    x0 = min(b[0] for b in xs) - pad
    y0 = min(b[1] for b in xs) - pad
    x1 = max(b[0] + b[2] for b in xs) + pad
    y1 = max(b[1] + b[3] for b in xs) + pad
    return x0, y0, x1 - x0, y1 - y0


def wheels_housing(d, key, n, pad=36):
    xs = [BOXES["%s.d%d" % (key, i)] for i in range(1, n + 1)]
    x0 = min(b[0] for b in xs) - pad
    y0 = min(b[1] for b in xs) - pad
    x1 = max(b[0] + b[2] for b in xs) + pad
    return x0, y0, x1 - x0


def close_main_m2(d, state):
    x, y, w, h = keys_housing(d, "main_m2")
    # Ends above the item bar along the bottom.
    key_box(d, x, y, w, h + 10, state)


def close_main_m3(d, state, key="main_m3", n=4, tone="stone"):
    x, y, w = wheels_housing(d, key, n)
    frame(d, x, y, w, 300, IRON_M, IRON_D, 5, rx=14)
    for i in range(1, n + 1):
        bx, by, bw, bh = BOXES["%s.d%d" % (key, i)]
        d.rect(bx - 6, by - 6, bw + 12, bh + 12, "#15181a", IRON_L, 3, rx=8)
    px, py = BOXES[key + ".pt1"][:2]
    if state == "open":
        # A pale felt lining, so the grey key and the sun icon stand out in the open drawer.
        d.rect(px - 30, py - 16, 140, 110, LINING, BRASS_M, 4, rx=10)
        d.rect(px - 22, py - 8, 124, 94, "none", LINING_D, 2, rx=6)
    elif state == "opening":
        d.rect(px - 30, py - 16, 140, 110, "#2a2e30", BRASS_M, 4, rx=10)
    else:
        d.rect(px - 30, py - 16, 140, 110, IRON_L, IRON_D, 4, rx=10)
        d.circle(px + 40, py + 40, 10, IRON_D)


def close_up(key, state):
    d = new()
    tone = "wood" if key in ("f1_m2",) else "stone"
    backdrop(d, tone)
    if key == "main_m1":
        plaque(d, 240, 130, 480, 340, state)
    elif key == "main_m2":
        close_main_m2(d, state)
    elif key == "main_m3":
        close_main_m3(d, state)
    elif key == "main_m4":
        grate(d, 260, 160, 440, 260, state)
    elif key == "main_m5":
        close_main_m3(d, state, "main_m5", 5)
    elif key == "main_m6":
        pot(d, 360, 260, 240, 200)
    elif key == "main_m7":
        net_bag(d, 380, 90, 200, 330, state)
        if state == "cut":
            # The empty bag lies on the floor under the cord.
            d.ellipse(480, 474, 110, 14, "#000000", opacity=0.25)
            d.ellipse(480, 466, 100, 16, "#d9c890", "#8a7040", 3, opacity=0.6)
    elif key == "main_m8":
        door(d, 300, 60, 360, 410, state)
    elif key == "f1_m1":
        log(d, 280, 180, 400, 230, state)
    elif key == "f1_m2":
        x, y, w, h = keys_housing(d, "f1_m2", 36)
        key_box(d, x, y, w, h + 120, "locked")
        px, py = BOXES["f1_m2.pt1"][:2]
        fill = {"locked": WOOD_M, "opening": "#3a2614", "open": "#2a1a0e"}[state]
        d.rect(px - 60, py - 10, 200, 100, fill, WOOD_D, 4, rx=8)
        if state == "locked":
            d.circle(px + 40, py + 40, 10, BRASS_M, BRASS_D, 2)
    elif key == "f1_m3":
        pipe(d, 340, 120, 280, 340, state)
    elif key == "f1_m4":
        socket_wall(d, 160, 100, 640, 360, closeup=True)
    elif key == "f1_m5":
        stork(d, 300, 100, 360, 360, state)
    elif key == "f1_m6":
        painted_number(d, 220, 170, 520, 220)
    elif key == "f2_m1":
        x, y, w, h = BOXES["f2_m1.w1"]
        holes = [BOXES["f2_m1.b%d" % i] for i in range(1, 4)]
        tablet(d, x, y, w, h + 30, {"tablet": "closed", "opening": "closed", "open": "open"}[state], holes)
        if state == "opening":
            d.rect(x + w * 0.36, y + (h + 30) * 0.66, w * 0.28, (h + 30) * 0.28, "#3a3c34", rx=8)
    elif key == "f2_m3":
        nest(d, 330, 160, 300, 260)
    elif key == "f2_m4":
        tool_box(d, 330, 160, 300, 250, state)
    return doc(d, W, H, "%s close-up, %s" % (key, state))


CLOSE_UPS = {
    "main_m1": ("dusty", "brushing", "clean"), "main_m2": ("locked", "opening", "open"),
    "main_m3": ("locked", "opening", "open"), "main_m4": ("shut", "prying", "open"),
    "main_m5": ("locked", "opening", "open"), "main_m6": ("pot",), "main_m7": ("tied", "cutting", "cut"),
    "main_m8": ("closed", "opening", "open"), "f1_m1": ("whole", "chopping", "split"),
    "f1_m2": ("locked", "opening", "open"), "f1_m3": ("stuck", "poking", "free"), "f1_m4": ("wall",),
    "f1_m5": ("stork", "feeding", "empty"), "f1_m6": ("number",), "f2_m1": ("tablet", "opening", "open"),
    "f2_m3": ("nest",), "f2_m4": ("locked", "opening", "open"),
}


def close_pictures():
    out = {}
    for key, states in CLOSE_UPS.items():
        for state in states:
            out["close_%s_%s" % (key, state)] = close_up(key, state)
    out["close_f2_m2_face"] = ring_face()
    return out


# ---------------------------------------------------------------- lock parts

def key_picture(w, h, mark, kind):
    d = new()
    d.rect(2, 4, w - 4, h - 4, "#000000", opacity=0.3, rx=12)
    d.rect(2, 2, w - 6, h - 8, BRASS_L, BRASS_D, 3, rx=12)
    if kind == "arrow":
        d.poly(arrow_pts(w / 2 - 1, h / 2 - 3, min(w, h) * 0.34, mark), INK)
    else:
        d.text(w / 2 - 1, h * 0.68, mark, h * 0.5, INK, SERIF, "bold")
    return doc(d, w, h, "key %s" % mark)


FOOTPRINTS = {1: "duck", 2: "cat", 3: "dog", 4: "deer", 5: "hen", 6: "rabbit"}


def footprint(d, cx, cy, s, kind):
    ink = "#3a2a1a"
    if kind == "duck":
        # A webbed foot: three toes spread forward, the web between them.
        d.poly([(cx, cy + s * 0.45), (cx - s * 0.46, cy - s * 0.32), (cx - s * 0.16, cy - s * 0.18), (cx, cy - s * 0.5),
                (cx + s * 0.16, cy - s * 0.18), (cx + s * 0.46, cy - s * 0.32)], ink)
    elif kind in ("cat", "dog"):
        d.ellipse(cx, cy + s * 0.2, s * 0.3, s * 0.24, ink)
        for i, (dx, dy) in enumerate(((-0.36, -0.12), (-0.13, -0.36), (0.13, -0.36), (0.36, -0.12))):
            if kind == "cat":
                d.circle(cx + s * dx, cy + s * dy, s * 0.11, ink)
            else:
                d.ellipse(cx + s * dx, cy + s * dy, s * 0.09, s * 0.14, ink)
                d.poly([(cx + s * dx - s * 0.04, cy + s * (dy - 0.12)), (cx + s * dx + s * 0.04, cy + s * (dy - 0.12)),
                        (cx + s * dx, cy + s * (dy - 0.26))], ink)
    elif kind == "deer":
        for sx in (-1, 1):
            d.path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
                f(cx + sx * s * 0.05), f(cy - s * 0.5), f(cx + sx * s * 0.42), f(cy - s * 0.1), f(cx + sx * s * 0.25),
                f(cy + s * 0.45), f(cx + sx * s * 0.05), f(cy + s * 0.3), f(cx + sx * s * 0.05), f(cy - s * 0.5)), fill=ink)
    elif kind == "hen":
        for ang in (-35, 0, 35, 180):
            a = math.radians(ang - 90)
            d.line(cx, cy + s * 0.1, cx + s * 0.5 * math.cos(a), cy + s * 0.1 + s * 0.5 * math.sin(a), ink, s * 0.09,
                   stroke_linecap="round")
    elif kind == "rabbit":
        d.ellipse(cx, cy + s * 0.12, s * 0.16, s * 0.38, ink)
        for dx in (-0.2, -0.07, 0.07, 0.2):
            d.circle(cx + s * dx, cy - s * 0.38, s * 0.07, ink)


def wheel_face(w, h, content, kind):
    d = new()
    d.linear("drum", [(0, "#cfc6ae"), (0.5, "#f6f1e4"), (1, "#cfc6ae")], 0, 0, 0, h, user=True)
    d.rect(1, 1, w - 2, h - 2, "url(#drum)", IRON_D, 2, rx=8)
    d.line(4, 12, w - 4, 12, "#a39a82", 2)
    d.line(4, h - 12, w - 4, h - 12, "#a39a82", 2)
    if kind == "digit":
        d.text(w / 2, h * 0.68, str(content), h * 0.5, INK, SERIF, "bold")
    else:
        footprint(d, w / 2, h / 2, min(w, h) * 0.62, FOOTPRINTS[content])
    return doc(d, w, h, "wheel face %s" % content)


def footprint_clue(w, h):
    d = new()
    d.rect(2.5, 2.5, w - 5, h - 5, STONE_XL, STONE_D, 3, rx=12)
    for i, face in enumerate((4, 6, 2, 5, 3)):
        cx = w * (0.1 + 0.2 * i)
        d.rect(cx - w * 0.08, h * 0.1, w * 0.16, h * 0.8, "#e8e2cc", STONE_M, 2, rx=8)
        footprint(d, cx, h / 2, h * 0.55, FOOTPRINTS[face])
    return doc(d, w, h, "footprint clue")


# ---------------------------------------------------------------- ring puzzle

def ring_outer(k):
    return (RING_RADII[k - 1] + RING_RADII[k]) / 2


def ring_places(d, cx, cy, r, pattern, t):
    for p in range(8):
        a = math.radians(45 * p)
        px, py = cx + r * math.sin(a), cy - r * math.cos(a)
        if pattern[p] == 1:
            d.circle(px, py, t * 0.52, "#2a2c26", "#1a1c16", 2)
        else:
            d.rect(px - t * 0.46, py - t * 0.46, t * 0.92, t * 0.92, "#9a9a88", "#4a4c42", 2, rx=4)
            d.line(px - t * 0.3, py - t * 0.3, px + t * 0.3, py + t * 0.3, "#4a4c42", 3)
            d.line(px - t * 0.3, py + t * 0.3, px + t * 0.3, py - t * 0.3, "#4a4c42", 3)


PATTERNS = {1: (2, 1, 2, 1, 2, 1, 2, 1), 2: (2, 1, 2, 1, 2, 1, 2, 1), 3: (1, 2, 1, 2, 1, 2, 1, 2),
            4: (2, 1, 2, 1, 2, 1, 2, 1)}
RING_FILLS = {1: "#c9c5ad", 2: "#b5b19a", 3: "#c9c5ad", 4: "#b5b19a"}


def ring_picture(k):
    outer = ring_outer(k)
    inner = (RING_RADII[k - 2] + RING_RADII[k - 1]) / 2 if k > 1 else 0
    size = 2 * outer
    d = new()
    c = outer
    if inner:
        d.path("M%s,%s a%s,%s 0 1 0 %s,0 a%s,%s 0 1 0 %s,0 Z M%s,%s a%s,%s 0 1 1 %s,0 a%s,%s 0 1 1 %s,0 Z" % (
            f(c - outer), f(c), f(outer), f(outer), f(2 * outer), f(outer), f(outer), f(-2 * outer),
            f(c - inner), f(c), f(inner), f(inner), f(2 * inner), f(inner), f(inner), f(-2 * inner)),
            fill=RING_FILLS[k], stroke="#5d6056", sw=2, fill_rule="evenodd")
    else:
        d.circle(c, c, outer, RING_FILLS[k], "#5d6056", 2)
    # A notch at position 1 shows how far the ring has turned.
    d.poly([(c - 5, c - outer + 1), (c + 5, c - outer + 1), (c, c - outer + 9)], "#5d6056")
    ring_places(d, c, c, RING_RADII[k - 1], PATTERNS[k], RING_TILE)
    return doc(d, size, size, "ring %d" % k)


def piece_mark(d, cx, cy, n, size):
    fill, edge, shape = PIECE[n]
    r = size
    if shape == "circle":
        d.circle(cx, cy, r, fill, edge, 1.5)
    elif shape == "square":
        d.rect(cx - r * 0.85, cy - r * 0.85, r * 1.7, r * 1.7, fill, edge, 1.5)
    elif shape == "triangle":
        d.poly([(cx, cy - r), (cx + r, cy + r * 0.8), (cx - r, cy + r * 0.8)], fill, edge, 1.5)
    else:
        d.poly(star_pts(cx, cy, r * 1.1), fill, edge, 1.5)


def piece_picture(n):
    t = RING_TILE
    d = new()
    d.circle(t / 2, t / 2, t / 2 - 1, "#f6f1e4", PIECE[n][1], 2)
    piece_mark(d, t / 2, t / 2, n, t * 0.32)
    return doc(d, t, t, "ring piece %d" % n)


def ring_face():
    d = new()
    backdrop(d)
    cx, cy = RING_CENTRE
    outer = RING_RADII[4] + 24
    d.circle(cx, cy + 8, outer, "#3b3e35")
    d.circle(cx, cy, outer, "#a8a690", "#4f5348", 4)
    d.circle(cx, cy, RING_RADII[4], "none", "#4f5348", 10, opacity=0.5)
    ring_places(d, cx, cy, RING_RADII[4], (1,) * 8, RING_TILE)
    # Spokes: the way in along each position.
    seg = []
    for p in range(8):
        a = math.radians(45 * p)
        seg.append(((cx + 30 * math.sin(a), cy - 30 * math.cos(a)),
                    (cx + RING_RADII[4] * math.sin(a), cy - RING_RADII[4] * math.cos(a))))
    d.path(PEN.lines_d(seg), stroke="#4f5348", sw=3, opacity=0.5)
    # The goal, as a small carved key beside the disc.
    gx, gy, gr = 150, 390, 56
    d.rect(gx - 80, gy - 80, 160, 175, STONE_XL, STONE_D, 3, rx=12)
    d.circle(gx, gy, gr, "none", STONE_D, 3)
    d.circle(gx, gy, gr * 0.25, STONE_D)
    for p, n in ((1, 2), (3, 4), (5, 3), (7, 1)):
        a = math.radians(45 * p)
        piece_mark(d, gx + gr * 0.72 * math.sin(a), gy - gr * 0.72 * math.cos(a), n, 9)
    d.text(gx, gy + 86, "the goal", 18, INK, SANS, "bold")
    for k, (bx, by, bw, bh) in RING_BUTTONS.items():
        d.rect(bx - 6, by - 6, bw + 12, bh + 12, "#5d6056", rx=12, opacity=0.6)
    # A pale plate where the board says what it waits for and how it is played.
    nx, ny, nw, nh = BOXES["f2_m2.note"]
    d.rect(nx - 6, ny - 6, nw + 12, nh + 12, STONE_XL, STONE_D, 3, rx=12)
    return doc(d, W, H, "ring puzzle face")


def ring_button(k):
    """The turn button of ring k: a small disc of four rings with ring k lit, and an arrow
    saying which way it turns."""
    x, y, w, h = RING_BUTTONS[k]
    d = new()
    c = w / 2
    d.circle(c, c, c - 2, BRASS_L, BRASS_D, 3)
    for i in range(4, 0, -1):
        r = 7 + 6 * i
        lit = i == k
        d.circle(c, c, r, "#d9503a" if lit else "#f6f1e4", INK, 1.5)
    d.circle(c, c, 4, INK)
    r = c - 6
    d.path("M%s,%s A%s,%s 0 0 1 %s,%s" % (f(c - r * 0.7), f(c - r * 0.7), f(r), f(r), f(c + r * 0.7), f(c - r * 0.7)),
           stroke=INK, sw=3)
    d.poly([(c + r * 0.7 + 6, c - r * 0.7 - 2), (c + r * 0.7 - 4, c - r * 0.7 - 6), (c + r * 0.7 - 1, c - r * 0.7 + 6)], INK)
    return doc(d, w, h, "turn ring %d" % k)


# ---------------------------------------------------------------- items

def item(n):
    d = new()
    c = 40
    if n == 1:
        sun_icon(d, c, c, 30)
    elif n == 2:  # axe
        d.line(20, 68, 56, 18, WOOD_M, 7, stroke_linecap="round")
        d.path("M46,10 Q70,14 68,38 L52,30 Z", fill="#b0b0b0", stroke=IRON_D, sw=2)
    elif n == 3:  # final key
        d.circle(22, 40, 14, "none", BRASS_M, 7)
        d.line(36, 40, 72, 40, BRASS_M, 7)
        d.path("M62,40 L62,54 M70,40 L70,50", stroke=BRASS_M, sw=6)
        sun_icon(d, 22, 40, 6)
    elif n in (4, 7, 8, 9, 11):
        numeral(d, c, c, 62, {4: "V", 7: "II", 8: "III", 9: "I", 11: "IV"}[n])
    elif n == 5:  # brush
        d.line(14, 66, 46, 34, WOOD_M, 8, stroke_linecap="round")
        d.poly([(42, 28), (66, 10), (74, 18), (52, 40)], "#d9c890", "#8a7040", 2)
    elif n == 6:  # paper
        d.poly([(18, 14), (60, 10), (64, 66), (20, 70)], PAPER, PAPER_D, 2)
        d.path(PEN.lines_d([((26, 24 + 10 * i), (56, 22 + 10 * i)) for i in range(4)]), stroke=PAPER_D, sw=2)
    elif n == 10:  # rod
        d.line(10, 70, 70, 10, IRON_M, 7, stroke_linecap="round")
        d.path("M66,14 Q76,8 72,20", stroke=IRON_M, sw=7)
    elif n == 12:  # scissors
        d.circle(24, 58, 10, "none", "#d94a3a", 5)
        d.circle(44, 64, 10, "none", "#d94a3a", 5)
        d.line(30, 50, 66, 14, "#9a9a9a", 5)
        d.line(42, 54, 62, 12, "#b0b0b0", 5)
    elif n == 13:  # key
        d.circle(24, 24, 12, "none", IRON_M, 6)
        d.line(32, 32, 66, 66, IRON_M, 6)
        d.line(58, 58, 66, 50, IRON_M, 6)
    elif n == 14:  # knife
        d.rect(10, 46, 28, 12, WOOD_M, WOOD_D, 2, rx=4)
        d.path("M38,44 L72,36 L72,42 L38,58 Z", fill="#c8c8c8", stroke=IRON_D, sw=2)
    elif n == 15:  # stick
        d.line(10, 66, 70, 16, WOOD_L, 8, stroke_linecap="round")
        d.line(40, 40, 48, 24, WOOD_L, 4, stroke_linecap="round")
    elif n == 16:  # sharp stick
        d.line(10, 70, 62, 18, WOOD_L, 8, stroke_linecap="round")
        d.poly([(58, 14), (74, 6), (66, 22)], "#e8c898", WOOD_D, 2)
    elif n == 17:  # fish
        d.ellipse(36, 40, 24, 13, "#e08a3a", "#8a4a1a", 2)
        d.poly([(58, 40), (74, 28), (74, 52)], "#e08a3a", "#8a4a1a", 2)
        d.circle(22, 37, 3, "#1a1208")
    elif n in (18, 19, 20, 21):
        egg(d, c, c, 26, {18: "blue", 19: "green", 20: "yellow", 21: "red"}[n])
    elif n == 22:  # egg holder: a wooden tray with four cups
        d.rect(6, 30, 68, 34, WOOD_M, WOOD_D, 2, rx=8)
        for i in range(4):
            d.ellipse(16 + 16 * i, 42, 6, 7, "#3a2614")
    return doc(d, 80, 80, "item %d" % n)


def holder_mark(colour, i):
    d = new()
    egg(d, 16 + 16 * i, 38, 8, colour)
    return doc(d, 80, 80, "holder's %s egg" % colour)


# ---------------------------------------------------------------- the panel's frames

# The panel's frames and the clue page lie over the scene: drawn on a canvas that ends where
# the board does, not as stage-filling pictures (those are painted to the last pixel).
PANEL_W, PANEL_H = 820, 490


def panel_doc(d, title):
    return doc(d, PANEL_W, PANEL_H, title)


def panel_back():
    d = new()
    # The bar below stays in reach: the framework's veil dims the scene, this board only holds the item.
    frame(d, 150, 90, 660, 390, "#6a4a2e", "#3a2818", 6, rx=18)
    d.rect(170, 110, 620, 350, "#8a6440", "#4a3220", 3, rx=12)
    return panel_doc(d, "item close-up backdrop")


def stick_frame(state):
    d = new()
    x, y, w, h = BOXES["panel2.w1"]
    d.rect(x - 20, y + h * 0.55, w + 40, h * 0.55, "#5a3a22", "#3a2414", 3, rx=8)  # the block
    if state in ("stick", "laying"):
        dy = 0 if state == "stick" else 20
        d.line(x + 20, y + 30 + dy, x + w - 20, y + h * 0.5 + dy, WOOD_L, 16, stroke_linecap="round")
    else:
        end = x + w - 20 if state != "sharp" else x + w - 60
        d.line(x + 20, y + h * 0.5, end, y + h * 0.5, WOOD_L, 16, stroke_linecap="round")
        if state == "sharp":
            d.poly([(end, y + h * 0.5 - 8), (end + 50, y + h * 0.5), (end, y + h * 0.5 + 8)], "#e8c898", WOOD_D, 2)
        if state == "whittling":
            for i in range(5):
                d.path("M%s,%s q8,-10 16,0" % (f(x + w - 60 + 10 * i), f(y + h * 0.85)), stroke="#e8c898", sw=3)
    hint = {"stick": "Tap the stick", "ready": "Something sharp would whittle a point"}.get(state)
    if hint:
        d.text(480, 440, hint, 20, "#f6f1ea", SANS, "bold")
    return panel_doc(d, "stick, %s" % state)


def paper_frame(state):
    d = new()
    x, y, w, h = BOXES["panel3.w1"]
    if state == "folded":
        d.poly([(x + 60, y + 60), (x + w - 60, y + 50), (x + w - 50, y + h - 60), (x + 70, y + h - 50)], PAPER, PAPER_D, 3)
        d.line(x + 60, y + h / 2, x + w - 55, y + h / 2 - 5, PAPER_D, 2)
        d.text(480, 470, "Tap the paper", 20, "#f6f1ea", SANS, "bold")
        return panel_doc(d, "paper, folded")
    grow = 0.6 if state == "unfolding" else 1.0
    cx, cy = x + w / 2, y + h / 2
    pw, ph = 380 * grow, 300 * grow
    d.rect(cx - pw / 2, cy - ph / 2, pw, ph, PAPER, PAPER_D, 3, rx=4)
    if state == "open":
        # A sketch: the hall's wheel box points up a ladder to the number high on the wall.
        d.text(cx, cy - 110, "The wheels take the number", 18, INK, SERIF, "bold")
        d.text(cx, cy - 86, "painted high on the wall", 18, INK, SERIF, "bold")
        d.rect(cx - 150, cy + 40, 90, 60, "none", INK, 3, rx=6)
        for i in range(4):
            d.rect(cx - 144 + 21 * i, cy + 48, 18, 26, "none", INK, 2)
        d.path("M%s,%s Q%s,%s %s,%s" % (f(cx - 60), f(cy + 60), f(cx + 10), f(cy + 20), f(cx + 60), f(cy - 30)),
               stroke=INK, sw=3, stroke_dasharray="8 6")
        lx = cx + 110
        d.line(lx - 20, cy + 120, lx - 8, cy - 60, INK, 3)
        d.line(lx + 20, cy + 120, lx + 32, cy - 60, INK, 3)
        d.path(PEN.lines_d([((lx - 18 + 2 * i, cy + 100 - 30 * i), (lx + 22 + 2 * i, cy + 100 - 30 * i))
                            for i in range(6)]), stroke=INK, sw=3)
        d.rect(cx + 60, cy - 70, 110, 34, "none", INK, 3)
        d.text(cx + 115, cy - 45, "? ? ? ?", 20, INK, SERIF, "bold")
    return panel_doc(d, "paper, %s" % state)


def holder_frame(state):
    d = new()
    x, y, w, h = BOXES["panel4.w1"]
    cups = [BOXES["panel4.b%d" % i] for i in range(1, 5)]
    left, right = cups[0][0] - 30, cups[3][0] + cups[3][2] + 30
    d.rect(left, y + 60, right - left, h - 100, WOOD_M, WOOD_D, 4, rx=20)
    for i in range(1, 5):
        bx, by, bw, bh = BOXES["panel4.b%d" % i]
        d.ellipse(bx + bw / 2, by + bh * 0.7, bw * 0.42, bh * 0.22, "#3a2614", WOOD_D, 2)
        colour = ("green", "yellow", "red", "blue")[i - 1]
        d.ellipse(bx + bw / 2, by + bh * 0.95, bw * 0.3, 5, EGG[colour][0])
    if state in ("moving", "moved"):
        d.rect(x + 40, y + 20, w - 80, 30, BRASS_M, BRASS_D, 3, rx=8)
        if state == "moved":
            d.text(480, y + 42, "click!", 20, INK, SANS, "bold")
    if state == "moved":
        for i, colour in enumerate(("green", "yellow", "red", "blue")):
            bx, by, bw, bh = BOXES["panel4.b%d" % (i + 1)]
            egg(d, bx + bw / 2, by + bh * 0.55, 22, colour)
    return panel_doc(d, "egg holder, %s" % state)


def egg_in_cup(colour):
    w, h = local("panel4.b1")
    d = new()
    egg(d, w / 2, h * 0.5, 24, colour)
    return doc(d, w, h, "%s egg in its cup" % colour)


# ---------------------------------------------------------------- scene parts

def ladder():
    w, h = local("f1.lad")
    d = new()
    d.line(12, 6, 8, h - 6, WOOD_M, 9, stroke_linecap="round")
    d.line(w - 12, 6, w - 8, h - 6, WOOD_M, 9, stroke_linecap="round")
    d.path(PEN.lines_d([((11, 26 + 34 * i), (w - 11, 26 + 34 * i)) for i in range(8)]), stroke=WOOD_L, sw=7)
    return doc(d, w, h, "ladder")


def ladder_place():
    w, h = local("f1.df")
    d = new()
    d.ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, "#7a3a1e", opacity=0.45)
    d.ellipse(w / 2, h / 2, w / 2 - 12, h / 2 - 8, "none", "#5a2a12", 2, stroke_dasharray="6 5")
    return doc(d, w, h, "a place for the ladder")


def mushroom(state):
    w, h = local("f1.mush")
    d = new()
    tilt = {"up": 0, "tipping": 25, "down": 0}[state]
    place = "translate(%s %s) rotate(%d) scale(0.85) translate(%s %s)" % (f(w * 0.5), f(h * 0.9), tilt, f(-w * 0.5),
                                                                           f(-h * 0.95))
    if state == "down":
        # Knocked over: it lies whole on the ground, smaller in its fall, inside its own picture.
        place = "translate(%s %s) rotate(-80) scale(0.6) translate(%s %s)" % (f(w * 0.55), f(h * 0.72), f(-w * 0.5),
                                                                              f(-h * 0.95))
    d.add(PEN.group([PEN.rect(w * 0.42, h * 0.45, w * 0.16, h * 0.5, "#f0e6d0", "#8a7a5a", 2),
                     PEN.path("M%s,%s Q%s,%s %s,%s Z" % (f(w * 0.1), f(h * 0.5), f(w * 0.5), f(-h * 0.1), f(w * 0.9), f(h * 0.5)),
                              fill="#c8402a", stroke="#6a1a10", sw=2),
                     PEN.circle(w * 0.35, h * 0.3, 4, "#ffffff"), PEN.circle(w * 0.6, h * 0.22, 5, "#ffffff")],
                    transform=place))
    return doc(d, w, h, "mushroom, %s" % state)


def icon_in_hollow():
    w, h = local("f2_m1.b1")
    d = new()
    sun_icon(d, w / 2, h / 2, w * 0.42)
    return doc(d, w, h, "icon in its hollow")


PAGE = (180, 100, 600, 380)


def clue_page(title, caption, draw):
    """A page of the clue book: the clue drawn as it was seen, and where it was seen."""
    x, y, w, h = PAGE
    d = new()
    frame(d, x, y, w, h, PAPER, PAPER_D, 4, rx=14)
    d.text(480, y + 50, title, 28, INK, SERIF, "bold")
    draw(d)
    if caption:
        d.text(480, y + 286, caption, 18, INK, SERIF)
    return panel_doc(d, "clue page: " + title)


def page_arrows(d):
    for i, dirn in enumerate(("up", "left", "down", "right")):
        d.poly(arrow_pts(330 + 100 * i, 255, 36, dirn), INK)


def page_4132(d):
    for i, ch in enumerate("4132"):
        d.text(330 + 100 * i, 290, ch, 84, INK, SERIF, "bold")


def page_9736(d):
    for i, ch in enumerate("9736"):
        d.text(330 + 100 * i, 290, ch, 84, "#8e2a1a", SERIF, "bold")


def page_paper(d):
    # The paper's sketch, small: the wheel box and the ladder up to the number on the wall.
    d.rect(310, 250, 110, 70, "none", INK, 3, rx=6)
    for i in range(4):
        d.rect(318 + 25 * i, 260, 20, 30, "none", INK, 2)
    d.path("M430,280 Q500,240 560,200", stroke=INK, sw=3, stroke_dasharray="8 6")
    d.path(PEN.lines_d([((590, 330), (604, 180)), ((630, 330), (644, 180))]
                       + [((592 + 2 * i, 310 - 28 * i), (632 + 2 * i, 310 - 28 * i)) for i in range(5)]), stroke=INK, sw=3)
    d.rect(560, 168, 110, 32, "none", INK, 3)
    d.text(615, 192, "? ? ? ?", 18, INK, SERIF, "bold")


def page_footprints(d):
    for i, face in enumerate((4, 6, 2, 5, 3)):
        footprint(d, 300 + 90 * i, 260, 62, FOOTPRINTS[face])


def page_ring(d):
    cx, cy, r = 480, 258, 72
    d.circle(cx, cy, r, "none", INK, 3)
    d.circle(cx, cy, r * 0.25, INK)
    for p, n in ((1, 2), (3, 4), (5, 3), (7, 1)):
        a = math.radians(45 * p)
        piece_mark(d, cx + r * 0.72 * math.sin(a), cy - r * 0.72 * math.cos(a), n, 13)


def page_cover(d):
    d.text(480, 250, "Clues you find are kept here.", 20, INK, SERIF)
    d.text(480, 290, "Page through them with < and >.", 20, INK, SERIF)


def page_eggs(d):
    for i, colour in enumerate(("green", "yellow", "red", "blue")):
        cx = 330 + 100 * i
        d.ellipse(cx, 270, 34, 16, "#3a2614", WOOD_D, 2)
        d.ellipse(cx, 300, 22, 5, EGG[colour][0])
        egg(d, cx, 232, 24, colour)


def page_numerals(d):
    for i, lab in enumerate(("I", "II", "III", "IV", "V")):
        cx = 280 + 100 * i
        d.text(cx, 200, lab, 24, INK, SERIF, "bold")
        d.rect(cx - 30, 212, 60, 80, "#4f5348", STONE_D, 3, rx=8)


CLUE_PAGES = {
    "arrows": ("Arrows", "Carved on the stone plaque in the hall", page_arrows),
    "4132": ("A number", "Under the dust of the hall's plaque", page_4132),
    "9736": ("A number", "Painted high on the potting room's wall", page_9736),
    "paper": ("The paper", "The hall's wheel box takes the number up high", page_paper),
    "footprints": ("Footprints", "Under the numerals' sockets, in this order", page_footprints),
    "ring": ("The ring key", "Each piece to its place on the centre ring", page_ring),
    "eggs": ("The egg holder", "Each egg goes in the cup of its colour", page_eggs),
    "numerals": ("The numeral wall", "Each numeral goes in the socket named above it", page_numerals),
}


def clues_pictures():
    out = {}
    w, h = local("clues.cc")
    d = new()
    d.circle(w / 2, h / 2, w / 2 - 2, PAPER, PAPER_D, 3)
    d.text(w / 2, h / 2 + 9, "?", 28, INK, SERIF, "bold")
    out["clues_button"] = doc(d, w, h, "clue viewer")
    out["clues_page"] = clue_page("Clues", "", page_cover)
    for name, (title, caption, draw) in CLUE_PAGES.items():
        out["clues_page_" + name] = clue_page(title, caption, draw)
    for name, text in (("clues_close", "x"), ("clues_w1", "<"), ("clues_w2", ">")):
        w, h = local("clues.ftn")
        d = new()
        d.circle(w / 2, h / 2, w / 2 - 2, BRASS_L, BRASS_D, 3)
        d.text(w / 2, h / 2 + 9, text, 26, INK, SANS, "bold")
        out[name] = doc(d, w, h, name)
    return out


def all_pictures():
    out = {}
    out.update(look_pictures())
    out.update(close_pictures())
    for i, dirn in enumerate(("up", "left", "down", "right")):
        w, h = local("main_m2.m1")
        out["key_arrow_" + dirn] = key_picture(w, h, dirn, "arrow")
    for digit in "4132":
        w, h = local("f1_m2.m1")
        out["key_digit_" + digit] = key_picture(w, h, digit, "digit")
    for k in range(10):
        w, h = local("main_m3.d1")
        out["wheel_digit_%d" % k] = wheel_face(w, h, k, "digit")
    for k in range(1, 7):
        w, h = local("main_m5.d1")
        out["wheel_foot_%d" % k] = wheel_face(w, h, k, "foot")
    w, h = local("f1_m4.clue")
    out["f1_m4_footprints"] = footprint_clue(w, h)
    for k in range(1, 5):
        out["ring_%d" % k] = ring_picture(k)
        out["ring_piece_%d" % k] = piece_picture(k)
        out["ring_button_%d" % k] = ring_button(k)
    for n in range(1, 23):
        out["item_%d" % n] = item(n)
    for i, colour in enumerate(("green", "yellow", "red", "blue")):
        out["item_22_" + colour] = holder_mark(colour, i)
        out["egg_in_cup_" + colour] = egg_in_cup(colour)
    out["panel_back"] = panel_back()
    for state in ("stick", "laying", "ready", "whittling", "sharp"):
        out["panel_2_" + state] = stick_frame(state)
    for state in ("folded", "unfolding", "open"):
        out["panel_3_" + state] = paper_frame(state)
    for state in ("holder", "moving", "moved"):
        out["panel_4_" + state] = holder_frame(state)
    out["f1_ladder"] = ladder()
    out["f1_ladder_place"] = ladder_place()
    for state in ("up", "tipping", "down"):
        out["f1_mushroom_" + state] = mushroom(state)
    out["icon_in_hollow"] = icon_in_hollow()
    out["icon_in_room_hollow"] = icon_in_room_hollow()
    for k in range(1, 6):
        out["f1_socket_filled_%d" % k] = socket_filled(k)
    w, h = local("main_mm.ss")
    d = new()
    ripples(d, 0, 0, w, h)
    out["main_mm_ripples"] = doc(d, w, h, "ripples")
    out.update(clues_pictures())
    return out
