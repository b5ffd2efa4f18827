"""Shared palette and drawing helpers for the shell's SVG art.

Every shell picture is built from these pieces so that buttons, panels and
backdrops share one look: night blue and plum grounds, lamp-gold accents,
cream text, a darker 2-3 unit edge on every surface.
"""
import math
import random

from svgkit import SANS, SERIF, Pen, asset_dir, write_file

ASSET_DIR = asset_dir("shell")

# Night and plum grounds, darkest first.
NIGHT0 = "#0d1129"
NIGHT1 = "#181f44"
NIGHT2 = "#253063"
NIGHT3 = "#36437f"
PLUM0 = "#22142f"
PLUM1 = "#3b2350"
PLUM2 = "#553370"
PLUM3 = "#74508f"
# Lamp gold, edge first.
GOLD_EDGE = "#5e3c10"
GOLD_D = "#a9752a"
GOLD = "#dca646"
GOLD_L = "#f3cd72"
GOLD_XL = "#fde9ae"
CREAM = "#fff4da"
INK = "#22130a"
MUTED = "#c9bfd9"
# Status colours of the sound toggles.
GREEN_D = "#1f5a33"
GREEN = "#2f7d47"
OFF_RED_D = "#4e2a2e"
OFF_RED = "#7a4a50"
# The three games' own colours (hinted at on the title and the cards).
WOOD_D = "#3d2414"
WOOD = "#6b4226"
WOOD_L = "#8f5e37"
BRASS = "#d6a94a"
TEAL_D = "#173f44"
TEAL = "#2a6d70"
TEAL_L = "#3f8f8c"
RUST_D = "#6b3015"
RUST = "#a9532a"
RUST_L = "#cf7a45"
LEAF_D = "#234a26"
LEAF = "#3d7a3a"
LEAF_L = "#6aa653"
STONE_D = "#5a5750"
STONE = "#8b877c"
STONE_L = "#b5b0a2"

PEN = Pen(places=2)
fmt = PEN.n
rect, circle, ellipse, path, poly, line = PEN.rect, PEN.circle, PEN.ellipse, PEN.path, PEN.poly, PEN.line
text, group, linear, radial, document = PEN.text, PEN.group, PEN.linear, PEN.radial, PEN.document


def write(name, text):
    write_file(ASSET_DIR, name, text)


def arch_path(x, y, w, h):
    """A door-shaped outline: straight sides, round top, (x, y) top-left of its box."""
    r = w / 2.0
    return ("M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s Z"
            % (fmt(x), fmt(y + h), fmt(x), fmt(y + r), fmt(r), fmt(r), fmt(x + w),
               fmt(y + r), fmt(x + w), fmt(y + h)))


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def sparkles(rng, count, box, avoid=None, colour=GOLD_XL, size=(2, 5), opacity=(0.15, 0.45)):
    """Scattered four-point glints, kept out of the `avoid` ellipse (cx, cy, rx, ry)."""
    out = []
    x0, y0, x1, y1 = box
    tries = 0
    while len(out) < count and tries < count * 40:
        tries += 1
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if avoid:
            ax, ay, arx, ary = avoid
            if ((x - ax) / arx) ** 2 + ((y - ay) / ary) ** 2 < 1:
                continue
        s = rng.uniform(*size)
        pts = star_points(x, y, s, s * 0.28, n=4, rot=0)
        out.append(poly(pts, colour, fill_opacity=round(rng.uniform(*opacity), 2)))
    return out


# ---- shared motifs -----------------------------------------------------------

def key(cx, cy, length, angle=0, tone="gold", teeth=True, ornate=False):
    """A warded key lying along +x, its middle at (cx, cy), turned by `angle` degrees.

    `length` is bow-to-tip. The bow is a ring (ornate: with a quatrefoil), the bit
    hangs below the tip. Three tones plus a dark edge, like every shell surface.
    """
    if tone == "gold":
        edge, base, light = GOLD_EDGE, GOLD, GOLD_XL
    else:
        edge, base, light = "#3a2a1a", "#b08040", "#e8c887"
    L = float(length)
    br = L * 0.2                      # bow outer radius
    bx = -L / 2 + br                  # bow centre
    sh = L * 0.075                    # shaft half-thickness
    tip = L / 2
    ew = max(2.0, L * 0.02)
    items = []
    # Shaft, from inside the bow to the tip.
    items.append(rect(bx + br * 0.7, -sh, tip - (bx + br * 0.7), sh * 2, base, rx=sh * 0.6,
                      stroke=edge, sw=ew))
    # Collar rings near the bow.
    for off in (0.95, 1.22):
        cxr = bx + br * off + sh
        items.append(rect(cxr, -sh * 1.7, sh * 0.9, sh * 3.4, base, rx=sh * 0.3,
                          stroke=edge, sw=ew))
    if teeth:
        # The bit: a plate under the far end with two notches cut in it.
        bw = L * 0.22
        bh = L * 0.22
        x0 = tip - bw
        d = ("M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" % (
            fmt(x0), fmt(sh * 0.5), fmt(tip), fmt(sh * 0.5), fmt(tip), fmt(bh),
            fmt(tip - bw * 0.3), fmt(bh), fmt(tip - bw * 0.3), fmt(bh * 0.62),
            fmt(tip - bw * 0.62), fmt(bh * 0.62), fmt(tip - bw * 0.62), fmt(bh),
            fmt(x0), fmt(bh)))
        items.append(path(d, base, stroke=edge, sw=ew, stroke_linejoin="round"))
    # Highlight along the top of the shaft.
    items.append(rect(bx + br * 1.1, -sh * 0.65, tip - bx - br * 1.25, sh * 0.45, light,
                      rx=sh * 0.2, fill_opacity=0.8))
    # Bow: a thick ring.
    ring_w = br * 0.42
    items.append(circle(bx, 0, br - ring_w / 2, "none", stroke=edge, sw=ring_w + ew * 2))
    items.append(circle(bx, 0, br - ring_w / 2, "none", stroke=base, sw=ring_w))
    items.append(path("M%s,%s A%s,%s 0 0 1 %s,%s" % (
        fmt(bx - (br - ring_w / 2) * 0.85), fmt(-(br - ring_w / 2) * 0.5),
        fmt(br - ring_w / 2), fmt(br - ring_w / 2),
        fmt(bx + (br - ring_w / 2) * 0.5), fmt(-(br - ring_w / 2) * 0.85)),
        "none", stroke=light, sw=ring_w * 0.3, stroke_linecap="round"))
    if ornate:
        # Quatrefoil inside the bow.
        rr = (br - ring_w) * 0.5
        for a in (0, 90, 180, 270):
            px = bx + rr * 0.9 * math.cos(math.radians(a))
            py = rr * 0.9 * math.sin(math.radians(a))
            items.append(circle(px, py, rr * 0.55, base, stroke=edge, sw=ew * 0.8))
        items.append(circle(bx, 0, rr * 0.5, light, stroke=edge, sw=ew * 0.8))
    return group(items, transform="translate(%s %s) rotate(%s)" % (fmt(cx), fmt(cy), fmt(angle)))


def keyhole(cx, cy, s, fill, edge=None, sw=None):
    """Classic keyhole: a circle over a flaring slot, `s` = circle radius."""
    d = ("M%s,%s A%s,%s 0 1 1 %s,%s L%s,%s L%s,%s Z" % (
        fmt(cx - s * 0.5), fmt(cy + s * 0.85), fmt(s), fmt(s), fmt(cx + s * 0.5),
        fmt(cy + s * 0.85), fmt(cx + s * 0.85), fmt(cy + s * 2.6), fmt(cx - s * 0.85),
        fmt(cy + s * 2.6)))
    return path(d, fill, stroke=edge, sw=sw, stroke_linejoin="round")


def veil():
    """The dark see-through cover laid over the stage under every dialog."""
    return rect(0, 0, 960, 640, "#070914", fill_opacity=0.62)


def panel(x, y, w, h, gid="panelG"):
    """A dialog panel: dark plum card, gold double rim, soft top light.

    Returns (defs, items); the defs hold one gradient keyed by `gid`.
    """
    defs = linear(gid, [(0, PLUM2), (0.55, PLUM1), (1, "#2b1a3e")])
    items = [
        rect(x + 6, y + 10, w, h, "#05060e", rx=28, fill_opacity=0.55),
        rect(x, y, w, h, "url(#%s)" % gid, rx=28, stroke=GOLD_EDGE, sw=3),
        rect(x + 9, y + 9, w - 18, h - 18, "none", rx=21, stroke=GOLD, sw=2.5),
        rect(x + 14, y + 14, w - 28, h - 28, "none", rx=17, stroke=GOLD_D, sw=1,
             stroke_opacity=0.6),
    ]
    # Corner studs.
    for sx, sy in ((x + 26, y + 26), (x + w - 26, y + 26), (x + 26, y + h - 26),
                   (x + w - 26, y + h - 26)):
        items.append(circle(sx, sy, 4, GOLD_L, stroke=GOLD_EDGE, sw=1.5))
    return defs, items


def title_rule(cx, y, half, gap=14, dw=8, dh=7):
    """A thin gold rule with a diamond in the middle, under titles and headings."""
    return group([
        line(cx - half, y, cx - gap, y, GOLD_D, 2),
        line(cx + gap, y, cx + half, y, GOLD_D, 2),
        poly([(cx, y - dh), (cx + dw, y), (cx, y + dh), (cx - dw, y)], GOLD, stroke=GOLD_EDGE, sw=1.5),
    ])


def rng_for(name):
    return random.Random(sum(ord(c) * (i + 1) for i, c in enumerate(name)))


def logotype(x, y, s, size, gid="logoG", anchor="middle"):
    """Gold serif lettering with a dark outline: the app's name and screen headings.

    Returns (defs, items). A soft dark copy sits under the letters so they stay
    readable on any backdrop.
    """
    defs = linear(gid, [(0, GOLD_XL), (0.5, GOLD_L), (0.52, GOLD), (1, GOLD_D)])
    sw = max(3.0, size * 0.07)
    items = [
        text(x + size * 0.03, y + size * 0.05, s, size, "#05060e", family=SERIF, weight="bold",
             anchor=anchor, stroke="#05060e", sw=sw * 1.6),
        text(x, y, s, size, "url(#%s)" % gid, family=SERIF, weight="bold", anchor=anchor,
             stroke=GOLD_EDGE, sw=sw),
    ]
    return defs, items


def luminance(hex_colour):
    h = hex_colour.lstrip("#")
    out = []
    for i in (0, 2, 4):
        c = int(h[i:i + 2], 16) / 255.0
        out.append(c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4)
    return 0.2126 * out[0] + 0.7152 * out[1] + 0.0722 * out[2]


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def backdrop(name, glow_y=300):
    """The shell's soft night backdrop: plum-to-night gradient, a faint diamond
    lattice, a warm glow and a few glints. Returns (defs, items)."""
    defs = linear("bd", [(0, NIGHT0), (0.55, NIGHT1), (1, PLUM1)])
    defs += radial("bdGlow", [(0, GOLD_L, 0.16), (0.6, PLUM3, 0.08), (1, PLUM3, 0)])
    items = [rect(0, 0, 960, 640, "url(#bd)"),
             ellipse(480, glow_y, 520, 300, "url(#bdGlow)")]
    for i in range(-8, 17):
        x = i * 80
        items.append(line(x, 0, x + 640, 640, PLUM3, 1.5, stroke_opacity=0.09))
        items.append(line(x + 640, 0, x, 640, PLUM3, 1.5, stroke_opacity=0.09))
    items += sparkles(rng_for(name), 30, (10, 10, 950, 560), avoid=(480, glow_y, 360, 200))
    return defs, items
