#!/usr/bin/env python3
"""Where every part of the garden-house game (slot 3) lies: one box per part, in stage
coordinates (960 x 640), from which the art is drawn and the game takes its tap areas.

Run:  python3 tools/art/slot3_layout.py   writes src/games/slot3/art_places.h, the game's layout table

Keys: <scene>.<part> for what stands in a scene (spot looks "main.m1", loose items
"main.s1", the fish "main.mm"), <scene>_<spot>.<part> for a part of a close-up
("main_m2.k1", "f2_m1.pt1"), panel<frame>.<part> for the close-up panel's frames.
A look's art is drawn on a canvas of its box's size and shown at the box's top-left; a
close-up is a full-stage picture shown at (0, 0); an item (item_<n>, 80 x 80) is scaled to
its pick-up's box. The game taps a part anywhere in its box.

Layout rules: y < 95 stays calm (round buttons), y >= 490 between x 250 and 620 is the item
bar, y >= 590 the advert banner; the left and right edges at mid height hold the arrows.
"""
import os

import svgkit

PLACES_H = svgkit.out_path("src", "games", "slot3", "art_places.h")

BOXES = {
    # ------------------------------------------------ scene "main", the entry hall
    "main.m1": (215, 322, 150, 80),     # stone plaque on the knee wall: arrows, dust over a number
    "main.m2": (30, 380, 110, 80),      # small arrow-key box on the left wall's foot
    "main.m3": (810, 170, 100, 90),     # digit-wheel box on the right wall
    "main.m4": (250, 430, 120, 50),     # iron grate in the floor
    "main.m5": (590, 410, 150, 70),     # chest with five footprint wheels
    "main.m6": (610, 262, 90, 60),      # flower pot on the right knee wall
    "main.m7": (250, 140, 80, 110),     # net bag hanging by a cord at the left window
    "main.m8": (405, 118, 150, 292),    # the arched exit door in the middle pillar
    "main.mm": (770, 420, 150, 70),     # the fish pond (the fish hotspot)
    "main.s1": (110, 300, 56, 56),      # roman numeral V, loose on the sill
    # ------------------------------------------------ scene "f1", the potting room
    "f1.m1": (230, 330, 120, 80),       # log with an icon set in it (the axe splits it)
    "f1.m2": (620, 220, 60, 90),        # four-key box on the right post
    "f1.m3": (540, 330, 80, 60),        # drain pipe with scissors stuck in it (the rod)
    "f1.m4": (400, 210, 160, 110),      # stone wall panel with five sockets (see dc)
    "f1.dc": (400, 210, 160, 110),      # its tap area, where the panel is
    "f1.m5": (90, 120, 110, 80),        # stork's nest on the left, high up (ladder at df)
    "f1.m6": (700, 110, 110, 80),       # number painted high on the right wall (ladder at dd)
    "f1.df": (95, 430, 110, 40),        # worn floor mark: the ladder's start place
    "f1.dd": (690, 430, 110, 40),       # worn floor mark: the ladder's second place
    "f1.lad": (0, 0, 90, 270),          # the ladder (placed with its foot on df or dd)
    "f1.mush": (470, 392, 70, 60),      # the mushroom hotspot in the scene
    "f1.mush.pt1": (480, 402, 50, 50),  # roman numeral I under it
    "f1.s1": (340, 415, 56, 56),        # green egg, loose in a pot
    "f1.s2": (590, 410, 70, 70),       # the rod, loose on the floor
    # ------------------------------------------------ scene "f2", the garden room
    "f2.m1": (215, 190, 140, 110),      # stone tablet with three icon-shaped hollows
    "f2.m2": (420, 300, 120, 100),      # round stone disc on a plinth (the ring puzzle)
    "f2.m3": (660, 210, 80, 70),        # bird's nest with a numeral in it
    "f2.m4": (680, 400, 130, 70),       # locked tool box
    "f2.s1": (150, 420, 70, 70),       # the axe, loose
    "f2.s2": (110, 330, 56, 56),        # roman numeral II, loose
    "f2.s3": (800, 420, 70, 70),       # the stick, loose
    # ------------------------------------------------ close-ups (full-stage pictures)
    "main_m1.w1": (300, 150, 360, 300),   # the dusty plaque: where the brush goes
    "main_m2.m1": (430, 140, 100, 90),    # arrow keys laid out as a cross: up, left, down, right
    "main_m2.m2": (310, 240, 100, 90),
    "main_m2.m3": (430, 340, 100, 90),
    "main_m2.m4": (550, 240, 100, 90),
    "main_m2.pt1": (440, 250, 80, 80),
    "main_m3.d1": (270, 200, 90, 130),    # four digit wheels in a row
    "main_m3.d2": (380, 200, 90, 130),
    "main_m3.d3": (490, 200, 90, 130),
    "main_m3.d4": (600, 200, 90, 130),
    "main_m3.pt1": (440, 360, 80, 80),
    "main_m4.w1": (280, 170, 400, 230),   # the grate's gap: where the rod goes
    "main_m4.pt1": (440, 250, 80, 80),
    "main_m5.d1": (215, 190, 90, 120),    # five footprint wheels in a row
    "main_m5.d2": (315, 190, 90, 120),
    "main_m5.d3": (415, 190, 90, 120),
    "main_m5.d4": (515, 190, 90, 120),
    "main_m5.d5": (615, 190, 90, 120),
    "main_m5.pt1": (440, 340, 80, 80),
    "main_m6.s2": (430, 200, 100, 100),   # the yellow egg in the pot
    "main_m7.w1": (430, 90, 100, 150),    # the cord the bag hangs by: where the scissors go
    "main_m7.pt1": (440, 330, 80, 80),
    "main_m8.w1": (420, 230, 120, 120),   # the door's lock
    "main_mm.w1": (770, 420, 150, 70),    # the pond
    "main_mm.pt1": (815, 420, 60, 60),    # the speared fish
    "main_mm.ss": (770, 420, 150, 70),    # the ripples left on the pond
    "f1_m1.w1": (300, 180, 360, 240),     # the log: where the axe goes
    "f1_m1.pt1": (440, 270, 80, 80),
    "f1_m2.m1": (600, 200, 80, 100),      # keys marked 4 1 3 2 (m1..m4), standing 1 2 3 4 left to right
    "f1_m2.m2": (300, 200, 80, 100),
    "f1_m2.m3": (500, 200, 80, 100),
    "f1_m2.m4": (400, 200, 80, 100),
    "f1_m2.pt1": (440, 330, 80, 80),
    "f1_m3.w1": (360, 140, 240, 300),     # the pipe's mouth: where the rod goes
    "f1_m3.pt1": (440, 260, 80, 80),
    "f1_m4.r1": (185, 150, 110, 130),     # the five sockets, I to V left to right
    "f1_m4.r2": (305, 150, 110, 130),
    "f1_m4.r3": (425, 150, 110, 130),
    "f1_m4.r4": (545, 150, 110, 130),
    "f1_m4.r5": (665, 150, 110, 130),
    "f1_m4.clue": (190, 320, 580, 110),   # footprint clue, shown once all five are in
    "f1_m5.w1": (330, 120, 300, 300),     # the stork: where the fish goes
    "f1_m5.pt1": (440, 300, 80, 80),
    "f2_m1.w1": (250, 130, 460, 300),     # the tablet
    "f2_m1.b1": (290, 190, 110, 110),     # its three hollows
    "f2_m1.b2": (425, 190, 110, 110),
    "f2_m1.b3": (560, 190, 110, 110),
    "f2_m1.pt1": (440, 330, 80, 80),
    "f2.m2.pt1": (450, 310, 60, 60),      # the brush, on the solved disc as it rests in the scene
    "f2_m3.s2": (430, 220, 100, 100),     # numeral III in the nest
    "f2_m4.w1": (400, 220, 160, 140),     # the tool box's lock
    "f2_m4.pt1": (440, 260, 80, 80),
    # ------------------------------------------------ close-up panel frames (full-stage)
    "panel2.w1": (330, 200, 300, 120),    # the stick: tap it to lay it on the block
    "panel2.w2": (330, 200, 300, 120),    # then where the knife goes
    "panel2.pt1": (440, 230, 80, 80),     # the sharp stick
    "panel3.w1": (330, 140, 300, 300),    # the folded paper
    "panel4.w1": (280, 150, 400, 280),    # the egg holder
    "panel4.b1": (330, 230, 70, 90),      # its four cups: green, yellow, red, blue
    "panel4.b2": (420, 230, 70, 90),
    "panel4.b3": (510, 230, 70, 90),
    "panel4.b4": (600, 230, 70, 90),
    "panel.btn": (860, 100, 60, 60),      # the panel's close button
    "panel4.say": (180, 438, 600, 48),    # what the holder waits for next
    "clues.cc": (890, 515, 50, 50),       # the clue viewer's button
    "clues.ftn": (726, 104, 60, 60),      # its page's close button (the page: 180, 100, 600, 380)
    "clues.w1": (200, 404, 60, 60),       # its page buttons
    "clues.w2": (700, 404, 60, 60),
    "clues.num": (420, 420, 120, 30),     # "2 / 4"
    "f2_m2.note": (712, 322, 236, 160),   # the ring board says what it waits for, then how it is played
}

# A look is drawn a little inside its box, so its outline and the shadow under it are not cut
# off at the box's edges: (dx, dy, sx, sy) for a box w x h.
def look_inset(w, h):
    return 2, 2, (w - 11) / w, (h - 12) / h


def in_look(key, fx, fy, fw, fh):
    """A place given as fractions of the look of spot `key`, in stage units."""
    x, y, w, h = BOXES[key]
    dx, dy, sx, sy = look_inset(w, h)
    return (x + dx + fx * w * sx, y + dy + fy * h * sy, fw * w * sx, fh * h * sy)


# What the room views show once done, drawn in the looks' own places: the tablet's three
# sun hollows ("f2.m1.b1" …) and the wall panel's five numeral sockets ("f1.dc.r1" …).
def _room_slots():
    x, y, w, h = BOXES["f2.m1"]
    for i in range(3):
        BOXES["f2.m1.b%d" % (i + 1)] = in_look("f2.m1", 0.1 + 0.3 * i, 0.15, 0.22, 0.22 * w / h)
    for i in range(5):
        BOXES["f1.dc.r%d" % (i + 1)] = in_look("f1.dc", 0.03 + 0.2 * i, 0.2, 0.14, 0.55)


_room_slots()

# The ring puzzle ("f2_m2"): the centre of its five circles, their radii (circle 1 innermost)
# and the size of a tile; position p of a circle lies at -90 + 45 (p - 1) degrees, clockwise
# from straight up. The turn buttons `rr` of rings 1 to 4 lie in these boxes.
RING_CENTRE = (480, 275)
RING_RADII = (42, 80, 118, 156, 194)
RING_TILE = 34
RING_BUTTONS = {1: (30, 150, 70, 70), 2: (30, 240, 70, 70), 3: (860, 150, 70, 70), 4: (860, 240, 70, 70)}


def num(v):
    return svgkit.num(float(v))


def write_places():
    ring = ["inline constexpr double kRingCentreX = %s, kRingCentreY = %s;" % tuple(map(num, RING_CENTRE)),
            "inline constexpr double kRingRadii[5] = {%s};" % ", ".join(map(num, RING_RADII)),
            "inline constexpr double kRingTile = %s;" % num(RING_TILE),
            "inline constexpr ArtBox kRingButtons[4] = {"]
    for k in sorted(RING_BUTTONS):
        x, y, w, h = RING_BUTTONS[k]
        ring.append('    {"r%d.rr", %s, %s, %s, %s},' % (k, num(x), num(y), num(w), num(h)))
    ring.append("};")
    svgkit.write_layout_table(PLACES_H, [
        "The garden house's layout table: written by tools/art/slot3_layout.py.",
        "Boxes: <scene>.<part>, <scene>_<spot>.<part>, panel<frame>.<part>; x, y, w, h in stage units.",
    ], "et::slot3_art", "slot3", BOXES, size_places=1, extra=ring)


if __name__ == "__main__":
    write_places()
