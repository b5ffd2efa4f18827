#!/usr/bin/env python3
"""Writes every picture of the workshop (slot-2 game) into assets/slot2/, the game's layout table
(src/games/slot2/art_places.h: a box per spot, part, hotspot and pick-up, and each spot's look
frames) and the contact sheets in docs/art/.

  python3 tools/art/slot2_make.py          (needs rsvg-convert and ImageMagick for the sheets)

Names: spot_<scene>_m<k>_<state> is a spot's look in the room, close_<scene>_m<k>_<state> its
close-up (full screen), hotspot_<name>_<state> a hotspot standing in a room, item_<n> an item,
panel_<frame>_<state> an item close-up; wheel_<n>, tile_<n>, button_<symbol>, seq_<shape> and
hot_<r> are the parts placed on close-ups.
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import slot2_objects as O  # noqa: E402
from slot2_items import ITEMS, clock_gear, item_document  # noqa: E402
from slot2_room import PAL, PEN, rect, circle, ellipse, poly, path  # noqa: E402
from slot2_rooms import ROOMS, build_room  # noqa: E402
from slot2_screens import SCREENS  # noqa: E402
from svgkit import num, write_layout_table, asset_dir, out_path, write_file  # noqa: E402

OUT = asset_dir("slot2")
PLACES_H = out_path("src", "games", "slot2", "art_places.h")
DOCS = out_path("docs", "art")
text = PEN.text

# Close-ups put their object centred here, at most this big (clear of the bar on the left, the
# round buttons on top and the banner at the bottom).
CLOSE_CX, CLOSE_CY, CLOSE_W, CLOSE_H = 540, 330, 600, 400
FACE_SIZE = (720, 440)
PANEL_AT, PANEL_SIZE = (170, 96), (620, 420)


class Spot:
    """A spot: its drawing, box, place in the room and scale there, its looks (frame: state), its
    close-up states, and anchors: part name -> (x, y, width) in the drawing's coordinates.
    reach: state -> (left, top, right, bottom), how far that state's drawing runs past its box (a
    door swung open, a lid raised), so its look's picture takes it in rather than cutting it off."""

    def __init__(self, scene, k, draw, size, at, scale, looks, closeups, anchors, face=None, face_anchors=None,
                 backdrop="wall", reach=None):
        self.scene, self.k, self.draw, self.size, self.at, self.scale = scene, k, draw, size, at, scale
        self.looks, self.closeups, self.anchors = looks, closeups, anchors
        self.face, self.face_anchors, self.backdrop = face, face_anchors or {}, backdrop
        self.reach = reach or {}

    @property
    def key(self):
        return "%s_m%d" % (self.scene, self.k)

    def close_fit(self):
        w, h = self.size
        s = min(CLOSE_W / w, CLOSE_H / h)
        return CLOSE_CX - w * s / 2, CLOSE_CY - h * s / 2, s


def wheels(n, y=250):
    gap = 110
    x0 = 360 - gap * (n - 1) / 2
    return {"d%d" % (i + 1): (x0 + i * gap, y, 84, 70, 100) for i in range(n)}


TILES = {"m%d" % (i + 1): (270 + (i % 3) * 96, 150 + (i // 3) * 96, 90, 90, 90) for i in range(9)}
BOARD = {"%d" % (i + 1): (160 + (i % 4) * 110, 170 + (i // 4) * 96, 84, 84, 84) for i in range(12)}
SEQ = {"m1": (240, 250, 150, 150, 150), "m2": (480, 250, 150, 150, 150)}
# The symbol on each button of the three boards of "f1" m4, and the one each board asks for.
BOARD_SYMBOLS = {b: [O.SYMBOLS[(i + shift) % 12] for i in range(12)] for b, shift in (("d", 0), ("m", 3), ("c", 6))}
BOARD_TARGET = {"d": 2, "m": 8, "c": 9}

SPOTS = [
    # ---- "main": the workbench wall
    Spot("main", 1, O.winch_box, (200, 170), (600, 160), 0.55, {1: "closed", 3: "open"}, ["closed", "open"],
         {"mc1": (44, 85, 70), "pt2": (128, 90, 80)}),
    Spot("main", 2, O.tool_chest, (260, 170), (560, 430), 0.65, {1: "rusty", 3: "oiled", 4: "open"},
         ["rusty", "oiled", "open"], {"mc1": (61, 41, 60), "mc2": (200, 70, 60), "pt2": (130, 84, 70)}, backdrop="floor"),
    Spot("main", 3, O.code_safe, (220, 200), (220, 350), 0.6, {1: "closed", 3: "open"}, ["closed", "open"],
         {"ss": (110, 100, 170), "pt2": (110, 100, 90)}, face="five", face_anchors=wheels(5), backdrop="floor",
         reach={"open": (12, 0, 0, 0)}),
    # ---- "f1": the door wall
    Spot("f1", 1, O.tile_box, (200, 200), (230, 170), 0.5, {1: "closed", 3: "open"}, ["closed", "open"],
         {"mc1": (100, 100, 160), "pt2": (100, 100, 90)}, face="tiles", face_anchors=TILES, reach={"open": (16, 0, 0, 0)}),
    Spot("f1", 2, O.fuse_box, (160, 200), (640, 170), 0.5, {1: "closed", 3: "open"}, ["closed", "open"],
         {"mc1": (80, 100, 110), "pt2": (80, 150, 80)}, reach={"open": (22, 0, 0, 0)}),
    Spot("f1", 3, O.exit_door, (220, 330), (381, 143), 0.9, {1: "locked"}, ["locked", "open"],
         {"mc1": (172, 186, 60)}),
    Spot("f1", 4, O.control_panel, (240, 200), (630, 360), 0.6, {1: "dark", 3: "lit", 4: "open"}, ["dark", "lit", "open"],
         {"mc1": (60, 100, 70), "mc2": (168, 128, 100), "pt1": (168, 128, 80)}, face="boards", backdrop="floor"),
    Spot("f1", 5, O.projector, (180, 190), (200, 360), 0.6, {1: "off", 3: "on"}, ["off", "on"],
         {"mc1": (70, 42, 60)}, backdrop="floor"),
    # ---- "f2": the porthole wall
    Spot("f2", 1, O.wired_crate, (220, 160), (200, 400), 0.65, {1: "tied", 3: "open"}, ["tied", "open"],
         {"mc1": (110, 90, 60), "pt2": (110, 70, 80)}, backdrop="floor"),
    Spot("f2", 2, O.socket_plate, (200, 200), (420, 140), 0.55, {1: "closed", 3: "open"}, ["closed", "open"],
         {"mc1": (100, 64, 150), "s1": (66, 62, 56), "s2": (134, 62, 56), "pt2": (100, 145, 70)}),
    Spot("f2", 3, O.vent, (180, 150), (260, 170), 0.55, {1: "closed", 3: "open"}, ["closed", "open"],
         {"mc1": (90, 75, 120), "pt2": (90, 80, 80)}, reach={"open": (32, 6, 0, 6)}),
    # ---- "f3": the brick wall
    Spot("f3", 1, O.dark_niche, (180, 160), (300, 180), 0.55, {1: "dark", 3: "lit"}, ["dark", "lit"],
         {"mc1": (90, 80, 110)}),
    Spot("f3", 2, O.machine, (240, 200), (560, 330), 0.65, {1: "bare", 3: "geared", 4: "running"},
         ["bare", "geared", "running"], {"mc1": (70, 80, 60), "mc2": (170, 95, 70), "pt2": (120, 160, 70)},
         backdrop="floor"),
    Spot("f3", 3, O.button_box, (200, 160), (240, 380), 0.55, {1: "closed", 3: "open"}, ["closed", "open"],
         {"mc1": (100, 84, 150), "pt2": (100, 84, 80)}, face="sequence", face_anchors=SEQ, backdrop="floor",
         reach={"open": (0, 16, 0, 0)}),
    # ---- "f4": the plates wall
    Spot("f4", 1, O.nailed_crate, (200, 150), (220, 400), 0.65, {1: "nailed", 3: "open"}, ["nailed", "open"],
         {"mc1": (100, 39, 90), "diamond2": (100, 66, 70)}, backdrop="floor", reach={"open": (8, 18, 0, 0)}),
    Spot("f4", 2, O.three_wheel_box, (200, 160), (600, 210), 0.6, {1: "closed", 3: "open"}, ["closed", "open"],
         {"mc1": (100, 92, 130), "pt2": (100, 64, 80)}, face="three_a", face_anchors=wheels(3),
         reach={"open": (0, 16, 0, 0)}),
    Spot("f4", 3, O.floor_hatch, (220, 120), (520, 470), 0.7, {1: "bolted", 3: "open"}, ["bolted", "open"],
         {"mc1": (110, 66, 60), "pt2": (110, 64, 70)}, backdrop="floor", reach={"open": (0, 42, 0, 0)}),
    # ---- "f5": the loft
    Spot("f5", 1, O.plant_pot, (160, 180), (220, 350), 0.65, {1: "planted", 3: "dug"}, ["planted", "dug"],
         {"mc1": (80, 70, 110), "pt2": (120, 54, 70)}, backdrop="floor"),
    Spot("f5", 2, lambda s: O.three_wheel_box(s, body=PAL["rust_dk"]), (200, 160), (440, 200), 0.6,
         {1: "closed", 3: "open"}, ["closed", "open"], {"mc1": (100, 92, 130), "pt2": (100, 64, 80)},
         face="three_b", face_anchors=wheels(3), reach={"open": (0, 16, 0, 0)}),
]


class Hotspot:
    """A hotspot standing in a room, used at scene scale: its drawing, box, place and scale there,
    its states and anchors (drawing coordinates), and how far a state runs past its box (as a spot's)."""

    def __init__(self, scene, name, draw, size, at, scale, states, anchors, reach=None):
        self.scene, self.name, self.draw, self.size, self.at, self.scale = scene, name, draw, size, at, scale
        self.states, self.anchors, self.reach = states, anchors, reach or {}


HOTSPOTS = [
    Hotspot("main", "MainOpener", O.wall_hatch, (140, 110), (400, 150), 0.8, ["closed", "open"],
            {"mc1": (70, 55, 130), "pt2": (70, 60, 80)}, reach={"open": (32, 8, 0, 8)}),
    Hotspot("f2", "F2Opener", O.locker_drawer, (160, 100), (560, 330), 0.8, ["closed", "open"],
            {"mc1": (80, 55, 140), "pt1": (50, 62, 70), "pt2": (112, 62, 70)}, reach={"open": (12, 0, 12, 0)}),
    Hotspot("f3", "F3Opener", O.wall_cupboard, (120, 150), (600, 150), 0.7, ["closed", "open"],
            {"mc1": (60, 75, 110), "pt2": (60, 70, 80)}, reach={"open": (26, 0, 0, 0)}),
    Hotspot("f5", "F5UseSpot", O.token_machine, (150, 230), (680, 230), 0.9, ["idle", "dispensed"],
            {"mc1": (75, 130, 70), "pt2": (75, 186, 80)}),
]
# Items lying loose in a room: (scene, hotspot, item, x, y, width).
LOOSE = [("f1", "F1LooseItem", 8, 470, 500, 70), ("f4", "F4LooseItem", 4, 380, 500, 70),
         ("f5", "F5LooseItem", 23, 640, 470, 70)]


# ---------------------------------------------------------------- panel cards (item close-ups)

def card(title):
    w, h = PANEL_SIZE
    return [rect(2, 2, w - 4, h - 4, "#2b3a3a", stroke="#101818", sw=4, rx=18),
            rect(12, 12, w - 24, h - 24, "none", stroke=PAL["copper"], sw=2, rx=12),
            text(w / 2, 52, title, 26, "#f4ead2", weight="bold")]


def big_item(n, cx, cy, w):
    return O.item_at(n, cx, cy, w)


def panel_note(state):
    out = card("Folded note")
    if state == "folded":
        return out + [big_item(11, 310, 230, 260)]
    return out + [rect(110, 90, 400, 290, "#f4ead2", stroke="#b8a780", sw=3, rx=4),
                  path("M310 90 V380", stroke="#d8cba8", sw=2),
                  text(310, 150, "for the iron safe:", 24, "#4a3a2a", family="DejaVu Serif"),
                  text(310, 270, "8 5 2 7 3", 72, "#7a1a10", weight="bold", family="DejaVu Serif")]


def panel_card(state):
    out = card("Punched card")
    out += [rect(80, 110, 460, 220, "#e9d9a8", stroke="#b8a780", sw=3, rx=6), poly([(80, 110), (120, 110), (80, 150)], "#c8b888")]
    out += [circle(130 + i * 56, 220, 20, "#1b1410") for i in range(5)]
    out += [rect(392 + i * 46, 202, 36, 36, "#1b1410") for i in range(3)]
    out += [text(310, 300, "round  x5     then     square  x3", 20, "#4a3a2a")]
    return out


def panel_clockwork(state):
    out = card("Clockwork box")
    box = [rect(170, 160, 280, 200, "#6a3a6e", stroke="#1b1410", sw=4, rx=10)]
    if state == "closed":
        box += [rect(160, 130, 300, 40, "#8e56a0", stroke="#1b1410", sw=4, rx=8), circle(310, 150, 10, O.BRASS, stroke=O.BRASS_DK, sw=2)]
        box += clock_gear(310, 265, 46, O.BRASS, O.BRASS_DK, 4)
    else:
        box += [poly([(160, 160), (460, 160), (440, 80), (180, 80)], "#8e56a0", stroke="#1b1410", sw=4),
                rect(190, 180, 240, 160, "#2a1420", stroke="#1b1410", sw=2)]
        if state == "open":
            box += winding_spindle(310, 300)
        else:  # sprung: the spring has pushed the token up
            box += [path("M310 330 q-30 -10 0 -20 q30 -10 0 -20 q-30 -10 0 -20 q30 -10 0 -20", stroke=O.STEEL_LT, sw=5)]
    return out + box


def winding_spindle(cx, foot):
    """The clockwork's square winding arbor, standing in steel on its plate, and an arrow that
    turns round it: the butterfly key's stem fits over it, and it looks like nothing else."""
    out = [ellipse(cx, foot, 46, 13, O.STEEL_DK, stroke="#1b1410", sw=3),
           ellipse(cx, foot - 3, 30, 8, O.STEEL, stroke="#1b1410", sw=2),
           rect(cx - 10, foot - 74, 20, 72, O.STEEL, stroke="#1b1410", sw=3),
           rect(cx - 6, foot - 70, 5, 64, O.STEEL_LT),
           rect(cx - 14, foot - 86, 28, 16, O.STEEL_DK, stroke="#1b1410", sw=3, rx=2),
           path("M%s %s h12" % (cx - 6, foot - 78), stroke="#1b1410", sw=3)]
    # a turn arrow round the arbor, in cream so it reads on the dark inside
    ay = foot - 40
    out += [path("M%s %s A52 16 0 0 0 %s %s" % (cx - 52, ay, cx + 46, ay + 7), stroke="#f4ead2", sw=5, stroke_linecap="round"),
            poly([(cx + 36, ay - 4), (cx + 58, ay + 8), (cx + 34, ay + 16)], "#f4ead2")]
    return out


def panel_ticket(state):
    out = card("Ticket")
    return out + [rect(110, 110, 400, 230, "#f7c9a0", stroke="#9a5a2a", sw=4, rx=8),
                  path("M440 110 V340", stroke="#9a5a2a", sw=3, stroke_dasharray="8 8"),
                  text(270, 170, "for the brown box:", 24, "#6a3a1a", weight="bold"),
                  text(270, 280, "2 4 1", 80, PAL["rust_dk"], weight="bold", family="DejaVu Serif")]


def panel_casket(state):
    out = card("Casket")
    box = [rect(150, 180, 320, 180, O.PAL["wood"], stroke="#1b1410", sw=4, rx=8)]
    if state == "locked":
        box += [path("M150 190 Q310 60 470 190 Z", fill=O.PAL["wood_lt"], stroke="#1b1410", sw=4),
                rect(285, 170, 50, 60, O.BRASS, stroke=O.BRASS_DK, sw=3, rx=6), circle(310, 192, 8, "#1b1410"),
                poly([(305, 196), (315, 196), (319, 216), (301, 216)], "#1b1410")]
    elif state == "inner":
        box += [poly([(150, 180), (470, 180), (450, 90), (170, 90)], O.PAL["wood_lt"], stroke="#1b1410", sw=4),
                rect(170, 196, 280, 150, "#b89a6a", stroke="#1b1410", sw=3, rx=4), circle(310, 270, 14, "none", stroke=O.BRASS_DK, sw=5)]
    else:
        box += [poly([(150, 180), (470, 180), (450, 90), (170, 90)], O.PAL["wood_lt"], stroke="#1b1410", sw=4),
                rect(170, 196, 280, 150, "#4a1a24", stroke="#1b1410", sw=3, rx=4)]
    return out + box


def panel_tin(state):
    out = card("Tin box")
    box = [rect(170, 170, 280, 180, O.PAL["teal"], stroke="#1b1410", sw=4, rx=8)]
    if state == "locked":
        box += [rect(160, 140, 300, 44, O.PAL["teal_lt"], stroke="#1b1410", sw=4, rx=6),
                circle(310, 250, 14, "#1b1410"), poly([(302, 256), (318, 256), (324, 296), (296, 296)], "#1b1410")]
    else:
        box += [poly([(160, 170), (460, 170), (440, 90), (180, 90)], O.PAL["teal_lt"], stroke="#1b1410", sw=4),
                rect(186, 186, 248, 150, "#182222", stroke="#1b1410", sw=2)]
    return out + box


# frame: (state list, drawing, anchors in panel coordinates)
PANELS = {
    2: (["folded", "open"], panel_note, {"mc1": (310, 230, 260)}),
    3: (["card"], panel_card, {}),
    4: (["closed", "open", "sprung"], panel_clockwork, {"mc1": (310, 150, 110), "mc2": (310, 260, 90),
                                                         "pt2": (310, 250, 90)}),
    5: (["ticket"], panel_ticket, {}),
    6: (["locked", "inner", "open"], panel_casket, {"mc1": (310, 200, 90), "mc2": (310, 270, 120),
                                                     "diamond1": (310, 270, 90)}),
    7: (["locked", "open"], panel_tin, {"mc2": (310, 270, 100), "pt2": (310, 260, 90)}),
}


# ---------------------------------------------------------------- backdrops and faces

def closeup_backdrop(kind):
    body = [rect(0, 0, 960, 640, PAL["teal"]), rect(0, 0, 960, 640, "url(#warm)")]
    if kind == "floor":
        body += [rect(0, 470, 960, 170, PAL["wood"]), rect(0, 470, 960, 8, PAL["copper"], fill_opacity="0.5")]
        body += [path("M0 %d H960" % y, stroke=PAL["wood_line"], sw=2) for y in (520, 580)]
    else:
        body += [rect(0, 560, 960, 80, PAL["wains"]), rect(0, 552, 960, 10, PAL["copper"])]
    defs = ['<radialGradient id="warm" gradientUnits="userSpaceOnUse" cx="300" cy="200" r="700">'
            '<stop offset="0" stop-color="#ffd98a" stop-opacity="0.3"/>'
            '<stop offset="1" stop-color="#000000" stop-opacity="0.25"/></radialGradient>']
    return defs, body


def tr(x, y, s):
    # The scale keeps four decimals: at one, a look drawn at 0.55 would come out at 0.6 and run
    # past its box, and the parts placed from the exact scale would miss the drawing.
    return "translate(%s %s) scale(%s)" % (PEN.n(float(x)), PEN.n(float(y)), num(float(s), 4))


def face_drawing(spot, extra=None):
    """A puzzle face: the object's front drawn as a big board, offset like every face (720 x 440)."""
    w, h = FACE_SIZE
    titles = {"five": "Five drums", "tiles": "Nine tiles", "three_a": "Teal box: three drums", "three_b": "Brown box: three drums",
              "sequence": "Two buttons", "boards": "Control board"}
    body = O.face_board(w, h, titles.get(spot.face, ""), col=PAL["rust_dk"] if spot.face == "three_b" else PAL["teal_dk"])
    if spot.face in ("five", "three_a", "three_b"):
        n = len(spot.face_anchors)
        body.append(rect(360 - 55 * n - 10, 180, 110 * n + 20, 140, "#1d2428", stroke=O.BRASS, sw=4, rx=8))
    return body + (extra or [])


def board_face(letter):
    """One of the three boards of "f1" m4: twelve buttons and a card that names the one to press."""
    target = BOARD_SYMBOLS[letter][BOARD_TARGET[letter] - 1]
    w, h = FACE_SIZE
    n = {"d": 1, "m": 2, "c": 3}[letter]
    body = O.face_board(w, h, "Board %d of 3" % n)
    body += [rect(600, 150, 100, 150, "#f4ead2", stroke="#1b1410", sw=3, rx=8),
             text(650, 184, "PRESS", 20, "#1b1410", weight="bold")] + O.symbol(target, 650, 240, 30, "#7a1a10")
    return body


# ---------------------------------------------------------------- writers

BOXES = {}
# The hotspot rings drawn (radii, "hot_<r>"): the game picks the one nearest each hotspot's box.
RINGS = (30, 45, 60, 80)


def place(name, x, y, w, h):
    """The box (stage units) of what lies at `name`: the game scales a part's picture to its width."""
    BOXES[name] = (x, y, w, h)


def look_document(body, size, s, reach, title):
    """A drawing of `size` shown at scale s, its picture's box grown by reach (drawing units) where
    the drawing runs past it; the drawing's top-left stays at the picture's origin, so what is
    placed at the look's place does not move."""
    w, h = size
    left, top, right, bottom = (round(r * s + 0.49) for r in reach)
    width, height = round(w * s + 0.49) + left + right, round(h * s + 0.49) + top + bottom
    return PEN.document([PEN.group(body, transform=tr(0, 0, s))], title=title, width=width, height=height,
                        view_box="%d %d %d %d" % (-left, -top, width, height))


def spot_look(spot, state):
    O.DRAW_SCALE[0] = spot.scale
    return look_document(spot.draw(state), spot.size, spot.scale, spot.reach.get(state, (0, 0, 0, 0)),
                         "%s look %s" % (spot.key, state))


def close_up(spot, state):
    ox, oy, s = spot.close_fit()
    O.DRAW_SCALE[0] = s
    defs, body = closeup_backdrop(spot.backdrop)
    body.append(PEN.group(spot.draw(state), transform=tr(ox, oy, s)))
    return PEN.document(body, defs, "%s close-up %s" % (spot.key, state))


def face_doc(spot, drawing):
    defs, body = closeup_backdrop(spot.backdrop)
    fx, fy = 480 - FACE_SIZE[0] / 2 + 60, 320 - FACE_SIZE[1] / 2
    body.append(PEN.group(drawing, transform=tr(fx, fy, 1)))
    return PEN.document(body, defs, "%s puzzle face" % spot.key)


def face_origin():
    return 480 - FACE_SIZE[0] / 2 + 60, 320 - FACE_SIZE[1] / 2


def anchor_places(prefix, anchors, ox, oy, s):
    """anchors: name -> (x, y, width[, art width, art height]); the part's picture (80 x 80 unless
    given) is centred on (x, y) at that width. The box keeps the top-left that centring gives and
    the size the game has always drawn there, k times an 80-wide picture: for a part whose
    picture is not 80 wide that is not `width` (the drums come out wider, the tiles and the
    board's buttons narrower), and the part is not quite centred on its anchor."""
    for name, a in anchors.items():
        x, y, width = a[:3]
        art_w = a[3] if len(a) > 3 else 80
        art_h = a[4] if len(a) > 4 else art_w
        k = width * s / art_w
        cx, cy = ox + x * s, oy + y * s
        place("%s.%s" % (prefix, name), cx - art_w * k / 2, cy - art_h * k / 2, 80 * k, 80 * k * art_h / art_w)


def write_spots():
    for spot in SPOTS:
        for state in sorted(set(spot.looks.values())):
            write_file(OUT, "spot_%s_%s.svg" % (spot.key, state), spot_look(spot, state))
        for state in spot.closeups:
            write_file(OUT, "close_%s_%s.svg" % (spot.key, state), close_up(spot, state))
        place("%s.look" % spot.key, spot.at[0], spot.at[1], spot.size[0] * spot.scale, spot.size[1] * spot.scale)
        ox, oy, s = spot.close_fit()
        anchor_places(spot.key + ".close", spot.anchors, ox, oy, s)
        anchor_places(spot.key + ".look", spot.anchors, 0, 0, spot.scale)
        fx, fy = face_origin()
        if spot.face == "boards":
            for letter in "dmc":
                write_file(OUT, "close_%s_board_%s.svg" % (spot.key, letter), face_doc(spot, board_face(letter)))
            anchor_places(spot.key + ".face", BOARD, fx, fy, 1)
        elif spot.face:
            write_file(OUT, "close_%s_face.svg" % spot.key, face_doc(spot, face_drawing(spot)))
            anchor_places(spot.key + ".face", spot.face_anchors, fx, fy, 1)
    # The projector's picture on the wall of its close-up, and the niche's numbers, are in their
    # "on" / "lit" states; the projection is drawn over the projector's close-up.
    write_file(OUT, "close_f1_m5_on.svg", projector_on())
    # The exit's light spilling into the room as the door swings.
    for step, state in ((1, "locked"), (2, "ajar"), (3, "open")):
        write_file(OUT, "exit_%d.svg" % step, exit_look(state, step))


def projector_on():
    spot = next(s for s in SPOTS if s.key == "f1_m5")
    ox, oy, s = 120, 300, 1.3
    O.DRAW_SCALE[0] = s
    defs, body = closeup_backdrop("floor")
    body.append(PEN.group(spot.draw("on"), transform=tr(ox, oy - 60, s)))
    body.append(PEN.group(O.projection(), transform=tr(470, 90, 1.15)))
    body.append(poly([(ox + 180 * s, oy - 60 + 50 * s), (470, 90), (470, 90 + 320 * 1.15), (ox + 180 * s, oy - 60 + 114 * s)],
                     O.GLOW, fill_opacity="0.25"))
    return PEN.document(body, defs, "f1_m5 close-up on")


def exit_look(state, step):
    """The exit door in the room while it opens: the door, then the door open on daylight."""
    spot = next(s for s in SPOTS if s.key == "f1_m3")
    w, h = spot.size
    O.DRAW_SCALE[0] = spot.scale
    body = spot.draw(state)
    if step == 3:
        body = body + [rect(14, 14, w - 28, h - 14, "#ffffff", fill_opacity="0.25")]  # the doorway, not the leaf
    # The leaf swings past the frame, and once wide open the daylight spills on the floor.
    reach = {"ajar": (0, 4, 0, 10), "open": (82, 6, 82, 72)}.get(state, (0, 0, 0, 0))
    return look_document(body, spot.size, spot.scale, reach, "the door opens %d" % step)


def write_hotspots():
    for hs in HOTSPOTS:
        O.DRAW_SCALE[0] = hs.scale
        for state in hs.states:
            write_file(OUT, "hotspot_%s_%s.svg" % (hs.name, state),
                       look_document(hs.draw(state), hs.size, hs.scale, hs.reach.get(state, (0, 0, 0, 0)),
                                     "%s %s" % (hs.name, state)))
        place(hs.name, hs.at[0], hs.at[1], hs.size[0] * hs.scale, hs.size[1] * hs.scale)
        anchor_places(hs.name, hs.anchors, 0, 0, hs.scale)
    for _, name, n, x, y, w in LOOSE:
        place(name, x, y, w, w)
        place("%s.pt2" % name, 0, 0, w, w)


def write_panels():
    place("panel", PANEL_AT[0], PANEL_AT[1], *PANEL_SIZE)
    for frame, (states, draw, anchors) in PANELS.items():
        for state in states:
            write_file(OUT, "panel_%d_%s.svg" % (frame, state),
                       PEN.document(draw(state), title="item close-up %d %s" % (frame, state),
                                    width=PANEL_SIZE[0], height=PANEL_SIZE[1]))
        anchor_places("panel.%d" % frame, anchors, 0, 0, 1)


def write_parts():
    for n in range(1, 10):
        write_file(OUT, "wheel_%d.svg" % n, PEN.document(O.wheel_face(n), title="drum %d" % n, width=70, height=100))
    for face in (1, 2):
        write_file(OUT, "tile_%d.svg" % face, PEN.document(O.tile_face(face), title="tile", width=90, height=90))
    for sym in O.SYMBOLS:
        write_file(OUT, "button_%s.svg" % sym, PEN.document(O.board_button(sym), title="button %s" % sym, width=84, height=84))
    for shape in ("round", "square"):
        write_file(OUT, "seq_%s.svg" % shape, PEN.document(O.seq_button(shape), title="%s button" % shape, width=150, height=150))
    for r in RINGS:
        write_file(OUT, "hot_%d.svg" % r, PEN.document(O.hot_ring(r), title="hotspot", width=2 * r, height=2 * r))
    write_file(OUT, "count_badge.svg", PEN.document([circle(14, 14, 12.5, "#f4ead2", stroke="#1b1410", sw=2)],
                                                    title="count of diamonds held", width=28, height=28))
    write_file(OUT, "socket_full.svg", PEN.document(O.socket_part(True), title="a diamond in its socket", width=56, height=60))
    for n in ITEMS:
        write_file(OUT, "item_%d.svg" % n, item_document(n))



def write_places():
    write_layout_table(PLACES_H, [
        "The workshop's layout table: written by tools/art/slot2_make.py from the same table",
        "that draws the pictures. Boxes: <scene>_m<k>.<close|face|look>[.<part>], <hotspot>[.<part>],",
        "panel[.<frame>.<part>], in stage units (a part's picture is scaled to its box's width).",
        "Looks: the look art each spot shows on each of its frames (spot_<key>_<state>).",
    ], "et::slot2_art", "slot2", BOXES, {spot.key: spot.looks for spot in SPOTS}, max(RINGS))


# ---------------------------------------------------------------- contact sheets

def render(svg_path, png_path, width=None):
    cmd = ["rsvg-convert", "-o", png_path, svg_path]
    if width:
        cmd[1:1] = ["-w", str(width)]
    subprocess.run(cmd, check=True)


def view_box_origin(svg_path):
    with open(svg_path) as f:
        head = f.read(400)
    x, y = head.split('viewBox="', 1)[1].split()[:2]
    return float(x), float(y)


def room_with_spots(scene, tmp, frame):
    layers = [(os.path.join(OUT, "room_%s.svg" % scene), 0, 0, None)]
    for spot in SPOTS:
        if spot.scene == scene:
            state = spot.looks.get(frame, spot.looks[1])
            layers.append((os.path.join(OUT, "spot_%s_%s.svg" % (spot.key, state)), spot.at[0], spot.at[1], None))
    for hs in HOTSPOTS:
        if hs.scene == scene:
            state = hs.states[0 if frame == 1 else -1]
            layers.append((os.path.join(OUT, "hotspot_%s_%s.svg" % (hs.name, state)), hs.at[0], hs.at[1], None))
    for sc, name, n, x, y, w in LOOSE:
        if sc == scene and frame == 1:
            layers.append((os.path.join(OUT, "item_%d.svg" % n), x, y, w))
    cmd = ["convert"]
    for i, (svg, x, y, w) in enumerate(layers):
        png = os.path.join(tmp, "layer_%s_%d_%d.png" % (scene, frame, i))
        render(svg, png, w)
        if w is None:  # a look whose box was grown past its drawing's origin
            x0, y0 = view_box_origin(svg)
            x, y = x + x0, y + y0
        cmd += [png] if i == 0 else [png, "-geometry", "%+d%+d" % (x, y), "-composite"]
    out = os.path.join(tmp, "scene_%s_%d.png" % (scene, frame))
    subprocess.run(cmd + [out], check=True)
    return out


def montage(pngs, out, tile, geometry):
    subprocess.run(["montage", "-font", "DejaVu-Sans", "-pointsize", "13", "-background", "#202020",
                    "-fill", "#f0f0f0"] + pngs + ["-tile", tile, "-geometry", geometry, "-depth", "8", out], check=True)


def sheets():
    os.makedirs(DOCS, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        pngs = []
        for scene in ROOMS:
            for label, frame in (("untouched", 1), ("solved", 3)):
                png = os.path.join(tmp, "scene_%s_%s.png" % (scene, label))
                subprocess.run(["convert", room_with_spots(scene, tmp, frame), "-resize", "480x320", png], check=True)
                pngs += ["-label", "%s, %s" % (scene, label), png]
        montage(pngs, os.path.join(DOCS, "slot2_contact.png"), "2x", "480x320+6+6")
        pngs = []
        for name in sorted(os.listdir(OUT)):
            if name.startswith(("close_", "panel_")):
                png = os.path.join(tmp, name + ".png")
                render(os.path.join(OUT, name), png, 240)
                pngs += ["-label", name[:-4], png]
        montage(pngs, os.path.join(DOCS, "slot2_closeups.png"), "6x", "240x160+4+4")
        pngs = []
        for n, (name, _) in ITEMS.items():
            png = os.path.join(tmp, "item_%d.png" % n)
            subprocess.run(["rsvg-convert", "-w", "80", "-b", "#253063", "-o", png, os.path.join(OUT, "item_%d.svg" % n)],
                           check=True)
            pngs += ["-label", "%d %s" % (n, name), png]
        montage(pngs, os.path.join(DOCS, "slot2_items.png"), "9x", "80x80+10+6")


def main(argv):
    os.makedirs(OUT, exist_ok=True)
    for name in ROOMS:
        write_file(OUT, "room_%s.svg" % name, build_room(name))
    for name, build in SCREENS.items():
        write_file(OUT, "%s.svg" % name, build())
    write_parts()
    write_spots()
    write_hotspots()
    write_panels()
    write_places()
    if "--no-sheets" not in argv:
        sheets()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
