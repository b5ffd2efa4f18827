"""Draws the four intro pictures (locked in, must escape) with their caption bands.

All four share one room (same wall, floor and light) so that the cross-fades
between them read as one short story.
Run: python3 tools/art/shell_intro.py
"""
import math

from shell_doors import heavy_door
from shell_kit import (CREAM, GOLD, GOLD_D, GOLD_EDGE, GOLD_L, GOLD_XL, NIGHT0, NIGHT1, NIGHT2,
                       NIGHT3, PLUM0, PLUM1, PLUM2, PLUM3, SANS, WOOD, WOOD_D, WOOD_L, circle,
                       ellipse, fmt, group, key, keyhole, line, linear, path, poly, radial, rect,
                       sparkles, rng_for, document, text, write)

FLOOR_Y = 440
MOON = "#dfe8ff"


def room(floor_y=FLOOR_Y, wall_top=NIGHT1, wall_bottom=PLUM1):
    defs = linear("wall", [(0, wall_top), (1, wall_bottom)])
    defs += linear("floor", [(0, "#2e1c26"), (1, "#170e16")])
    items = [rect(0, 0, 960, floor_y, "url(#wall)")]
    for i in range(16):
        items.append(rect(i * 62 + 20, 0, 22, floor_y, PLUM2, fill_opacity=0.1))
    items.append(rect(0, floor_y, 960, 640 - floor_y, "url(#floor)"))
    for i in range(-6, 7):
        items.append(line(480 + i * 80, floor_y, 480 + i * 200, 640, "#0e080e", 2,
                          stroke_opacity=0.6))
    items.append(rect(0, floor_y - 12, 960, 14, "#1e1222", stroke="#0c060c", sw=2))
    return defs, items


def caption(lines):
    """A dark band with a gold rim holding one or two lines of 30-unit text."""
    h = 62 if len(lines) == 1 else 100
    items = [rect(46, 22, 868, h, "#05060e", rx=18, fill_opacity=0.45),
             rect(40, 16, 880, h, NIGHT0, rx=18, fill_opacity=0.88, stroke=GOLD, sw=2.5)]
    for i, s in enumerate(lines):
        items.append(text(480, 58 + i * 40, s, 30, CREAM, box=(52, 16, 856, h)))
    return items


def figure(cx, base, colour="#0c0812", scale=1.0):
    """A plain silhouette of a person walking away from us, feet on `base`."""
    s = scale

    def p(dx, dy):
        return "%s,%s" % (fmt(cx + dx * s), fmt(base + dy * s))
    torso = "M%s Q%s %s L%s L%s Z" % (p(-26, -150), p(0, -160), p(26, -150), p(20, -78),
                                      p(-20, -78))
    items = [circle(cx, base - 176 * s, 20 * s, colour),
             path(torso, colour),
             path("M%s L%s" % (p(-10, -82), p(-22, 0)), "none", stroke=colour, sw=16 * s,
                  stroke_linecap="round"),
             path("M%s L%s" % (p(10, -82), p(18, 0)), "none", stroke=colour, sw=16 * s,
                  stroke_linecap="round"),
             path("M%s L%s" % (p(-24, -142), p(-40, -84)), "none", stroke=colour, sw=12 * s,
                  stroke_linecap="round"),
             path("M%s L%s" % (p(24, -142), p(36, -84)), "none", stroke=colour, sw=12 * s,
                  stroke_linecap="round")]
    return items


# ---- 1: waking up in a strange room ----------------------------------------------------

def intro_1():
    defs, body = room()
    defs += radial("moonGlow", [(0, MOON, 0.5), (1, MOON, 0)])
    # Window with the moon.
    wx, wy, ww, wh = 110, 140, 200, 210
    body.append(poly([(wx + 10, wy + wh), (wx + ww - 10, wy + wh), (640, 640), (300, 640)], MOON,
                     fill_opacity=0.1))
    body.append(poly([(wx + 30, wy + wh), (wx + ww - 40, wy + wh), (540, 640), (360, 640)],
                     MOON, fill_opacity=0.08))
    body.append(rect(wx - 14, wy - 14, ww + 28, wh + 28, WOOD_D, rx=4, stroke="#120a06", sw=3))
    body.append(rect(wx, wy, ww, wh, NIGHT2))
    body.append(circle(wx + 60, wy + 60, 60, "url(#moonGlow)"))
    body.append(circle(wx + 60, wy + 60, 26, MOON))
    body.append(circle(wx + 70, wy + 54, 22, NIGHT2))
    for sx, sy in ((wx + 150, wy + 40), (wx + 130, wy + 120), (wx + 40, wy + 160),
                   (wx + 170, wy + 170)):
        body.append(circle(sx, sy, 2.5, MOON))
    body.append(line(wx + ww / 2, wy, wx + ww / 2, wy + wh, WOOD_D, 8))
    body.append(line(wx, wy + wh / 2, wx + ww, wy + wh / 2, WOOD_D, 8))
    body.append(rect(wx - 22, wy + wh + 8, ww + 44, 14, WOOD, stroke="#120a06", sw=2.5))
    # Curtains.
    for cx, flip in ((wx - 30, 1), (wx + ww + 30, -1)):
        top = wy - 30
        body.append(path("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % (
            fmt(cx), fmt(top), fmt(cx + 40 * flip), fmt(top), fmt(cx + 20 * flip), fmt(top + 130),
            fmt(cx + 44 * flip), fmt(top + 270), fmt(cx - 6 * flip), fmt(top + 270),
            fmt(cx + 6 * flip), fmt(top + 130), fmt(cx), fmt(top)),
            "#5a2a48", stroke="#2a1020", sw=2.5))
    body.append(rect(wx - 50, wy - 36, ww + 100, 10, GOLD_D, rx=5, stroke=GOLD_EDGE, sw=2))
    # A framed picture and a door edge on the back wall.
    body.append(rect(400, 170, 90, 110, GOLD_D, stroke=GOLD_EDGE, sw=2.5))
    body.append(rect(410, 180, 70, 90, "#3a2a4a"))
    body.append(circle(445, 215, 14, "#5a4a6a"))
    body.append(path("M418,262 q27,-34 54,0 z", "#5a4a6a"))
    # Bed: headboard on the right, blanket over the legs.
    body.append(ellipse(660, 534, 240, 20, "#05030a", fill_opacity=0.6))
    body.append(rect(820, 250, 40, 280, WOOD_D, rx=10, stroke="#120a06", sw=3))
    body.append(rect(826, 262, 12, 250, WOOD_L, rx=5, fill_opacity=0.6))
    body.append(rect(440, 430, 390, 80, WOOD, stroke="#120a06", sw=3))
    body.append(rect(440, 400, 390, 40, "#d8d2e8", rx=10, stroke="#4a4458", sw=2.5))
    body.append(rect(440, 506, 14, 28, WOOD_D, stroke="#120a06", sw=2))
    body.append(rect(800, 506, 14, 28, WOOD_D, stroke="#120a06", sw=2))
    body.append(ellipse(770, 392, 50, 24, "#f0ecf8", stroke="#4a4458", sw=2.5))
    # The sleeper sitting up, hand at the head, wondering.
    body.append(path("M660,410 q0,-90 45,-100 q45,10 45,100 z", "#5b78b8", stroke="#243660",
                     sw=3))
    body.append(path("M680,330 q-30,20 -10,52", "none", stroke="#243660", sw=14,
                     stroke_linecap="round"))
    body.append(path("M680,330 q-30,20 -10,52", "none", stroke="#5b78b8", sw=9,
                     stroke_linecap="round"))
    body.append(circle(705, 282, 32, "#f0c9a0", stroke="#7a4a2a", sw=3))
    body.append(path("M674,278 q4,-40 36,-36 q30,2 28,34 q-10,-14 -22,-12 q-6,-10 -18,-6 q-10,2 -24,20 z",
                     "#4a2a1a", stroke="#2a160a", sw=2))
    body.append(circle(696, 288, 3.5, "#2a160a"))
    body.append(circle(718, 288, 3.5, "#2a160a"))
    body.append(path("M700,302 q7,-4 14,0", "none", stroke="#7a4a2a", sw=2.5,
                     stroke_linecap="round"))
    body.append(path("M744,300 q40,-60 12,-100", "none", stroke="#5b78b8", sw=14,
                     stroke_linecap="round"))
    body.append(circle(752, 206, 13, "#f0c9a0", stroke="#7a4a2a", sw=2.5))
    # Blanket over the legs.
    body.append(path("M440,404 q120,-30 250,-4 q40,6 60,26 l0,40 l-310,0 z", PLUM2,
                     stroke=PLUM0, sw=3))
    body.append(path("M470,420 q90,-18 180,-6", "none", stroke=PLUM3, sw=4,
                     stroke_linecap="round"))
    # Question marks.
    body.append(text(800, 200, "?", 64, GOLD_L, family="DejaVu Serif", stroke=GOLD_EDGE, sw=3, weight="bold"))
    body.append(text(640, 220, "?", 44, GOLD_L, family="DejaVu Serif", stroke=GOLD_EDGE, sw=3, weight="bold"))
    # Rug in the moonlight.
    body.append(ellipse(420, 590, 170, 28, "#3a2040", stroke="#1e0e22", sw=2))
    body += caption(["You wake up in a room you have never seen."])
    return document(body, width=960, height=640, defs=defs)


# ---- 2: the locked door ----------------------------------------------------------------

def big_padlock(cx, cy, open_=False):
    items = []
    sh = "M%s,%s L%s,%s A42,42 0 0 1 %s,%s L%s,%s" % (
        fmt(cx - 42), fmt(cy), fmt(cx - 42), fmt(cy - 46), fmt(cx + 42), fmt(cy - 46),
        fmt(cx + 42), fmt(cy - (30 if open_ else 0)))
    t = "rotate(-28 %s %s)" % (fmt(cx - 42), fmt(cy)) if open_ else None
    items.append(path(sh, "none", stroke="#15151b", sw=22, transform=t))
    items.append(path(sh, "none", stroke="#a8a8b8", sw=14, transform=t))
    items.append(path(sh, "none", stroke="#e0e0ec", sw=3, transform=t))
    items.append(rect(cx - 70, cy - 6, 140, 110, GOLD, rx=16, stroke=GOLD_EDGE, sw=3.5))
    items.append(rect(cx - 62, cy + 2, 40, 94, GOLD_L, rx=10, fill_opacity=0.7))
    items.append(rect(cx - 70, cy + 80, 140, 24, GOLD_D, rx=12, fill_opacity=0.7))
    items.append(keyhole(cx, cy + 30, 12, "#1a0c06"))
    return items


def intro_2():
    defs, body = room(floor_y=560)
    defs += radial("doorLight", [(0, GOLD_L, 0.25), (1, GOLD_L, 0)])
    body.append(ellipse(480, 330, 360, 300, "url(#doorLight)"))
    body += [heavy_door(320, 150, 320, 410)]
    # Iron hasp across the gap, the lock hanging from its staple.
    body.append(rect(440, 300, 130, 30, "#3a3a44", rx=6, stroke="#15151b", sw=2.5))
    body.append(circle(555, 315, 6, "#8a8a96", stroke="#15151b", sw=1.5))
    body += big_padlock(480, 370)
    # A ring handle on the left of the lock.
    body.append(circle(380, 360, 22, "none", stroke="#15151b", sw=9))
    body.append(circle(380, 360, 22, "none", stroke="#8a8a96", sw=5))
    # Rattle lines: the door was shaken and did not give.
    for side in (-1, 1):
        for i, r in enumerate((110, 132, 154)):
            a0, a1 = math.radians(-35), math.radians(35)
            cx, cy = 480, 420
            x0 = cx + side * r * math.cos(a0)
            y0 = cy + r * math.sin(a0)
            x1 = cx + side * r * math.cos(a1)
            y1 = cy + r * math.sin(a1)
            sweep = 1 if side > 0 else 0
            body.append(path("M%s,%s A%s,%s 0 0 %d %s,%s" % (fmt(x0), fmt(y0), fmt(r), fmt(r),
                                                              sweep, fmt(x1), fmt(y1)),
                             "none", stroke=CREAM, sw=5 - i, stroke_linecap="round",
                             stroke_opacity=0.9 - i * 0.2))
    for dx in (-150, 150):
        body.append(line(480 + dx - 10, 240, 480 + dx + 10, 225, CREAM, 4, stroke_linecap="round"))
        body.append(line(480 + dx - 12, 260, 480 + dx + 12, 256, CREAM, 4, stroke_linecap="round"))
    # The empty key hook: a dashed key outline where the key should hang.
    body.append(rect(740, 220, 120, 150, WOOD, rx=10, stroke="#120a06", sw=3))
    body.append(rect(748, 228, 104, 134, WOOD_L, rx=6, fill_opacity=0.4))
    body.append(path("M800,250 l0,16 q0,10 -8,10", "none", stroke="#2a2a30", sw=5,
                     stroke_linecap="round"))
    body.append(group([circle(0, -30, 16, "none", stroke=CREAM, sw=3.5),
                       path("M0,-14 L0,46 M0,30 l14,0 M0,44 l12,0", "none", stroke=CREAM, sw=3.5)],
                      transform="translate(800 306) scale(1.15)", stroke_dasharray="6 5",
                      opacity=0.85))
    body.append(circle(800, 250, 4, "#2a2a30"))
    body += caption(["The door is locked. There is no key."])
    return document(body, width=960, height=640, defs=defs)


# ---- 3: search, collect, use ---------------------------------------------------------

def gear(cx, cy, r, fill, edge):
    pts = []
    for i in range(16):
        rr = r if i % 2 == 0 else r * 0.78
        a0 = math.radians(i * 22.5 - 8)
        a1 = math.radians(i * 22.5 + 8)
        pts += [(cx + rr * math.cos(a0), cy + rr * math.sin(a0)),
                (cx + rr * math.cos(a1), cy + rr * math.sin(a1))]
    return [poly(pts, fill, stroke=edge, sw=2.5, stroke_linejoin="round"),
            circle(cx, cy, r * 0.32, "#2a1a20", stroke=edge, sw=2)]


def intro_3():
    defs, body = room()
    defs += radial("lampPool", [(0, GOLD_L, 0.35), (1, GOLD_L, 0)])
    body.append(ellipse(470, 380, 420, 260, "url(#lampPool)"))
    # Dresser.
    x0, x1, top, bottom = 170, 730, 250, 560
    body.append(ellipse(450, bottom + 6, 320, 18, "#05030a", fill_opacity=0.6))
    body.append(rect(x0 - 14, top - 22, x1 - x0 + 28, 24, WOOD_L, rx=4, stroke="#120a06", sw=3))
    body.append(rect(x0, top, x1 - x0, bottom - top, WOOD, stroke="#120a06", sw=3))
    body.append(rect(x0 + 6, top + 6, 120, bottom - top - 12, WOOD_L, fill_opacity=0.35))
    for i, dy in enumerate((140, 230)):
        body.append(rect(x0 + 20, top + dy, x1 - x0 - 40, 76, WOOD_D, rx=4, stroke="#120a06",
                         sw=2.5))
        body.append(rect(x0 + 28, top + dy + 8, x1 - x0 - 56, 60, WOOD, rx=3))
        body.append(rect(420, top + dy + 30, 60, 12, GOLD, rx=6, stroke=GOLD_EDGE, sw=2))
    # Open top drawer pulled towards us: its inside, its sides, its front.
    body.append(rect(x0 + 20, top + 18, x1 - x0 - 40, 100, "#1a0e08", stroke="#120a06", sw=2))
    body.append(poly([(x0 + 20, top + 18), (x1 - 20, top + 18), (x1 + 10, top + 60),
                      (x0 - 10, top + 60)], "#3a2214", stroke="#120a06", sw=2.5))
    body.append(poly([(x0 + 4, top + 48), (x1 - 4, top + 48), (x1 + 10, top + 60),
                      (x0 - 10, top + 60)], "#5a3620"))
    body.append(rect(x0 - 10, top + 60, x1 - x0 + 20, 84, WOOD_L, rx=4, stroke="#120a06", sw=3))
    body.append(rect(x0 - 2, top + 68, x1 - x0 + 4, 68, WOOD, rx=3))
    body.append(rect(410, top + 96, 80, 14, GOLD, rx=7, stroke=GOLD_EDGE, sw=2))
    # In the drawer: the key (small), a folded note.
    body.append(key(330, top + 40, 70, angle=-6))
    body.append(poly([(560, top + 26), (630, top + 24), (636, top + 52), (566, top + 54)], CREAM,
                     stroke="#8a7a5a", sw=2))
    # On top of the dresser: a candle, a coin, a gear, a small box.
    body.append(rect(220, top - 92, 26, 70, "#f4ead0", rx=4, stroke="#8a7a5a", sw=2))
    body.append(path("M233,%s q-10,-16 0,-30 q10,14 0,30 z" % fmt(top - 92), GOLD_L,
                     stroke=GOLD_EDGE, sw=2))
    body.append(ellipse(233, top - 22, 26, 6, GOLD_D, stroke=GOLD_EDGE, sw=2))
    body.append(circle(568, top - 36, 18, GOLD, stroke=GOLD_EDGE, sw=3))
    body.append(circle(568, top - 36, 11, "none", stroke=GOLD_EDGE, sw=2))
    body += gear(640, top - 42, 24, "#8a8a96", "#2a2a30")
    body.append(rect(430, top - 60, 80, 38, "#7a2a3a", rx=4, stroke="#2a0a14", sw=2.5))
    body.append(rect(426, top - 68, 88, 14, "#9a3a4a", rx=3, stroke="#2a0a14", sw=2.5))
    body.append(rect(462, top - 54, 16, 14, GOLD, rx=2, stroke=GOLD_EDGE, sw=1.5))
    # The magnifier over the key, showing it large.
    lx, ly, lr = 350, top + 20, 86
    body.append(line(lx + lr * 0.72, ly + lr * 0.72, lx + lr * 1.55, ly + lr * 1.55, "#120a06", 26,
                     stroke_linecap="round"))
    body.append(line(lx + lr * 0.72, ly + lr * 0.72, lx + lr * 1.55, ly + lr * 1.55, WOOD_D, 18,
                     stroke_linecap="round"))
    body.append(circle(lx, ly, lr, "#20242e"))
    body.append(circle(lx, ly, lr, "#dde8ff", fill_opacity=0.18))
    body.append(key(lx - 8, ly + 2, 150, angle=-6))
    body.append(path("M%s,%s a%s,%s 0 0 1 %s,%s" % (fmt(lx - lr * 0.7), fmt(ly - lr * 0.2),
                                                     fmt(lr * 0.7), fmt(lr * 0.7),
                                                     fmt(lr * 0.55), fmt(-lr * 0.5)),
                     "none", stroke="#ffffff", sw=6, stroke_opacity=0.55, stroke_linecap="round"))
    body.append(circle(lx, ly, lr, "none", stroke="#2a2a30", sw=14))
    body.append(circle(lx, ly, lr, "none", stroke=GOLD, sw=8))
    body += sparkles(rng_for("intro3"), 8, (lx - 120, ly - 110, lx + 150, ly + 100),
                     avoid=(lx, ly, lr + 10, lr + 10), size=(5, 10), opacity=(0.6, 0.9))
    body += caption(["Search every corner. Collect what you find.", "Use it where it fits."])
    return document(body, width=960, height=640, defs=defs)


# ---- 4: the door opens ---------------------------------------------------------------------

def intro_4():
    defs, body = room(floor_y=560, wall_top=NIGHT1, wall_bottom=PLUM1)
    defs += linear("beyond", [(0, "#fffbe8"), (0.6, GOLD_XL), (1, GOLD_L)])
    defs += radial("burst", [(0, GOLD_XL, 0.6), (0.5, GOLD_L, 0.2), (1, GOLD_L, 0)])
    dx0, dx1, dtop, dbot = 380, 600, 150, 560
    body.append(ellipse(490, 360, 430, 340, "url(#burst)"))
    # Light rays fanning out of the doorway.
    for a in (-60, -35, -12, 12, 35, 60):
        ra = math.radians(a - 90)
        ex, ey = 490 + 700 * math.cos(ra), 360 + 700 * math.sin(ra)
        w = math.radians(5)
        e2x, e2y = 490 + 700 * math.cos(ra + w), 360 + 700 * math.sin(ra + w)
        body.append(poly([(490, 360), (ex, ey), (e2x, e2y)], GOLD_XL, fill_opacity=0.12))
    # Light spilling over the floor towards us.
    body.append(poly([(dx0, dbot), (dx1, dbot), (860, 640), (180, 640)], GOLD_XL,
                     fill_opacity=0.35))
    # Frame and the bright beyond.
    body.append(rect(dx0 - 20, dtop - 20, dx1 - dx0 + 40, dbot - dtop + 20, "#2a1a12",
                     stroke="#120a06", sw=3))
    body.append(rect(dx0, dtop, dx1 - dx0, dbot - dtop, "url(#beyond)"))
    # The door leaf swung open towards us on its left hinges.
    body.append(poly([(dx0, dtop), (dx0 - 150, dtop - 40), (dx0 - 150, dbot + 50), (dx0, dbot)],
                     WOOD, stroke="#1e1008", sw=3))
    for t in (0.33, 0.66):
        body.append(line(dx0 - 150 * t, dtop - 40 * t, dx0 - 150 * t, dbot + 50 * t, WOOD_D, 3))
    for t in (0.2, 0.8):
        hinge = dtop + (dbot - dtop) * t
        near = dtop - 40 + (dbot + 90 - dtop) * t
        body.append(poly([(dx0, hinge - 9), (dx0 - 150, near - 12), (dx0 - 150, near + 12),
                          (dx0, hinge + 9)], "#3a3a44", stroke="#15151b", sw=2))
    # The player stepping out into the light.
    body += figure(500, dbot, colour="#2a1a30", scale=1.25)
    # The opened padlock left on the floor, key still in it: at the left, clear of the
    # buttons that stand at the bottom right of the intro.
    body += [group(big_padlock(0, 0, open_=True), transform="translate(116 512) scale(0.55)")]
    body.append(key(200, 566, 70, angle=-10))
    body += sparkles(rng_for("intro4"), 18, (300, 120, 700, 520), colour="#ffffff",
                     size=(4, 9), opacity=(0.5, 0.9))
    body += caption(["Open every lock and escape!"])
    return document(body, width=960, height=640, defs=defs)


def main():
    write("intro_1.svg", intro_1())
    write("intro_2.svg", intro_2())
    write("intro_3.svg", intro_3())
    write("intro_4.svg", intro_4())


if __name__ == "__main__":
    main()
