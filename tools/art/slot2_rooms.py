"""The six empty wall views of the slot-2 workshop (room_main.svg ... room_f5.svg).

Only the room is drawn: paint, floor, ceiling, pipes, windows and light. Furniture, spots,
items and locks are separate clips placed on top, so the floor strip in front of the back wall
and the painted wall above the dado rail stay plain where those objects will stand.
"""

from slot2_room import (PAL, W, BACK_X0, BACK_X1, BACK_Y0, BACK_Y1, RAIL_Y, VP, ceiling, floor,
                       back_wall, side_walls, lighting, pipe, flanges, window_panes, window_glow,
                       hanging_lamp, side_y, ceiling_outline, poly, rect, circle, path, lines_d, f, room_defs,
                       document)


def shell(features, pipes, lower="wood", glow=(), back_y0=BACK_Y0, ceil=None):
    body = []
    body += ceil if ceil is not None else ceiling(back_y0)
    body += back_wall(y0=back_y0, lower=lower)
    body += features
    body += side_walls(back_y0)
    body += floor()
    body += pipes
    body += lighting()
    body += list(glow)
    return body


def run_from_left(y, r, x_end, end_to):
    """A pipe entering from the left wall at back-wall height y and leaving at (x_end, end_to)."""
    return [(0, side_y(y, 0)), (BACK_X0, y), (x_end, y), (x_end, end_to)]


# ---------------------------------------------------------------- main: the workbench wall

def room_main():
    win = (180, 135, 180, 130)
    feats = window_panes(*win, cols=4, rows=3)
    pipes = (pipe(run_from_left(108, 7, 792, BACK_Y1 - 2)) +
             pipe(run_from_left(126, 5, 764, BACK_Y1 - 2), r=5) +
             flanges([(300, 108, False), (560, 108, False), (792, 250, True), (764, 330, True)]))
    glow = [window_glow(win[0], win[1], win[2], win[3])] + hanging_lamp(520, 0, 40)
    return shell(feats, pipes, glow=glow)


# ---------------------------------------------------------------- f1: the door wall, tiled dado

def room_f1():
    feats = []
    for x in (220, 440, 660):
        feats += window_panes(x, 128, 84, 40, cols=3, rows=1)
    # a painted works stripe above the tiles, the one bit of colour on this long wall
    feats.append(rect(BACK_X0, 266, BACK_X1 - BACK_X0, 10, PAL["rust_lt"], opacity="0.8"))
    feats.append(rect(BACK_X0, 276, BACK_X1 - BACK_X0, 4, PAL["cream"], opacity="0.5"))
    pipes = (pipe(run_from_left(104, 7, 548, BACK_Y0)) +
             pipe(run_from_left(120, 5, 574, BACK_Y0), r=5) +
             flanges([(360, 104, False), (548, 88, True)]))
    return shell(feats, pipes, lower="tiles")


# ---------------------------------------------------------------- f2: the porthole and iron plates

def porthole(cx, cy, r):
    bolts = " ".join(
        f"M{f(cx + (r + 9) * c)} {f(cy + (r + 9) * s)}h0.1"
        for c, s in ((1, 0), (0.707, 0.707), (0, 1), (-0.707, 0.707), (-1, 0),
                     (-0.707, -0.707), (0, -1), (0.707, -0.707)))
    return [
        circle(cx, cy, r + 18, PAL["iron_dk"]),
        circle(cx, cy, r + 14, PAL["copper"], stroke=PAL["copper_dk"], sw=3),
        circle(cx, cy, r, "url(#sky)", stroke=PAL["iron_dk"], sw=4),
        path(f"M{f(cx - r)} {f(cy + r * 0.35)}Q{f(cx)} {f(cy + r * 0.05)} {f(cx + r)} {f(cy + r * 0.3)}"
             f"A{f(r)} {f(r)} 0 0 1 {f(cx - r)} {f(cy + r * 0.35)}Z", fill="#5c7a7a"),
        path(f"M{f(cx - r)} {f(cy)}H{f(cx + r)}M{f(cx)} {f(cy - r)}V{f(cy + r)}",
             stroke=PAL["iron"], sw=5),
        path(bolts, stroke=PAL["copper_dk"], sw=7, stroke_linecap="round"),
        path(f"M{f(cx - r * 0.55)} {f(cy - r * 0.7)}A{f(r * 0.9)} {f(r * 0.9)} 0 0 1 {f(cx + r * 0.6)} "
             f"{f(cy - r * 0.62)}", stroke="#ffffff", sw=4, opacity="0.45"),
    ]


def room_f2():
    feats = porthole(690, 178, 56)
    pipes = (pipe([(196, BACK_Y0), (196, BACK_Y1 - 2)], r=8) +
             pipe([(196, 112), (560, 112), (560, BACK_Y0)], r=5) +
             flanges([(196, 150, True), (196, 340, True), (380, 112, False)], r=8))
    glow = [poly([(620, BACK_Y1 + 6), (760, BACK_Y1 + 6), (860, 560), (660, 560)], PAL["lamp"],
                 opacity="0.10")]
    return shell(feats, pipes, lower="plates", glow=glow)


# ---------------------------------------------------------------- f3: the boiler corner, bare brick

def brick_patch():
    outline = ("M520 126 L612 118 L700 130 L792 122 L800 200 L792 262 L700 272 L640 262 "
               "L560 270 L528 214 Z")
    segs = []
    y, row = 118, 0
    while y < 276:
        segs.append(((516, y), (804, y)))
        off = 0 if row % 2 == 0 else 24
        x = 516 + off
        while x < 804:
            segs.append(((x, y), (x, y + 16)))
            x += 48
        y += 16
        row += 1
    clip = '<clipPath id="bricks"><path d="' + outline + '"/></clipPath>'
    return clip, [
        path(outline, fill=PAL["brick"]),
        path(lines_d(segs), stroke=PAL["mortar"], sw=3, clip_path="url(#bricks)"),
        path("M540 200 h40 M640 150 h30 M720 232 h44 M600 246 h26", stroke=PAL["brick_lt"], sw=5,
             opacity="0.8"),
        path(outline, stroke=PAL["teal_dk"], sw=4, stroke_linejoin="round"),
        path("M522 132 L612 124 L700 136 L786 128", stroke=PAL["teal_lt"], sw=2, opacity="0.7"),
    ]


def room_f3():
    clip, bricks = brick_patch()
    feats = window_panes(180, 140, 120, 90, cols=3, rows=2) + bricks
    # heavy boiler feeds dropping from the ceiling into the floor on the right
    pipes = (pipe([(724, BACK_Y0), (724, BACK_Y1 - 2)], r=12) +
             pipe([(778, BACK_Y0), (778, 180), (BACK_X1, 180), (W, side_y(180, W))], r=9) +
             pipe(run_from_left(108, 5, 724, 108), r=5) +
             flanges([(724, 150, True), (724, 300, True), (778, 120, True)], r=12))
    body = shell(feats, pipes, lower="wood",
                 glow=[window_glow(180, 140, 120, 90, spread=0.6)])
    return body, [clip]


# ---------------------------------------------------------------- f4: two tall arched windows

def room_f4():
    feats = (window_panes(176, 112, 104, 160, cols=2, rows=4, arch=True) +
             window_panes(324, 112, 104, 160, cols=2, rows=4, arch=True))
    pipes = (pipe([(480, BACK_Y0), (480, 104), (792, 104), (792, BACK_Y1 - 2)]) +
             flanges([(640, 104, False), (792, 260, True)]))
    glow = [poly([(186, BACK_Y1 + 4), (270, BACK_Y1 + 4), (470, 630), (290, 630)], PAL["lamp"],
                 opacity="0.14"),
            poly([(334, BACK_Y1 + 4), (418, BACK_Y1 + 4), (700, 630), (520, 630)], PAL["lamp"],
                 opacity="0.14")]
    return shell(feats, pipes, glow=glow)


# ---------------------------------------------------------------- f5: the loft under the roof

LOFT_Y0 = 168.0


def loft_ceiling():
    """Sloping boards and rafters of the roof, with a skylight between two rafters."""
    out = [poly(ceiling_outline(LOFT_Y0), PAL["wood_dk"])]

    def at_top(x_back):
        # where the ray from the vanishing point through (x_back, LOFT_Y0) meets y = 0
        return VP[0] + (x_back - VP[0]) * (VP[1] - 0) / (VP[1] - LOFT_Y0)

    rafters = [BACK_X0 + i * (BACK_X1 - BACK_X0) / 7 for i in range(1, 7)]
    boards = [((BACK_X0 + i * 25, LOFT_Y0), (at_top(BACK_X0 + i * 25), 0)) for i in range(1, 28)]
    out.append(path(lines_d(boards), stroke="#2e1d0f", sw=2, opacity="0.7"))
    # skylight between the second and fourth rafter
    a, b = rafters[1], rafters[3]
    ya, yb = 40.0, 138.0

    def on_ray(xb, y):
        return VP[0] + (xb - VP[0]) * (VP[1] - y) / (VP[1] - LOFT_Y0)
    quad = [(on_ray(a, ya), ya), (on_ray(b, ya), ya), (on_ray(b, yb), yb), (on_ray(a, yb), yb)]
    out.append(poly(quad, PAL["iron_dk"], stroke=PAL["iron_dk"], sw=12))
    out.append(poly(quad, "url(#sky)"))
    mid = (a + b) / 2
    out.append(path(lines_d([((on_ray(mid, ya), ya), (on_ray(mid, yb), yb)),
                             ((on_ray(a, 89), 89), (on_ray(b, 89), 89))]),
                    stroke=PAL["iron"], sw=5))
    out.append(poly(quad, "none", stroke=PAL["iron_lt"], sw=3))
    for xb in rafters:
        calm = xb > VP[0]    # right-hand rafters pass under the button row: keep them quiet
        out.append(poly([(xb - 9, LOFT_Y0), (xb + 9, LOFT_Y0), (at_top(xb + 9) + 14, 0),
                         (at_top(xb - 9) - 14, 0)], "#553a22" if calm else PAL["wood"],
                        stroke=PAL["wood_line"], sw=2))
    # the ridge purlin where the roof meets the back wall
    out.append(rect(BACK_X0, LOFT_Y0 - 12, BACK_X1 - BACK_X0, 12, PAL["wood_lt"],
                    stroke=PAL["wood_line"], sw=2))
    return out, quad


def room_f5():
    ceil, quad = loft_ceiling()
    pipes = (pipe(run_from_left(190, 6, 600, LOFT_Y0 - 12), r=6) +
             flanges([(360, 190, False)], r=6))
    # the skylight throws a patch of daylight onto the boards
    glow = [poly([(330, 462), (500, 462), (580, 600), (290, 600)], PAL["lamp"], opacity="0.11")]
    return shell([], pipes, glow=glow, back_y0=LOFT_Y0, ceil=ceil)


ROOMS = {
    "main": room_main, "f1": room_f1, "f2": room_f2, "f3": room_f3, "f4": room_f4, "f5": room_f5,
}


def build_room(name):
    res = ROOMS[name]()
    body, extra = (res if isinstance(res, tuple) else (res, []))
    return document(body, room_defs() + extra, f"The Workshop: {name}")
