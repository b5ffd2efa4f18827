"""The 26 items of the workshop (slot-2 game), each drawn in an 80 x 80 box: item_<n>.svg.

The same picture serves the bar, the pick-up flight and the item lying in a close-up. The clue
items (the folded note 11, the punched card 13, the ticket 25) look like paper; the two keys
(16, 24) differ in colour and bow so they cannot be mixed up.
"""

from slot2_room import PAL, PEN, circle, ellipse, path, poly, rect

EDGE = "#1b1410"
BRASS, BRASS_LT, BRASS_DK = "#c9a040", "#f0d27a", "#7a5a18"
STEEL, STEEL_LT, STEEL_DK = "#9aa4a8", "#d2dadc", "#4e585c"
RED, RED_DK = "#b8442c", "#6a2414"
PAPER, PAPER_DK = "#f4ead2", "#b8a780"
text = PEN.text


def g(items, transform):
    return PEN.group(items, transform=transform)


def key(bow, fill, light, dark, length=56):
    """A key lying across the box, bow on the left: 'ring' or 'trefoil'. The shaft and its bit are
    one outline, so the teeth hang from the shaft rather than floating beside it."""
    end = 20 + length
    blade = [(30, 36), (end, 36), (end, 56), (end - 6, 56), (end - 6, 50), (end - 11, 50), (end - 11, 54),
             (end - 16, 54), (end - 16, 44), (30, 44)]
    out = [poly(blade, fill, stroke=dark, sw=2, stroke_linejoin="round")]
    if bow == "ring":
        out += [circle(20, 40, 15, fill, stroke=dark, sw=2.5), circle(20, 40, 7, "#00000000", stroke=dark, sw=2)]
    else:
        out += [circle(14, 40, 9, fill, stroke=dark, sw=2), circle(24, 30, 9, fill, stroke=dark, sw=2),
                circle(24, 50, 9, fill, stroke=dark, sw=2), circle(20, 40, 4, dark)]
    out.append(path("M32 38.5 H%s" % (end - 2), stroke=light, sw=2))
    return out


def item_1():  # crank handle
    return [path("M14 62 L14 24 L58 24", stroke=STEEL_DK, sw=10, stroke_linecap="round", stroke_linejoin="round"),
            path("M14 62 L14 24 L58 24", stroke=STEEL, sw=6, stroke_linecap="round", stroke_linejoin="round"),
            rect(52, 16, 20, 16, STEEL_DK, stroke=EDGE, sw=2, rx=2),
            rect(6, 58, 16, 16, PAL["wood"], stroke=EDGE, sw=2, rx=6)]


def item_2():  # screwdriver
    return [g([rect(6, 32, 34, 16, RED, stroke=RED_DK, sw=2.5, rx=7), rect(10, 36, 26, 3, "#e07a5c"),
               rect(40, 37, 30, 6, STEEL, stroke=STEEL_DK, sw=2), rect(70, 35, 6, 10, STEEL_DK)],
              "rotate(-30 40 40)")]


def item_3():  # tin box with a keyhole
    return [rect(10, 26, 60, 40, PAL["teal"], stroke=EDGE, sw=2.5, rx=4),
            rect(8, 20, 64, 12, PAL["teal_lt"], stroke=EDGE, sw=2.5, rx=3),
            circle(40, 46, 5, EDGE), poly([(37, 48), (43, 48), (41, 58), (39, 58)], EDGE),
            path("M14 60 H66", stroke=PAL["teal_dk"], sw=2)]


def item_4():  # oil can
    return [path("M14 68 L20 38 H48 L54 68 Z", fill=RED, stroke=RED_DK, sw=2.5),
            path("M20 46 H48", stroke=BRASS, sw=3),
            path("M26 38 L30 28 H40 L44 38 Z", fill=BRASS, stroke=BRASS_DK, sw=2),
            path("M40 30 L72 10", stroke=BRASS_DK, sw=6), path("M40 30 L72 10", stroke=BRASS, sw=3),
            path("M52 50 q14 -2 12 12 q-2 6 -8 6", stroke=PAL["iron"], sw=4)]


def item_5():  # spanner
    return [g([rect(18, 35, 44, 10, STEEL, stroke=STEEL_DK, sw=2.5, rx=3),
               path("M4 40 a12 12 0 1 1 24 0 a12 12 0 1 1 -24 0 Z M10 34 h12 v12 h-12 Z", fill=STEEL,
                    stroke=STEEL_DK, sw=2.5, fill_rule="evenodd"),
               path("M62 28 h12 v8 h-6 v8 h6 v8 h-12 Z", fill=STEEL, stroke=STEEL_DK, sw=2.5)],
              "rotate(-35 40 40)")]


def item_6():  # cartridge fuse
    return [g([rect(20, 30, 40, 20, "#e8e2cc", stroke=EDGE, sw=2.5, rx=3),
               rect(8, 28, 14, 24, BRASS, stroke=BRASS_DK, sw=2.5, rx=3),
               rect(58, 28, 14, 24, BRASS, stroke=BRASS_DK, sw=2.5, rx=3),
               path("M24 40 H56", stroke=RED, sw=3), path("M24 46 H56", stroke=RED, sw=2)],
              "rotate(-20 40 40)")]


def item_7():  # crowbar
    return [path("M16 70 L56 16 Q62 8 70 14", stroke=EDGE, sw=10, stroke_linecap="round"),
            path("M16 70 L56 16 Q62 8 70 14", stroke=RED, sw=6, stroke_linecap="round"),
            path("M16 70 l-6 -2", stroke=RED, sw=6, stroke_linecap="round")]


def item_8():  # pliers
    return [path("M40 40 L14 70", stroke=RED_DK, sw=10, stroke_linecap="round"),
            path("M40 40 L30 72", stroke=RED_DK, sw=10, stroke_linecap="round"),
            path("M40 40 L14 70 M40 40 L30 72", stroke=RED, sw=6, stroke_linecap="round"),
            path("M40 40 L62 10 M40 40 L70 20", stroke=STEEL_DK, sw=8, stroke_linecap="round"),
            path("M40 40 L62 10 M40 40 L70 20", stroke=STEEL, sw=4, stroke_linecap="round"),
            circle(40, 40, 5, STEEL_DK)]


def item_9():  # light bulb
    return [circle(40, 32, 22, "#fff3b8", stroke=BRASS_DK, sw=2.5),
            path("M32 36 q4 -8 8 0 q4 -8 8 0", stroke=BRASS_DK, sw=2),
            rect(30, 52, 20, 16, STEEL, stroke=STEEL_DK, sw=2.5, rx=2),
            path("M30 57 H50 M30 62 H50", stroke=STEEL_DK, sw=2), rect(35, 68, 10, 6, EDGE, rx=2)]


def item_10():  # big iron door key
    return key("ring", PAL["iron_lt"], "#a9b1b5", EDGE, length=58)


def item_11():  # folded note
    return [poly([(12, 18), (68, 14), (70, 64), (14, 68)], PAPER, stroke=PAPER_DK, sw=2.5),
            path("M40 16 L42 66", stroke=PAPER_DK, sw=2),
            path("M18 30 H34 M18 40 H34 M18 50 H32 M46 30 H62 M46 40 H62", stroke="#9a8a66", sw=2.5)]


def item_12():  # battery
    return [rect(16, 20, 44, 50, "#2e4b6a", stroke=EDGE, sw=2.5, rx=4),
            rect(16, 20, 44, 14, BRASS, stroke=EDGE, sw=2.5, rx=4), rect(30, 12, 16, 9, STEEL, stroke=EDGE, sw=2),
            text(38, 58, "+", 22, "#f0d27a", weight="bold")]


def item_13():  # punched card: five round holes, then three square ones
    # Every hole well inside the card, with a gap between the round ones and the square ones.
    holes = [circle(16 + i * 7, 44, 2.5, EDGE) for i in range(5)] + [rect(50 + i * 6.5, 41.5, 4.5, 5, EDGE) for i in range(3)]
    return [rect(8, 22, 64, 40, "#e9d9a8", stroke=PAPER_DK, sw=2.5, rx=3), poly([(8, 22), (18, 22), (8, 32)], "#c8b888")] + holes


def item_14():  # cog wheel
    teeth = [PEN.group([rect(-6, -32, 12, 12, BRASS, stroke=BRASS_DK, sw=2)],
                       transform="translate(40 40) rotate(%d)" % (k * 36)) for k in range(10)]
    return teeth + [circle(40, 40, 24, BRASS, stroke=BRASS_DK, sw=2.5), circle(40, 40, 8, PAL["wood_dk"], stroke=BRASS_DK, sw=2)]


def item_15():  # white diamond
    return [poly([(20, 30), (30, 16), (50, 16), (60, 30), (40, 66)], "#f4fbff", stroke="#5e7f8e", sw=2.5),
            path("M20 30 H60 M30 16 L36 30 L40 66 M50 16 L44 30 L40 66", stroke="#7fa6b8", sw=1.8),
            poly([(30, 16), (36, 30), (44, 30), (50, 16)], "#ffffff")]


def item_16():  # small brass key, trefoil bow
    return key("trefoil", BRASS, BRASS_LT, BRASS_DK, length=46)


def item_17():  # trowel
    return [g([path("M40 8 L56 40 L40 54 L24 40 Z", fill=STEEL, stroke=STEEL_DK, sw=2.5),
               rect(37, 52, 6, 8, STEEL_DK), rect(34, 58, 12, 18, PAL["wood"], stroke=EDGE, sw=2, rx=4)],
              "rotate(25 40 40)")]


def item_18():  # drive belt
    return [ellipse(40, 40, 30, 20, "none", stroke=EDGE, sw=10), ellipse(40, 40, 30, 20, "none", stroke="#3c3c3c", sw=7),
            path("M14 34 q26 -14 52 0", stroke="#6a6a6a", sw=2)]


def item_19():  # torch
    return [g([rect(10, 32, 44, 16, "#2e6a4a", stroke=EDGE, sw=2.5, rx=3), poly([(54, 30), (68, 24), (68, 56), (54, 50)],
               STEEL, stroke=STEEL_DK, sw=2.5), ellipse(68, 40, 4, 16, "#fff3b8", stroke=STEEL_DK, sw=2),
               rect(26, 28, 8, 6, RED, stroke=EDGE, sw=1.5)], "rotate(-20 40 40)")]


def item_20():  # hex key
    return [path("M20 14 L20 60 L62 60", stroke=EDGE, sw=11, stroke_linejoin="round"),
            path("M20 14 L20 60 L62 60", stroke=STEEL_DK, sw=8, stroke_linejoin="round"),
            path("M20 14 L20 60 L62 60", stroke=STEEL_LT, sw=2, stroke_linejoin="round")]


def item_21():  # winding key (butterfly)
    return [path("M40 40 C20 10 4 30 16 44 C24 54 34 48 40 40 Z", fill=BRASS, stroke=BRASS_DK, sw=2.5),
            path("M40 40 C60 10 76 30 64 44 C56 54 46 48 40 40 Z", fill=BRASS, stroke=BRASS_DK, sw=2.5),
            rect(36, 40, 8, 30, BRASS, stroke=BRASS_DK, sw=2.5), rect(34, 66, 12, 6, BRASS_DK)]


def item_22():  # casket with a lock
    return [rect(10, 34, 60, 32, PAL["wood"], stroke=EDGE, sw=2.5, rx=3),
            path("M10 36 Q40 10 70 36 Z", fill=PAL["wood_lt"], stroke=EDGE, sw=2.5),
            rect(34, 36, 12, 14, BRASS, stroke=BRASS_DK, sw=2), circle(40, 42, 2.5, EDGE),
            path("M10 50 H70", stroke=BRASS, sw=3)]


def clock_gear(cx, cy, r, fill, edge, sw):
    """The gear on the clockwork box's front, in the bar and in its close-up alike."""
    teeth = [PEN.group([rect(-r * 0.22, -r * 1.25, r * 0.44, r * 0.5, fill, stroke=edge, sw=sw)],
                       transform="translate(%s %s) rotate(%d)" % (PEN.n(float(cx)), PEN.n(float(cy)), k * 45)) for k in range(8)]
    return teeth + [circle(cx, cy, r, fill, stroke=edge, sw=sw), circle(cx, cy, r * 0.35, "#2a1420", stroke=edge, sw=sw * 0.8)]


def item_23():  # clockwork box: a lid with a brass catch, a gear on its front
    return [rect(12, 24, 56, 44, "#6a3a6e", stroke=EDGE, sw=2.5, rx=4),
            rect(10, 18, 60, 10, "#8e56a0", stroke=EDGE, sw=2.5, rx=3), circle(40, 23, 3, BRASS, stroke=BRASS_DK, sw=1.2)] + \
        clock_gear(40, 47, 10, BRASS, BRASS_DK, 1.8)


def item_24():  # casket key: small and iron, ring bow
    return key("ring", STEEL, STEEL_LT, STEEL_DK, length=44)


def item_25():  # ticket
    return [rect(8, 24, 64, 34, "#f7c9a0", stroke="#9a5a2a", sw=2.5, rx=3),
            path("M52 24 V58", stroke="#9a5a2a", sw=2, stroke_dasharray="3 3"),
            path("M16 34 H44 M16 42 H44 M16 50 H36", stroke="#9a5a2a", sw=2.5)]


def item_26():  # brass token
    return [circle(40, 40, 26, BRASS, stroke=BRASS_DK, sw=3), circle(40, 40, 19, "none", stroke=BRASS_DK, sw=2),
            text(40, 48, "T", 24, BRASS_DK, weight="bold", family="DejaVu Serif")]


ITEMS = {
    1: ("crank handle", item_1), 2: ("screwdriver", item_2), 3: ("tin box", item_3), 4: ("oil can", item_4),
    5: ("spanner", item_5), 6: ("fuse", item_6), 7: ("crowbar", item_7), 8: ("pliers", item_8),
    9: ("light bulb", item_9), 10: ("door key", item_10), 11: ("folded note", item_11), 12: ("battery", item_12),
    13: ("punched card", item_13), 14: ("cog wheel", item_14), 15: ("white diamond", item_15),
    16: ("small brass key", item_16), 17: ("trowel", item_17), 18: ("drive belt", item_18), 19: ("torch", item_19),
    20: ("hex key", item_20), 21: ("winding key", item_21), 22: ("casket", item_22), 23: ("clockwork box", item_23),
    24: ("casket key", item_24), 25: ("ticket", item_25), 26: ("brass token", item_26),
}


def item_document(n):
    return PEN.document(ITEMS[n][1](), title="The workshop: %s" % ITEMS[n][0], width=80, height=80)
