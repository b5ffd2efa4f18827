"""The slot-2 workshop room: palette, perspective and the empty room every view is built on.

Every wall view of the workshop is the same box seen from the middle of the floor: a back wall,
two side walls in one-point perspective, a plank floor and a dark ceiling, lit warm from the
left. Each scene only changes what is built into the walls (windows, pipes, tiles, brick), so
the six views read as one building.
"""

from svgkit import W, H, Pen, OnePoint

VP = (480.0, 300.0)                 # vanishing point of the perspective
BACK_X0, BACK_X1 = 130.0, 830.0     # back wall, left and right edge
BACK_Y0, BACK_Y1 = 72.0, 440.0      # back wall, ceiling line and floor line
RAIL_Y, SKIRT_Y = 292.0, 424.0      # chair rail and skirting top on the back wall

PAL = {
    "teal": "#3f8a86", "teal_lt": "#58a39c", "teal_dk": "#2b6462", "teal_edge": "#1d4745",
    "wains": "#2d6f6b", "wains_dk": "#22575a",
    "rust": "#9a4f2a", "rust_lt": "#bb6a36", "rust_dk": "#5e2f1a", "rust_edge": "#3e1f12",
    "copper": "#c67a3c", "copper_lt": "#eda468", "copper_dk": "#7a3f1c",
    "iron": "#4a4f52", "iron_lt": "#6d7478", "iron_dk": "#2c3033",
    "wood": "#6e4a2c", "wood_lt": "#86603a", "wood_dk": "#3f2916", "wood_line": "#33210f",
    "ceil": "#24302f", "ceil_lt": "#2f3e3c",
    "cream": "#f4ead2", "lamp": "#ffd98a", "sky_hi": "#9fd0cc", "sky_lo": "#f3c99a",
    "brick": "#9b4a32", "brick_lt": "#b35c3d", "mortar": "#6b3a28",
    "tile": "#cfe3dc", "tile_line": "#8fb3aa",
}


PEN = Pen(places=1)
f = PEN.n
rect, poly, path, text = PEN.rect, PEN.poly, PEN.path, PEN.text
circle, ellipse, lines_d = PEN.circle, PEN.ellipse, PEN.lines_d
ROOM = OnePoint(VP, (BACK_X0, BACK_Y0, BACK_X1, BACK_Y1))
side_y, floor_x, left_band, right_band = ROOM.side_y, ROOM.floor_x, ROOM.left_band, ROOM.right_band


def document(body, defs, title):
    """A full-stage view of the workshop, on dark iron so no seam between walls, floor and
    ceiling lets what lies beneath show through."""
    return PEN.document(body, defs, title, backing=PAL["iron_dk"])


# ---------------------------------------------------------------- shared defs

def room_defs():
    return [
        # warm lamp and window light falling on the walls from the left
        '<radialGradient id="warm" gradientUnits="userSpaceOnUse" cx="200" cy="170" r="720">'
        '<stop offset="0" stop-color="#ffd98a" stop-opacity="0.42"/>'
        '<stop offset="0.55" stop-color="#ffc46a" stop-opacity="0.12"/>'
        '<stop offset="1" stop-color="#ffc46a" stop-opacity="0"/></radialGradient>',
        # the far right of the room falls into shade
        '<linearGradient id="shade" gradientUnits="userSpaceOnUse" x1="380" y1="0" x2="960" y2="0">'
        '<stop offset="0" stop-color="#0c1a1a" stop-opacity="0"/>'
        '<stop offset="1" stop-color="#0c1a1a" stop-opacity="0.38"/></linearGradient>',
        # evening sky seen through windows
        '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#8fc9c4"/><stop offset="0.7" stop-color="#e9d3a6"/>'
        '<stop offset="1" stop-color="#f4b98a"/></linearGradient>',
    ]


# ---------------------------------------------------------------- room parts

def ceiling_outline(back_y0):
    """The ceiling down to where it meets the tops of all three walls."""
    return [(0, 0), (W, 0), (W, side_y(back_y0, W)), (BACK_X1, back_y0), (BACK_X0, back_y0),
            (0, side_y(back_y0, 0))]


def ceiling(back_y0=BACK_Y0):
    out = [poly(ceiling_outline(back_y0), PAL["ceil"])]
    # two rusty iron cross beams at two depths, plain so the button row above them stays calm
    for t, hgt in ((0.30, 13), (0.68, 9)):
        y = back_y0 * t
        xl = VP[0] + (BACK_X0 - VP[0]) * (VP[1] - y) / (VP[1] - back_y0)
        xr = W - xl
        out.append(poly([(xl, y), (xr, y), (xr, y + hgt), (xl, y + hgt)], PAL["iron_dk"]))
        out.append(poly([(xl, y + hgt - 3), (xr, y + hgt - 3), (xr, y + hgt), (xl, y + hgt)],
                        "#1a2123"))
    out.append(path(f"M{f(BACK_X0)} {f(back_y0)}H{f(BACK_X1)}", stroke="#162020", sw=3))
    return out


def floor():
    out = [poly([(0, side_y(BACK_Y1, 0)), (BACK_X0, BACK_Y1), (BACK_X1, BACK_Y1),
                 (W, side_y(BACK_Y1, W)), (W, H), (0, H)], PAL["wood"])]
    # every other plank a shade lighter: the oily sheen of old boards
    n = 14
    xs = [BACK_X0 + i * (BACK_X1 - BACK_X0) / n for i in range(n + 1)]
    xs = [BACK_X0 - 3 * 50] + [BACK_X0 - 2 * 50, BACK_X0 - 50] + xs + \
         [BACK_X1 + 50, BACK_X1 + 100, BACK_X1 + 150]
    # planks: simple light strips between pairs of rays (one path)
    d = []
    for i in range(len(xs) - 1):
        if i % 2:
            continue
        a, b = xs[i], xs[i + 1]
        if b <= BACK_X0 or a >= BACK_X1:
            continue
        a, b = max(a, BACK_X0), min(b, BACK_X1)
        d.append(f"M{f(a)} {f(BACK_Y1)}L{f(b)} {f(BACK_Y1)}L{f(floor_x(b, H))} {H}"
                 f"L{f(floor_x(a, H))} {H}Z")
    out.append(path(" ".join(d), fill=PAL["wood_lt"], opacity="0.55"))
    # plank seams converging on the vanishing point
    seams = [((x, BACK_Y1), (floor_x(x, H), H)) for x in xs[3:-3]]
    out.append(path(lines_d(seams), stroke=PAL["wood_line"], sw=2))
    # butt joints, staggered: the floor pattern
    rows = [452, 470, 494, 526, 566, 616]
    joints = []
    for k, y in enumerate(rows):
        for i in range(3, len(xs) - 4):
            if (i + 2 * k) % 3 == 0:
                joints.append(((floor_x(xs[i], y), y), (floor_x(xs[i + 1], y), y)))
    out.append(path(lines_d(joints), stroke=PAL["wood_line"], sw=2))
    # a few oil stains, soft and flat
    out.append(ellipse(610, 600, 70, 12, PAL["wood_dk"], opacity="0.35"))
    out.append(ellipse(250, 520, 44, 8, PAL["wood_dk"], opacity="0.3"))
    return out


def back_wall(x0=BACK_X0, x1=BACK_X1, y0=BACK_Y0, lower="wood"):
    """Teal paint above a dado rail, a lower band (wood panels, tiles or iron plates), a skirting."""
    out = [rect(x0, y0, x1 - x0, RAIL_Y - y0, PAL["teal"])]
    # faint vertical brush bands in the paint
    bands = [rect(x, y0, 38, RAIL_Y - y0, PAL["teal_lt"], opacity="0.18")
             for x in range(int(x0) + 40, int(x1) - 40, 150)]
    out += bands
    out.append(rect(x0, RAIL_Y, x1 - x0, SKIRT_Y - RAIL_Y, PAL["wains"]))
    out += lower_band(x0, x1, lower)
    # soft shade under the ceiling and under the rail, so the wall sits in the room
    out.append(rect(x0, y0, x1 - x0, 16, "#0c1a1a", opacity="0.18"))
    out.append(rect(x0, RAIL_Y + 6, x1 - x0, 8, "#0c1a1a", opacity="0.2"))
    # dado rail: oily wood, light top edge and dark underside
    out.append(rect(x0, RAIL_Y - 6, x1 - x0, 12, PAL["wood_lt"], stroke=PAL["wood_dk"], sw=2))
    # skirting: rusty iron strip
    out.append(rect(x0, SKIRT_Y, x1 - x0, BACK_Y1 - SKIRT_Y, PAL["rust"], stroke=PAL["rust_edge"],
                    sw=2))
    out.append(path(f"M{f(x0)} {f(SKIRT_Y + 4)}H{f(x1)}", stroke=PAL["rust_lt"], sw=2))
    return out


def lower_band(x0, x1, kind):
    top, bot = RAIL_Y + 6, SKIRT_Y
    if kind == "wood":
        out = []
        step = 100
        for x in range(int(x0) + 14, int(x1) - 40, step):
            w = min(step - 16, x1 - 14 - x)
            out.append(rect(x, top + 14, w, bot - top - 28, PAL["wains_dk"], rx=4))
        seg = [((x, top + 14 + 3), (x + min(step - 16, x1 - 14 - x), top + 14 + 3))
               for x in range(int(x0) + 14, int(x1) - 40, step)]
        out.append(path(lines_d(seg), stroke="#3f8783", sw=2))
        return out
    if kind == "tiles":
        segs = []
        y, row = top + 22, 0
        while y < bot:
            segs.append(((x0, y), (x1, y)))
            y += 22
        y, row = top, 0
        while y < bot - 1:
            off = 0 if row % 2 == 0 else 22
            x = x0 + off
            while x < x1:
                segs.append(((x, y), (x, min(y + 22, bot))))
                x += 44
            y += 22
            row += 1
        return [rect(x0, top, x1 - x0, bot - top, PAL["tile"]),
                rect(x0, top, x1 - x0, bot - top, PAL["teal_lt"], opacity="0.35"),
                path(lines_d(segs), stroke=PAL["tile_line"], sw=2)]
    if kind == "plates":
        out = [rect(x0, top, x1 - x0, bot - top, PAL["iron"])]
        seams, rivets = [], []
        x = x0
        while x < x1 - 1:
            seams.append(((x, top), (x, bot)))
            for yy in (top + 10, bot - 10):
                rivets.append(f"M{f(x + 10)} {f(yy)}h0.1 M{f(x + 130)} {f(yy)}h0.1")
            x += 140
        out.append(rect(x0, top, x1 - x0, 16, PAL["iron_lt"], opacity="0.45"))
        out.append(path(lines_d(seams), stroke=PAL["iron_dk"], sw=3))
        out.append(path(" ".join(rivets), stroke=PAL["iron_lt"], sw=6,
                        stroke_linecap="round"))
        # rust running down from the seams
        runs = " ".join(f"M{f(x + 4)} {f(top + 16)}l3 34" for x in
                        [x0 + 140 * i for i in range(1, 5)])
        out.append(path(runs, stroke=PAL["rust"], sw=4, opacity="0.45", stroke_linecap="round"))
        return out
    raise ValueError(kind)


def side_walls(y0=BACK_Y0):
    out = []
    for band, fill in (((y0, RAIL_Y), PAL["teal_dk"]), ((RAIL_Y, SKIRT_Y), PAL["wains_dk"]),
                       ((SKIRT_Y, BACK_Y1), PAL["rust_dk"])):
        out.append(poly(left_band(*band), fill))
        out.append(poly(right_band(*band), fill))
    # rails in perspective
    for y, col, sw in ((RAIL_Y, PAL["wood_lt"], 10), (SKIRT_Y + 4, PAL["rust_lt"], 2)):
        out.append(path(lines_d([((0, side_y(y, 0)), (BACK_X0, y)),
                                 ((BACK_X1, y), (W, side_y(y, W)))]), stroke=col, sw=sw))
    # the corners where the walls meet
    out.append(path(lines_d([((BACK_X0, y0), (BACK_X0, BACK_Y1)), ((BACK_X1, y0), (BACK_X1, BACK_Y1))]),
                    stroke=PAL["teal_edge"], sw=3))
    return out


def lighting():
    """Warm light from the left over everything, shade to the right, a light pool on the floor."""
    return [
        rect(0, 0, W, H, "url(#warm)"),
        poly([(150, 470), (560, 470), (760, 640), (40, 640)], PAL["lamp"], opacity="0.10"),
        rect(0, 0, W, H, "url(#shade)"),
    ]


def pipe(points, r=7, col="copper"):
    """A copper pipe along a polyline: dark edge, body and a highlight line."""
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in points)
    base = PAL[col]
    lt = PAL[col + "_lt"]
    dk = PAL[col + "_dk"]
    return [path(d, stroke=dk, sw=2 * r + 4, stroke_linejoin="round"),
            path(d, stroke=base, sw=2 * r, stroke_linejoin="round"),
            path(d, stroke=lt, sw=max(2, r * 0.5), opacity="0.8",
                 stroke_linejoin="round", transform=f"translate({-r * 0.35:.1f},{-r * 0.35:.1f})")]


def flanges(points_list, r=7, col="copper"):
    """Collars where pipe lengths are joined or clamped to the wall."""
    d = []
    for x, y, vertical in points_list:
        if vertical:
            d.append(f"M{f(x - r - 4)} {f(y)}H{f(x + r + 4)}")
        else:
            d.append(f"M{f(x)} {f(y - r - 4)}V{f(y + r + 4)}")
    return [path(" ".join(d), stroke=PAL[col + "_dk"], sw=8),
            path(" ".join(d), stroke=PAL[col], sw=4)]


def window_panes(x, y, w, h, cols, rows, frame="iron", arch=False):
    """A steel window with small panes; evening sky and far roofs behind it."""
    out = []
    if arch:
        r = w / 2
        shape = (f"M{f(x)} {f(y + h)}V{f(y + r)}A{f(r)} {f(r)} 0 0 1 {f(x + w)} {f(y + r)}"
                 f"V{f(y + h)}Z")
    else:
        shape = f"M{f(x)} {f(y)}H{f(x + w)}V{f(y + h)}H{f(x)}Z"
    out.append(path(shape, fill=PAL["iron_dk"], stroke=PAL["iron_dk"], sw=14))
    out.append(path(shape, fill="url(#sky)"))
    # far roofs and a chimney, flat
    base = y + h
    roofs = (f"M{f(x)} {f(base - h * 0.22)}l{f(w * 0.2)} {f(-h * 0.1)}l{f(w * 0.18)} {f(h * 0.08)}"
             f"v{f(-h * 0.14)}h{f(w * 0.07)}v{f(h * 0.12)}l{f(w * 0.25)} {f(-h * 0.06)}"
             f"L{f(x + w)} {f(base - h * 0.18)}V{f(base)}H{f(x)}Z")
    out.append(path(roofs, fill="#5c7a7a", opacity="0.9"))
    seg = []
    for i in range(1, cols):
        xx = x + w * i / cols
        seg.append(((xx, y if not arch else y), (xx, base)))
    for j in range(1, rows):
        yy = y + h * j / rows
        seg.append(((x, yy), (x + w, yy)))
    out.append(path(lines_d(seg), stroke=PAL[frame], sw=5))
    out.append(path(shape, stroke=PAL[frame + "_lt"], sw=4))
    # a sill of rusty iron
    out.append(rect(x - 14, base + 6, w + 28, 10, PAL["rust"], stroke=PAL["rust_edge"], sw=2))
    return out


def window_glow(x, y, w, h, spread=1.0):
    """Daylight from a back-wall window falling forward onto the floor."""
    foot = BACK_Y1
    return poly([(x + 10, foot + 4), (x + w - 10, foot + 4),
                 (x + w + 150 * spread, foot + 120), (x + 60 * spread, foot + 120)],
                PAL["lamp"], opacity="0.13")


def hanging_lamp(cx, top=0, length=52):
    """The warm work lamp: a cord, an enamel shade, the bulb and a soft glow disc."""
    sy = top + length
    return [
        circle(cx, sy + 26, 90, PAL["lamp"], opacity="0.10"),
        circle(cx, sy + 22, 46, PAL["lamp"], opacity="0.16"),
        path(f"M{f(cx)} {f(top)}V{f(sy)}", stroke="#141a1a", sw=3),
        path(f"M{f(cx - 12)} {f(sy)}L{f(cx + 12)} {f(sy)}L{f(cx + 36)} {f(sy + 24)}"
             f"L{f(cx - 36)} {f(sy + 24)}Z", fill=PAL["teal_dk"], stroke=PAL["teal_edge"], sw=3),
        path(f"M{f(cx - 8)} {f(sy + 4)}L{f(cx - 24)} {f(sy + 20)}", stroke=PAL["teal_lt"], sw=3),
        circle(cx, sy + 28, 9, "#fff3c8", stroke=PAL["lamp"], sw=3),
    ]
