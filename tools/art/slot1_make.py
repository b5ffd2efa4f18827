#!/usr/bin/env python3
"""Writes every picture of the study (slot-1 game) into assets/slot1/, the game's layout table
(src/games/slot1/art_places.h: a box per spot, part and pick-up, and each spot's look frames)
and the contact sheets in docs/art/.

  python3 tools/art/slot1_make.py          (needs rsvg-convert and ImageMagick for the sheets)

Names: spot_<scene>_m<k>_<state> is a spot's look in the room, close_<scene>_m<k>_<state> its
close-up (full screen), item_<n> an item, panel_<frame>_<state> an item close-up; wheel_*,
key_*, bell_*, pair_*, hot_* are the parts placed on close-ups.
"""
import os
import subprocess
import sys
import tempfile

import slot1_objects as O
import slot1_pages
import slot1_panels as P
import slot1_walls
from slot1_items import ITEMS, item_37_ring, item_document
from slot1_room import C, PEN, rect, room_defs
from slot1_symbols import (DECOYS, KEY_W, KEYPAD, PAIRS, SYMBOL_WHEEL, WHEEL_H, WHEEL_W, keypad_key,
                           pair_tile, symbol, wheel_face)
from svgkit import write_layout_table, Motif, asset_dir, num, out_path, tiled, write_file

OUT = asset_dir("slot1")
PLACES_H = out_path("src", "games", "slot1", "art_places.h")
DOCS = out_path("docs", "art")

# Where close-ups put their object: centred here, at most this big (clear of the bar on the
# left, the round buttons on top and the banner at the bottom).
CLOSE_CX, CLOSE_CY, CLOSE_W, CLOSE_H = 540, 330, 640, 420


class Spot:
    """One spot: its object drawing, its box, where it stands in the room and at what scale,
    its looks (frame: state), its close-up states, an optional puzzle face and its anchors:
    name -> (x, y, width) in the object's own coordinates (width of the part placed there)."""

    def __init__(self, scene, k, draw, size, at, scale, looks, closeups, face=None, anchors=None,
                 face_anchors=None, backdrop="wall", full_canvas=False, regions=None):
        self.scene, self.k, self.draw, self.size = scene, k, draw, size
        self.at, self.scale, self.looks, self.closeups = at, scale, looks, closeups
        self.face, self.anchors, self.face_anchors = face, anchors or {}, face_anchors or {}
        self.backdrop, self.full_canvas = backdrop, full_canvas
        # A tall object's close-up may show parts of it side by side, larger:
        # [((x0, y0, x1, y1) in the drawing, (x, y) on the stage, scale), ...].
        self.regions = regions

    @property
    def key(self):
        return "%s_m%d" % (self.scene, self.k)

    def close_fit(self, w, h):
        s = min(CLOSE_W / w, CLOSE_H / h)
        return CLOSE_CX - w * s / 2, CLOSE_CY - h * s / 2, s


def tr(x, y, s):
    # The scale keeps four decimals: rounded to the pen's one, 0.45 drew at 0.5 and spilled past
    # the picture's right and bottom edges.
    return "translate(%s %s) scale(%s)" % (PEN.n(float(x)), PEN.n(float(y)), num(float(s), 4))


SPOTS = [
    # ---- "main": the fireplace wall
    Spot("main", 1, O.strongbox3, (320, 230), (150, 300), 0.42, {1: "closed", 3: "open"},
         ["closed", "opening", "open"], face=O.dial_plate3,
         anchors={"mc1": (160, 142, 190), "obj4_0": (160, 82, 80)},
         face_anchors={"d%d" % (i + 1): (130 + i * 160 + 70, 225, 112, WHEEL_W, WHEEL_H) for i in range(3)}, backdrop="table"),
    Spot("main", 2, O.mantel_clock, (220, 260), (436, 180), 0.4, {1: "bare", 3: "hands", 4: "pendulum", 5: "running"},
         ["bare", "running", "pendulum_part", "hands_part"], anchors={"mc1": (110, 130, 220, 220, 260)},
         backdrop="mantel"),
    Spot("main", 3, O.wall_cupboard, (220, 280), (192, 124), 0.4, {1: "closed", 3: "open"},
         ["closed", "opening", "open"], anchors={"mc4": (110, 145, 170)}),
    Spot("main", 4, O.symbol_box, (240, 190), (676, 310), 0.45, {1: "closed", 3: "open"},
         ["closed", "opening", "open"], face=O.dial_plate1,
         anchors={"mc5": (120, 134, 120), "obj5_0": (120, 40, 110)},
         face_anchors={"d1": (360, 220, 112, WHEEL_W, WHEEL_H)}, backdrop="table"),
    # ---- "f1": the window wall
    Spot("f1", 1, O.bird_cage, (240, 330), (444, 198), 0.3, {1: "empty", 3: "open", 4: "bird"},
         ["empty", "bird", "singing", "open"],
         anchors={"mc6": (120, 110, 90), "mc7": (120, 235, 60), "obj10_0": (178, 198, 54)}, backdrop="sill"),
    Spot("f1", 2, O.wall_safe, (240, 240), (700, 140), 0.42, {1: "closed", 3: "open"},
         ["closed", "turning", "open"], anchors={"mc8": (120, 120, 90), "obj11_0": (120, 110, 100)}),
    Spot("f1", 3, O.two_lock_cupboard, (300, 250), (680, 330), 0.48, {1: "locked", 3: "open", 4: "silver_open"},
         ["locked", "silver_open", "open"],
         anchors={"mc9": (125, 134, 60), "mc10": (175, 134, 60), "obj12_0": (150, 110, 100)}, backdrop="floor"),
    Spot("f1", 4, O.curio_cabinet, (300, 600), (140, 165), 0.48,
         {1: "locked", 3: "done", 4: "open", 5: "ready", 6: "gear", 7: "spring"},
         ["locked", "open", "pans", "ready", "gear", "spring", "done"],
         anchors={"mc24": (260, 300, 70), "mc25": (150, 190, 150), "s1": (80, 170, 64), "s2": (220, 170, 64),
                  "beam": ((O.BEAM_BOX[0] + O.BEAM_BOX[2]) / 2, (O.BEAM_BOX[1] + O.BEAM_BOX[3]) / 2,
                           O.BEAM_BOX[2] - O.BEAM_BOX[0], O.BEAM_BOX[2] - O.BEAM_BOX[0], O.BEAM_BOX[3] - O.BEAM_BOX[1]),
                  "obj13_0": (60, 233, 44), "obj14_0": (240, 233, 44),
                  "mc27": (98, 348, 80), "mc28": (206, 346, 90), "mc29": (155, 440, 70), "obj15_0": (150, 528, 60)},
         backdrop="floor", regions=[((16, 40, 284, 268), (229, 203), 1.1), ((16, 268, 290, 586), (555, 155), 1.1)]),
    Spot("f1", 5, O.window_seat, (420, 260), (386, 333), 0.45,
         {1: "closed", 3: "done", 4: "lid_up", 5: "tray_out", 6: "drawer_open"},
         ["closed", "lid_up", "tray_out", "drawer_open", "done"],
         anchors={"mc30": (60, 96, 60), "mc31": (286, 98, 70), "obj16_0": (186, 110, 60),
                  "mc33": (360, 120, 56), "mc34": (282, 200, 90), "obj17_0": (282, 196, 70)}, backdrop="floor"),
    # ---- "f2": the bookshelf-niche wall
    Spot("f2", 1, O.wall_vent, (220, 220), (190, 130), 0.45, {1: "closed", 3: "open"},
         ["closed", "open"], anchors={"mc11": (110, 110, 190), "obj20_0": (110, 110, 100)}),
    Spot("f2", 2, O.screwed_picture, (220, 260), (690, 110), 0.45, {1: "closed", 3: "open"},
         ["closed", "open"], anchors={"mc12": (110, 130, 190), "obj28_0": (110, 130, 100)}),
    Spot("f2", 3, O.desk, (440, 270), (130, 330), 0.45, {1: "stuck", 3: "open", 4: "ring", 5: "oiled"},
         ["stuck", "oiled", "ring", "open"],
         anchors={"mc13": (220, 128, 240), "mc14": (220, 92, 70), "mc15": (220, 95, 160), "obj24_0": (220, 96, 90)},
         backdrop="floor"),
    Spot("f2", 4, O.strapped_book, (240, 170), (700, 440), 0.45, {1: "closed", 3: "open"},
         ["closed", "open"], anchors={"mc16": (150, 100, 110), "obj29_0": (120, 100, 90)}, backdrop="floor"),
    Spot("f2", 5, O.clock_safe, (320, 230), (413, 331), 0.42, {1: "closed", 3: "open"},
         ["closed", "opening", "open"], face=O.clock_plate,
         anchors={"mc17": (160, 135, 190), "obj25_0": (80, 130, 80), "obj26_0": (160, 130, 80),
                  "obj27_0": (240, 130, 80)},
         face_anchors={"d1": (260, 255, 112, WHEEL_W, WHEEL_H), "d2": (460, 255, 112, WHEEL_W, WHEEL_H)}, backdrop="niche"),
    Spot("f2", 6, O.pair_board, (320, 240), (422, 204), 0.36, {1: "closed", 3: "solved"},
         ["closed", "solved"], face=P.pair_face,
         anchors={"mc40": (160, 120, 190), "obj21_0": (60, 190, 70), "obj22_0": (160, 200, 70),
                  "obj23_0": (260, 190, 70)},
         face_anchors=P.PAIR_ANCHORS, backdrop="niche"),
    # ---- "f3": the exit-door wall
    Spot("f3", 1, O.medallion_safe, (320, 240), (150, 130), 0.4, {1: "closed", 3: "open"},
         ["closed", "opening", "open"], face=O.medallion_plate,
         anchors={"mc19": (160, 120, 200), "obj31_0": (160, 120, 100)},
         face_anchors={"d1": (170, 220, 112, WHEEL_W, WHEEL_H), "d2": (550, 220, 112, WHEEL_W, WHEEL_H),
                       "socket": (360, 220, 240, 240, 240)}),
    Spot("f3", 2, O.oil_lamp, (180, 300), (262, 150), 0.4, {1: "dark", 3: "lit"},
         ["dark", "lit"], anchors={"mc20": (90, 110, 110)}),
    Spot("f3", 3, O.bell_board, (200, 300), (726, 196), 0.36, {1: "closed", 3: "open"},
         ["closed", "opening", "open"], face=O.bell_plate,
         anchors={"mc21": (100, 90, 110), "obj30_0": (100, 220, 90)},
         face_anchors={"m1": (360, 250, 190, 190, 190)}),
    Spot("f3", 4, O.wall_box, (240, 200), (180, 330), 0.42, {1: "closed", 3: "open"},
         ["closed", "open"], anchors={"mc22": (120, 100, 90), "obj32_0": (120, 100, 100)}),
    Spot("f3", 5, O.keypad, (240, 300), (622, 240), 0.3, {1: "closed"},
         ["closed", "solved"], face=O.keypad_plate,
         anchors={"mc23": (120, 150, 230)},
         face_anchors={"m%d" % (k + 1): (258 + (k % 3) * 102, 118 + (k // 3) * 102, 96, 96)
                       for k in range(9)}),
]

# Loose items: (scene, item, x, y, width) in the room.
LOOSE = [("main", 1, 440, 496, 64), ("main", 3, 352, 228, 58),
         ("f1", 6, 300, 500, 64), ("f1", 7, 760, 490, 64), ("f1", 9, 560, 520, 64),
         ("f2", 18, 590, 500, 64), ("f2", 19, 800, 470, 64)]


# ---------------------------------------------------------------- backdrops of the close-ups

# The wallpaper seen close: the room's motif, two and a half times as big.
WALLPAPER_BIG_TILE = (120, 150)
WALLPAPER_BIG = [Motif([(60, 75), (0, 0)], (0, -40), "q22 40 0 80q-22-40 0-80z", (22, 40), C["paper_motif"])]


def closeup_backdrop(kind):
    """The surroundings of a close-up: the study's wallpaper seen close, and below it the
    surface the object stands on."""
    defs, body = tiled(PEN, [(0, 0), (960, 0), (960, 640), (0, 640)], WALLPAPER_BIG_TILE, C["paper"],
                       WALLPAPER_BIG, "paper_close")
    surface = {"table": (470, C["wood_lt"]), "mantel": (520, C["wood_lt"]), "sill": (540, C["wood_lt"]),
               "floor": (560, C["floor"]), "niche": (540, C["wood_dk"]), "wall": None}[kind]
    if surface:
        y, col = surface
        body += [rect(0, y, 960, 640 - y, col), rect(0, y, 960, 8, C["brass_lt"], fill_opacity="0.35"),
                 rect(0, y + 8, 960, 30, "#000000", fill_opacity="0.15")]
    body += [rect(0, 0, 960, 640, "url(#closeglow)")]
    defs.append(PEN.radial("closeglow", [(0, "#ffd890", 0.18), (0.7, "#000000", 0), (1, "#000000", 0.35)],
                           cx=540, cy=320, r=620, user=True))
    return defs, body


# ---------------------------------------------------------------- writers

# The hotspot rings drawn (radii, "hot_<r>"): the game picks the one nearest each hotspot's box.
RINGS = (30, 45, 60, 80, 100, 120)

BOXES = {}


def place(name, x, y, w, h):
    """The box (stage units) of what lies at `name`: the game scales a part's picture to its width."""
    BOXES[name] = (x, y, w, h)


# A look's picture reaches this far (drawing units) past the object's box on every side: doors
# swing out, lids lift and shadows spread beyond it, and must not be cut at the picture's edge.
LOOK_BLEED = 60


def look_origin(spot):
    """Where a spot's look picture has its top-left in the room."""
    if spot.full_canvas:
        return 0, 0
    return spot.at[0] - LOOK_BLEED * spot.scale, spot.at[1] - LOOK_BLEED * spot.scale


def look_size(spot):
    """The size of a spot's look picture."""
    if spot.full_canvas:
        return 960, 640
    w, h = spot.size
    return round((w + 2 * LOOK_BLEED) * spot.scale + 0.49), round((h + 2 * LOOK_BLEED) * spot.scale + 0.49)


def spot_look(spot, state):
    s = spot.scale
    if spot.full_canvas:
        group = PEN.group(spot.draw(state), transform=tr(spot.at[0], spot.at[1], s))
        return PEN.document([group], title="%s look %s" % (spot.key, state))
    group = PEN.group(spot.draw(state), transform=tr(LOOK_BLEED * s, LOOK_BLEED * s, s))
    width, height = look_size(spot)
    return PEN.document([group], title="%s look %s" % (spot.key, state), width=width, height=height)


def close_up(spot, draw, size, state, title):
    ox, oy, s = spot.close_fit(*size)
    defs, body = closeup_backdrop(spot.backdrop) if not state.endswith("_part") else ([], [])
    if spot.regions and draw is spot.draw:
        for i, ((x0, y0, x1, y1), (dx, dy), k) in enumerate(spot.regions):
            cid = "part%d" % i
            defs.append('<clipPath id="%s"><rect x="%s" y="%s" width="%s" height="%s"/></clipPath>' % (
                cid, x0, y0, x1 - x0, y1 - y0))
            body += [rect(dx - 10, dy - 10, (x1 - x0) * k + 20, (y1 - y0) * k + 20, C["wood"], stroke=C["wood_edge"],
                          sw=3, rx=10),
                     PEN.group([PEN.group(draw(state), clip_path="url(#%s)" % cid)],
                               transform=tr(dx - x0 * k, dy - y0 * k, k))]
        return PEN.document(body, defs, title)
    body.append(PEN.group(draw(state), transform=tr(ox, oy, s)))
    return PEN.document(body, defs, title)


def region_point(spot, x, y):
    """Where a point of the drawing lands on a close-up made of regions, and at what scale."""
    for (x0, y0, x1, y1), (dx, dy), k in spot.regions:
        if x0 <= x <= x1 and y0 <= y <= y1:
            return dx + (x - x0) * k, dy + (y - y0) * k, k
    raise ValueError("%s: (%s, %s) lies in no region" % (spot.key, x, y))


def anchor_places(spot, anchors, size, prefix):
    """anchors: name -> (x, y, width[, art width, art height]) in the drawing's coordinates; the
    part's picture (80 x 80 unless given) is centred on (x, y) at that width; its box is where
    the picture lands."""
    ox, oy, s = spot.close_fit(*size)
    for name, a in anchors.items():
        x, y, width = a[:3]
        art_w = a[3] if len(a) > 3 else 80
        art_h = a[4] if len(a) > 4 else art_w
        if spot.regions and prefix == "close":
            cx, cy, rs = region_point(spot, x, y)
        else:
            cx, cy, rs = ox + x * s, oy + y * s, s
        k = width * rs / art_w
        place("%s.%s.%s" % (spot.key, prefix, name), cx - art_w * k / 2, cy - art_h * k / 2, art_w * k, art_h * k)


def write_spots():
    for spot in SPOTS:
        for state in sorted(set(spot.looks.values())):
            write_file(OUT, "spot_%s_%s.svg" % (spot.key, state), spot_look(spot, state))
        for state in spot.closeups:
            write_file(OUT, "close_%s_%s.svg" % (spot.key, state),
                       close_up(spot, spot.draw, spot.size, state, "%s close-up %s" % (spot.key, state)))
        if spot.face:
            write_file(OUT, "close_%s_face.svg" % spot.key,
                       close_up(spot, spot.face, (720, 440), "face", "%s puzzle face" % spot.key))
        place("%s.look" % spot.key, *look_origin(spot), *look_size(spot))
        anchor_places(spot, spot.anchors, spot.size, "close")
        anchor_places(spot, spot.face_anchors, (720, 440), "face")
        # The same anchors at scene scale, relative to the spot (reward pictures on its looks).
        for name, a in spot.anchors.items():
            x, y, width = a[:3]
            w = width * spot.scale
            bleed = 0 if spot.full_canvas else LOOK_BLEED
            bx, by = (spot.at if spot.full_canvas else (0, 0))
            x, y = x + bleed, y + bleed
            place("%s.look.%s" % (spot.key, name), bx + x * spot.scale - w / 2, by + y * spot.scale - w / 2, w, w)


def write_escape():
    for step in (1, 2, 3):
        write_file(OUT, "escape_%d.svg" % step, PEN.document(O.escape(step), title="the door opens %d" % step))


def write_parts():
    # 0 is the ten-digit drums' tenth face; 10 to 12 serve the twelve-face drum.
    for n in range(0, 13):
        write_file(OUT, "wheel_digit_%d.svg" % n,
                   PEN.document(wheel_face(label=str(n)), title="drum face %d" % n, width=WHEEL_W, height=WHEEL_H))
    for n, sym in enumerate(SYMBOL_WHEEL, 1):
        write_file(OUT, "wheel_symbol_%d.svg" % n,
                   PEN.document(wheel_face(sym=sym), title="drum face %s" % sym, width=WHEEL_W, height=WHEEL_H))
    for sym in KEYPAD:
        for pressed in (False, True):
            write_file(OUT, "key_%s_%s.svg" % (sym, "down" if pressed else "up"),
                       PEN.document(keypad_key(sym, pressed), title="key %s" % sym, width=KEY_W, height=KEY_W))
    for pressed in (False, True):
        write_file(OUT, "bell_%s.svg" % ("down" if pressed else "up"),
                   PEN.document(P.bell_key(pressed), title="bell push", width=190, height=190))
    for sym in PAIRS:
        for found in (False, True):
            write_file(OUT, "pair_%s_%d.svg" % (sym, int(found)),
                       PEN.document(pair_tile(sym, found), title="pair tile %s" % sym, width=80, height=80))
    write_file(OUT, "pair_miss.svg", PEN.document(P.pair_miss_area(), title="pair board", width=P.PAIR_W,
                                                  height=P.PAIR_H))
    write_file(OUT, "pair_cross.svg", PEN.document(P.cross(), title="miss", width=120, height=120))
    for name, missing in (("both", ("hands", "pendulum")), ("hands", ("hands",)), ("pendulum", ("pendulum",))):
        write_file(OUT, "clock_wants_%s.svg" % name, PEN.document(O.clock_wants(missing), title="clock: what is missing",
                                                                  width=220, height=260))
    write_file(OUT, "medallion_socket_lit.svg", PEN.document(
        O.medallion_socket_lit(), [PEN.radial("socketglow", [(0, "#ffe7a0", 0.75), (0.7, "#c99a3a", 0.45),
                                                             (1, "#1a100a", 1)])],
        title="medallion socket, ready", width=240, height=240))
    bw, bh = O.BEAM_BOX[2] - O.BEAM_BOX[0], O.BEAM_BOX[3] - O.BEAM_BOX[1]
    for name, leaning in (("level", False), ("leaning", True)):
        write_file(OUT, "balance_%s.svg" % name, PEN.document(O.beam_part(leaning), title="balance " + name,
                                                              width=bw, height=bh))
    # How far each pan drops (right, + ) or rises (left, -) in the close-up when the beam leans:
    # a shift (its y), not a part, so its box has no size.
    place("f1_m4.close.lean", 0, (O.balance_pan(1, True)[1] - O.balance_pan(1, False)[1]) * 1.1, 0, 0)
    for r in RINGS:
        write_file(OUT, "hot_%d.svg" % r, PEN.document(P.hot_ring(r), title="hotspot", width=2 * r, height=2 * r))
    for n in ITEMS:
        write_file(OUT, "item_%d.svg" % n, item_document(n))
    write_file(OUT, "item_37_ring.svg", PEN.document(item_37_ring(), title="The study: medallion frame",
                                                     width=80, height=80))
    for scene, n, x, y, w in LOOSE:
        place("%s.loose.obj%d_0" % (scene, n), x, y, w, w)


def write_places():
    write_layout_table(PLACES_H, [
        "The study's layout table: written by tools/art/slot1_make.py from the same table that",
        "draws the pictures. Boxes: <scene>_m<k>.<close|face|look>[.<part>], <scene>.loose.<item>,",
        "panel[.<frame>.<part>], in stage units (a part's picture is scaled to its box's width).",
        "Looks: the look art each spot shows on each of its frames (spot_<key>_<state>).",
    ], "et::slot1_art", "slot1", BOXES, {spot.key: spot.looks for spot in SPOTS}, max(RINGS))



# ---------------------------------------------------------------- contact sheets

def render(svg_path, png_path, width=None):
    cmd = ["rsvg-convert", "-o", png_path, svg_path]
    if width:
        cmd[1:1] = ["-w", str(width)]
    subprocess.run(cmd, check=True)


def room_with_spots(scene, tmp, frame):
    """A scene as the player sees it: the wall, the loose items and each spot's look on `frame`
    (its first look where it has no such frame), composed as a PNG."""
    layers = [(os.path.join(OUT, "room_%s.svg" % scene), 0, 0, None)]
    for sc, n, x, y, w in LOOSE:
        if sc == scene:
            layers.append((os.path.join(OUT, "item_%d.svg" % n), x, y, w))
    for spot in SPOTS:
        if spot.scene == scene:
            state = spot.looks.get(frame, spot.looks[1])
            x, y = look_origin(spot)
            layers.append((os.path.join(OUT, "spot_%s_%s.svg" % (spot.key, state)), round(x), round(y), None))
    cmd = ["convert"]
    for i, (svg, x, y, w) in enumerate(layers):
        png = os.path.join(tmp, "layer_%s_%d_%d.png" % (scene, frame, i))
        render(svg, png, w)
        cmd += [png] if i == 0 else [png, "-geometry", "+%d+%d" % (x, y), "-composite"]
    out = os.path.join(tmp, "scene_%s_%d.png" % (scene, frame))
    subprocess.run(cmd + [out], check=True)
    return out


def sheets():
    os.makedirs(DOCS, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        pngs = []
        for scene in ("main", "f1", "f2", "f3"):
            for label, frame in (("untouched", 1), ("solved", 3)):
                png = os.path.join(tmp, "scene_%s_%s.png" % (scene, label))
                subprocess.run(["convert", room_with_spots(scene, tmp, frame), "-resize", "480x320", png], check=True)
                pngs += ["-label", "%s, %s" % (scene, label), png]
        for name in ("playpage", "instructions", "final"):
            png = os.path.join(tmp, name + ".png")
            render(os.path.join(OUT, name + ".svg"), png, 480)
            pngs += ["-label", name, png]
        montage(pngs, os.path.join(DOCS, "slot1_contact.png"), "2x", "480x320+6+6")
        pngs = []
        for spot in SPOTS:
            # The parts that play in over a close-up are left out: they show on it.
            names = [c for c in spot.closeups if not c.endswith("_part")] + (["face"] if spot.face else [])
            for state in names:
                png = os.path.join(tmp, "close_%s_%s.png" % (spot.key, state))
                render(os.path.join(OUT, "close_%s_%s.svg" % (spot.key, state)), png, 240)
                pngs += ["-label", "%s %s" % (spot.key.replace("_", " "), state), png]
        for frame, state in P.PANEL_STATES:
            png = os.path.join(tmp, "panel_%d_%s.png" % (frame, state))
            render(os.path.join(OUT, "panel_%d_%s.svg" % (frame, state)), png, 240)
            pngs += ["-label", "panel %d %s" % (frame, state), png]
        montage(pngs, os.path.join(DOCS, "slot1_closeups.png"), "6x", "240x160+4+4")
        pngs = []
        for n, (name, _) in ITEMS.items():
            png = os.path.join(tmp, "item_%d.png" % n)
            subprocess.run(["rsvg-convert", "-w", "80", "-b", "#253063", "-o", png, os.path.join(OUT, "item_%d.svg" % n)],
                           check=True)
            pngs += ["-label", "%d %s" % (n, name), png]
        montage(pngs, os.path.join(DOCS, "slot1_items.png"), "9x", "80x80+10+6")


def montage(pngs, out, tile, geometry):
    subprocess.run(["montage", "-font", "DejaVu-Sans", "-pointsize", "13", "-background", "#202020",
                    "-fill", "#f0f0f0"] + pngs + ["-tile", tile, "-geometry", geometry, "-depth", "8", out],
                   check=True)


def main(argv):
    slot1_walls.main()
    slot1_pages.main()
    write_parts()
    write_spots()
    write_escape()
    P.write_panels(OUT, place)
    write_places()
    if "--no-sheets" not in argv:
        sheets()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
