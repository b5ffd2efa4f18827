"""Icon glyphs for the shell's buttons, each drawn into an s-by-s box centred on (cx, cy).

Glyphs are bold and simple so that they read on a 64-unit button seen on a phone.
"""
import math

from shell_kit import (GOLD_EDGE, circle, fmt, group, line, path, poly, rect, star_points)


def _p(v):
    return fmt(float(v))


def play(cx, cy, s, fill, edge):
    h = s * 0.5
    return poly([(cx - h * 0.7, cy - h), (cx + h * 0.95, cy), (cx - h * 0.7, cy + h)], fill,
                stroke=edge, sw=2.5, stroke_linejoin="round")


def grid(cx, cy, s, fill, edge):
    c = s * 0.42
    g = s * 0.08
    items = []
    for i in (0, 1):
        for j in (0, 1):
            x = cx - c - g / 2 + i * (c + g)
            y = cy - c - g / 2 + j * (c + g)
            items.append(rect(x, y, c, c, fill, rx=c * 0.22, stroke=edge, sw=2))
    return group(items)


def star(cx, cy, s, fill, edge):
    return poly(star_points(cx, cy + s * 0.04, s * 0.52, s * 0.22), fill, stroke=edge, sw=2.5,
                stroke_linejoin="round")


def shield(cx, cy, s, fill, edge, mark=None):
    w = s * 0.42
    top = cy - s * 0.48
    d = ("M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % (
        _p(cx), _p(top), _p(cx + w * 0.5), _p(top + s * 0.1), _p(cx + w), _p(top + s * 0.1),
        _p(cx + w), _p(cy + s * 0.05), _p(cx + w), _p(cy + s * 0.35), _p(cx), _p(cy + s * 0.52),
        _p(cx - w), _p(cy + s * 0.35), _p(cx - w), _p(cy + s * 0.05), _p(cx - w),
        _p(top + s * 0.1), _p(cx - w * 0.5), _p(top + s * 0.1), _p(cx), _p(top)))
    items = [path(d, fill, stroke=edge, sw=2.5, stroke_linejoin="round")]
    # A tick across the shield.
    items.append(path("M%s,%s L%s,%s L%s,%s" % (
        _p(cx - s * 0.2), _p(cy), _p(cx - s * 0.04), _p(cy + s * 0.16), _p(cx + s * 0.22),
        _p(cy - s * 0.16)), "none", stroke=mark or edge, sw=s * 0.1, stroke_linecap="round",
        stroke_linejoin="round"))
    return group(items)


def chevrons(cx, cy, s, fill, edge, count=2, direction="right"):
    """`count` bold chevrons pointing `direction` (right, left or down)."""
    items = []
    h = s * 0.42
    step = s * 0.3
    x0 = cx - step * (count - 1) / 2.0
    rot = {"right": 0, "left": 180, "down": 90}[direction]
    for i in range(count):
        x = x0 + i * step
        d = "M%s,%s L%s,%s L%s,%s" % (_p(x - h * 0.45), _p(cy - h), _p(x + h * 0.45), _p(cy),
                                       _p(x - h * 0.45), _p(cy + h))
        items.append(path(d, "none", stroke=edge, sw=s * 0.2, stroke_linecap="round",
                          stroke_linejoin="round"))
        items.append(path(d, "none", stroke=fill, sw=s * 0.12, stroke_linecap="round",
                          stroke_linejoin="round"))
    return group(items, transform="rotate(%s %s %s)" % (rot, _p(cx), _p(cy)))


def house(cx, cy, s, fill, edge):
    w = s * 0.4
    roof = cy - s * 0.46
    eave = cy - s * 0.04
    base = cy + s * 0.44
    d = ("M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" % (
        _p(cx), _p(roof), _p(cx + w * 1.2), _p(eave), _p(cx + w * 0.85), _p(eave),
        _p(cx + w * 0.85), _p(base), _p(cx - w * 0.85), _p(base), _p(cx - w * 0.85), _p(eave),
        _p(cx - w * 1.2), _p(eave)))
    items = [path(d, fill, stroke=edge, sw=2.5, stroke_linejoin="round"),
             rect(cx - s * 0.11, cy + s * 0.12, s * 0.22, s * 0.32, edge, rx=2)]
    return group(items)


def speaker(cx, cy, s, fill, edge, waves=2, muted=False, wave_colour=None):
    x = cx - s * 0.22
    d = ("M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" % (
        _p(x - s * 0.26), _p(cy - s * 0.14), _p(x - s * 0.06), _p(cy - s * 0.14),
        _p(x + s * 0.2), _p(cy - s * 0.38), _p(x + s * 0.2), _p(cy + s * 0.38),
        _p(x - s * 0.06), _p(cy + s * 0.14), _p(x - s * 0.26), _p(cy + s * 0.14)))
    items = [path(d, fill, stroke=edge, sw=2.5, stroke_linejoin="round")]
    wc = wave_colour or fill
    for i in range(waves):
        r = s * (0.2 + 0.17 * i)
        a = math.radians(48)
        ox = x + s * 0.24
        d = "M%s,%s A%s,%s 0 0 1 %s,%s" % (_p(ox + r * math.cos(a)), _p(cy - r * math.sin(a)),
                                            _p(r), _p(r), _p(ox + r * math.cos(a)),
                                            _p(cy + r * math.sin(a)))
        items.append(path(d, "none", stroke=edge, sw=s * 0.13, stroke_linecap="round"))
        items.append(path(d, "none", stroke=wc, sw=s * 0.07, stroke_linecap="round"))
    if muted:
        items.append(cross(x + s * 0.46, cy, s * 0.42, "#e8756b", edge))
    return group(items)


def bulb(cx, cy, s, fill, edge):
    r = s * 0.3
    by = cy - s * 0.12
    d = ("M%s,%s A%s,%s 0 1 1 %s,%s L%s,%s L%s,%s Z" % (
        _p(cx - r * 0.55), _p(by + r * 0.85), _p(r), _p(r), _p(cx + r * 0.55), _p(by + r * 0.85),
        _p(cx + r * 0.5), _p(by + r * 1.35), _p(cx - r * 0.5), _p(by + r * 1.35)))
    items = [path(d, fill, stroke=edge, sw=2.5, stroke_linejoin="round")]
    # Screw base: two bands.
    items.append(rect(cx - r * 0.52, by + r * 1.42, r * 1.04, r * 0.3, "#c9c3b5", rx=2,
                      stroke=edge, sw=2))
    items.append(rect(cx - r * 0.42, by + r * 1.78, r * 0.84, r * 0.3, "#c9c3b5", rx=2,
                      stroke=edge, sw=2))
    # Glow rays.
    for a in (-150, -110, -70, -30):
        ra = math.radians(a)
        items.append(line(cx + math.cos(ra) * r * 1.3, by + math.sin(ra) * r * 1.3,
                          cx + math.cos(ra) * r * 1.65, by + math.sin(ra) * r * 1.65,
                          fill, s * 0.06, stroke_linecap="round"))
    # Filament.
    items.append(path("M%s,%s L%s,%s L%s,%s L%s,%s" % (
        _p(cx - r * 0.3), _p(by + r * 0.9), _p(cx - r * 0.15), _p(by + r * 0.3),
        _p(cx + r * 0.15), _p(by + r * 0.3), _p(cx + r * 0.3), _p(by + r * 0.9)),
        "none", stroke=GOLD_EDGE, sw=2, stroke_linejoin="round"))
    return group(items)


def cross(cx, cy, s, fill, edge):
    h = s * 0.34
    d = "M%s,%s L%s,%s M%s,%s L%s,%s" % (_p(cx - h), _p(cy - h), _p(cx + h), _p(cy + h),
                                         _p(cx + h), _p(cy - h), _p(cx - h), _p(cy + h))
    return group([path(d, "none", stroke=edge, sw=s * 0.26, stroke_linecap="round"),
                  path(d, "none", stroke=fill, sw=s * 0.16, stroke_linecap="round")])


def arrow(cx, cy, s, fill, edge):
    """A fat right arrow."""
    h = s * 0.5
    pts = [(cx - h, cy - h * 0.28), (cx + h * 0.1, cy - h * 0.28), (cx + h * 0.1, cy - h * 0.7),
           (cx + h, cy), (cx + h * 0.1, cy + h * 0.7), (cx + h * 0.1, cy + h * 0.28),
           (cx - h, cy + h * 0.28)]
    return poly(pts, fill, stroke=edge, sw=2.5, stroke_linejoin="round")


def note(cx, cy, s, fill, edge, crossed=False):
    """Two beamed quavers."""
    items = []
    hx1, hx2 = cx - s * 0.26, cx + s * 0.2
    hy1, hy2 = cy + s * 0.3, cy + s * 0.22
    top1, top2 = cy - s * 0.34, cy - s * 0.42
    items.append(poly([(hx1 + s * 0.1, top1), (hx2 + s * 0.1, top2), (hx2 + s * 0.1, top2 + s * 0.15),
                       (hx1 + s * 0.1, top1 + s * 0.15)], fill, stroke=edge, sw=2,
                      stroke_linejoin="round"))
    for hx, hy, top in ((hx1, hy1, top1), (hx2, hy2, top2)):
        items.append(rect(hx + s * 0.06, top, s * 0.08, hy - top, fill, stroke=edge, sw=2))
        items.append(ellipse_rot(hx, hy, s * 0.16, s * 0.11, -20, fill, edge))
    if crossed:
        items.append(line(cx - s * 0.45, cy + s * 0.45, cx + s * 0.45, cy - s * 0.45, edge,
                          s * 0.17, stroke_linecap="round"))
        items.append(line(cx - s * 0.45, cy + s * 0.45, cx + s * 0.45, cy - s * 0.45, "#e8756b",
                          s * 0.09, stroke_linecap="round"))
    return group(items)


def ellipse_rot(cx, cy, rx, ry, deg, fill, edge):
    return ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" transform="rotate(%s %s %s)" fill="%s" '
            'stroke="%s" stroke-width="2"/>' % (_p(cx), _p(cy), _p(rx), _p(ry), fmt(deg), _p(cx),
                                                _p(cy), fill, edge))


def padlock(cx, cy, s, fill, edge, shackle="#b9b4c4"):
    bw, bh = s * 0.7, s * 0.52
    top = cy - s * 0.05
    sr = s * 0.22
    items = [
        path("M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s" % (
            _p(cx - sr), _p(top + 2), _p(cx - sr), _p(top - sr * 0.9), _p(sr), _p(sr),
            _p(cx + sr), _p(top - sr * 0.9), _p(cx + sr), _p(top + 2)), "none",
            stroke=edge, sw=s * 0.15, stroke_linecap="round"),
        path("M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s" % (
            _p(cx - sr), _p(top + 2), _p(cx - sr), _p(top - sr * 0.9), _p(sr), _p(sr),
            _p(cx + sr), _p(top - sr * 0.9), _p(cx + sr), _p(top + 2)), "none",
            stroke=shackle, sw=s * 0.08, stroke_linecap="round"),
        rect(cx - bw / 2, top, bw, bh, fill, rx=s * 0.08, stroke=edge, sw=2.5),
        circle(cx, top + bh * 0.4, s * 0.07, edge),
        rect(cx - s * 0.03, top + bh * 0.4, s * 0.06, bh * 0.35, edge),
    ]
    return group(items)


def refresh(cx, cy, s, fill, edge):
    """A circular arrow (play again)."""
    r = s * 0.32
    a0, a1 = math.radians(-60), math.radians(210)
    d = "M%s,%s A%s,%s 0 1 1 %s,%s" % (_p(cx + r * math.cos(a0)), _p(cy + r * math.sin(a0)),
                                        _p(r), _p(r), _p(cx + r * math.cos(a1)),
                                        _p(cy + r * math.sin(a1)))
    hx, hy = cx + r * math.cos(a0), cy + r * math.sin(a0)
    head = [(hx - s * 0.22, hy - s * 0.06), (hx + s * 0.06, hy - s * 0.2), (hx + s * 0.06, hy + s * 0.12)]
    return group([path(d, "none", stroke=edge, sw=s * 0.2, stroke_linecap="round"),
                  path(d, "none", stroke=fill, sw=s * 0.11, stroke_linecap="round"),
                  poly(head, fill, stroke=edge, sw=2, stroke_linejoin="round")])


def sparkle(cx, cy, s, fill, edge):
    """A four-point star with a small one beside it (a fresh start)."""
    return group([poly(star_points(cx - s * 0.06, cy + s * 0.04, s * 0.46, s * 0.13, n=4, rot=0),
                       fill, stroke=edge, sw=2, stroke_linejoin="round"),
                  poly(star_points(cx + s * 0.3, cy - s * 0.3, s * 0.2, s * 0.06, n=4, rot=0),
                       fill, stroke=edge, sw=1.5, stroke_linejoin="round")])


def door(cx, cy, s, fill, edge, with_arrow=True):
    """A small arched door, optionally with an arrow going in (next room)."""
    w, h = s * 0.56, s * 0.86
    x, y = cx - w / 2 - (s * 0.1 if with_arrow else 0), cy - h / 2
    r = w / 2
    d = "M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s Z" % (_p(x), _p(y + h), _p(x), _p(y + r), _p(r),
                                                       _p(r), _p(x + w), _p(y + r), _p(x + w),
                                                       _p(y + h))
    items = [path(d, fill, stroke=edge, sw=2.5, stroke_linejoin="round"),
             circle(x + w * 0.75, y + h * 0.6, s * 0.05, edge)]
    if with_arrow:
        items.append(arrow(x + w * 0.75, cy + s * 0.1, s * 0.5, "#fff4da", edge))
    return group(items)


def wifi_off(cx, cy, s, fill, edge):
    items = []
    base_y = cy + s * 0.3
    for i, r in enumerate((s * 0.62, s * 0.42, s * 0.22)):
        a = math.radians(45)
        d = "M%s,%s A%s,%s 0 0 1 %s,%s" % (_p(cx - r * math.sin(a)), _p(base_y - r * math.cos(a)),
                                            _p(r), _p(r), _p(cx + r * math.sin(a)),
                                            _p(base_y - r * math.cos(a)))
        items.append(path(d, "none", stroke=edge, sw=s * 0.14, stroke_linecap="round"))
        items.append(path(d, "none", stroke=fill, sw=s * 0.08, stroke_linecap="round"))
    items.append(circle(cx, base_y, s * 0.07, fill, stroke=edge, sw=2))
    items.append(line(cx - s * 0.42, cy + s * 0.42, cx + s * 0.42, cy - s * 0.42, edge, s * 0.16,
                      stroke_linecap="round"))
    items.append(line(cx - s * 0.42, cy + s * 0.42, cx + s * 0.42, cy - s * 0.42, "#e8756b",
                      s * 0.08, stroke_linecap="round"))
    return group(items)


def stairs(cx, cy, s, fill, edge):
    """Three steps rising to the right with a small flag on the top one: one step at a time."""
    u = s / 4.0
    x0, y0 = cx - 1.6 * u, cy + 1.5 * u
    pts = [(x0, y0), (x0, y0 - u), (x0 + u, y0 - u), (x0 + u, y0 - 2 * u), (x0 + 2 * u, y0 - 2 * u),
           (x0 + 2 * u, y0 - 3 * u), (x0 + 3.2 * u, y0 - 3 * u), (x0 + 3.2 * u, y0)]
    fx = x0 + 2.6 * u
    return group([
        poly(pts, fill, stroke=edge, sw=2.2, stroke_linejoin="round"),
        line(fx, y0 - 3 * u, fx, y0 - 4.3 * u, edge, 2),
        poly([(fx, y0 - 4.3 * u), (fx + 1.0 * u, y0 - 3.95 * u), (fx, y0 - 3.6 * u)], fill, stroke=edge, sw=1.5),
    ])
