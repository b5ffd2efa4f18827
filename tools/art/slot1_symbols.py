"""The study's symbols and lock parts: the shapes on wheels, keys and tiles, drawn as paths so
they differ in outline (not only in colour) and read the same wherever a clue repeats them.

symbol(name, cx, cy, r, fill) draws one symbol in a circle of radius r.
"""
import math

from slot1_room import C, PEN, circle, path, poly, rect, text
from svgkit import SERIF

EDGE = C["wood_edge"]


def star_pts(cx, cy, r, n=5, inner=0.45, rot=-90):
    pts = []
    for i in range(2 * n):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def symbol(name, cx, cy, r, fill, edge=EDGE):
    f = PEN.n
    sw = max(1.5, r * 0.08)
    if name == "star":
        return [poly(star_pts(cx, cy, r), fill, stroke=edge, sw=sw)]
    if name == "sun":
        rays = " ".join("M%s %s L%s %s" % (f(cx + r * 0.62 * math.cos(a)), f(cy + r * 0.62 * math.sin(a)),
                                           f(cx + r * math.cos(a)), f(cy + r * math.sin(a)))
                        for a in (math.radians(i * 45) for i in range(8)))
        return [path(rays, stroke=fill, sw=r * 0.16), circle(cx, cy, r * 0.48, fill, stroke=edge, sw=sw)]
    if name == "moon":
        return [path("M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 1 %s %s Z" % (
            f(cx + r * 0.3), f(cy - r * 0.92), f(r), f(r), f(cx + r * 0.3), f(cy + r * 0.92),
            f(r * 0.75), f(r * 0.75), f(cx + r * 0.3), f(cy - r * 0.92)), fill=fill, stroke=edge, sw=sw)]
    if name == "leaf":
        return [path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(cx - r * 0.8), f(cy + r * 0.8), f(cx - r * 0.9), f(cy - r * 0.9), f(cx + r * 0.85), f(cy - r * 0.85),
            f(cx + r * 0.9), f(cy + r * 0.9), f(cx - r * 0.8), f(cy + r * 0.8)), fill=fill, stroke=edge, sw=sw),
                path("M%s %s L%s %s" % (f(cx - r * 0.8), f(cy + r * 0.8), f(cx + r * 0.5), f(cy - r * 0.5)),
                     stroke=edge, sw=sw)]
    if name == "crown":
        return [poly([(cx - r * 0.9, cy + r * 0.6), (cx - r * 0.9, cy - r * 0.5), (cx - r * 0.45, cy),
                      (cx, cy - r * 0.85), (cx + r * 0.45, cy), (cx + r * 0.9, cy - r * 0.5),
                      (cx + r * 0.9, cy + r * 0.6)], fill, stroke=edge, sw=sw)]
    if name == "anchor":
        return [circle(cx, cy - r * 0.7, r * 0.22, "none", stroke=fill, sw=r * 0.16),
                path("M%s %s V%s M%s %s H%s M%s %s Q%s %s %s %s Q%s %s %s %s" % (
                    f(cx), f(cy - r * 0.48), f(cy + r * 0.85), f(cx - r * 0.45), f(cy - r * 0.25), f(cx + r * 0.45),
                    f(cx - r * 0.85), f(cy + r * 0.25), f(cx - r * 0.7), f(cy + r * 0.9), f(cx), f(cy + r * 0.85),
                    f(cx + r * 0.7), f(cy + r * 0.9), f(cx + r * 0.85), f(cy + r * 0.25)),
                     stroke=fill, sw=r * 0.16)]
    if name == "heart":
        return [path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
            f(cx), f(cy + r * 0.85), f(cx - r * 1.3), f(cy), f(cx - r * 0.6), f(cy - r * 1.0), f(cx), f(cy - r * 0.35),
            f(cx + r * 0.6), f(cy - r * 1.0), f(cx + r * 1.3), f(cy), f(cx), f(cy + r * 0.85)),
                     fill=fill, stroke=edge, sw=sw)]
    if name == "key":
        return [circle(cx - r * 0.5, cy, r * 0.35, "none", stroke=fill, sw=r * 0.18),
                path("M%s %s H%s M%s %s V%s M%s %s V%s" % (
                    f(cx - r * 0.15), f(cy), f(cx + r * 0.9), f(cx + r * 0.6), f(cy), f(cy + r * 0.4),
                    f(cx + r * 0.85), f(cy), f(cy + r * 0.3)), stroke=fill, sw=r * 0.18)]
    if name == "bell":
        return [path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(cx - r * 0.75), f(cy + r * 0.55), f(cx - r * 0.7), f(cy - r * 0.85), f(cx), f(cy - r * 0.85),
            f(cx + r * 0.7), f(cy - r * 0.85), f(cx + r * 0.75), f(cy + r * 0.55)), fill=fill, stroke=edge, sw=sw),
                rect(cx - r * 0.9, cy + r * 0.5, r * 1.8, r * 0.2, fill, stroke=edge, sw=sw * 0.7),
                circle(cx, cy + r * 0.85, r * 0.16, fill, stroke=edge, sw=sw * 0.7)]
    if name == "fish":
        return [path("M%s %s Q%s %s %s %s Q%s %s %s %s Z M%s %s L%s %s L%s %s Z" % (
            f(cx - r * 0.5), f(cy), f(cx + r * 0.2), f(cy - r * 0.75), f(cx + r * 0.95), f(cy),
            f(cx + r * 0.2), f(cy + r * 0.75), f(cx - r * 0.5), f(cy), f(cx - r * 0.5), f(cy),
            f(cx - r * 0.95), f(cy - r * 0.5), f(cx - r * 0.95), f(cy + r * 0.5)), fill=fill, stroke=edge, sw=sw),
                circle(cx + r * 0.5, cy - r * 0.12, r * 0.1, edge)]
    if name == "circle":
        return [circle(cx, cy, r * 0.8, fill, stroke=edge, sw=sw)]
    if name == "triangle":
        return [poly([(cx, cy - r * 0.85), (cx + r * 0.9, cy + r * 0.7), (cx - r * 0.9, cy + r * 0.7)],
                     fill, stroke=edge, sw=sw)]
    if name == "square":
        return [rect(cx - r * 0.7, cy - r * 0.7, r * 1.4, r * 1.4, fill, stroke=edge, sw=sw)]
    if name == "diamond":
        return [poly([(cx, cy - r * 0.9), (cx + r * 0.65, cy), (cx, cy + r * 0.9), (cx - r * 0.65, cy)],
                     fill, stroke=edge, sw=sw)]
    if name == "cross":
        w = r * 0.3
        return [poly([(cx - w, cy - r * 0.85), (cx + w, cy - r * 0.85), (cx + w, cy - w), (cx + r * 0.85, cy - w),
                      (cx + r * 0.85, cy + w), (cx + w, cy + w), (cx + w, cy + r * 0.85), (cx - w, cy + r * 0.85),
                      (cx - w, cy + w), (cx - r * 0.85, cy + w), (cx - r * 0.85, cy - w), (cx - w, cy - w)],
                     fill, stroke=edge, sw=sw)]
    if name == "spade":
        return [path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
            f(cx), f(cy - r * 0.9), f(cx + r * 1.2), f(cy), f(cx + r * 0.5), f(cy + r * 0.9), f(cx), f(cy + r * 0.35),
            f(cx - r * 0.5), f(cy + r * 0.9), f(cx - r * 1.2), f(cy), f(cx), f(cy - r * 0.9)),
                     fill=fill, stroke=edge, sw=sw),
                poly([(cx, cy + r * 0.3), (cx + r * 0.3, cy + r * 0.9), (cx - r * 0.3, cy + r * 0.9)], fill)]
    raise ValueError(name)


# The one-wheel lock's faces, in frame order: frame 4 is the star.
SYMBOL_WHEEL = ["circle", "triangle", "square", "star", "moon", "heart", "diamond", "cross"]
# The door keypad's keys m1 to m9, row by row.
KEYPAD = ["sun", "leaf", "crown", "moon", "anchor", "star", "heart", "key", "bell"]
# The pair-find board: the four pairs (s k and n k show the same picture) and the odd ones out.
PAIRS = ["anchor", "leaf", "crown", "fish"]
DECOYS = ["heart", "bell", "moon", "key", "spade", "sun"]

WHEEL_W, WHEEL_H = 70, 96


def wheel_face(label=None, sym=None, hand=None):
    """One face of a number drum, as seen through its window: a cream drum with the face's
    numeral or symbol, curving away at top and bottom."""
    out = [rect(0, 0, WHEEL_W, WHEEL_H, "#1a100a", rx=8),
           rect(4, 4, WHEEL_W - 8, WHEEL_H - 8, C["cream"], stroke=C["brass_dk"], sw=2, rx=6),
           rect(4, 4, WHEEL_W - 8, 14, "#000000", fill_opacity="0.25", rx=6),
           rect(4, WHEEL_H - 18, WHEEL_W - 8, 14, "#000000", fill_opacity="0.25", rx=6),
           path("M8 22 H%s M8 %s H%s" % (WHEEL_W - 8, WHEEL_H - 22, WHEEL_W - 8), stroke=C["cream_dk"], sw=2)]
    if label is not None:
        size = 46 if len(label) == 1 else 38
        out.append(text(WHEEL_W / 2, WHEEL_H / 2 + size * 0.36, label, size, C["ink"], family=SERIF, weight="bold"))
    if sym is not None:
        out += symbol(sym, WHEEL_W / 2, WHEEL_H / 2, 24, C["brass_dk"])
    return out


def hand_icon(cx, cy, kind, colour=EDGE):
    """A clock hand pictogram: the short hour hand or the long minute hand, on a small dial."""
    out = [circle(cx, cy, 16, C["cream"], stroke=colour, sw=2)]
    if kind == "hour":
        out.append(path("M%s %s L%s %s" % (cx, cy, cx - 6, cy - 6), stroke=colour, sw=4))
    else:
        out.append(path("M%s %s L%s %s" % (cx, cy, cx + 5, cy - 13), stroke=colour, sw=2.5))
    out.append(circle(cx, cy, 2.5, colour))
    return out


KEY_W = 96


def keypad_key(sym, pressed):
    """A square brass key of the door keypad, up or pressed in."""
    d = 5 if pressed else 0
    out = [rect(0, 0, KEY_W, KEY_W, "#1a100a", rx=12)]
    if not pressed:
        out.append(rect(4, 8, KEY_W - 8, KEY_W - 8, C["brass_dk"], rx=10))
    out += [rect(4, 4 + d, KEY_W - 8, KEY_W - 12, C["brass_lt"] if not pressed else C["brass"],
                 stroke=C["brass_dk"], sw=2.5, rx=10)]
    out += symbol(sym, KEY_W / 2, KEY_W / 2 - 2 + d, 28, C["wood_dk"])
    return out


def pair_tile(sym, found):
    """A small square tile of the pair-find board; a found tile is ringed in green."""
    out = [rect(2, 2, 76, 76, C["cream"], stroke=C["brass_dk"], sw=3, rx=8)]
    out += symbol(sym, 40, 40, 26, C["wood"])
    if found:
        out += [rect(2, 2, 76, 76, "#3b9a5a", fill_opacity="0.25", rx=8),
                rect(2, 2, 76, 76, "none", stroke="#2f8a4a", sw=5, rx=8)]
    return out
