"""Shared pieces of the study (slot-1 game): palette, one-point room shell, wallpaper,
wainscot, floor, rug, ceiling lamp.  Every wall and page of the study is built from these
so the four walls read as one room.  Standard library only; output is plain SVG text."""

import math

from svgkit import Motif, OnePoint, Pen, tiled

VP_X, VP_Y = 480.0, 250.0          # vanishing point of the one-point perspective
BACK_X0, BACK_X1 = 110.0, 850.0    # back wall, left and right edges
CEIL_Y = 58.0                      # ceiling line on the back wall
CORNICE_Y = 74.0                   # bottom of the cornice moulding
RAIL_Y, RAIL_Y1 = 300.0, 310.0     # chair rail (top, bottom)
SKIRT_Y = 436.0                    # top of the skirting board
FLOOR_Y = 450.0                    # floor line on the back wall
LAMP_POOL = (480, 80, 240)         # the ceiling lamp's warm pool on the back wall: centre, radius

# Palette: wood and brass, deep green, cream paper.
C = {
    "paper": "#2e4a3b", "paper_motif": "#3a5c4a", "paper_fleck": "#a8894a",
    "wood": "#6e4427", "wood_lt": "#8a5a33", "wood_dk": "#4e2e19", "wood_edge": "#2f1b0e",
    "floor": "#7a4a28", "floor_dk": "#5e381e", "floor_line": "#3f2413",
    "ceil": "#d3bf98", "ceil_dk": "#b9a27a",
    "brass": "#c9a24a", "brass_lt": "#ead08a", "brass_dk": "#8a6a2a",
    "leather": "#2b5a44", "leather_lt": "#3b7358", "leather_dk": "#1c3d2e",
    "cream": "#f3e8cf", "cream_dk": "#ddcba6", "ink": "#2b1a0e",
    "rug": "#6d2a22", "rug_dk": "#4f1d17", "rug_lt": "#8a3a2c",
    "stone": "#d9ccb0", "stone_lt": "#ebe1ca", "stone_dk": "#b1a284",
}


PEN = Pen(places=1, sw=2, round_strokes=True, label_boxes=True)
f = PEN.n
rect, poly, path, text = PEN.rect, PEN.poly, PEN.path, PEN.text
circle, ellipse = PEN.circle, PEN.ellipse
ROOM = OnePoint((VP_X, VP_Y), (BACK_X0, CEIL_Y, BACK_X1, FLOOR_Y))
floor_x = ROOM.floor_x


def document(body, defs, title):
    """A full-stage picture of the study, on dark wood so no seam between walls, floor and
    ceiling lets what lies beneath show through."""
    return PEN.document(body, defs, title, backing=C["wood_dk"])


def side_y(y):
    """Height on the screen edge (x = 0 or 960) of a horizontal line at height y on the back wall."""
    return ROOM.side_y(y, 0)


# Damask-like wallpaper: pointed ovals on a half-drop grid with small brass flecks.
WALLPAPER_TILE = (48, 60)
WALLPAPER = [
    Motif([(24, 30), (0, 0)], (0, -16), "q9 16 0 32q-9-16 0-32z", (9, 16), C["paper_motif"]),
    Motif([(24, 30), (0, 0)], (-2, 0), "a2 2 0 1 0 4 0a2 2 0 1 0-4 0z", (2, 2), C["paper_fleck"],
          fill_opacity="0.55"),
]


def wall_areas():
    """The papered parts of the walls, between the ceiling and the chair rail: id -> outline."""
    return {"paper_left": [(0, side_y(CEIL_Y)), (BACK_X0, CEIL_Y), (BACK_X0, RAIL_Y), (0, side_y(RAIL_Y))],
            "paper_right": [(960, side_y(CEIL_Y)), (BACK_X1, CEIL_Y), (BACK_X1, RAIL_Y), (960, side_y(RAIL_Y))],
            "paper_back": [(BACK_X0, CEIL_Y), (BACK_X1, CEIL_Y), (BACK_X1, RAIL_Y), (BACK_X0, RAIL_Y)]}


def wallpaper(name):
    """(defs, body) of the wallpaper over one papered area."""
    return tiled(PEN, wall_areas()[name], WALLPAPER_TILE, C["paper"], WALLPAPER, name)


def room_defs():
    """The outlines the wallpaper is cut to and the few gradients every wall uses."""
    return "\n".join([d for name in wall_areas() for d in wallpaper(name)[0]] + [
        # Light falls from the left: warm on the left of the back wall, shade to the right.
        '<linearGradient id="sidelight" gradientUnits="userSpaceOnUse" x1="110" y1="0" x2="850" y2="0">',
        '  <stop offset="0" stop-color="#ffd890" stop-opacity="0.20"/>',
        '  <stop offset="0.45" stop-color="#ffd890" stop-opacity="0"/>',
        '  <stop offset="1" stop-color="#000000" stop-opacity="0.30"/>',
        '</linearGradient>',
        # Warm pool of the ceiling lamp.
        '<radialGradient id="lampglow" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">' % LAMP_POOL,
        '  <stop offset="0" stop-color="#ffdc8a" stop-opacity="0.38"/>',
        '  <stop offset="1" stop-color="#ffdc8a" stop-opacity="0"/>',
        '</radialGradient>',
    ])


def panel_spans(gaps, x0=BACK_X0 + 14, x1=BACK_X1 - 14, width=112, gap=14):
    """Wainscot panel spans along [x0, x1], skipping the intervals in gaps (features)."""
    free, cur = [], x0
    for g0, g1 in sorted(gaps):
        if g0 - cur > 40:
            free.append((cur, g0 - gap))
        cur = max(cur, g1 + gap)
    if x1 - cur > 40:
        free.append((cur, x1))
    spans = []
    for a, b in free:
        n = max(1, round((b - a + gap) / (width + gap)))
        w = (b - a - gap * (n - 1)) / n
        spans += [(a + i * (w + gap), a + i * (w + gap) + w) for i in range(n)]
    return spans


def ceiling():
    # Same side light as the back wall, so the ceiling darkens smoothly to the right.
    corners = [(0, 0), (960, 0), (BACK_X1, CEIL_Y), (BACK_X0, CEIL_Y)]
    return [poly(corners, C["ceil"]), poly(corners, "url(#sidelight)")]


def side_walls():
    """Both side walls: wallpaper above the rail, plain wood below, in the room's light."""
    out = []
    for edge, back in ((0, BACK_X0), (960, BACK_X1)):
        out += wallpaper("paper_left" if edge == 0 else "paper_right")[1]
        out.append(poly([(edge, side_y(CEIL_Y)), (back, CEIL_Y), (back, CORNICE_Y), (edge, side_y(CORNICE_Y))],
                        C["wood_dk"]))
        out.append(poly([(edge, side_y(RAIL_Y)), (back, RAIL_Y), (back, RAIL_Y1), (edge, side_y(RAIL_Y1))],
                        C["wood_lt"]))
        out.append(poly([(edge, side_y(RAIL_Y1)), (back, RAIL_Y1), (back, SKIRT_Y), (edge, side_y(SKIRT_Y))],
                        C["wood"]))
        out.append(poly([(edge, side_y(SKIRT_Y)), (back, SKIRT_Y), (back, FLOOR_Y), (edge, side_y(FLOOR_Y))],
                        C["wood_edge"]))
        # Shade: the left wall faces away from the light, the right wall catches a little of it.
        shade = "0.34" if edge == 0 else "0.16"
        out.append(poly([(edge, 0), (back, CEIL_Y), (back, FLOOR_Y), (edge, side_y(FLOOR_Y))], "#000000",
                        fill_opacity=shade))
    # Room corners.
    out.append(path(f"M{f(BACK_X0)} {f(CEIL_Y)} V{f(FLOOR_Y)} M{f(BACK_X1)} {f(CEIL_Y)} V{f(FLOOR_Y)}",
                    stroke=C["wood_edge"], sw=3))
    return out


def back_wall(gaps=()):
    """Back wall: cornice, wallpaper, chair rail, panelled wainscot and skirting.
    gaps: x intervals where a feature (fireplace, door, niche) interrupts the panels."""
    x0, x1 = BACK_X0, BACK_X1
    out = wallpaper("paper_back")[1] + [
           rect(x0, RAIL_Y1, x1 - x0, SKIRT_Y - RAIL_Y1, C["wood"])]
    # Raised panels: lit top-left bevel, shaded bottom-right bevel, flat face.
    lit, dark, face = [], [], []
    for a, b in panel_spans(gaps):
        t, btm = RAIL_Y1 + 18, SKIRT_Y - 16
        lit.append(f"M{f(a)} {f(btm)} V{f(t)} H{f(b)} L{f(b - 6)} {f(t + 6)} H{f(a + 6)} V{f(btm - 6)} Z")
        dark.append(f"M{f(b)} {f(t)} V{f(btm)} H{f(a)} L{f(a + 6)} {f(btm - 6)} H{f(b - 6)} V{f(t + 6)} Z")
        face.append(f"M{f(a + 6)} {f(t + 6)} H{f(b - 6)} V{f(btm - 6)} H{f(a + 6)} Z")
    if face:
        out.append(path(" ".join(face), fill=C["wood_lt"], fill_opacity="0.55"))
        out.append(path(" ".join(lit), fill=C["wood_lt"]))
        out.append(path(" ".join(dark), fill=C["wood_dk"]))
    # Cornice moulding with a brass bead, chair rail with a highlight, skirting.
    out += [rect(x0, CEIL_Y, x1 - x0, CORNICE_Y - CEIL_Y, C["wood_dk"]),
            rect(x0, CORNICE_Y - 5, x1 - x0, 3, C["brass_dk"]),
            rect(x0, RAIL_Y, x1 - x0, RAIL_Y1 - RAIL_Y, C["wood_lt"]),
            rect(x0, RAIL_Y, x1 - x0, 3, C["brass_lt"], fill_opacity="0.6"),
            rect(x0, RAIL_Y1, x1 - x0, 3, C["wood_edge"], fill_opacity="0.6"),
            rect(x0, SKIRT_Y, x1 - x0, FLOOR_Y - SKIRT_Y, C["wood_edge"]),
            rect(x0, SKIRT_Y, x1 - x0, 3, C["wood_dk"])]
    return out


def wall_light():
    """Light overlays for the back wall: side light, then the lamp's warm pool. The pool is clear
    beyond its radius, so it is laid only over its circle below the ceiling line: a radial
    gradient costs every pixel it covers, even the clear ones."""
    cx, cy, r = LAMP_POOL
    half = math.sqrt(r * r - (cy - CEIL_Y) ** 2)
    pool = f"M{f(cx - half)} {f(CEIL_Y)}A{f(r)} {f(r)} 0 1 0 {f(cx + half)} {f(CEIL_Y)}Z"
    return [rect(BACK_X0, CEIL_Y, BACK_X1 - BACK_X0, FLOOR_Y - CEIL_Y, "url(#sidelight)"),
            path(pool, fill="url(#lampglow)")]


def floor():
    """Floorboards converging on the vanishing point, with staggered joints."""
    ly, ry = side_y(FLOOR_Y), side_y(FLOOR_Y)
    out = [poly([(0, ly), (BACK_X0, FLOOR_Y), (BACK_X1, FLOOR_Y), (960, ry), (960, 640), (0, 640)], C["floor"])]
    # Alternate boards a shade darker.
    dark, lines = [], []
    xs = [BACK_X0 + i * 37 for i in range(21)]
    for i in range(20):
        a, b = xs[i], xs[i + 1]
        if i % 2:
            dark.append(f"M{f(a)} {f(FLOOR_Y)} L{f(b)} {f(FLOOR_Y)} L{f(floor_x(b, 640))} 640 "
                        f"L{f(floor_x(a, 640))} 640 Z")
    for x in xs:
        lines.append(f"M{f(x)} {f(FLOOR_Y)} L{f(floor_x(x, 640))} 640")
    # Joints: short cross cuts on rows that widen towards the viewer.
    rows = [468, 492, 524, 566, 620]
    for r, y in enumerate(rows):
        for i in range(20):
            if (i + r) % 3 == 0:
                a, b = floor_x(xs[i], y), floor_x(xs[i + 1], y)
                lines.append(f"M{f(a)} {f(y)} L{f(b)} {f(y)}")
    out.append(path(" ".join(dark), fill=C["floor_dk"], fill_opacity="0.6"))
    out.append(path(" ".join(lines), stroke=C["floor_line"], sw=1.5, stroke_opacity="0.7"))
    # The floor is lit from the left too, and darkens at the front edge.
    out.append(poly([(480, FLOOR_Y), (BACK_X1, FLOOR_Y), (960, ry), (960, 640), (600, 640)], "#000000",
                    fill_opacity="0.18"))
    out.append(rect(0, 590, 960, 50, "#000000", fill_opacity="0.14"))
    return out


def rug(u0=330, u1=630, y0=490, y1=606):
    """A deep red rug with a cream-and-brass border, lying flat in the floor perspective.
    u0, u1: the rug's sides as floor lines through those x on the back wall; y0, y1: its depth."""
    def quad(d):
        ua, ub, ya, yb = u0 + d, u1 - d, y0 + d * 0.5, y1 - d
        return [(floor_x(ua, ya), ya), (floor_x(ub, ya), ya), (floor_x(ub, yb), yb), (floor_x(ua, yb), yb)]
    out = [poly(quad(0), C["rug_dk"], stroke=C["wood_edge"], sw=2),
           poly(quad(5), C["brass_dk"]),
           poly(quad(9), C["rug"]),
           poly(quad(17), "none", stroke=C["cream_dk"], sw=2, stroke_opacity="0.8")]
    ym, um = (y0 + y1) / 2, (u0 + u1) / 2
    med = [(floor_x(um, y0 + 26), y0 + 26), (floor_x(u1 - 60, ym), ym),
           (floor_x(um, y1 - 26), y1 - 26), (floor_x(u0 + 60, ym), ym)]
    out.append(poly(med, C["rug_lt"], stroke=C["brass"], sw=2))
    core = [(floor_x(um, ym - 12), ym - 12), (floor_x(um + 28, ym), ym),
            (floor_x(um, ym + 14), ym + 14), (floor_x(um - 28, ym), ym)]
    out.append(poly(core, C["brass"]))
    # Shade over the rug's right half, as over the floor.
    q = quad(0)
    out.append(poly([(floor_x(um, y0), y0), q[1], q[2], (floor_x(um, y1), y1)], "#000000",
                    fill_opacity="0.12"))
    return out


def ceiling_lamp(x=480):
    """A short brass pendant with a green glass dome, hung close under the ceiling so it
    clears the tops of the wall features."""
    return [
        PEN.ellipse(x, 6, 24, 5, C["ceil_dk"]),
        path(f"M{f(x)} 6 V34", stroke=C["brass_dk"], sw=3),
        rect(x - 7, 28, 14, 9, C["brass"], stroke=C["brass_dk"], sw=2, rx=3),
        path(f"M{f(x - 44)} 66 Q{f(x - 40)} 38 {f(x)} 36 Q{f(x + 40)} 38 {f(x + 44)} 66 Z",
             fill=C["leather"], stroke=C["leather_dk"], sw=2.5),
        path(f"M{f(x - 32)} 60 Q{f(x - 28)} 44 {f(x - 6)} 40", stroke=C["leather_lt"], sw=4),
        rect(x - 46, 64, 92, 6, C["brass"], stroke=C["brass_dk"], sw=1.5, rx=3),
        PEN.ellipse(x, 74, 15, 5, "#fff0c0"),
    ]


def room(features_back, features_front=(), gaps=(), lamp=True, rug_on=True):
    """Whole room: ceiling, walls, features on the back wall, light, floor, rug, lamp."""
    body = ceiling() + side_walls() + back_wall(gaps) + list(features_back) + wall_light() + floor()
    if rug_on:
        body += rug()
    body += list(features_front)
    if lamp:
        body += ceiling_lamp()
    return body
