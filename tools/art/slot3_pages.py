"""The garden house's own pages: play screen, instructions and final page.

Buttons are placed on top by code, so each page keeps their areas plain; the final page's
score box is svgkit.SCORE_BOX.
"""
import math

from svgkit import W, H, Drawing
from slot3_room import (FRAME_D, FRAME_L, FRAME_M, INK, LEAF_L, PEN, STONE_D, STONE_L, STONE_XL,
                        TERRA_D, TERRA_L, TERRA_M, draw_room, f, glass_grid, leaf, moss_strip,
                        stone_courses, vines)


def halo_text(s, x, y, text, size, fill, halo, family="DejaVu Serif", weight="bold", hw=8):
    """Text with a pale outline drawn under it so it reads over any scenery."""
    s.text(x, y, text, size, halo, family, weight, stroke=halo, sw=hw)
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
    s = Drawing(PEN)
    s.linear("sky", [(0, "#bfe0ea"), (0.6, "#e4f2e8"), (1, "#f4f4dc")], 0, 0, 0, 520, user=True)
    s.linear("houseglass", [(0, "#e9f6f0"), (1, "#b9d9c8")], 0, 250, 0, 500, user=True)
    s.linear("lawn", [(0, "#8fbf6c"), (1, "#6c9e4f")], 0, 520, 0, H, user=True)
    s.radial("sunglow", [(0, "#fff6cf", 0.9), (1, "#fff6cf", 0.0)], 90, 120, 260, user=True)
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
           font_style="italic")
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
    s.text(480, 166, "How to play", 42, "#f6f1dc", "DejaVu Serif", "bold", box=(58, 114, 844, 64))
    s.path("M330,184 H630", stroke="#7fa96f", sw=3)
    lines = [("arrows", "Click the arrows at the sides to move around the house."),
             ("look", "Click a spot to look closer. Click Back to step away."),
             ("bar", "Click an item in the bar at the bottom to select it."),
             ("look", "An item with a magnifier opens up when you click it."),
             ("use", "Then click the place where it belongs to use it."),
             ("key", "Find the clues, open the locks and escape!")]
    for i, (kind, text) in enumerate(lines):
        y = 232 + i * 46
        icon(s, kind, 104, y - 8)
        s.text(138, y, text, 22, "#efeadb", anchor="start", box=(66, y - 26, 828, 36))
    return s


def draw_final():
    s = Drawing(PEN)
    s.linear("sky", [(0, "#c4e4ee"), (1, "#f3f6dc")], 0, 100, 0, 420, user=True)
    s.linear("lawn", [(0, "#9cc978"), (1, "#6fa352")], 0, 380, 0, 560, user=True)
    s.linear("roof", [(0, "#c9dfcf"), (1, "#e3efdf")], 0, 0, 0, 96, user=True)
    s.radial("sunglow", [(0, "#fff3c0", 1), (1, "#fff3c0", 0)], 300, 236, 150, user=True)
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
    s.linear("falloff", [(0, "#fff4d0", 0.10), (0.55, "#fff4d0", 0.0),
                                      (1, "#1c2a20", 0.20)], 0, 0, W, 0, user=True)
    s.rect(0, 0, W, H, "url(#falloff)")
    # heading, score label and the empty framed box the code fills in
    halo_text(s, 480, 206, "You escaped!", 60, INK, "#f6f8ea", hw=10)
    s.text(480, 282, "Score", 28, INK, "DejaVu Sans", "bold", stroke="#f6f8ea", sw=6,
           stroke_linejoin=None)
    for element in PEN.score_box(rim=(FRAME_M, FRAME_D, 3, 16), face=("#fffdf2", FRAME_D, 2, 11), margin=6):
        s.add(element)
    return s
