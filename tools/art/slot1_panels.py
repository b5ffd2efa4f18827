"""The study's item close-ups (the close-up panel's frames 3 to 8), the pair-find board's face
and the small parts placed on close-ups (hotspot rings, the bell push, the miss cross).

A panel frame is a card PANEL_W x PANEL_H; the game places the panel at PANEL_AT.
"""
import math

from slot1_room import C, PEN, circle, path, poly, rect, text
from slot1_items import item_picture
from slot1_objects import brass_plate, keyhole, note, screw
from slot1_symbols import DECOYS, KEYPAD, PAIRS, symbol
from svgkit import SERIF, write_file

EDGE = C["wood_edge"]
B, BL, BD = C["brass"], C["brass_lt"], C["brass_dk"]
DARK = "#1a100a"

PANEL_AT = (180, 96)
PANEL_W, PANEL_H = 640, 440
# The picture's box reaches past the card's top-left corner, where nothing moves: the rim's
# outline straddles the card's edge, and the puzzle box's open lid rises above the card.
PANEL_BOX = (-2, -14, PANEL_W + 10, PANEL_H + 26)  # the shadow below and to the right, clear of the edge


def card():
    """The panel's card: a leather-topped tray with a brass rim, the item laid on it."""
    return [rect(6, 10, PANEL_W, PANEL_H, "#000000", fill_opacity="0.4", rx=26),
            rect(0, 0, PANEL_W, PANEL_H, C["wood_dk"], stroke=EDGE, sw=3, rx=26),
            rect(14, 14, PANEL_W - 28, PANEL_H - 28, C["leather"], stroke=B, sw=3, rx=18),
            rect(24, 24, PANEL_W - 48, PANEL_H - 48, "none", stroke=C["leather_lt"], sw=1.5, rx=14)]


def big(n, cx, cy, size):
    return item_picture(n, cx - size / 2, cy - size / 2, size / 80.0)


def diary(state):
    out = card()
    if state == "open":
        out += [poly([(70, 60), (320, 80), (320, 400), (70, 380)], "#f3e8cf", stroke="#b9a27a", sw=2),
                poly([(320, 80), (570, 60), (570, 380), (320, 400)], "#efe2c2", stroke="#b9a27a", sw=2),
                path("M320 80 V400", stroke="#b9a27a", sw=3)]
        # Left page: the door keypad as a 3 x 3 grid; the three keys to press carry 1, 2, 3.
        order = {"star": "1", "sun": "2", "moon": "3"}
        for k, sym in enumerate(KEYPAD):
            x, y = 100 + (k % 3) * 66, 120 + (k // 3) * 66
            lit = sym in order
            out.append(rect(x, y, 58, 58, "#f8f1de" if not lit else "#f3d98a", stroke="#8a6a2a", sw=2, rx=6))
            out += symbol(sym, x + 29, y + 29, 18, C["wood"] if lit else "#cdbf9f",
                          edge=EDGE if lit else "#cdbf9f")
            if lit:
                out += [circle(x + 50, y + 8, 12, "#a23a2a", stroke="#5e1c12", sw=2),
                        text(x + 50, y + 15, order[sym], 18, C["cream"], family=SERIF, weight="bold")]
        # Right page: the same three keys in order, with arrows.
        for i, sym in enumerate(("star", "sun", "moon")):
            y = 130 + i * 84
            out += [text(372, y + 12, "%d" % (i + 1), 30, C["ink"], family=SERIF, weight="bold")]
            out += symbol(sym, 440, y, 28, C["wood"])
            if i < 2:
                out.append(path("M440 %s V%s M432 %s L440 %s L448 %s" % (y + 36, y + 52, y + 44, y + 52, y + 44),
                                stroke=C["ink"], sw=3))
        return out
    # A pale mat under the green diary, which would sink into the green leather of the card.
    out += [rect(150, 50, 340, 340, "#e6d8b8", stroke=B, sw=3, rx=18), big(19, 320, 220, 300)]
    return out


def snuff_box(state):
    out = card()
    if state == "open":
        out += [poly([(150, 170), (490, 170), (470, 60), (170, 60)], "#9aa0a8", stroke="#6e727a", sw=3),
                rect(140, 170, 360, 180, "#c9ccd2", stroke="#6e727a", sw=3, rx=16),
                rect(160, 186, 320, 150, "#7a2b22", stroke="#5e1c12", sw=2, rx=10)]
        return out
    return out + [big(26, 320, 220, 340)]


def tool_tin(state):
    out = card()
    if state == "open":
        out += [rect(120, 110, 400, 260, "#2f5a7a", stroke="#15283a", sw=3, rx=14),
                rect(140, 130, 360, 220, "#15283a", rx=8),
                poly([(120, 110), (520, 110), (560, 40), (160, 40)], "#4a7ea3", stroke="#15283a", sw=3)]
        return out
    return out + [big(18, 320, 220, 330)]


def puzzle_box(state):
    """Stage by stage, one socket shows at a time; the others hide under brass covers."""
    out = card()
    out += [poly([(90, 150), (320, 70), (550, 150), (320, 230)], "#9c6a3c", stroke=EDGE, sw=3),
            poly([(90, 150), (320, 230), (320, 400), (90, 320)], "#7a4f2b", stroke=EDGE, sw=3),
            poly([(320, 230), (550, 150), (550, 320), (320, 400)], "#5e3b1f", stroke=EDGE, sw=3)]
    if state == "open":
        out += [poly([(90, 150), (320, 70), (340, -10), (110, 60)], "#9c6a3c", stroke=EDGE, sw=3),
                poly([(150, 150), (320, 92), (490, 150), (320, 208)], DARK)]
        return out
    sockets = [("square", 205, 270, CUBE_LEFT), ("circle", 320, 150, CUBE_TOP), ("triangle", 440, 270, CUBE_RIGHT)]
    done = {"square": 0, "circle": 1, "triangle": 2, "open": 3}[state]
    for i, (shape, x, y, face) in enumerate(sockets):
        # Each socket, cover and placed tile lies flat on its face of the box, in its perspective.
        if i < done:
            tile = {"square": 28, "circle": 21, "triangle": 32}[shape]
            parts = [big(tile, 0, 0, 110)]
        elif i == done:
            parts = socket(shape, 0, 0)
        else:
            parts = [circle(0, 0, 48, B, stroke=BD, sw=3), circle(0, 0, 8, BD)]
        out.append(on_face(face, x, y, parts))
    return out


# How a flat square maps onto the puzzle box's faces: where one unit along x and along y goes.
CUBE_TOP = ((1.0, 0.348), (-1.0, 0.348))
CUBE_LEFT = ((0.85, 0.296), (0, 0.95))
CUBE_RIGHT = ((0.85, -0.296), (0, 0.95))


def on_face(face, x, y, parts):
    (ax, ay), (bx, by) = face
    return PEN.group(parts, transform="matrix(%s %s %s %s %s %s)" % tuple(PEN.n(float(v)) for v in (ax, ay, bx, by, x, y)))


def socket(shape, x, y):
    out = [rect(x - 56, y - 56, 112, 112, "#3a2414", stroke=EDGE, sw=3, rx=10)]
    dash = {"stroke": BL, "sw": 3, "stroke_dasharray": "8 6"}
    if shape == "square":
        out.append(rect(x - 28, y - 28, 56, 56, DARK, **dash))
    elif shape == "circle":
        out.append(circle(x, y, 30, DARK, **dash))
    else:
        out.append(poly([(x, y - 32), (x + 34, y + 28), (x - 34, y + 28)], DARK, **dash))
    return out


def red_tin(state):
    out = card()
    if state == "open":
        out += [path("M150 250 Q150 330 320 340 Q490 330 490 250 Z", fill="#5e1c12", stroke=EDGE, sw=3),
                rect(150, 190, 340, 60, "#a23a2a", stroke=EDGE, sw=3),
                circle(320, 190, 0.1, "none"),
                path("M150 190 Q320 230 490 190 Q320 150 150 190 Z", fill="#3a0e08", stroke=EDGE, sw=3),
                path("M170 120 Q320 40 480 110 L470 140 Q320 80 180 150 Z", fill="#cf5a40", stroke=EDGE, sw=3)]
        return out
    return out + [big(4, 320, 220, 340)]


def assembly(state):
    """The medallion frame: two half sockets; assembled, the whole medallion reading 8 | 6."""
    out = card()
    out += [circle(320, 220, 170, C["wood"], stroke=EDGE, sw=4), circle(320, 220, 150, "#2b1a0e", stroke=B, sw=3)]
    if state == "assembled":
        out.append(big(37, 320, 220, 300))
        out += [text(320, 410, "8  |  6", 24, C["cream"], family=SERIF, weight="bold")]
    else:
        out += [path("M320 74 V366", stroke=BL, sw=3, stroke_dasharray="10 8")]
    return out


PANEL_STATES = [(3, "locked"), (3, "open"), (4, "closed"), (4, "open"), (5, "closed"), (5, "open"),
                (6, "square"), (6, "circle"), (6, "triangle"), (6, "open"), (7, "closed"), (7, "open"),
                (8, "sockets"), (8, "assembled")]
DRAW = {3: diary, 4: snuff_box, 5: tool_tin, 6: puzzle_box, 7: red_tin, 8: assembly}
# Parts on the panel frames, in card coordinates: name -> (x, y, width).
PANEL_PARTS = {
    3: {"mc46": (400, 220, 110)},
    4: {"mc45": (320, 262, 90), "obj33_0": (320, 240, 120)},
    5: {"mc47": (320, 220, 330), "obj34_0": (320, 240, 140)},
    6: {"mc48": (205, 270, 120), "mc49": (320, 150, 120), "mc50": (440, 270, 120), "obj35_0": (320, 150, 130)},
    7: {"mc44": (320, 210, 330), "obj36_0": (320, 260, 130)},
    8: {"mc1": (320, 220, 340), "s1": (320, 220, 300), "s2": (320, 220, 300)},
}


def write_panels(out_dir, place):
    for frame, state in PANEL_STATES:
        write_file(out_dir, "panel_%d_%s.svg" % (frame, state),
                   PEN.document(DRAW[frame](state), title="item close-up %d %s" % (frame, state),
                                width=PANEL_BOX[2], height=PANEL_BOX[3], view_box=" ".join(map(str, PANEL_BOX))))
    # The assembly's marks: each half as it lies in its socket.
    for side, n in (("left", 13), ("right", 14)):
        write_file(out_dir, "panel_8_half_%s.svg" % side,
                   PEN.document([big(n, 150, 150, 300)], title="medallion half", width=300, height=300))
    place("panel", PANEL_AT[0], PANEL_AT[1], PANEL_W, PANEL_H)
    for frame, parts in PANEL_PARTS.items():
        for name, (x, y, w) in parts.items():
            # (x, y) is the part's centre, w its square's side.
            place("panel.%d.%s" % (frame, name), x - w / 2, y - w / 2, w, w)


# ---------------------------------------------------------------- close-up parts

def hot_ring(r):
    """A tappable place on a close-up: a thin dashed brass outline, so the player sees where to
    try. It has no fill: whatever lies inside it (a symbol, an item) stays uncovered."""
    return [circle(r, r, r - 2, "none", stroke=BL, sw=1.5, stroke_dasharray="7 6", stroke_opacity="0.85")]


def bell_key(pressed):
    d = 6 if pressed else 0
    return [circle(95, 95, 92, B, stroke=BD, sw=4), circle(95, 95 + d, 60, C["cream"], stroke=BD, sw=5),
            circle(95, 95 + d, 40, "#d8c9a6" if not pressed else "#c4b38e")]


def cross():
    return [path("M20 20 L100 100 M100 20 L20 100", stroke="#5e1c12", sw=22),
            path("M20 20 L100 100 M100 20 L20 100", stroke="#d0402a", sw=14)]


# The pair-find board's face (720 x 440 drawing): 14 tiles in two rows; s k / n k are the pairs,
# the rest are odd ones out drawn into the miss area `wrg`.
PAIR_W, PAIR_H = 640, 360
PAIR_ROWS = [["s1", "d0", "s2", "d1", "s3", "n4", "d2"],
             ["d3", "n3", "n1", "d4", "s4", "d5", "n2"]]
PAIR_ANCHORS = {"wrg": (360, 220, PAIR_W, PAIR_W, PAIR_H), "xmark": (360, 220, 120, 120, 120)}


def tile_centre(row, col):
    return 40 + 55 + col * 88, 40 + 110 + row * 140


for _r, _row in enumerate(PAIR_ROWS):
    for _c, _name in enumerate(_row):
        if _name[0] in "sn":
            _x, _y = tile_centre(_r, _c)
            PAIR_ANCHORS[_name] = (_x, _y, 80)


def pair_face(state):
    out = [rect(0, 0, 720, 440, C["wood"], stroke=EDGE, sw=4, rx=14), rect(20, 20, 680, 400, "#2f4a3b", stroke=EDGE, sw=2, rx=8)]
    out += [text(360, 70, "Find the pairs", 30, C["cream"], family=SERIF, weight="bold")]
    return out


def pair_miss_area():
    """The board under the tiles (the miss area): the odd tiles are part of it."""
    out = [rect(0, 0, PAIR_W, PAIR_H, "#2f4a3b", fill_opacity="0.9", rx=8),
           # The area lies over the face's heading, so it carries the heading too.
           text(PAIR_W / 2, 30, "Find the pairs", 30, C["cream"], family=SERIF, weight="bold")]
    for r, row in enumerate(PAIR_ROWS):
        for c, name in enumerate(row):
            if name[0] == "d":
                x, y = tile_centre(r, c)
                x, y = x - 40, y - 40      # drawing coordinates (720 x 440) to the area's own
                out += [PEN.group([rect(2, 2, 76, 76, C["cream"], stroke=BD, sw=3, rx=8)] +
                                  symbol(DECOYS[int(name[1])], 40, 40, 26, C["wood"]),
                                  transform="translate(%s %s)" % (x - 40, y - 40))]
    return out
