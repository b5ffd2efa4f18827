"""The four walls of the study (slot-1 game), as empty backdrops for the scenes:
main = fireplace wall, f1 = window wall, f2 = bookshelf-niche wall, f3 = exit-door wall.
Furniture, spots, items and locks are separate clips drawn on top, so the walls stay plain
where those stand.  Run: python3 tools/art/slot1_walls.py  (writes assets/slot1/room_*.svg)."""

from slot1_room import (C, FLOOR_Y, RAIL_Y, RAIL_Y1, circle, ellipse, floor_x, path, poly, rect, room,
                            room_defs, document)
from svgkit import asset_dir, write_file

OUT = asset_dir("slot1")


def raised_panels(boxes, bevel=6):
    """Raised wooden panels (x0, y0, x1, y1): lit top-left bevel, shaded bottom-right."""
    lit, dark, face = [], [], []
    for a, t, b, btm in boxes:
        lit.append(f"M{a} {btm} V{t} H{b} L{b - bevel} {t + bevel} H{a + bevel} V{btm - bevel} Z")
        dark.append(f"M{b} {t} V{btm} H{a} L{a + bevel} {btm - bevel} H{b - bevel} V{t + bevel} Z")
        face.append(f"M{a + bevel} {t + bevel} H{b - bevel} V{btm - bevel} H{a + bevel} Z")
    return [path(" ".join(face), fill=C["wood_lt"], fill_opacity="0.5"),
            path(" ".join(lit), fill=C["wood_lt"]),
            path(" ".join(dark), fill=C["wood_dk"])]


def fireplace():
    """Chimney breast with a stone surround, wooden mantel shelf and an ember-lit firebox."""
    out = [
        # Chimney breast stands slightly forward: a cast shadow to its right, a lit edge on its left.
        rect(610, 74, 16, RAIL_Y - 74, "#000000", fill_opacity="0.22"),
        path("M350 74 V300", stroke=C["brass_dk"], sw=2, stroke_opacity="0.6"),
        path("M610 74 V300", stroke=C["wood_edge"], sw=3),
        # Stone surround with a darker right-hand edge.
        rect(364, 306, 232, FLOOR_Y - 306, C["stone"], stroke=C["stone_dk"], sw=2),
        rect(566, 308, 28, FLOOR_Y - 310, C["stone_dk"], fill_opacity="0.7"),
        path("M378 330 V438 M388 330 V438 M572 330 V438 M582 330 V438", stroke=C["stone_dk"], sw=2),
        # Firebox opening, back wall and embers.
        path("M408 450 V374 Q408 344 438 344 H522 Q552 344 552 374 V450 Z", fill="#1c110b",
             stroke=C["stone_dk"], sw=3),
        path("M424 450 L430 380 Q432 362 450 362 H510 Q528 362 530 380 L536 450 Z", fill="#2c1b12"),
        path("M432 394 H528 M430 414 H530 M428 434 H532 M460 362 V394 M500 362 V394 M446 394 V414 "
             "M480 394 V414 M514 394 V414 M462 414 V434 M498 414 V434",
             stroke="#1a0f09", sw=2),
        ellipse(480, 444, 50, 9, "#c2561f", fill_opacity="0.75"),
        ellipse(480, 444, 26, 5, "#ffb454"),
        # Keystone over the arch.
        poly([(468, 326), (492, 326), (488, 346), (472, 346)], C["stone_lt"], stroke=C["stone_dk"], sw=2),
        # Mantel shelf with its shadow on the stone.
        rect(366, 304, 228, 8, "#000000", fill_opacity="0.25"),
        rect(342, 284, 276, 16, C["wood_lt"], stroke=C["wood_edge"], sw=2, rx=2),
        rect(342, 284, 276, 4, C["brass_lt"], fill_opacity="0.55"),
        rect(354, 298, 252, 8, C["wood_dk"], stroke=C["wood_edge"], sw=2),
    ]
    return out


def hearth():
    y1 = 480
    return [poly([(346, FLOOR_Y), (614, FLOOR_Y), (floor_x(614, y1) + 6, y1), (floor_x(346, y1) - 6, y1)],
                 C["stone"], stroke=C["stone_dk"], sw=2),
            poly([(480, FLOOR_Y), (614, FLOOR_Y), (floor_x(614, y1) + 6, y1), (480, y1)], "#000000",
                 fill_opacity="0.12")]


def window_defs():
    return "\n".join([
        '<linearGradient id="dusk" x1="0" y1="0" x2="0" y2="1">',
        '  <stop offset="0" stop-color="#1d2a44"/>',
        '  <stop offset="0.6" stop-color="#45507a"/>',
        '  <stop offset="1" stop-color="#d89a5a"/>',
        '</linearGradient>'])


def window():
    """A tall sash window onto a dusk sky over rooftops, with green velvet curtains."""
    out = [
        rect(370, 92, 220, 212, C["wood_dk"], stroke=C["wood_edge"], sw=3),
        rect(386, 106, 188, 188, "url(#dusk)"),
        # Moon, a few stars and the roofline across the street.
        path("M536 132 a16 16 0 1 0 14 24 a13 13 0 1 1 -14 -24 Z", fill=C["cream"]),
        path("M412 128 h2 M446 118 h2 M500 140 h2 M424 170 h2 M560 190 h2 M470 176 h2",
             stroke="#f7ecd0", sw=2.5),
        path("M386 294 V252 H404 V240 H412 V252 L436 232 L460 252 H474 V262 H500 V244 L520 228 L540 244 V238 "
             "H548 V250 H574 V294 Z", fill="#191c29"),
        path("M420 270 h8 v8 h-8 Z M512 262 h8 v8 h-8 Z", fill="#e7b45c"),
        # Glass sheen.
        path("M398 198 L440 112 L456 112 L414 198 Z M492 290 L540 196 L552 196 L504 290 Z",
             fill="#ffffff", fill_opacity="0.10"),
        # Sash bars: heavy meeting rail and centre bar, light muntins.
        path("M434 106 V294 M526 106 V294 M386 154 H574 M386 246 H574", stroke=C["wood_dk"], sw=4),
        rect(476, 106, 8, 188, C["wood"], stroke=C["wood_edge"], sw=1.5),
        rect(386, 196, 188, 8, C["wood"], stroke=C["wood_edge"], sw=1.5),
        # Sill.
        rect(360, 296, 240, 16, C["wood_lt"], stroke=C["wood_edge"], sw=2, rx=2),
        rect(360, 296, 240, 4, C["brass_lt"], fill_opacity="0.5"),
        rect(368, 312, 224, 6, "#000000", fill_opacity="0.25"),
    ]
    return out


def curtains():
    out = []
    # Left curtain catches the light, right one is in shade.
    for sign, body, fold, edge in ((-1, C["leather_lt"], C["leather"], C["leather_dk"]),
                                   (1, C["leather"], C["leather_dk"], "#13291f")):
        def X(x):
            return 480 + sign * (480 - x)  # mirror of a left-hand x
        outline = (f"M{X(316)} 90 H{X(398)} Q{X(394)} 190 {X(362)} 258 Q{X(374)} 350 {X(384)} 446 "
                   f"H{X(310)} Q{X(316)} 350 {X(332)} 258 Q{X(314)} 176 {X(316)} 90 Z")
        out.append(path(outline, fill=body, stroke=edge, sw=2.5))
        out.append(path(f"M{X(338)} 96 Q{X(344)} 190 {X(346)} 258 M{X(362)} 96 Q{X(366)} 180 {X(354)} 258 "
                        f"M{X(346)} 264 Q{X(340)} 360 {X(332)} 444 M{X(358)} 264 Q{X(362)} 360 {X(364)} 444",
                        stroke=fold, sw=5))
        # Brass tie-back.
        out.append(rect(min(X(326), X(370)), 250, 44, 12, C["brass"], stroke=C["brass_dk"], sw=2, rx=6))
    # Pelmet with a scalloped hem and brass trim, rod ends.
    scallop = "M300 80 H660 V108 " + " ".join(f"Q{660 - 30 * i - 15} 124 {660 - 30 * (i + 1)} 108"
                                              for i in range(12)) + " Z"
    out += [path(scallop, fill=C["leather"], stroke=C["leather_dk"], sw=2.5),
            rect(300, 80, 360, 6, C["brass"], stroke=C["brass_dk"], sw=1.5),
            rect(300, 100, 360, 4, C["brass_dk"], fill_opacity="0.7"),
            circle(294, 90, 9, C["brass"], stroke=C["brass_dk"], sw=2),
            circle(666, 90, 9, C["brass"], stroke=C["brass_dk"], sw=2)]
    return out


def window_light_on_floor():
    y1 = 600
    return [poly([(396, FLOOR_Y + 2), (564, FLOOR_Y + 2), (floor_x(600, y1), y1), (floor_x(372, y1), y1)],
                 "#ffe2a8", fill_opacity="0.10")]


def niche():
    """A built-in arched bookshelf niche: a row of books on the top shelf, the rest left free."""
    out = [
        rect(596, 110, 16, 340, "#000000", fill_opacity="0.2"),
        path("M362 450 V172 A118 80 0 0 1 598 172 V450 Z", fill=C["wood"], stroke=C["wood_edge"], sw=3),
        path("M380 440 V178 A100 66 0 0 1 580 178 V440 Z", fill="#2e1b0f", stroke=C["wood_edge"], sw=2),
        # Reveals: the left one in shade, the right one facing the light.
        path("M380 440 V178 A100 66 0 0 1 420 132 L424 150 A84 52 0 0 0 396 186 V428 Z", fill="#231409"),
        path("M580 440 V178 A100 66 0 0 0 540 132 L536 150 A84 52 0 0 1 564 186 V428 Z", fill=C["wood_dk"]),
        path("M396 428 V186 A84 52 0 0 1 564 186 V428 Z", fill="#3a2414"),
        # Shadow under the arch crown.
        path("M396 186 A84 52 0 0 1 564 186 V196 A84 46 0 0 0 396 196 Z", fill="#000000",
             fill_opacity="0.3"),
        # Brass keystone.
        poly([(470, 92), (490, 92), (486, 116), (474, 116)], C["brass"], stroke=C["brass_dk"], sw=2),
    ]
    # Shelves: lit front edge, shadow line beneath.
    for y in (200, 290):
        out += [rect(392, y, 176, 10, C["wood_lt"], stroke=C["wood_edge"], sw=2),
                rect(396, y + 10, 168, 6, "#000000", fill_opacity="0.3")]
    out += [rect(380, 428, 200, 22, C["wood_dk"], stroke=C["wood_edge"], sw=2),
            rect(380, 428, 200, 3, C["wood_lt"])]
    # Books on the top shelf: spines with brass bands; one leans on the last.
    books = [(400, 14, 58, "#7a2b22"), (414, 12, 52, C["leather"]), (426, 16, 62, "#5a3a1e"),
             (442, 12, 50, "#8c6a3a"), (454, 14, 56, "#6d2a22"), (468, 12, 60, C["leather_dk"]),
             (480, 16, 54, "#4a3020")]
    spines, bands = [], []
    for x, w, h, col in books:
        spines.append(rect(x, 200 - h, w, h, col, stroke=C["wood_edge"], sw=1.5))
        bands.append(f"M{x + 2} {200 - h + 8} h{w - 4} M{x + 2} {200 - 12} h{w - 4}")
    out += spines
    out.append(path(" ".join(bands), stroke=C["brass"], sw=2.5))
    out.append(poly([(498, 200), (511, 200), (534, 150), (522, 145)], "#7a5a2a", stroke=C["wood_edge"], sw=1.5))
    # A short stack lying on the second shelf, to one side.
    out += [rect(528, 274, 36, 16, "#6d2a22", stroke=C["wood_edge"], sw=1.5),
            rect(531, 260, 31, 14, C["leather"], stroke=C["wood_edge"], sw=1.5),
            path("M531 282 h30 M534 267 h26", stroke=C["brass"], sw=2)]
    return out


DOOR_LEAVES = ((372, 478), (482, 588))   # the exit's double door, leaf x spans
DOOR_TOP = 152


def door():
    """The exit: a pair of panelled doors in a heavy architrave with a brass-beaded head.
    The leaves are left plain (no handle, no lock) so the door's own clip can sit on them."""
    out = [
        rect(608, 112, 16, 338, "#000000", fill_opacity="0.2"),
        rect(352, 132, 256, 318, C["wood_dk"], stroke=C["wood_edge"], sw=3),
        rect(359, 139, 242, 311, "none", stroke=C["wood_lt"], sw=2, stroke_opacity="0.6"),
        rect(338, 112, 284, 24, C["wood_lt"], stroke=C["wood_edge"], sw=2.5, rx=2),
        rect(338, 130, 284, 4, C["brass"]),
        rect(348, 102, 264, 10, C["wood_dk"], stroke=C["wood_edge"], sw=2),
    ]
    boxes = []
    for x0, x1 in DOOR_LEAVES:
        out.append(rect(x0, DOOR_TOP, x1 - x0, FLOOR_Y - DOOR_TOP, C["wood"], stroke=C["wood_edge"], sw=2.5))
        a, b = x0 + 14, x1 - 14
        boxes += [(a, 168, b, 226), (a, 242, b, 350), (a, 366, b, 434)]
    out += raised_panels(boxes)
    out.append(rect(372, DOOR_TOP, 6, FLOOR_Y - DOOR_TOP, "#000000", fill_opacity="0.25"))
    return out


def threshold():
    y1 = 458
    return [poly([(368, FLOOR_Y), (592, FLOOR_Y), (floor_x(592, y1), y1), (floor_x(368, y1), y1)],
                 C["brass"], stroke=C["brass_dk"], sw=1.5)]


def side_table(x0, x1, top, foot):
    """A small wooden table standing on the floor in front of the wall: its top at `top`, its
    legs down to `foot`, a soft shadow under it."""
    return [ellipse((x0 + x1) / 2, foot, (x1 - x0) / 2 + 6, 7, "#000000", fill_opacity="0.3"),
            rect(x0 + 10, top + 12, 10, foot - top - 12, C["wood_dk"], stroke=C["wood_edge"], sw=2),
            rect(x1 - 20, top + 12, 10, foot - top - 12, C["wood_dk"], stroke=C["wood_edge"], sw=2),
            rect(x0 + 16, top + 14, x1 - x0 - 32, 22, C["wood"], stroke=C["wood_edge"], sw=2),
            rect(x0, top, x1 - x0, 14, C["wood_lt"], stroke=C["wood_edge"], sw=2.5, rx=2),
            rect(x0, top, x1 - x0, 3, C["brass_lt"], fill_opacity="0.5")]


def low_cabinet(x0, x1, top, foot):
    """A low two-door cabinet against the wall."""
    mid = (x0 + x1) / 2
    return [ellipse(mid, foot, (x1 - x0) / 2 + 8, 7, "#000000", fill_opacity="0.3"),
            rect(x0, top + 10, x1 - x0, foot - top - 14, C["wood"], stroke=C["wood_edge"], sw=2.5),
            rect(x0 + 8, top + 18, mid - x0 - 12, foot - top - 34, C["wood_lt"], stroke=C["wood_edge"], sw=2),
            rect(mid + 4, top + 18, x1 - mid - 12, foot - top - 34, C["wood_lt"], stroke=C["wood_edge"], sw=2),
            circle(mid - 8, (top + foot) / 2, 4, C["brass"], stroke=C["brass_dk"], sw=1.5),
            circle(mid + 8, (top + foot) / 2, 4, C["brass"], stroke=C["brass_dk"], sw=1.5),
            rect(x0 - 6, top, x1 - x0 + 12, 12, C["wood_lt"], stroke=C["wood_edge"], sw=2.5, rx=2)]


WALLS = {
    "main": ("The study: fireplace wall", fireplace(),
             hearth() + side_table(140, 300, 396, 478) + low_cabinet(660, 820, 396, 470), [(364, 596)], ""),
    "f1": ("The study: window wall", window(), curtains() + window_light_on_floor(), [], window_defs()),
    "f2": ("The study: bookshelf niche wall", niche(), [], [(362, 598)], ""),
    "f3": ("The study: exit door wall", door(), threshold(), [(352, 608)], ""),
}


def build(name):
    title, back, front, gaps, extra_defs = WALLS[name]
    defs = room_defs() + ("\n" + extra_defs if extra_defs else "")
    # Front pieces of f1 (curtains) hang on the wall, so they go before the floor light.
    body = room(back, front, gaps)
    return document(body, defs, title)


def main():
    for name in WALLS:
        write_file(OUT, f"room_{name}.svg", build(name))


if __name__ == "__main__":
    main()
