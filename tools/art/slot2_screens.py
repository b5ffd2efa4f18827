"""The play screen, instructions page and final page of the slot-2 workshop game.

Buttons are placed by code on top of these pictures; the regions they need are left plain:
play screen x 330-630 / y 330-540, instructions x 360-600 / y 470-560, final page
x 200-760 / y 430-540. The final page's score box is svgkit.SCORE_BOX (x, y, w, h).
"""

import math

from slot2_room import (PEN, PAL, W, H, BACK_X0, BACK_X1, BACK_Y0, BACK_Y1, ceiling, floor, back_wall,
                       side_walls, lighting, pipe, flanges, hanging_lamp, poly, rect, circle, ellipse, path,
                       text, f, room_defs, document, side_y)
from slot2_rooms import room_main



def gear(cx, cy, r, teeth, fill, edge, hub):
    """A cog wheel: teeth as one outline, a hub and a dark axle hole."""
    ro, ri = r, r * 0.84
    p = []
    for i in range(teeth):
        a0 = 2 * math.pi * i / teeth
        step = 2 * math.pi / teeth
        for frac, rr in ((0.0, ri), (0.12, ro), (0.45, ro), (0.57, ri)):
            a = a0 + step * frac
            p.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    out = [poly(p, fill, stroke=edge, sw=3, stroke_linejoin="round"),
           circle(cx, cy, r * 0.62, "none", stroke=edge, sw=3, opacity="0.6"),
           circle(cx, cy, r * 0.3, hub, stroke=edge, sw=3),
           circle(cx, cy, r * 0.11, "#1a1410")]
    # a highlight on the lit (upper left) rim
    out.append(path(f"M{f(cx - r * 0.75)} {f(cy - r * 0.2)}A{f(r * 0.78)} {f(r * 0.78)} 0 0 1 "
                    f"{f(cx - r * 0.2)} {f(cy - r * 0.75)}", stroke=PAL["copper_lt"], sw=4,
                    opacity="0.7", stroke_linecap="round"))
    return out


def rivets(xys, r=4):
    d = " ".join(f"M{f(x)} {f(y)}h0.1" for x, y in xys)
    return [path(d, stroke=PAL["rust_edge"], sw=2 * r + 3, stroke_linecap="round"),
            path(d, stroke=PAL["rust_lt"], sw=2 * r, stroke_linecap="round")]


def iron_plate(x, y, w, h):
    """A riveted rusty iron sign: dark edge, body, a lighter top bevel, rivets at the corners."""
    out = [rect(x + 6, y + 8, w, h, "#0c1414", rx=10, opacity="0.35"),
           rect(x, y, w, h, PAL["rust_dk"], stroke=PAL["rust_edge"], sw=3, rx=10),
           rect(x + 10, y + 10, w - 20, h - 20, "#4f2716", stroke=PAL["rust"], sw=2, rx=6),
           path(f"M{f(x + 14)} {f(y + 6)}H{f(x + w - 14)}", stroke=PAL["rust_lt"], sw=3, opacity="0.7")]
    out += rivets([(x + 18, y + 18), (x + w - 18, y + 18), (x + 18, y + h - 18),
                   (x + w - 18, y + h - 18)])
    return out


# ---------------------------------------------------------------- play screen

def playpage():
    body = room_main()
    # the sign hangs from the ceiling pipe on two chains
    px, py, pw, ph = 160, 150, 640, 150
    chain = " ".join(f"M{f(x)} 108V{py}" for x in (px + 60, px + pw - 60))
    body.append(path(chain, stroke="#1d2324", sw=4, stroke_dasharray="7 3"))
    body += iron_plate(px, py, pw, ph)
    plate_face = (px + 10, py + 10, pw - 20, ph - 20)
    body.append(text(480, 232, "The Workshop", 72, PAL["cream"], family="DejaVu Serif",
                     weight="bold", box=plate_face))
    body.append(text(480, 276, "Gears, pipes and a door that will not budge.", 24, "#f0dcc0",
                     box=plate_face))
    # a pair of big cogs leaning at the right, a smaller one at the left; the middle stays free
    body.append(ellipse(800, 536, 104, 13, "#0c1414", opacity="0.35"))
    body += gear(878, 356, 52, 10, PAL["iron_lt"], PAL["iron_dk"], PAL["copper"])
    body += gear(790, 440, 96, 14, PAL["copper"], PAL["copper_dk"], PAL["rust"])
    body.append(ellipse(232, 536, 76, 10, "#0c1414", opacity="0.35"))
    body += gear(226, 470, 66, 11, PAL["rust_lt"], PAL["rust_edge"], PAL["iron"])
    return document(body, room_defs(), "The Workshop: play screen")


# ---------------------------------------------------------------- instructions

LINES = [
    ("arrows", "Click the arrows at the sides to move around the workshop."),
    ("look", "Click a spot to look closer. Click Back to step away."),
    ("item", "Click an item in the bar on the left to select it."),
    ("look", "An item with a magnifier opens up when you click it."),
    ("use", "Then click the place where it belongs to use it."),
    ("escape", "Find the clues, open the locks and escape!"),
]


def icon(kind, cx, cy, ink, accent):
    if kind == "arrows":
        return [path(f"M{f(cx - 17)} {f(cy)}L{f(cx - 4)} {f(cy - 11)}V{f(cy + 11)}Z"
                     f"M{f(cx + 17)} {f(cy)}L{f(cx + 4)} {f(cy - 11)}V{f(cy + 11)}Z", fill=accent)]
    if kind == "look":
        return [circle(cx - 4, cy - 4, 9, "none", stroke=ink, sw=3.5),
                path(f"M{f(cx + 3)} {f(cy + 3)}L{f(cx + 13)} {f(cy + 13)}", stroke=accent, sw=6,
                     stroke_linecap="round")]
    if kind == "item":
        return [rect(cx - 15, cy - 15, 30, 30, "none", stroke=accent, sw=3.5, rx=5),
                circle(cx - 5, cy, 5, "none", stroke=ink, sw=3),
                path(f"M{f(cx)} {f(cy)}H{f(cx + 10)}M{f(cx + 7)} {f(cy)}v5", stroke=ink, sw=3)]
    if kind == "use":
        return [circle(cx, cy, 15, "none", stroke=ink, sw=3),
                path(f"M{f(cx)} {f(cy - 8)}a4.5 4.5 0 1 1 -0.1 0Z M{f(cx - 3)} {f(cy - 2)}"
                     f"L{f(cx - 5)} {f(cy + 9)}H{f(cx + 5)}L{f(cx + 3)} {f(cy - 2)}Z", fill=accent)]
    if kind == "escape":
        return [path(f"M{f(cx + 4)} {f(cy - 9)}V{f(cy - 15)}H{f(cx - 14)}V{f(cy + 15)}H{f(cx + 4)}"
                     f"V{f(cy + 9)}", stroke=ink, sw=3.5, stroke_linejoin="round"),
                path(f"M{f(cx - 4)} {f(cy)}H{f(cx + 16)}M{f(cx + 9)} {f(cy - 7)}L{f(cx + 16)} "
                     f"{f(cy)}L{f(cx + 9)} {f(cy + 7)}", stroke=accent, sw=4,
                     stroke_linecap="round", stroke_linejoin="round")]
    raise ValueError(kind)


def instructions():
    body = room_main()
    body.append(rect(0, 0, W, H, "#0a1616", opacity="0.45"))
    bx, by, bw, bh = 100, 100, 812, 462
    # the blueprint is pinned in a rusty iron frame
    body.append(rect(bx + 8, by + 10, bw, bh, "#050c0c", rx=12, opacity="0.4"))
    body.append(rect(bx, by, bw, bh, PAL["rust_dk"], stroke=PAL["rust_edge"], sw=3, rx=12))
    body.append(path(f"M{bx + 16} {by + 6}H{bx + bw - 16}", stroke=PAL["rust_lt"], sw=3, opacity="0.7"))
    ix, iy, iw, ih = bx + 14, by + 14, bw - 28, bh - 28
    body.append(rect(ix, iy, iw, ih, "#1d5876", stroke="#0f3247", sw=3, rx=4))
    grid = []
    for x in range(ix + 24, ix + iw, 24):
        grid.append(f"M{x} {iy + 2}V{iy + ih - 2}")
    for y in range(iy + 24, iy + ih, 24):
        grid.append(f"M{ix + 2} {y}H{ix + iw - 2}")
    body.append(path(" ".join(grid), stroke="#8fc6e0", sw=1, opacity="0.16"))
    # faint drawn cogs in the lower corners, as on a real work sheet
    for cx, cy, r, n in ((ix + 78, iy + ih - 58, 40, 10), (ix + iw - 84, iy + ih - 62, 46, 12)):
        body.append(gear_outline(cx, cy, r, n))
    body += rivets([(bx + 7, by + 7), (bx + bw - 7, by + 7), (bx + 7, by + bh - 7),
                    (bx + bw - 7, by + bh - 7)], r=5)
    mid = bx + bw / 2
    body.append(text(mid, 170, "How to play", 44, "#ffffff", family="DejaVu Serif", weight="bold",
                     box=(ix + 8, iy + 8, iw - 16, 66)))
    body.append(path(f"M{f(mid - 170)} 190H{f(mid + 170)}", stroke="#bfe6f5", sw=2, opacity="0.8",
                     stroke_dasharray="10 6"))
    for k, (kind, line) in enumerate(LINES):
        y = 236 + 44 * k
        body += icon(kind, 138, y - 8, "#e8f6ff", "#ffd479")
        body.append(text(164, y, line, 22, "#ffffff", anchor="start",
                         box=(ix + 8, y - 26, iw - 16, 36)))
    return document(body, room_defs(), "The Workshop: how to play")


def gear_outline(cx, cy, r, teeth):
    ro, ri = r, r * 0.82
    p = []
    for i in range(teeth):
        a0 = 2 * math.pi * i / teeth
        step = 2 * math.pi / teeth
        for frac, rr in ((0.0, ri), (0.12, ro), (0.45, ro), (0.57, ri)):
            a = a0 + step * frac
            p.append(f"{f(cx + rr * math.cos(a))} {f(cy + rr * math.sin(a))}")
    d = "M" + " L".join(p) + "Z"
    d += (f" M{f(cx + r * 0.35)} {f(cy)}A{f(r * 0.35)} {f(r * 0.35)} 0 1 1 {f(cx - r * 0.35)} "
          f"{f(cy)}A{f(r * 0.35)} {f(r * 0.35)} 0 1 1 {f(cx + r * 0.35)} {f(cy)}")
    return path(d, stroke="#bfe6f5", sw=2, opacity="0.35")


# ---------------------------------------------------------------- final page

DOOR = (230, 140, 500, 300)   # doorway in the back wall: x, y, w, h (its foot on the floor line)


def final_defs():
    return room_defs() + [
        '<linearGradient id="day" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#a9dcea"/><stop offset="0.75" stop-color="#eaf6f0"/>'
        '<stop offset="1" stop-color="#fff2cf"/></linearGradient>',
    ]


def daylight_outside(x, y, w, h):
    base = y + h
    out = [rect(x, y, w, h, "url(#day)")]
    out.append(circle(x + 74, base - 150, 26, "#fff6c4", stroke="#ffe48a", sw=4))
    out.append(path(f"M{x} {base - 90}Q{x + 120} {base - 130} {x + 250} {base - 96}"
                    f"T{x + w} {base - 104}V{base}H{x}Z", fill="#9ccf8a"))
    out.append(path(f"M{x} {base - 52}Q{x + 160} {base - 84} {x + 300} {base - 58}"
                    f"T{x + w} {base - 60}V{base}H{x}Z", fill="#6fae62"))
    # the lane leading away from the door
    out.append(poly([(x + w / 2 - 90, base), (x + w / 2 + 90, base), (x + w / 2 + 14, base - 58),
                     (x + w / 2 - 6, base - 58)], "#e7d3a4"))
    # one tree on the hill at the right
    tx, ty = x + w - 86, base - 104
    out.append(rect(tx - 5, ty - 6, 10, 34, "#6b4a2c"))
    out.append(circle(tx, ty - 24, 30, "#4f9050", stroke="#3b6f3c", sw=3))
    return out


def door_leaf(hinge_x, swing, y, h):
    """An open door leaf turned towards the room: teal planks with rusty iron straps."""
    near = hinge_x + swing
    grow = 26
    leaf = [(hinge_x, y), (near, y - grow), (near, y + h + grow), (hinge_x, y + h)]
    out = [poly(leaf, PAL["teal_dk"], stroke=PAL["teal_edge"], sw=3)]
    for t in (0.18, 0.8):
        ya = y + h * t
        out.append(path(f"M{f(hinge_x)} {f(ya)}L{f(near)} {f(ya - grow + 2 * grow * t)}",
                        stroke=PAL["rust"], sw=12))
    out.append(path(f"M{f(hinge_x + swing * 0.5)} {f(y - grow * 0.5 + 8)}V{f(y + h + grow * 0.5 - 8)}",
                    stroke=PAL["teal_edge"], sw=2, opacity="0.6"))
    return out


def final():
    x, y, w, h = DOOR
    body = ceiling() + back_wall()
    body += daylight_outside(x, y, w, h)
    # doorway reveal and an iron lintel over it
    body.append(path(f"M{x} {y + h}V{y}H{x + w}V{y + h}", stroke=PAL["iron_dk"], sw=12))
    body.append(rect(x - 20, y - 22, w + 40, 18, PAL["rust"], stroke=PAL["rust_edge"], sw=2))
    body += rivets([(x - 6, y - 13), (x + w + 6, y - 13), (x + w / 2, y - 13)], r=3)
    body += side_walls() + floor()
    body += pipe([(0, side_y(104, 0)), (BACK_X0, 104), (x - 30, 104), (x - 30, BACK_Y0)])
    body += flanges([(x - 30, 90, True)])
    body += lighting()
    # daylight pouring in through the door onto the boards
    body.append(poly([(x + 6, BACK_Y1), (x + w - 6, BACK_Y1), (x + w + 130, H), (x - 130, H)],
                     "#fff3c4", opacity="0.24"))
    body += door_leaf(x, -72, y, h)
    body += door_leaf(x + w, 72, y, h)
    body.append(text(480, 214, "You escaped!", 62, "#163c3a", family="DejaVu Serif", weight="bold"))
    body.append(text(480, 284, "Score", 28, "#163c3a", weight="bold"))
    body += PEN.score_box(rim=(PAL["rust_dk"], None, None, 10), face=("#fffaf0", PAL["rust"], 3, 7), margin=4)
    return document(body, final_defs(), "The Workshop: escaped")


SCREENS = {"playpage": playpage, "instructions": instructions, "final": final}
