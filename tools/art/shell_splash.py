"""Draws the opening splash (backdrop, emblem, logotype) and the app icon.

The emblem is drawn about its centre so that code can fade and scale it in.
Run: python3 tools/art/shell_splash.py
"""
import math

from shell_kit import (GOLD, GOLD_D, GOLD_EDGE, GOLD_L, GOLD_XL, NIGHT0, NIGHT1, NIGHT2, NIGHT3,
                       PLUM1, PLUM2, PLUM3, arch_path, circle, ellipse, fmt, key, keyhole, linear,
                       logotype, path, poly, radial, rect, rng_for, sparkles, document, write)


def _arc(r, a0, a1):
    p0 = (r * math.cos(math.radians(a0)), r * math.sin(math.radians(a0)))
    p1 = (r * math.cos(math.radians(a1)), r * math.sin(math.radians(a1)))
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return "M%s,%s A%s,%s 0 %d 1 %s,%s" % (fmt(p0[0]), fmt(p0[1]), fmt(r), fmt(r), large,
                                           fmt(p1[0]), fmt(p1[1]))


def corner_flourish(x, y, sx, sy):
    """A thin gold scroll in one corner; (sx, sy) mirror it into place."""
    t = "translate(%s %s) scale(%s %s)" % (fmt(x), fmt(y), fmt(sx), fmt(sy))
    d = "M0,150 C0,60 60,0 150,0 M24,150 C24,76 76,24 150,24 M60,60 m-10,0 a10,10 0 1 0 20,0 a10,10 0 1 0 -20,0"
    return path(d, "none", stroke=GOLD, sw=2, stroke_opacity=0.35, transform=t)


def splash_bg():
    defs = radial("sky", [(0, NIGHT3, 1), (0.45, NIGHT2, 1), (0.8, NIGHT1, 1), (1, NIGHT0, 1)],
                  cx=480, cy=300, r=620, user=True)
    defs += radial("halo", [(0, GOLD_L, 0.22), (0.5, PLUM3, 0.1), (1, PLUM3, 0)])
    body = [rect(0, 0, 960, 640, "url(#sky)"),
            ellipse(480, 290, 330, 260, "url(#halo)")]
    for r, op in ((190, 0.16), (226, 0.1), (300, 0.07)):
        body.append(circle(480, 290, r, "none", stroke=GOLD_L, sw=1.5, stroke_opacity=op))
    # Dotted ring of tiny studs around the emblem's place.
    for i in range(48):
        a = math.radians(i * 7.5)
        body.append(circle(480 + 260 * math.cos(a), 290 + 260 * math.sin(a), 2, GOLD_L,
                           fill_opacity=0.18))
    body += sparkles(rng_for("splash"), 40, (10, 10, 950, 560), avoid=(480, 290, 340, 280))
    for x, y, sx, sy in ((24, 24, 1, 1), (936, 24, -1, 1), (24, 546, 1, -1), (936, 546, -1, -1)):
        body.append(corner_flourish(x, y, sx, sy))
    return document(body, width=960, height=640, defs=defs)


def splash_key():
    """A ring medallion holding an ornate key laid across it."""
    defs = radial("glow", [(0, GOLD_L, 0.4), (0.6, GOLD, 0.12), (1, GOLD, 0)])
    defs += radial("disc", [(0, PLUM3, 1), (0.6, PLUM2, 1), (1, NIGHT1, 1)], cx=0.45, cy=0.4,
                   r=0.6)
    defs += linear("ringG", [(0, GOLD_XL), (0.5, GOLD), (1, GOLD_D)], x1=0, y1=0, x2=1, y2=1)
    r = 100
    body = [circle(0, 0, 139, "url(#glow)"),
            circle(0, 0, r, "url(#disc)"),
            circle(0, 0, r - 22, "none", stroke=GOLD_D, sw=1.5, stroke_opacity=0.6),
            circle(0, 0, r, "none", stroke=GOLD_EDGE, sw=24),
            circle(0, 0, r, "none", stroke="url(#ringG)", sw=18),
            circle(0, 0, r - 5, "none", stroke=GOLD_XL, sw=2, stroke_opacity=0.7),
            circle(0, 0, r + 5, "none", stroke=GOLD_D, sw=2)]
    # Studs on the ring.
    for i in range(16):
        a = math.radians(i * 22.5)
        body.append(circle(r * math.cos(a), r * math.sin(a), 3.6, GOLD_XL, stroke=GOLD_EDGE,
                           sw=1.5))
    # Four diamond points at the compass marks, outside the ring.
    for i in range(4):
        t = "rotate(%d)" % (i * 90)
        body.append(poly([(0, -r - 11), (9, -r - 21), (0, -r - 34), (-9, -r - 21)], GOLD,
                         stroke=GOLD_EDGE, sw=2, transform=t))
    # Faint glints inside the disc, then the key across it.
    body += sparkles(rng_for("emblem"), 8, (-70, -70, 70, 70), colour=GOLD_XL, size=(3, 6),
                     opacity=(0.35, 0.7))
    body.append(key(4, 4, 176, angle=-38, ornate=True))
    return document(body, width=280, height=280, view_box="-140 -140 280 280", defs=defs)


def splash_word():
    defs, body = logotype(300, 68, "Escape Trio", 76, gid="wordG")
    for x in (26, 574):
        body.insert(0, poly([(x, 34), (x + 10, 44), (x, 54), (x - 10, 44)], GOLD,
                            stroke=GOLD_EDGE, sw=2))
    # Tall enough for the shadowed descender of the "p".
    return document(body, width=600, height=100, defs=defs)


def icon():
    defs = radial("iconBg", [(0, PLUM3, 1), (0.55, PLUM2, 1), (1, NIGHT1, 1)], cx=0.5, cy=0.4,
                  r=0.75)
    defs += radial("holeGlow", [(0, GOLD_XL, 0.9), (0.5, GOLD_L, 0.35), (1, GOLD_L, 0)])
    body = [rect(4, 4, 248, 248, "url(#iconBg)", rx=52, stroke=NIGHT0, sw=4),
            rect(14, 14, 228, 228, "none", rx=44, stroke=GOLD, sw=3, stroke_opacity=0.8)]
    # The door: gold frame, dark plum leaf with two panels.
    body.append(path(arch_path(64, 34, 128, 196), GOLD, stroke=GOLD_EDGE, sw=4))
    body.append(path(arch_path(78, 48, 100, 182), PLUM1, stroke=GOLD_EDGE, sw=3))
    body.append(path(arch_path(84, 54, 44, 172), PLUM2, fill_opacity=0.6))
    body.append(circle(128, 114, 44, "url(#holeGlow)"))
    body.append(keyhole(128, 102, 14, GOLD_XL, edge=GOLD_EDGE, sw=3))
    body.append(rect(60, 226, 136, 8, GOLD_EDGE, rx=4))
    # The key in front, tilted up to the right.
    body.append(key(136, 184, 176, angle=-24, ornate=False))
    return document(body, width=256, height=256, defs=defs)


def main():
    write("splash_bg.svg", splash_bg())
    write("splash_key.svg", splash_key())
    write("splash_word.svg", splash_word())
    write("icon.svg", icon())


if __name__ == "__main__":
    main()
