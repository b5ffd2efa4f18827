"""The study's (slot-1 game) own pages: play screen, instructions and final page.
Buttons are placed on top by code, so each page keeps their areas plain:
  playpage      x 330-630, y 330-540  (New game, Continue)
  instructions  x 360-600, y 470-560  (Start)
  final         x 200-760, y 430-540  (Play again, Next room); score box svgkit.SCORE_BOX
Run: python3 tools/art/slot1_pages.py  (writes assets/slot1/{playpage,instructions,final}.svg)."""

import random

from svgkit import SERIF, asset_dir, write_file
from slot1_room import (C, FLOOR_Y, PEN, ellipse, circle, floor_x, path, poly, rect, room, room_defs, document, text)
from slot1_walls import fireplace, hearth, niche, raised_panels

OUT = asset_dir("slot1")
BOOK_COLOURS = ["#7a2b22", C["leather"], "#5a3a1e", "#8c6a3a", "#6d2a22", C["leather_dk"],
                "#4a3020", "#9a7a44", "#3b5a47", "#823a26"]


# ---------------------------------------------------------------- play screen

def bookcase(x0, x1, seed):
    """A tall bookcase of dark wood, its shelves filled with spines of varied height."""
    rng = random.Random(seed)
    top, shelves = 96, (186, 266, 346, 426)
    out = [rect(x0, top, x1 - x0, FLOOR_Y - top, C["wood_dk"], stroke=C["wood_edge"], sw=3),
           rect(x0 + 10, top + 14, x1 - x0 - 20, FLOOR_Y - top - 24, "#2e1b0f")]
    spines, bands = [], []
    prev = top + 14
    for y in shelves:
        x = x0 + 12
        while x < x1 - 28:
            w = rng.choice((10, 12, 14, 16))
            h = rng.randint(int((y - prev) * 0.6), int((y - prev) * 0.85))
            if rng.random() < 0.08:          # an occasional gap keeps the rows lively
                x += 12
                continue
            col = rng.choice(BOOK_COLOURS)
            spines.append(rect(x, y - h, w, h, col, stroke=C["wood_edge"], sw=1.2))
            bands.append(f"M{x + 2} {y - h + 7} h{w - 4} M{x + 2} {y - 9} h{w - 4}")
            x += w + 1
        prev = y + 10
    out += spines
    out.append(path(" ".join(bands), stroke=C["brass"], sw=2))
    for y in shelves:
        out.append(rect(x0 + 8, y, x1 - x0 - 16, 10, C["wood_lt"], stroke=C["wood_edge"], sw=1.5))
    out += [rect(x0 - 8, top - 12, x1 - x0 + 16, 16, C["wood_lt"], stroke=C["wood_edge"], sw=2.5, rx=2),
            rect(x0 - 8, top - 12, x1 - x0 + 16, 4, C["brass_lt"], fill_opacity="0.5"),
            rect(x0, FLOOR_Y - 14, x1 - x0, 14, C["wood_edge"])]
    return out


def armchair():
    """A green leather wing chair with brass studs, turned towards the room."""
    lt, mid, dk = C["leather_lt"], C["leather"], C["leather_dk"]
    return [
        ellipse(222, 508, 118, 16, "#000000", fill_opacity="0.3"),
        path("M132 500 V486 M312 500 V486 M160 508 V494 M286 508 V494", stroke=C["wood_edge"], sw=7),
        # Back with wings.
        path("M142 420 V300 Q142 262 182 258 H262 Q302 262 302 300 V420 Z", fill=mid, stroke=dk, sw=3),
        path("M162 300 Q166 276 190 274 H254 Q278 276 282 300 V400 H162 Z", fill=lt),
        path("M190 290 V396 M222 284 V396 M254 290 V396", stroke=mid, sw=3),
        # Seat cushion.
        path("M150 420 Q150 402 176 400 H268 Q294 402 294 420 V446 H150 Z", fill=lt, stroke=dk, sw=3),
        path("M222 404 V444", stroke=mid, sw=3),
        # Rolled arms, the nearer right one in shade.
        path("M118 360 Q118 336 142 336 Q166 336 166 360 V488 H118 Z", fill=lt, stroke=dk, sw=3),
        path("M278 360 Q278 336 302 336 Q326 336 326 360 V488 H278 Z", fill=mid, stroke=dk, sw=3),
        path("M150 446 H294 V488 H150 Z", fill=mid, stroke=dk, sw=3),
        path("M156 452 H288", stroke=lt, sw=3),
        path("M128 356 a14 14 0 0 1 28 0 M288 356 a14 14 0 0 1 28 0", stroke=C["leather_lt"], sw=3),
        path("M172 262 h0.1 M200 260 h0.1 M228 260 h0.1 M256 260 h0.1 M284 264 h0.1 "
             "M124 400 h0.1 M124 430 h0.1 M124 460 h0.1 M320 400 h0.1 M320 430 h0.1 M320 460 h0.1",
             stroke=C["brass_lt"], sw=5),
    ]


def side_table_and_lamp():
    """A round side table with a brass reading lamp whose green shade glows warm."""
    return [
        ellipse(760, 506, 74, 12, "#000000", fill_opacity="0.3"),
        circle(790, 350, 150, "url(#tablelamp)"),
        path("M752 420 V494 H768 V420 Z", fill=C["wood"], stroke=C["wood_edge"], sw=2),
        path("M716 500 Q760 482 804 500", stroke=C["wood_edge"], sw=8),
        ellipse(760, 420, 66, 13, C["wood_lt"], stroke=C["wood_edge"], sw=2.5),
        path("M694 420 Q760 444 826 420 V428 Q760 452 694 428 Z", fill=C["wood_dk"]),
        # Two books lying on the table.
        rect(702, 398, 58, 14, "#6d2a22", stroke=C["wood_edge"], sw=1.5, rx=2),
        rect(708, 386, 48, 12, C["leather"], stroke=C["wood_edge"], sw=1.5, rx=2),
        # Lamp: brass stem, foot and a green dome shade with a lit rim.
        ellipse(790, 414, 20, 5, C["brass"], stroke=C["brass_dk"], sw=2),
        path("M790 412 V338", stroke=C["brass_dk"], sw=5),
        path("M790 412 V338", stroke=C["brass_lt"], sw=2),
        path("M752 340 Q756 300 790 298 Q824 300 828 340 Z", fill=C["leather"], stroke=C["leather_dk"], sw=2.5),
        path("M762 334 Q764 312 784 306", stroke=C["leather_lt"], sw=4),
        ellipse(790, 342, 38, 6, "#fff0c0"),
    ]


def title_plaque():
    """Leather plaque with a brass frame, hung on two chains under the cornice."""
    return [
        path("M300 74 V106 M660 74 V106", stroke=C["brass_dk"], sw=3),
        rect(256, 104, 448, 150, C["leather_dk"], stroke=C["brass"], sw=6, rx=12),
        rect(268, 116, 424, 126, "none", stroke=C["brass_lt"], sw=1.5, rx=8, stroke_opacity="0.7"),
        text(480, 192, "The Study", 64, C["brass_lt"], weight="bold", family=SERIF, box=(268, 116, 424, 126)),
        path("M352 208 H608", stroke=C["brass"], sw=2),
        poly([(480, 202), (488, 208), (480, 214), (472, 208)], C["brass"]),
        text(480, 238, "Brass, books and a locked door.", 22, C["cream"], font_style="italic", family=SERIF,
             box=(268, 116, 424, 126)),
    ]


def playpage():
    defs = room_defs() + "\n" + "\n".join([
        '<radialGradient id="tablelamp" gradientUnits="userSpaceOnUse" cx="790" cy="350" r="150">',
        '  <stop offset="0" stop-color="#ffd88a" stop-opacity="0.45"/>',
        '  <stop offset="1" stop-color="#ffd88a" stop-opacity="0"/>',
        '</radialGradient>'])
    back = bookcase(114, 246, seed=7) + bookcase(714, 846, seed=11)
    body = room(back, armchair() + side_table_and_lamp()) + title_plaque()
    return document(body, defs, "The Study: play screen")


# ---------------------------------------------------------------- instructions

def icon_turn(cx, cy):
    """Two arrows pointing apart: turn to another wall."""
    return [path(f"M{cx - 24} {cy} l12 -12 v7 h24 v-7 l12 12 l-12 12 v-7 h-24 v7 Z",
                 fill=C["brass"], stroke=C["wood_edge"], sw=2)]


def icon_look(cx, cy):
    """A magnifying glass: look closer."""
    return [path(f"M{cx + 6} {cy + 6} L{cx + 20} {cy + 20}", stroke=C["wood_edge"], sw=8),
            circle(cx - 4, cy - 4, 14, "#e9f1ee", stroke=C["brass_dk"], sw=5),
            path(f"M{cx - 12} {cy - 8} Q{cx - 10} {cy - 14} {cx - 4} {cy - 14}", stroke="#ffffff", sw=3)]


def key_shape(cx, cy, s=1.0):
    """A small brass key lying flat, bow to the left."""
    return path(f"M{cx - 16 * s} {cy} a{7 * s} {7 * s} 0 1 1 {14 * s} 0 h{18 * s} v{6 * s} h-{4 * s} v-{3 * s} "
                f"h-{4 * s} v{3 * s} h-{4 * s} v-{6 * s} h-{6 * s} a{7 * s} {7 * s} 0 0 1 -{14 * s} 0 Z "
                f"M{cx - 9 * s} {cy - 3 * s} a{3 * s} {3 * s} 0 1 0 0.1 0 Z",
                fill=C["brass"], stroke=C["wood_edge"], sw=1.5, fill_rule="evenodd")


def icon_select(cx, cy):
    """A bar slot with a bright frame around a key: the selected item."""
    return [rect(cx - 24, cy - 21, 48, 42, C["leather_dk"], stroke="#f0c24a", sw=4, rx=6),
            key_shape(cx + 1, cy + 1, 1.2)]


def icon_use(cx, cy):
    """A key moving to a keyhole: use the item where it belongs."""
    return [rect(cx + 2, cy - 20, 26, 40, C["brass"], stroke=C["brass_dk"], sw=2, rx=4),
            circle(cx + 15, cy - 6, 5.5, C["ink"]),
            poly([(cx + 13, cy - 4), (cx + 17, cy - 4), (cx + 19, cy + 11), (cx + 11, cy + 11)], C["ink"]),
            key_shape(cx - 14, cy + 2, 1.0)]


def icon_escape(cx, cy):
    """An open door with light: escape."""
    return [rect(cx - 16, cy - 22, 32, 44, "#ffe7a8", stroke=C["wood_edge"], sw=3),
            poly([(cx - 16, cy - 22), (cx - 28, cy - 26), (cx - 28, cy + 26), (cx - 16, cy + 22)],
                 C["wood"], stroke=C["wood_edge"], sw=2)]


HOW_TO = [
    (icon_turn, "Click the arrows at the sides to turn to another wall."),
    (icon_look, "Click a spot to look closer. Click Back to step away."),
    (icon_select, "Select an item in the bar; one with a magnifier opens."),
    (icon_use, "Then click the place where it belongs to use it."),
    (icon_escape, "Find the clues, open the locks and escape!"),
]


def instructions():
    body = room(niche(), gaps=[(362, 598)])
    body.append(rect(0, 0, 960, 640, "#000000", fill_opacity="0.5"))
    # Leather board with a stitched edge and brass corners, below the row of round
    # buttons at the top right (they reach down to y 90).
    body += [rect(64, 100, 832, 496, C["leather"], stroke=C["leather_dk"], sw=4, rx=18),
             rect(78, 114, 804, 468, "none", stroke=C["brass_dk"], sw=2, rx=12,
                  stroke_dasharray="8 6")]
    corners = []
    for x, y, sx, sy in ((64, 100, 1, 1), (896, 100, -1, 1), (64, 596, 1, -1), (896, 596, -1, -1)):
        corners.append(f"M{x} {y + sy * 40} V{y + sy * 10} Q{x} {y} {x + sx * 10} {y} H{x + sx * 40} Z")
    body.append(path(" ".join(corners), fill=C["brass"], stroke=C["brass_dk"], sw=2))
    # Parchment sheet.
    # The Start button lies on it at y 472-560.
    body += [rect(108, 130, 744, 452, C["cream"], stroke=C["cream_dk"], sw=3, rx=6),
             rect(116, 138, 728, 436, "none", stroke="#e8d8b4", sw=6, rx=4),
             text(480, 188, "How to play", 46, C["ink"], weight="bold", family=SERIF,
                  box=(122, 141, 716, 58)),
             path("M330 206 H456 M504 206 H630", stroke=C["brass_dk"], sw=2.5),
             poly([(480, 198), (490, 206), (480, 214), (470, 206)], C["brass"], stroke=C["brass_dk"], sw=1.5)]
    for i, (icon, line) in enumerate(HOW_TO):
        y = 256 + i * 46
        body += icon(160, y - 8)
        body.append(text(204, y, line, 23, C["ink"], family="DejaVu Sans", anchor="start",
                         box=(124, y - 26, 712, 36)))
    return document(body, room_defs(), "The Study: how to play")


# ---------------------------------------------------------------- final page

# The doorway is wider than the two buttons (x 230-730) so they stand in its light, clear of the leaves.
OPEN_X0, OPEN_X1, OPEN_TOP = 214, 746, 150


def open_leaf(hinge_x, free_x):
    """A door leaf swung open towards the viewer, seen at a slant, inner face panelled."""
    sgn = 1 if free_x > hinge_x else -1
    top_h, bot_h, top_f, bot_f = OPEN_TOP, FLOOR_Y, OPEN_TOP - 22, FLOOR_Y + 26

    def at(t, v):   # point on the leaf: t 0 hinge..1 free edge, v 0 top..1 bottom
        x = hinge_x + (free_x - hinge_x) * t
        y0 = top_h + (top_f - top_h) * t
        y1 = bot_h + (bot_f - bot_h) * t
        return x, y0 + (y1 - y0) * v
    out = [poly([at(0, 0), at(1, 0), at(1, 1), at(0, 1)], C["wood_lt"] if sgn < 0 else C["wood"],
                stroke=C["wood_edge"], sw=3)]
    for v0, v1 in ((0.06, 0.24), (0.29, 0.64), (0.69, 0.94)):
        out.append(poly([at(0.2, v0), at(0.8, v0), at(0.8, v1), at(0.2, v1)], C["wood_dk"],
                        stroke=C["wood_edge"], sw=1.5, fill_opacity="0.8"))
    # Its edge, lit by the light behind it.
    out.append(poly([at(1, 0), (at(1, 0)[0] + 6 * sgn, at(1, 0)[1] + 2), (at(1, 1)[0] + 6 * sgn, at(1, 1)[1] - 2),
                     at(1, 1)], C["brass_lt"], fill_opacity="0.7"))
    return out


def final_page():
    defs = room_defs() + "\n" + "\n".join([
        '<radialGradient id="daylight" gradientUnits="userSpaceOnUse" cx="480" cy="300" r="300">',
        '  <stop offset="0" stop-color="#fffbec"/>',
        '  <stop offset="0.55" stop-color="#fbe7b4"/>',
        '  <stop offset="1" stop-color="#eab664"/>',
        '</radialGradient>',
        '<radialGradient id="doorglow" gradientUnits="userSpaceOnUse" cx="480" cy="300" r="420">',
        '  <stop offset="0.45" stop-color="#ffd98a" stop-opacity="0.35"/>',
        '  <stop offset="1" stop-color="#ffd98a" stop-opacity="0"/>',
        '</radialGradient>',
        '<linearGradient id="spill" x1="0" y1="0" x2="0" y2="1">',
        '  <stop offset="0" stop-color="#ffe6a6" stop-opacity="0.75"/>',
        '  <stop offset="1" stop-color="#ffe6a6" stop-opacity="0.12"/>',
        '</linearGradient>'])
    x0, x1, top = OPEN_X0, OPEN_X1, OPEN_TOP
    # The glow is left out where the architrave hides it, a few pixels inside its edge so the
    # glow's own edge stays hidden at the smallest window too: a radial gradient costs every
    # pixel it covers.
    a0, a1, at = x0 - 20 + 4, x1 + 20 - 4, top - 20 + 4
    back = [
        poly([(110, 58), (850, 58), (850, FLOOR_Y), (a1, FLOOR_Y), (a1, at), (a0, at), (a0, FLOOR_Y),
              (110, FLOOR_Y)], "url(#doorglow)"),
        # Architrave and head of the same double door as the exit wall, thrown open.
        rect(x0 - 20, top - 20, x1 - x0 + 40, FLOOR_Y - top + 20, C["wood_dk"], stroke=C["wood_edge"], sw=3),
        rect(x0 - 34, top - 44, x1 - x0 + 68, 26, C["wood_lt"], stroke=C["wood_edge"], sw=2.5, rx=2),
        rect(x0 - 34, top - 24, x1 - x0 + 68, 4, C["brass"]),
    ]
    # Rays fanning out of the doorway over the floor.
    rays = []
    for a, b in ((300, 360), (420, 470), (520, 560), (610, 660)):
        rays.append(f"M{a} {FLOOR_Y} L{b} {FLOOR_Y} L{floor_x(b, 640) + 20} 640 L{floor_x(a, 640) - 20} 640 Z")
    front = [
        # The light beyond the door is not touched by the room's shading, so it goes in front.
        rect(x0, top, x1 - x0, FLOOR_Y - top, "url(#daylight)"),
        # Outside: low sunlit hills, a row of trees and a path leading away from the door.
        path(f"M{x0} 392 Q{x0 + 90} 370 {x0 + 190} 384 Q{x0 + 290} 362 {x0 + 380} 380 Q{x0 + 440} 372 {x1} 382 "
             f"V{FLOOR_Y} H{x0} Z", fill="#d8c98e"),
        path(f"M{x0 + 30} 388 a14 12 0 0 1 28 -2 a12 10 0 0 1 22 2 Z M{x1 - 110} 384 a16 14 0 0 1 32 -2 "
             f"a12 10 0 0 1 22 2 Z M{x1 - 40} 386 a12 10 0 0 1 24 0 Z", fill="#b9b27a"),
        path(f"M{x0} 410 Q{x0 + 240} 398 {x1} 412 V{FLOOR_Y} H{x0} Z", fill="#c6bd7e"),
        poly([(470, 402), (490, 402), (560, FLOOR_Y), (400, FLOOR_Y)], "#f3dfa8"),
        poly([(x0, FLOOR_Y), (x1, FLOOR_Y), (floor_x(x1, 640), 640), (floor_x(x0, 640), 640)], "url(#spill)"),
        path(" ".join(rays), fill="#fff6d8", fill_opacity="0.16"),
    ] + open_leaf(x0, x0 - 86) + open_leaf(x1, x1 + 86)
    body = room(back, front, gaps=[(x0 - 20, x1 + 20)], rug_on=False)
    body += [
        text(480, 224, "You escaped!", 60, C["ink"], weight="bold", family=SERIF),
        text(480, 280, "Score", 30, C["ink"], weight="bold", family=SERIF),
    ]
    # The empty score box: brass frame, cream face; the number is printed on it by code.
    body += PEN.score_box(rim=(C["brass"], C["wood_edge"], 2.5, 12), face=(C["cream"], C["brass_dk"], 2, 8),
                          margin=6)
    return document(body, defs, "The Study: you escaped")


def main():
    for name, build in (("playpage", playpage), ("instructions", instructions), ("final", final_page)):
        write_file(OUT, f"{name}.svg", build())


if __name__ == "__main__":
    main()
