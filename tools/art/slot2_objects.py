"""The workshop's objects (slot-2 game): every spot and scene hotspot drawn in its own box, in
each of its states. The same drawing makes the spot's look in the room (small) and its close-up
(large), so the player knows where they are. A clue is drawn big enough to read in the close-up.
"""
from slot2_items import ITEMS, BRASS, BRASS_DK, BRASS_LT, EDGE, RED, RED_DK, STEEL, STEEL_DK, STEEL_LT
from slot2_room import PAL, PEN, circle, ellipse, path, poly, rect
from svgkit import num

text = PEN.text
P = PAL
GLOW = "#fff1a8"


# The scale the object is being drawn at (set by the writer): a word that would be smaller than
# 18 units on the stage at that scale is left out, as it could not be read there.
DRAW_SCALE = [1.0]


def label(x, y, s, size, fill, **kw):
    return [text(x, y, s, size, fill, **kw)] if size * DRAW_SCALE[0] >= 18 else []


def g(items, transform=None, **kw):
    return PEN.group(items, transform=transform, **kw)


def item_at(n, cx, cy, w):
    """Item n's picture centred on (cx, cy), w wide (a revealed reward drawn into a look)."""
    k = w / 80.0
    return g(ITEMS[n][1](), transform="translate(%s %s) scale(%s)" % (PEN.n(cx - w / 2), PEN.n(cy - w / 2), num(k, 4)))


def bolt(x, y, r=5, col=STEEL):
    return [circle(x, y, r, col, stroke=EDGE, sw=1.5), path("M%s %s h%s" % (x - r * 0.6, y, r * 1.2), stroke=EDGE, sw=1.2)]


def cabinet(w, h, body, edge=EDGE, rx=8):
    return [rect(4, 4, w - 8, h - 8, body, stroke=edge, sw=3, rx=rx),
            rect(4, h - 18, w - 8, 14, "#000000", fill_opacity="0.18", rx=rx)]


def shadow(w, h):
    return [ellipse(w / 2, h - 4, w * 0.48, 7, "#000000", fill_opacity="0.25")]


def door_open_left(x, y, w, h, col):
    """A door swung open towards the viewer, hinged on the left edge of the opening."""
    return [poly([(x, y), (x - w * 0.45, y - 10), (x - w * 0.45, y + h + 10), (x, y + h)], col, stroke=EDGE, sw=2.5)]


# ---------------------------------------------------------------- "main"

def winch_box(state):  # 200 x 170: wall box with a crank socket on its left
    out = cabinet(200, 170, P["teal_dk"])
    out += [rect(70, 20, 116, 130, "#1a2626" if state == "open" else P["teal"], stroke=EDGE, sw=2.5, rx=4)]
    out += [circle(44, 85, 24, STEEL, stroke=EDGE, sw=3), circle(44, 85, 9, EDGE)]
    if state == "open":
        out += [rect(74, 110, 108, 8, P["wood_lt"], stroke=EDGE, sw=1.5)]
        out += door_open_left(70, 20, 60, 130, P["teal_lt"])[:0]
        out += [path("M44 85 L44 50 L14 50", stroke=STEEL_DK, sw=9, stroke_linecap="round"),
                path("M44 85 L44 50 L14 50", stroke=STEEL, sw=5, stroke_linecap="round"),
                rect(6, 42, 12, 20, P["wood"], stroke=EDGE, sw=2, rx=4)]
    else:
        out += [circle(170, 85, 6, BRASS, stroke=BRASS_DK, sw=2)]
        out += [path("M88 50 H168 M88 85 H168 M88 120 H168", stroke=P["teal_dk"], sw=3)]
    out += bolt(16, 16) + bolt(184, 16) + bolt(16, 154) + bolt(184, 154)
    return out


def tool_chest(state):  # 260 x 170: a chest on the floor, hinge on the left, a bolt on the right
    out = shadow(260, 170)
    if state == "open":
        out += [poly([(14, 60), (246, 60), (232, 8), (28, 8)], P["rust_dk"], stroke=EDGE, sw=3),
                rect(14, 60, 232, 100, P["rust"], stroke=EDGE, sw=3, rx=4),
                rect(24, 64, 212, 40, "#2a1a10", stroke=EDGE, sw=2)]
    else:
        out += [rect(14, 60, 232, 100, P["rust"], stroke=EDGE, sw=3, rx=4),
                rect(10, 36, 240, 30, P["rust_lt"], stroke=EDGE, sw=3, rx=6)]
    hinge = "#7a3a1a" if state == "rusty" else STEEL
    out += [rect(44, 30, 34, 22, hinge, stroke=EDGE, sw=2.5, rx=3), circle(61, 41, 5, EDGE)]
    if state == "rusty":
        out += [circle(52, 36, 4, "#c06a2a"), circle(70, 46, 3, "#c06a2a"), circle(58, 49, 3, "#a0501e")]
    if state != "open":
        out += [rect(180, 52, 40, 36, STEEL, stroke=EDGE, sw=2.5, rx=3),
                poly([(192, 62), (208, 62), (214, 70), (208, 78), (192, 78), (186, 70)], STEEL_LT, stroke=EDGE, sw=2)]
    out += [rect(14, 120, 232, 8, P["rust_dk"])]
    return out


def code_safe(state, plate="#3b4a52"):  # 220 x 200: a safe on the bench with a wheel plate
    out = shadow(220, 200) + [rect(10, 10, 200, 180, P["iron"], stroke=EDGE, sw=3, rx=8),
                               rect(22, 22, 176, 156, plate, stroke=EDGE, sw=2.5, rx=5)]
    if state == "open":
        out += [rect(30, 30, 160, 140, "#141a1c", stroke=EDGE, sw=2), rect(30, 140, 160, 8, P["iron_lt"])]
        out += [poly([(22, 22), (-10, 10), (-10, 190), (22, 178)], P["iron_lt"], stroke=EDGE, sw=2.5)]
    else:
        out += [rect(40, 80, 140, 40, "#1d2428", stroke=BRASS, sw=3, rx=4)]
        out += [rect(46 + i * 27, 86, 22, 28, "#e8e0c8", stroke=EDGE, sw=1.5, rx=2) for i in range(5)]
        out += [circle(110, 150, 10, BRASS, stroke=BRASS_DK, sw=2)]
    return out


def three_wheel_box(state, body=P["teal_dk"]):  # 200 x 160
    out = shadow(200, 160) + [rect(10, 20, 180, 130, body, stroke=EDGE, sw=3, rx=6)]
    if state == "open":
        out += [poly([(10, 20), (190, 20), (176, -14), (24, -14)], P["teal_lt"], stroke=EDGE, sw=3),
                rect(22, 30, 156, 70, "#1a2222", stroke=EDGE, sw=2)]
    else:
        out += [rect(10, 12, 180, 22, P["teal_lt"], stroke=EDGE, sw=3, rx=4),
                rect(40, 70, 120, 44, "#1d2428", stroke=BRASS, sw=3, rx=4)]
        out += [rect(52 + i * 34, 76, 28, 32, "#e8e0c8", stroke=EDGE, sw=1.5, rx=2) for i in range(3)]
    out += [rect(90, 130, 20, 10, BRASS, stroke=BRASS_DK, sw=1.5)]
    return out


def wall_hatch(state):  # 140 x 110: MainOpener, a hatch in the wall with a ring pull
    out = [rect(4, 4, 132, 102, "#1c2a2a", stroke=EDGE, sw=3, rx=4)]
    if state == "open":
        out += [poly([(4, 4), (-30, -6), (-30, 116), (4, 106)], P["wood_lt"], stroke=EDGE, sw=2.5),
                rect(10, 84, 120, 6, P["wood_dk"])]
    else:
        out += [rect(10, 10, 120, 90, P["wood_lt"], stroke=EDGE, sw=2.5, rx=3),
                path("M20 40 H120 M20 70 H120", stroke=P["wood_dk"], sw=2),
                circle(112, 55, 9, "none", stroke=BRASS, sw=4)]
    return out


# ---------------------------------------------------------------- "f1"

def tile_box(state):  # 200 x 200: a box on the wall with a 3 x 3 grid of tiles
    out = [rect(6, 6, 188, 188, P["wood"], stroke=EDGE, sw=3, rx=6)]
    if state == "open":
        out += [rect(24, 24, 152, 152, "#1c1410", stroke=EDGE, sw=2),
                poly([(24, 24), (-14, 14), (-14, 186), (24, 176)], P["wood_lt"], stroke=EDGE, sw=2.5)]
    else:
        for r in range(3):
            for c in range(3):
                out.append(rect(30 + c * 48, 30 + r * 48, 42, 42, P["cream"], stroke=EDGE, sw=2, rx=3))
    return out


def fuse_box(state):  # 160 x 200: a grey electric box with a lightning mark
    out = [rect(8, 8, 144, 184, "#5e6a70", stroke=EDGE, sw=3, rx=5)]
    if state == "open":
        out += [rect(20, 20, 120, 160, "#222a2e", stroke=EDGE, sw=2),
                poly([(20, 20), (-20, 10), (-20, 190), (20, 180)], "#7e8a90", stroke=EDGE, sw=2.5),
                rect(46, 40, 68, 36, "#111", stroke=EDGE, sw=2)]
        out += [g(ITEMS[6][1](), transform="translate(40 18) scale(1)")]
        out += [rect(30, 128, 100, 8, "#7e8a90")]
    else:
        out += [rect(20, 20, 120, 160, "#6e7a80", stroke=EDGE, sw=2, rx=3),
                poly([(86, 50), (62, 102), (80, 102), (70, 150), (100, 92), (82, 92), (96, 50)], "#f0d040",
                     stroke=EDGE, sw=2),
                rect(40, 30, 80, 10, "#222", rx=3)]
    return out


def exit_door(state):  # 220 x 330: the way out, a heavy iron door with a big keyhole
    out = [rect(0, 0, 220, 330, P["iron_dk"], stroke=EDGE, sw=3)]
    if state in ("ajar", "open"):
        # daylight in the doorway; the door leaf swung towards the room, part way or wide open
        out += [rect(14, 14, 192, 316, GLOW), rect(14, 14, 192, 316, "#ffd98a", fill_opacity="0.6"),
                poly([(14, 330), (206, 330), (300, 400), (-80, 400)], GLOW, fill_opacity="0.35")]
        edge = 150 if state == "ajar" else -40
        out += [poly([(14, 14), (edge, -2 if state == "ajar" else -4), (edge, 338 if state == "ajar" else 340), (14, 330)],
                     P["iron"], stroke=EDGE, sw=3)]
    else:
        out += [rect(14, 14, 192, 316, P["iron"], stroke=EDGE, sw=2.5),
                rect(30, 30, 160, 120, P["iron_lt"], stroke=EDGE, sw=2), rect(30, 170, 160, 140, P["iron_lt"], stroke=EDGE, sw=2),
                rect(150, 150, 44, 70, BRASS, stroke=BRASS_DK, sw=2.5, rx=5),
                circle(172, 174, 8, EDGE), poly([(168, 178), (176, 178), (180, 204), (164, 204)], EDGE),
                *label(110, 110, "EXIT", 30, "#f4ead2", weight="bold", stroke=EDGE, sw=3, box=(30, 30, 160, 120))]
        out += sum((bolt(24 + (i % 2) * 172, 24 + (i // 2) * 282) for i in range(4)), [])
    return out


def control_panel(state):  # 240 x 200: a control desk with a battery slot and a hatch
    out = shadow(240, 200) + [poly([(10, 60), (230, 60), (220, 10), (20, 10)], "#4d5a5e", stroke=EDGE, sw=3),
                              rect(10, 60, 220, 130, "#3d484c", stroke=EDGE, sw=3, rx=4)]
    lamp = "#6cf08a" if state != "dark" else "#334"
    out += [circle(40 + i * 40, 35, 8, lamp if i % 2 == 0 else ("#f0c040" if state != "dark" else "#433"),
                   stroke=EDGE, sw=2) for i in range(5)]
    out += [rect(30, 80, 60, 40, "#161c1e", stroke=EDGE, sw=2, rx=3)]
    if state != "dark":
        out += [g(ITEMS[12][1](), transform="translate(40 72) scale(0.55) rotate(90 40 40)")]
    out += label(60, 138, "POWER", 16, "#e8e0c8", weight="bold", box=(10, 122, 100, 26))
    if state == "open":
        out += [rect(120, 80, 96, 96, "#121618", stroke=EDGE, sw=2)]
    else:
        out += [rect(120, 80, 96, 96, "#586468", stroke=EDGE, sw=2.5, rx=3)]
        out += [rect(128 + (i % 4) * 22, 88 + (i // 4) * 28, 16, 20, "#2a3236", rx=3) for i in range(12)]
    return out


def projector(state):  # 180 x 190: a slide projector on a stand, lens to the right
    out = shadow(180, 190) + [rect(80, 110, 12, 74, P["iron_dk"]), rect(50, 176, 72, 10, P["iron"], stroke=EDGE, sw=2)]
    out += [rect(20, 50, 120, 64, "#7a5a3a", stroke=EDGE, sw=3, rx=8), circle(140, 82, 22, STEEL, stroke=EDGE, sw=3),
            circle(140, 82, 13, GLOW if state == "on" else "#223", stroke=EDGE, sw=2),
            rect(50, 30, 40, 24, "#5a3e26", stroke=EDGE, sw=2.5, rx=4)]
    if state == "on":
        out += [poly([(160, 70), (180, 50), (180, 114), (160, 94)], GLOW, fill_opacity="0.7")]
    return out


PATTERN = [1, 1, 2, 2, 2, 2, 1, 2, 2]  # the tiles m1..m9 the projector shows dark (2) or light (1)


def projection():  # 320 x 320: the pattern thrown on the wall, dark squares where tiles turn
    out = [rect(0, 0, 320, 320, GLOW, fill_opacity="0.85", rx=20)]
    for i, face in enumerate(PATTERN):
        x, y = 40 + (i % 3) * 82, 40 + (i // 3) * 82
        out.append(rect(x, y, 74, 74, "#25504c" if face == 2 else "#fffbe6", stroke=EDGE, sw=3, rx=4))
        if face == 2:
            out.append(circle(x + 37, y + 37, 12, "#fffbe6"))
    return out


# ---------------------------------------------------------------- "f2"

def wired_crate(state):  # 220 x 160: a crate tied shut with wire
    out = shadow(220, 160)
    if state == "open":
        out += [rect(10, 40, 200, 110, P["wood"], stroke=EDGE, sw=3), rect(20, 48, 180, 50, "#2a1a10"),
                poly([(10, 40), (210, 40), (200, 4), (20, 4)], P["wood_lt"], stroke=EDGE, sw=3)]
    else:
        out += [rect(10, 30, 200, 120, P["wood"], stroke=EDGE, sw=3),
                path("M10 70 H210 M10 110 H210", stroke=P["wood_dk"], sw=3),
                path("M110 30 V150", stroke=STEEL_LT, sw=4), path("M10 90 H210", stroke=STEEL_LT, sw=4),
                circle(110, 90, 10, "none", stroke=STEEL_LT, sw=4)]
    return out


def socket_plate(state):  # 200 x 200: an iron plate with two diamond-shaped sockets over a door
    out = [rect(6, 6, 188, 188, P["iron"], stroke=EDGE, sw=3, rx=6)]
    out += sum((bolt(20 + (i % 2) * 160, 20 + (i // 2) * 160, 6) for i in range(4)), [])
    if state == "open":
        out += [rect(40, 110, 120, 70, "#141a1c", stroke=EDGE, sw=2),
                poly([(40, 110), (40, 180), (10, 190), (10, 100)], P["iron_lt"], stroke=EDGE, sw=2)]
    else:
        out += [rect(40, 110, 120, 70, P["iron_lt"], stroke=EDGE, sw=2.5, rx=3), rect(92, 140, 16, 10, EDGE)]
    for cx in (66, 134):
        out.append(poly([(cx - 24, 56), (cx - 14, 36), (cx + 14, 36), (cx + 24, 56), (cx, 92)], "#1a2022",
                        stroke="#c8d8e0", sw=2.5))
        if state == "open":  # both diamonds sit in their sockets once the plate has opened
            out.append(g(socket_part(True), transform="translate(%s 32)" % (cx - 28)))
    return out


def socket_part(filled):  # 56 x 60: one socket, empty or holding a white diamond
    if not filled:
        return []
    return [g(ITEMS[15][1](), transform="translate(-12 -8) scale(1)")]


def vent(state):  # 180 x 150: a wall vent held by four screws
    out = [rect(6, 6, 168, 138, "#1a2020", stroke=EDGE, sw=3, rx=4)]
    if state == "open":
        out += [poly([(6, 6), (6, 144), (-30, 154), (-30, -4)], STEEL, stroke=EDGE, sw=2.5)]
    else:
        out += [rect(10, 10, 160, 130, STEEL, stroke=EDGE, sw=2.5, rx=4)]
        out += [rect(24, 26 + i * 18, 132, 8, "#3a4448", rx=3) for i in range(6)]
        out += sum((bolt(20 + (i % 2) * 140, 20 + (i // 2) * 110, 6, STEEL_LT) for i in range(4)), [])
    return out


def locker_drawer(state):  # 160 x 100: F2Opener, a drawer under the porthole
    out = [rect(4, 4, 152, 92, P["teal_dk"], stroke=EDGE, sw=3, rx=4)]
    if state == "open":
        out += [rect(10, 40, 140, 40, "#182222", stroke=EDGE, sw=2),
                poly([(0, 60), (160, 60), (170, 100), (-10, 100)], P["teal_lt"], stroke=EDGE, sw=2.5)]
    else:
        out += [rect(12, 30, 136, 50, P["teal"], stroke=EDGE, sw=2.5, rx=3), rect(62, 48, 36, 10, BRASS, stroke=BRASS_DK, sw=2, rx=4)]
    return out


# ---------------------------------------------------------------- "f3"

def dark_niche(state):  # 180 x 160: a deep niche in the brick; lit, it shows three painted numbers
    out = [rect(6, 6, 168, 148, P["brick"], stroke=EDGE, sw=3, rx=4), rect(22, 22, 136, 116, "#0c0c10", stroke=EDGE, sw=2, rx=40)]
    if state == "lit":
        out += [ellipse(90, 80, 66, 56, GLOW, fill_opacity="0.9"),
                *label(90, 98, "4 1 3", 46, P["teal_dk"], weight="bold", family="DejaVu Serif", box=(22, 22, 136, 116))]
    return out


def machine(state):  # 240 x 200: a small press with an empty axle and two pulleys
    out = shadow(240, 200) + [rect(20, 40, 200, 150, P["teal_dk"], stroke=EDGE, sw=3, rx=6),
                               rect(30, 140, 180, 40, "#1a2222", stroke=EDGE, sw=2)]
    out += [circle(70, 80, 10, STEEL_DK, stroke=EDGE, sw=2)]
    if state in ("geared", "running"):
        out += [g(ITEMS[14][1](), transform="translate(30 40) scale(1)")]
    out += [circle(170, 70, 18, STEEL, stroke=EDGE, sw=2.5), circle(170, 120, 12, STEEL, stroke=EDGE, sw=2.5)]
    if state == "running":
        out += [path("M152 70 L158 120 M188 70 L182 120", stroke="#2a2a2a", sw=6),
                rect(30, 140, 180, 40, "#3a2a1a", stroke=EDGE, sw=2)]
    out += label(120, 30, "PRESS", 18, "#e8e0c8", weight="bold", box=(20, 8, 200, 30))
    return out


def button_box(state):  # 200 x 160: a box with a round and a square push button
    out = shadow(200, 160) + [rect(10, 20, 180, 130, "#6a3a2a", stroke=EDGE, sw=3, rx=6)]
    if state == "open":
        out += [rect(24, 34, 152, 100, "#1a1010", stroke=EDGE, sw=2),
                poly([(10, 20), (190, 20), (176, -14), (24, -14)], "#8a5a3a", stroke=EDGE, sw=3)]
    else:
        out += [circle(64, 84, 24, "#d8c9a6", stroke=EDGE, sw=3), rect(112, 60, 48, 48, "#d8c9a6", stroke=EDGE, sw=3, rx=3)]
    return out


def wall_cupboard(state):  # 120 x 150: F3Opener, a small cupboard on the bricks
    out = [rect(4, 4, 112, 142, P["wood_dk"], stroke=EDGE, sw=3, rx=4)]
    if state == "open":
        out += [rect(12, 12, 96, 126, "#1a1210", stroke=EDGE, sw=2), rect(12, 96, 96, 6, P["wood_lt"]),
                poly([(12, 12), (-24, 2), (-24, 148), (12, 138)], P["wood_lt"], stroke=EDGE, sw=2.5)]
    else:
        out += [rect(12, 12, 96, 126, P["wood_lt"], stroke=EDGE, sw=2.5, rx=3), circle(96, 76, 6, BRASS, stroke=BRASS_DK, sw=2)]
    return out


# ---------------------------------------------------------------- "f4"

def nailed_crate(state):  # 200 x 150: a crate whose lid is nailed down
    out = shadow(200, 150) + [rect(10, 40, 180, 100, P["wood"], stroke=EDGE, sw=3)]
    if state == "open":
        out += [rect(20, 46, 160, 40, "#2a1a10"), poly([(10, 40), (190, 40), (200, 10), (0, 10)], P["wood_lt"],
                                                       stroke=EDGE, sw=3, transform="rotate(-8 100 40)")]
    else:
        out += [rect(6, 28, 188, 22, P["wood_lt"], stroke=EDGE, sw=3)]
        out += [circle(24 + i * 38, 39, 3.5, STEEL_DK) for i in range(5)]
        out += [path("M10 90 H190", stroke=P["wood_dk"], sw=3)]
    return out


def floor_hatch(state):  # 220 x 120: a hatch in the floor held by a hex bolt
    out = [poly([(30, 20), (190, 20), (214, 110), (6, 110)], "#2a2e30", stroke=EDGE, sw=3)]
    if state == "open":
        out += [poly([(40, 28), (180, 28), (196, 100), (24, 100)], "#0e1012"),
                poly([(30, 20), (190, 20), (180, -40), (40, -40)], P["iron_lt"], stroke=EDGE, sw=3)]
    else:
        out += [poly([(40, 28), (180, 28), (196, 100), (24, 100)], P["iron_lt"], stroke=EDGE, sw=2.5),
                poly([(100, 56), (120, 56), (128, 66), (120, 76), (100, 76), (92, 66)], STEEL, stroke=EDGE, sw=2),
                poly([(105, 61), (115, 61), (119, 66), (115, 71), (105, 71), (101, 66)], EDGE)]
    return out


# ---------------------------------------------------------------- "f5"

def plant_pot(state):  # 160 x 180: a big pot of soil with a dead plant
    out = shadow(160, 180) + [poly([(14, 70), (146, 70), (128, 172), (32, 172)], P["rust"], stroke=EDGE, sw=3),
                               rect(8, 62, 144, 18, P["rust_lt"], stroke=EDGE, sw=3, rx=4),
                               ellipse(80, 70, 64, 8, "#3a2414")]
    out += [path("M60 66 Q56 30 40 14 M62 50 Q76 30 92 24", stroke="#5a4a2a", sw=4)]
    if state == "dug":
        out += [ellipse(120, 60, 26, 10, "#4a2e18", stroke=EDGE, sw=1.5), ellipse(80, 72, 28, 6, "#1a0e06")]
    return out


def token_machine(state):  # 150 x 230: F5UseSpot, a coin-in-the-slot ticket machine
    out = shadow(150, 230) + [rect(10, 10, 130, 214, RED, stroke=EDGE, sw=3, rx=12),
                               rect(24, 26, 102, 70, "#f4ead2", stroke=EDGE, sw=2, rx=6),
                               *label(75, 56, "TICKETS", 20, RED_DK, weight="bold", box=(24, 26, 102, 70)),
                               *label(75, 84, "1 token", 20, EDGE, box=(24, 26, 102, 70)),
                               rect(60, 110, 30, 40, BRASS, stroke=BRASS_DK, sw=2, rx=4), rect(72, 116, 6, 28, EDGE),
                               rect(34, 170, 82, 34, "#2a1010", stroke=EDGE, sw=2, rx=4)]
    if state == "dispensed":
        out += [rect(44, 168, 62, 12, "#f7c9a0", stroke="#9a5a2a", sw=1.5)]
    return out


# ---------------------------------------------------------------- puzzle faces and parts

def face_board(w, h, title, col=P["teal_dk"]):
    return [rect(0, 0, w, h, col, stroke=EDGE, sw=4, rx=18), rect(16, 16, w - 32, h - 32, "none", stroke=BRASS, sw=2, rx=12),
            text(w / 2, 58, title, 28, "#f4ead2", weight="bold")]


def wheel_face(n):  # 70 x 100: a drum showing digit n
    return [rect(2, 2, 66, 96, "#e8e0c8", stroke=EDGE, sw=3, rx=8), rect(2, 2, 66, 18, "#000000", fill_opacity="0.15", rx=8),
            rect(2, 80, 66, 18, "#000000", fill_opacity="0.15", rx=8),
            text(35, 66, str(n), 44, EDGE, weight="bold")]


def tile_face(face):  # 90 x 90: light (1) or dark with a white dot (2)
    if face == 2:
        return [rect(2, 2, 86, 86, "#25504c", stroke=EDGE, sw=3, rx=6), circle(45, 45, 14, "#fffbe6")]
    return [rect(2, 2, 86, 86, "#fffbe6", stroke=EDGE, sw=3, rx=6)]


SYMBOLS = ["circle", "square", "triangle", "star", "diamond", "cross", "heart", "moon", "hexagon", "arrow", "ring", "bar"]


def symbol(name, cx, cy, r, fill):
    import math
    if name == "circle":
        return [circle(cx, cy, r, fill)]
    if name == "square":
        return [rect(cx - r * 0.85, cy - r * 0.85, r * 1.7, r * 1.7, fill)]
    if name == "triangle":
        return [poly([(cx, cy - r), (cx + r, cy + r * 0.8), (cx - r, cy + r * 0.8)], fill)]
    if name == "star":
        pts = []
        for k in range(10):
            a = math.pi / 2 + k * math.pi / 5
            rr = r if k % 2 == 0 else r * 0.45
            pts.append((cx + rr * math.cos(a), cy - rr * math.sin(a)))
        return [poly(pts, fill)]
    if name == "diamond":
        return [poly([(cx, cy - r), (cx + r * 0.7, cy), (cx, cy + r), (cx - r * 0.7, cy)], fill)]
    if name == "cross":
        return [rect(cx - r * 0.3, cy - r, r * 0.6, r * 2, fill), rect(cx - r, cy - r * 0.3, r * 2, r * 0.6, fill)]
    if name == "heart":
        return [path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
            cx, cy + r, cx - r * 1.4, cy - r * 0.2, cx - r * 0.5, cy - r * 1.3, cx, cy - r * 0.4,
            cx + r * 0.5, cy - r * 1.3, cx + r * 1.4, cy - r * 0.2, cx, cy + r), fill=fill)]
    if name == "moon":
        # a crescent: the disc with a button-coloured disc laid over its right side
        return [circle(cx, cy, r, fill), circle(cx + r * 0.45, cy - r * 0.2, r * 0.8, "#d8c9a6")]
    if name == "hexagon":
        return [poly([(cx + r * math.cos(k * math.pi / 3), cy + r * math.sin(k * math.pi / 3)) for k in range(6)], fill)]
    if name == "arrow":
        return [poly([(cx - r, cy - r * 0.3), (cx, cy - r * 0.3), (cx, cy - r), (cx + r, cy), (cx, cy + r),
                      (cx, cy + r * 0.3), (cx - r, cy + r * 0.3)], fill)]
    if name == "ring":
        return [circle(cx, cy, r * 0.8, "none", stroke=fill, sw=r * 0.35)]
    return [rect(cx - r, cy - r * 0.3, r * 2, r * 0.6, fill)]


def board_button(sym):  # 84 x 84: one push button of a tap board, its symbol on it
    return [rect(2, 2, 80, 80, "#d8c9a6", stroke=EDGE, sw=3, rx=10), rect(8, 8, 68, 68, "none", stroke="#f4ead2", sw=2, rx=8)] + \
        symbol(sym, 42, 42, 22, EDGE)


def seq_button(shape):  # 150 x 150: the round (m1) or square (m2) push button of "f3" m3
    if shape == "round":
        return [circle(75, 75, 72, "#3a2418"), circle(75, 75, 58, "#d8c9a6", stroke=EDGE, sw=4)]
    return [rect(3, 3, 144, 144, "#3a2418", rx=10), rect(17, 17, 116, 116, "#d8c9a6", stroke=EDGE, sw=4, rx=6)]


def hot_ring(r):
    """A tappable place: a dashed brass ring with a faint fill, so the player sees where to try."""
    return [circle(r, r, r - 2, "#ffe9a0", fill_opacity="0.08", stroke=BRASS_LT, sw=2, stroke_dasharray="8 6",
                   stroke_opacity="0.9")]
