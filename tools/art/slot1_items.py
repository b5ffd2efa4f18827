"""The study's items (slot-1 game), each drawn once in an 80 x 80 box: the same picture is the
item in the bar, the pick-up that flies into it and the pick-up lying in a close-up.

Every item is a different kind of thing, and the five keys differ in metal and bow, so each
reads on its own at bar size. ITEMS maps an item number to (name, drawing function).
"""
import math

from slot1_room import C, PEN, circle, ellipse, path, poly, rect, text
from svgkit import SERIF

EDGE = C["wood_edge"]
GOLD, GOLD_LT, GOLD_DK = C["brass"], C["brass_lt"], C["brass_dk"]
SILVER, SILVER_LT, SILVER_DK = "#c9ccd2", "#eef0f3", "#6e727a"
IRON, IRON_LT = "#3b3d42", "#6a6e76"
RED, RED_DK, RED_LT = "#a23a2a", "#5e1c12", "#cf5a40"


def g(items, transform):
    return PEN.group(items, transform=transform)


def key(bow, metal, light, dark, length=66, bit=2):
    """A key lying from bow (left) to bit (right), its middle at (40, 40)."""
    x0 = 40 - length / 2
    out = [rect(x0 + 18, 36, length - 20, 8, metal, stroke=dark, sw=2, rx=3),
           rect(x0 + 22, 37, length - 28, 2.5, light, rx=1)]
    tip = x0 + length
    teeth = "M%s 43 V55 H%s V49 H%s V55 H%s V43 Z" % (tip - 18, tip - 13, tip - 9, tip - 2)
    if bit == 1:
        teeth = "M%s 43 V56 H%s V43 Z" % (tip - 14, tip - 2)
    out.append(path(teeth, fill=metal, stroke=dark, sw=2))
    cx = x0 + 12
    if bow == "round":
        out += [circle(cx, 40, 12, metal, stroke=dark, sw=2.5), circle(cx, 40, 5, C["ink"]),
                path("M%s 31 a10 10 0 0 0 -8 8" % cx, stroke=light, sw=2.5)]
    elif bow == "heart":
        out += [path("M%s 52 L%s 38 A7 7 0 0 1 %s 30 A7 7 0 0 1 %s 38 Z" % (cx, cx - 13, cx, cx + 13),
                     fill=metal, stroke=dark, sw=2.5),
                circle(cx, 39, 3.5, C["ink"])]
    elif bow == "square":
        out += [rect(cx - 12, 28, 24, 24, metal, stroke=dark, sw=2.5, rx=3),
                rect(cx - 5, 35, 10, 10, C["ink"], rx=1),
                path("M%s 31 H%s" % (cx - 8, cx + 6), stroke=light, sw=2)]
    elif bow == "trefoil":
        for a in (-90, 30, 150):
            out.append(circle(cx + 7 * math.cos(math.radians(a)), 40 + 7 * math.sin(math.radians(a)), 6.5,
                              metal, stroke=dark, sw=2))
        out.append(circle(cx, 40, 3, C["ink"]))
    return out


def item_1():  # butterfly winding key
    return [path("M40 40 C24 18 8 22 12 36 C14 46 30 46 40 40 C30 34 22 32 18 36",
                 fill=GOLD, stroke=GOLD_DK, sw=2.5),
            path("M40 40 C56 18 72 22 68 36 C66 46 50 46 40 40", fill=GOLD, stroke=GOLD_DK, sw=2.5),
            path("M20 36 C24 30 32 32 38 38 M60 36 C56 30 48 32 42 38", stroke=GOLD_LT, sw=2),
            rect(36, 40, 8, 28, GOLD, stroke=GOLD_DK, sw=2, rx=2),
            rect(33, 62, 14, 10, GOLD_DK, stroke=EDGE, sw=2, rx=2),
            circle(40, 40, 5, GOLD_LT, stroke=GOLD_DK, sw=2)]


def item_3():  # box of matches
    return [g([rect(10, 28, 60, 30, "#e8d8a8", stroke=EDGE, sw=2.5, rx=2),
               rect(10, 28, 60, 10, RED, stroke=EDGE, sw=2, rx=2),
               rect(14, 42, 52, 12, "#6b4a2b", rx=2),
               path("M18 48 H62", stroke="#3a2414", sw=2, stroke_dasharray="3 3"),
               rect(48, 14, 4, 22, "#f0d9a0", stroke=EDGE, sw=1.5, rx=1),
               ellipse(50, 13, 4, 5, RED, stroke=RED_DK, sw=1.5),
               rect(56, 18, 4, 20, "#f0d9a0", stroke=EDGE, sw=1.5, rx=1),
               ellipse(58, 17, 4, 5, RED, stroke=RED_DK, sw=1.5)], "rotate(-8 40 40)")]


def item_4():  # round red tin with a brass rim
    return [ellipse(40, 52, 28, 10, RED_DK, stroke=EDGE, sw=2.5),
            rect(12, 34, 56, 18, RED, stroke=EDGE, sw=2.5),
            ellipse(40, 34, 28, 10, RED_LT, stroke=EDGE, sw=2.5),
            ellipse(40, 34, 20, 6, "none", stroke=GOLD, sw=3),
            path("M12 52 Q40 66 68 52", stroke=GOLD, sw=3),
            path("M36 34 l4 -3 l4 3 l-4 3 Z", fill=GOLD_LT, stroke=GOLD_DK, sw=1)]


def item_5():  # silver key, round bow
    return key("round", SILVER, SILVER_LT, SILVER_DK)


def item_6():  # horseshoe magnet
    return [path("M20 14 V44 A20 20 0 0 0 60 44 V14 H46 V44 A6 6 0 0 1 34 44 V14 Z",
                 fill=RED, stroke=RED_DK, sw=2.5),
            rect(20, 10, 14, 12, SILVER, stroke=SILVER_DK, sw=2),
            rect(46, 10, 14, 12, SILVER, stroke=SILVER_DK, sw=2),
            path("M26 26 V44 A14 14 0 0 0 34 56", stroke=RED_LT, sw=3),
            path("M8 10 l5 4 M8 20 h6 M72 10 l-5 4 M72 20 h-6", stroke=GOLD_LT, sw=2.5)]


def item_7():  # letter opener
    return [g([path("M22 40 L70 34 L76 40 L70 46 Z", fill=SILVER, stroke=SILVER_DK, sw=2.5),
               path("M26 40 L70 38", stroke=SILVER_LT, sw=2),
               rect(18, 28, 6, 24, GOLD, stroke=GOLD_DK, sw=2, rx=2),
               rect(4, 35, 16, 10, "#5a3a1e", stroke=EDGE, sw=2, rx=4),
               circle(5, 40, 4, GOLD, stroke=GOLD_DK, sw=1.5)], "rotate(-20 40 40)")]


def clock_hand(cx, cy, angle, length, width, fill="#1e1a18", edge="#000000"):
    """One clock hand turning about (cx, cy): a shaft with an arrow tip and a short tail,
    pointing `angle` degrees clockwise from twelve."""
    a = math.radians(angle)
    ux, uy = math.sin(a), -math.cos(a)        # along the hand
    vx, vy = -uy, ux                          # across it
    pts = [(-0.2, -0.5), (0.68, -0.5), (0.64, -1.5), (1.0, 0.0), (0.64, 1.5), (0.68, 0.5), (-0.2, 0.5)]
    return poly([(cx + u * length * ux + v * width * vx, cy + u * length * uy + v * width * vy) for u, v in pts],
                fill, stroke=edge, sw=max(1.0, width * 0.3))


def clock_hands(cx, cy, hour_angle, minute_angle, size, boss=True, fill="#1e1a18", edge="#000000"):
    """The pair of clock hands: a short broad hour hand and a long thin minute hand on a brass
    centre boss; size is the minute hand's length."""
    out = [clock_hand(cx, cy, hour_angle, size * 0.64, size * 0.16, fill, edge),
           clock_hand(cx, cy, minute_angle, size, size * 0.1, fill, edge)]
    if boss:
        out += [circle(cx, cy, size * 0.15, GOLD, stroke=GOLD_DK, sw=max(1.0, size * 0.04)),
                circle(cx, cy, size * 0.05, EDGE)]
    return out


def item_9():  # a pair of clock hands: the long one to twelve, the short one to four
    return clock_hands(36, 46, 120, 8, 40)


def item_10():  # small bronze key, heart bow
    return key("heart", "#b7773a", "#e6a86a", "#6b3f18", length=58, bit=1)


def item_11():  # oil can
    return [path("M16 66 L22 36 H50 L56 66 Z", fill="#c24a2a", stroke=RED_DK, sw=2.5),
            path("M22 44 H50", stroke=GOLD, sw=3),
            path("M26 36 L30 26 H42 L46 36 Z", fill=GOLD, stroke=GOLD_DK, sw=2),
            path("M44 28 L72 10", stroke=GOLD_DK, sw=6), path("M44 28 L72 10", stroke=GOLD, sw=3),
            path("M56 50 q14 -2 12 12 q-2 6 -8 6", stroke=IRON, sw=4),
            path("M22 60 H50", stroke=RED_LT, sw=2)]


def item_12():  # crank handle, its box (6..70 x 18..74) moved onto the middle of the slot
    return [g(_crank(), "translate(2 -6)")]


def _crank():
    return [path("M14 62 L14 26 L58 26", stroke=IRON, sw=9),
            path("M14 62 L14 26 L58 26", stroke=IRON_LT, sw=3),
            rect(52, 18, 18, 16, SILVER, stroke=SILVER_DK, sw=2, rx=2),
            rect(57, 23, 8, 6, IRON, rx=1),
            rect(6, 50, 16, 24, "#8a5a33", stroke=EDGE, sw=2.5, rx=6),
            path("M10 54 V70", stroke="#b07a48", sw=2)]


def medallion_half(side, digit):
    """One half of the brass medallion: a half disc with its digit; side -1 left, +1 right."""
    sweep = 0 if side < 0 else 1
    d = "M40 8 A32 32 0 0 %d 40 72 Z" % sweep
    x = 40 + side * 15
    return [path(d, fill=GOLD, stroke=GOLD_DK, sw=3),
            path("M40 14 A26 26 0 0 %d 40 66" % sweep, stroke=GOLD_LT, sw=2),
            path("M40 8 L%s 20 L40 28 L%s 38 L40 46 L%s 56 L40 72" % (40 + side * 5, 40 + side * 5,
                                                                     40 + side * 5),
                 stroke=GOLD_DK, sw=2.5),
            text(x, 52, digit, 34, EDGE, family=SERIF, weight="bold"),
            # A punched hole with a loop of cord: a loose tag to take, not a printed label.
            circle(40 + side * 13, 18, 3, EDGE),
            path("M%s 18 C%s 6 %s 0 %s 4 C%s 8 %s 14 %s 18" % (40 + side * 13, 40 + side * 13, 40 + side * 22,
                                                             40 + side * 24, 40 + side * 26, 40 + side * 20,
                                                             40 + side * 13), stroke=RED, sw=2.5)]


def item_13():
    return medallion_half(-1, "8")


def item_14():
    return medallion_half(1, "6")


def item_15():  # hat pin with a pearl head
    return [path("M18 66 L62 18", stroke=SILVER_DK, sw=4), path("M18 66 L62 18", stroke=SILVER_LT, sw=1.5),
            circle(62, 18, 9, "#f4ede0", stroke="#9a8f7e", sw=2), circle(59, 15, 3, "#ffffff"),
            rect(52, 26, 8, 4, GOLD, stroke=GOLD_DK, sw=1, transform="rotate(-47 56 28)")]


def weight(top, h, label):
    return [ellipse(40, top + h, 22, 7, GOLD_DK, stroke=EDGE, sw=2.5),
            rect(18, top, 44, h, GOLD, stroke=EDGE, sw=2.5),
            ellipse(40, top, 22, 7, GOLD_LT, stroke=EDGE, sw=2.5),
            rect(35, top - 12, 10, 10, GOLD, stroke=EDGE, sw=2, rx=2),
            circle(40, top - 14, 6, GOLD_LT, stroke=EDGE, sw=2),
            path("M22 %s V%s" % (top + 4, top + h - 2), stroke=GOLD_LT, sw=3),
            text(44, top + h - 6, label, 18, EDGE, family=SERIF, weight="bold")]


def item_16():
    return weight(40, 22, "1")


def item_17():
    return weight(28, 36, "2")


def item_18():  # blue tool tin held shut by four screws
    out = [rect(10, 20, 60, 44, "#2f5a7a", stroke="#15283a", sw=2.5, rx=5),
           rect(14, 24, 52, 10, "#4a7ea3", rx=3),
           path("M20 46 h40 M20 54 h40", stroke="#1d3a52", sw=2)]
    for x, y in ((18, 28), (62, 28), (18, 56), (62, 56)):
        out += [circle(x, y, 5, SILVER, stroke=SILVER_DK, sw=1.5),
                path("M%s %s l6 -6" % (x - 3, y + 3), stroke=SILVER_DK, sw=2)]
    return out


def item_19():  # green diary with a strap and a tiny lock
    return [rect(14, 12, 50, 58, C["leather"], stroke=C["leather_dk"], sw=2.5, rx=4),
            rect(14, 12, 8, 58, C["leather_dk"], rx=2),
            path("M62 16 V66", stroke=C["cream_dk"], sw=3),
            rect(38, 34, 30, 12, C["wood_dk"], stroke=EDGE, sw=2, rx=2),
            rect(52, 30, 14, 20, GOLD, stroke=GOLD_DK, sw=2, rx=3),
            circle(59, 38, 2.5, EDGE), path("M59 40 v5", stroke=EDGE, sw=2),
            path("M28 22 H50 M28 28 H46", stroke=GOLD_LT, sw=2)]


def item_20():  # brass songbird
    return [path("M14 46 Q20 26 40 28 Q52 18 62 24 L72 22 L64 30 Q62 50 42 54 Q26 56 14 46 Z",
                 fill=GOLD, stroke=GOLD_DK, sw=2.5),
            path("M24 42 Q36 34 50 40 Q40 50 24 42 Z", fill=GOLD_DK),
            path("M14 46 L4 40 L8 50 Z", fill=GOLD, stroke=GOLD_DK, sw=2),
            circle(58, 28, 2.5, EDGE),
            path("M36 54 V66 M46 53 V66 M32 66 h8 M42 66 h8", stroke=GOLD_DK, sw=2.5),
            path("M30 32 Q40 26 50 28", stroke=GOLD_LT, sw=2)]


TILE = "#b98a55"


def tile(shape):
    """A wooden inlay tile, its shape picked out in brass (shapes fit the puzzle box's sockets)."""
    out = [rect(12, 12, 56, 56, TILE, stroke=EDGE, sw=3, rx=6), rect(16, 16, 48, 8, "#d4a874", rx=3)]
    if shape == "circle":
        out.append(circle(40, 42, 16, GOLD, stroke=GOLD_DK, sw=2.5))
    elif shape == "square":
        out.append(rect(25, 27, 30, 30, GOLD, stroke=GOLD_DK, sw=2.5))
    else:
        out.append(poly([(40, 24), (58, 58), (22, 58)], GOLD, stroke=GOLD_DK, sw=2.5))
    return out


def item_21():
    return tile("circle")


def item_22():  # puzzle box with three shaped sockets
    return [poly([(8, 30), (40, 18), (72, 30), (40, 42)], "#9c6a3c", stroke=EDGE, sw=2.5),
            poly([(8, 30), (40, 42), (40, 70), (8, 58)], "#7a4f2b", stroke=EDGE, sw=2.5),
            poly([(40, 42), (72, 30), (72, 58), (40, 70)], "#5e3b1f", stroke=EDGE, sw=2.5),
            # The same sockets as its close-up: square on the left face, round on top, triangle on
            # the right, each drawn flat on its face.
            g([rect(-6, -6, 12, 12, "#2b1a0e", rx=1)], "matrix(1 0.375 0 1 24 50)"),
            g([circle(0, 0, 6, "#2b1a0e")], "matrix(1 0.375 -1 0.375 40 30)"),
            g([poly([(0, -7), (7, 6), (-7, 6)], "#2b1a0e")], "matrix(1 -0.375 0 1 56 50)")]


def item_23():  # screwdriver
    return [g([rect(6, 32, 30, 16, RED, stroke=RED_DK, sw=2.5, rx=7),
               path("M12 36 H30 M12 44 H30", stroke=RED_LT, sw=2),
               rect(36, 37, 30, 6, SILVER, stroke=SILVER_DK, sw=2),
               path("M66 37 L76 39 V41 L66 43 Z", fill=SILVER, stroke=SILVER_DK, sw=1.5)],
              "rotate(-30 40 40)")]


def item_24():  # brass starting lever with a ball grip
    return [path("M16 66 L60 20", stroke=GOLD_DK, sw=9), path("M16 66 L60 20", stroke=GOLD, sw=5),
            circle(62, 18, 10, "#2b1a0e", stroke=EDGE, sw=2), circle(59, 15, 3, "#6b4a3a"),
            rect(8, 60, 18, 14, GOLD_DK, stroke=EDGE, sw=2, rx=2,
                 transform="rotate(-45 17 67)")]


def item_25():  # brass T-handle
    return [rect(12, 14, 56, 14, GOLD, stroke=GOLD_DK, sw=2.5, rx=7),
            rect(34, 26, 12, 36, GOLD, stroke=GOLD_DK, sw=2.5),
            rect(30, 58, 20, 14, GOLD_DK, stroke=EDGE, sw=2, rx=2),
            rect(36, 62, 8, 6, EDGE),
            path("M18 18 H62", stroke=GOLD_LT, sw=3)]


def item_26():  # silver snuff box with a pinhole catch
    return [rect(10, 24, 60, 36, SILVER, stroke=SILVER_DK, sw=2.5, rx=6),
            rect(10, 24, 60, 10, SILVER_LT, stroke=SILVER_DK, sw=2, rx=5),
            path("M18 44 q10 -8 20 0 t20 0", stroke=SILVER_DK, sw=2),
            circle(40, 52, 3, EDGE),
            circle(40, 52, 6.5, "none", stroke=SILVER_DK, sw=1.5)]


def item_27():  # brass ring pull on its back plate
    return [rect(24, 12, 32, 22, GOLD_DK, stroke=EDGE, sw=2.5, rx=4),
            circle(32, 23, 2.5, EDGE), circle(48, 23, 2.5, EDGE),
            circle(40, 50, 18, "none", stroke=GOLD_DK, sw=8), circle(40, 50, 18, "none", stroke=GOLD, sw=4),
            path("M26 42 A16 16 0 0 1 40 33", stroke=GOLD_LT, sw=2)]


def item_28():
    return tile("square")


def item_29():  # gold key, trefoil bow
    return key("trefoil", "#e8b838", "#fde58a", "#8a6214")


def item_30():  # brass token with a bell stamped on it
    return [circle(40, 40, 28, GOLD, stroke=GOLD_DK, sw=3), circle(40, 40, 22, "none", stroke=GOLD_DK, sw=2),
            path("M30 48 Q30 28 40 28 Q50 28 50 48 Z", fill=GOLD_DK),
            rect(27, 48, 26, 4, GOLD_DK, rx=2), circle(40, 55, 3, GOLD_DK),
            path("M22 30 A22 22 0 0 1 36 18", stroke=GOLD_LT, sw=3)]


def item_31():  # iron key, square bow
    return key("square", IRON, IRON_LT, "#15161a", length=68)


def item_32():
    return tile("triangle")


def item_33():  # a tiny silver key, drawn large
    return [g(key("round", SILVER, SILVER_LT, SILVER_DK, length=54, bit=1), "rotate(-35 40 40)")]


def item_34():  # coil spring
    d = "M14 40 " + " ".join("Q%s %s %s 40" % (18 + 8 * i, 22 if i % 2 == 0 else 58, 22 + 8 * i)
                             for i in range(7))
    return [path(d + " H72", stroke=SILVER_DK, sw=6), path(d + " H72", stroke=SILVER_LT, sw=2.5),
            circle(12, 40, 4, SILVER, stroke=SILVER_DK, sw=1.5)]


def item_35():  # pendulum
    return [rect(37, 6, 6, 44, GOLD_DK, stroke=EDGE, sw=1.5),
            rect(33, 4, 14, 6, GOLD, stroke=GOLD_DK, sw=1.5, rx=2),
            circle(40, 56, 16, GOLD, stroke=GOLD_DK, sw=3),
            circle(40, 56, 9, "none", stroke=GOLD_LT, sw=2),
            path("M32 50 A10 10 0 0 1 40 46", stroke="#fff3c0", sw=2.5)]


def item_36():  # brass gear
    pts = []
    for i in range(24):
        a = math.radians(i * 15)
        r = 30 if (i // 2) % 2 == 0 else 23
        pts.append((40 + r * math.cos(a), 40 + r * math.sin(a)))
    return [poly(pts, GOLD, stroke=GOLD_DK, sw=2.5), circle(40, 40, 13, GOLD_LT, stroke=GOLD_DK, sw=2),
            circle(40, 40, 5, EDGE)]


def item_37():  # the assembled medallion: both halves joined, 8 on the left and 6 on the right
    return [circle(40, 40, 33, GOLD_DK, stroke=EDGE, sw=2)] + medallion_half(-1, "8") + medallion_half(1, "6")


def item_37_ring():
    """The medallion's frame as the bar shows it before both halves are in: its two halves are
    drawn over it (as marks) once they are placed."""
    return [circle(40, 40, 33, GOLD_DK, stroke=EDGE, sw=2), circle(40, 40, 28, "#2b1a0e"),
            path("M40 12 V68", stroke=GOLD, sw=2, stroke_dasharray="4 4")]


ITEMS = {
    1: ("winding key", item_1), 3: ("matches", item_3), 4: ("red tin", item_4),
    5: ("silver key", item_5), 6: ("magnet", item_6), 7: ("letter opener", item_7),
    9: ("clock hands", item_9), 10: ("bronze key", item_10), 11: ("oil can", item_11),
    12: ("crank handle", item_12), 13: ("medallion left half", item_13),
    14: ("medallion right half", item_14), 15: ("hat pin", item_15), 16: ("weight 1", item_16),
    17: ("weight 2", item_17), 18: ("tool tin", item_18), 19: ("diary", item_19),
    20: ("brass bird", item_20), 21: ("round tile", item_21), 22: ("puzzle box", item_22),
    23: ("screwdriver", item_23), 24: ("lever", item_24), 25: ("T-handle", item_25),
    26: ("snuff box", item_26), 27: ("ring pull", item_27), 28: ("square tile", item_28),
    29: ("gold key", item_29), 30: ("bell token", item_30), 31: ("iron key", item_31),
    32: ("triangle tile", item_32), 33: ("tiny key", item_33), 34: ("spring", item_34),
    35: ("pendulum", item_35), 36: ("gear", item_36), 37: ("medallion", item_37),
}


def item_picture(n, x=0, y=0, scale=1.0):
    """Item n drawn at (x, y), scaled: for close-ups that show an item in place."""
    return PEN.group(ITEMS[n][1](), transform="translate(%s %s) scale(%s)" % (
        PEN.n(float(x)), PEN.n(float(y)), PEN.n(float(scale))))


def item_document(n):
    body = ITEMS[n][1]()
    return PEN.document(body, title="The study: %s" % ITEMS[n][0], width=80, height=80)
