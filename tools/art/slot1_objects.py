"""The study's spots (slot-1 game): every object the player can zoom into, drawn once in its own
box for each of its states. The same drawing, scaled down, is the spot's look in the room and,
scaled up, its close-up, so the player always knows where they are.

Each function takes the state name and returns SVG elements in the object's own coordinates.
"""
import math

from slot1_room import C, PEN, circle, ellipse, path, poly, rect, text
from slot1_symbols import SYMBOL_WHEEL, WHEEL_H, WHEEL_W, hand_icon, star_pts, symbol, wheel_face
from slot1_items import clock_hands, item_picture
from svgkit import SERIF

EDGE = C["wood_edge"]
W, WL, WD = C["wood"], C["wood_lt"], C["wood_dk"]
B, BL, BD = C["brass"], C["brass_lt"], C["brass_dk"]
DARK = "#1a100a"
GLASS = "#bcd6d0"


def shadow(cx, y, rx, ry=8):
    return ellipse(cx, y, rx, ry, "#000000", fill_opacity="0.3")


def plank_box(x, y, w, h, tone=W, top=0, edge=EDGE):
    """A wooden box front with a lit top face of depth `top` and a dark base line."""
    out = []
    if top:
        out.append(poly([(x, y), (x + w, y), (x + w - top * 0.6, y - top), (x + top * 0.6, y - top)],
                        WL, stroke=edge, sw=2.5))
    out += [rect(x, y, w, h, tone, stroke=edge, sw=3, rx=3),
            rect(x + 4, y + h - 10, w - 8, 6, WD, rx=2)]
    return out


def brass_plate(x, y, w, h, rx=8):
    return [rect(x, y, w, h, B, stroke=BD, sw=2.5, rx=rx), rect(x + 4, y + 4, w - 8, 5, BL, rx=3)]


def screw(x, y, r=6):
    return [circle(x, y, r, "#c9ccd2", stroke="#6e727a", sw=1.5),
            path("M%s %s l%s %s" % (x - r * 0.6, y + r * 0.6, r * 1.2, -r * 1.2), stroke="#6e727a", sw=2)]


def keyhole(cx, cy, s, fill=DARK):
    return [circle(cx, cy, s, fill), poly([(cx - s * 0.55, cy + s * 0.4), (cx + s * 0.55, cy + s * 0.4),
                                           (cx + s * 0.8, cy + s * 2.3), (cx - s * 0.8, cy + s * 2.3)], fill)]


def note(x, y, w, h, rot=0):
    """A cream paper card pinned to something."""
    return [PEN.group([rect(x + 3, y + 4, w, h, "#000000", fill_opacity="0.25", rx=3),
                       rect(x, y, w, h, "#f3e8cf", stroke="#b9a27a", sw=2, rx=3),
                       circle(x + w / 2, y + 8, 4, "#a23a2a", stroke="#5e1c12", sw=1.5)],
                      transform="rotate(%s %s %s)" % (rot, x + w / 2, y + h / 2))]


# ---------------------------------------------------------------- "main": the fireplace wall

def strongbox3(state):
    """Brass-bound strongbox with three number drums ("main" m1); 320 x 230."""
    out = [shadow(160, 226, 150, 8)]
    if state in ("open", "opening"):
        lift = 120 if state == "open" else 60
        out += [poly([(20, 70), (300, 70), (290, 70 - lift), (30, 70 - lift)], WD, stroke=EDGE, sw=3),
                poly([(34, 70 - 8), (286, 70 - 8), (280, 70 - lift + 10), (40, 70 - lift + 10)], "#4a1f18")]
    out += plank_box(20, 70, 280, 150, W, top=0)
    out += [rect(20, 70, 280, 14, B, stroke=BD, sw=2), rect(20, 196, 280, 14, B, stroke=BD, sw=2),
            rect(40, 70, 16, 150, B, stroke=BD, sw=2), rect(264, 70, 16, 150, B, stroke=BD, sw=2)]
    if state not in ("open", "opening"):
        out += [rect(16, 40, 288, 34, WL, stroke=EDGE, sw=3, rx=4), rect(16, 40, 288, 8, BL, fill_opacity="0.5")]
    else:
        out += [rect(40, 84, 240, 40, "#2b120c", stroke=EDGE, sw=2)]
    # The dial plate with three drum windows.
    out += brass_plate(74, 104, 172, 76)
    # The drums show 1 1 1 until the box opens, then the faces that opened it.
    for i, digit in enumerate("111" if state == "closed" else "623"):
        out += [rect(88 + i * 52, 112, 40, 60, DARK, rx=4),
                text(108 + i * 52, 154, digit, 30, C["cream"], family=SERIF, weight="bold")]
    return out


def dial_plate3(state):
    """The strongbox's dial plate close to: three drum windows (wheels d1-d3 go in them); 720 x 440."""
    return ([rect(0, 0, 720, 440, W, stroke=EDGE, sw=4, rx=10), rect(0, 0, 720, 30, B, stroke=BD, sw=2)]
            + brass_plate(100, 90, 520, 260, rx=18)
            + [rect(130 + i * 160, 140, 140, 170, DARK, rx=10) for i in range(3)]
            + [path("M130 380 H590", stroke=BD, sw=3)])


def mantel_clock(state):
    """Mantel clock with a pendulum window ("main" m2); 220 x 260. States say what is in place:
    "bare", "pendulum", "hands" (hands set, the window dark), "both", "running"."""
    if state == "pendulum_part":     # only the pendulum, for the close-up's part that swings in
        return [path("M110 172 L110 214", stroke=BD, sw=3), circle(110, 218, 11, B, stroke=BD, sw=2)]
    if state == "hands_part":        # only the hands, set at twenty-five past ten
        return clock_at_1025()
    out = [shadow(110, 256, 100, 6),
           path("M20 250 V110 Q20 20 110 20 Q200 20 200 110 V250 Z", fill=W, stroke=EDGE, sw=3),
           path("M34 240 V112 Q34 36 110 36 Q186 36 186 112 V240 Z", fill=WL),
           rect(12, 238, 196, 16, WD, stroke=EDGE, sw=2.5, rx=3),
           circle(110, 100, 64, BD, stroke=EDGE, sw=2.5), circle(110, 100, 58, C["cream"], stroke=B, sw=3)]
    for h in range(1, 13):
        # All on one circle near the rim, a size that leaves 11, 12 and 1 a clear gap between them.
        a, r = math.radians(h * 30 - 90), 47
        out.append(text(110 + r * math.cos(a), 100 + r * math.sin(a) + 4, str(h), 11, C["ink"], family=SERIF,
                        weight="bold"))
    # Pendulum window.
    show_pendulum = state in ("pendulum", "both", "running")
    out += [rect(70, 170, 80, 62, DARK if state == "hands" else "#3a2a1c", stroke=B, sw=3, rx=6)]
    if show_pendulum:
        swing = 14 if state == "running" else 0
        out += [path("M110 172 L%s 214" % (110 + swing), stroke=BD, sw=3),
                circle(110 + swing, 218, 11, B, stroke=BD, sw=2)]
    if state in ("hands", "both", "running"):
        out += clock_at_1025()
    else:
        out.append(circle(110, 100, 5, B, stroke=BD, sw=1.5))
    return out


def clock_wants(missing):
    """The mantel clock's places still empty, outlined in the shape of what goes there: the
    hands on the dial, the pendulum in its window. In the clock's own coordinates (220 x 260)."""
    out = []
    if "hands" in missing:
        out.append(PEN.group(clock_hands(110, 100, (10 + 25 / 60) * 30, 25 * 6, 37, boss=False, fill="none",
                                         edge=BD), stroke_dasharray="5 4"))
        out.append(circle(110, 100, 62, "none", stroke=BD, sw=2, stroke_dasharray="6 5"))
    if "pendulum" in missing:
        out += [path("M110 174 L110 206", stroke=BL, sw=3, stroke_dasharray="5 4"),
                circle(110, 218, 12, "none", stroke=BL, sw=3, stroke_dasharray="5 4"),
                rect(66, 166, 88, 70, "none", stroke=BL, sw=2, rx=8, stroke_dasharray="6 5")]
    return out


def clock_at_1025():
    """The mantel clock's hands at twenty-five past ten: the minute hand on 5, the hour hand five
    twelfths of the way from 10 to 11."""
    return clock_hands(110, 100, (10 + 25 / 60) * 30, 25 * 6, 37)


def wall_cupboard(state):
    """Small carved cupboard hung on the wall ("main" m3); 220 x 280. Open, it shows the bell card:
    the bell push drawn with six strokes beside it."""
    out = [rect(10, 10, 200, 260, WD, stroke=EDGE, sw=3, rx=6), rect(10, 10, 200, 20, W, stroke=EDGE, sw=2)]
    inner = [rect(28, 40, 164, 210, "#2b1a0e", stroke=EDGE, sw=2)]
    if state in ("open", "opening"):
        out += inner
        if state == "open":
            out += note(48, 58, 124, 170, rot=-3)
            out += bell_push_picture(110, 112, 0.7)
            out.append(path(" ".join("M%s 176 V214" % (66 + i * 18) for i in range(6)), stroke=C["ink"], sw=5))
            out.append(path("M60 196 H166", stroke="#a23a2a", sw=0))
        w = 40 if state == "open" else 110
        out += [poly([(10, 30), (10 + w * 0.25, 22), (10 + w * 0.25, 268), (10, 262)], W, stroke=EDGE, sw=3)]
    else:
        out += [rect(28, 40, 164, 210, W, stroke=EDGE, sw=3, rx=4),
                rect(44, 56, 132, 78, WL, stroke=EDGE, sw=2, rx=3), rect(44, 152, 132, 80, WL, stroke=EDGE, sw=2, rx=3),
                poly(star_pts(110, 95, 22, n=4, inner=0.4, rot=-90), B, stroke=BD, sw=2),
                circle(176, 146, 8, B, stroke=BD, sw=2)]
    return out


def symbol_box(state):
    """Small walnut box with one symbol drum ("main" m4); 240 x 190."""
    out = [shadow(120, 186, 110, 7)]
    if state == "open":
        out += [poly([(22, 70), (218, 70), (210, -10), (30, -10)], WD, stroke=EDGE, sw=3),
                poly([(34, 66), (206, 66), (200, 4), (40, 4)], C["leather"])]
    out += plank_box(20, 70, 200, 110, "#5a3a1e")
    if state != "open":
        out += [rect(16, 46, 208, 28, "#6b4427", stroke=EDGE, sw=3, rx=4)]
    else:
        out += [rect(30, 74, 180, 24, C["leather_dk"], stroke=EDGE, sw=2)]
    out += brass_plate(84, 96, 72, 76)
    # The window stays dark: a face drawn here would contradict the drum the close-up shows.
    out.append(rect(98, 104, 44, 60, DARK, rx=4))
    return out


def dial_plate1(state):
    """The symbol box's dial close to: one drum window; 720 x 440."""
    out = [rect(0, 0, 720, 440, "#5a3a1e", stroke=EDGE, sw=4, rx=10)] + brass_plate(250, 80, 220, 280, rx=18)
    out.append(rect(290, 135, 140, 170, DARK, rx=10))
    return out


# ---------------------------------------------------------------- "f1": the window wall

def bird_cage(state):
    """Brass bird cage on a stand ("f1" m1); 240 x 330. States: "empty", "bird", "singing", "open"."""
    out = [shadow(120, 326, 70, 6),
           rect(110, 250, 20, 70, BD, stroke=EDGE, sw=2), ellipse(120, 322, 50, 8, BD, stroke=EDGE, sw=2),
           ellipse(120, 248, 96, 14, W, stroke=EDGE, sw=3),
           rect(24, 222, 192, 26, W, stroke=EDGE, sw=3, rx=4)]
    # The winding stem in the base, where the butterfly key goes: a square arbor in a brass
    # collar, with an arrow round it saying which way to wind.
    out += [circle(120, 235, 10, B, stroke=BD, sw=2), circle(120, 235, 6.5, DARK),
            rect(117, 232, 6, 6, BL, stroke=BD, sw=1),
            path("M104 229 A17 17 0 0 1 136 229", stroke=BL, sw=2),
            poly([(136, 224), (140, 231), (132, 231)], BL)]
    door_open = state == "open"
    # Bars; with the door open the bars of the doorway stop at its top, leaving the opening clear.
    bars = " ".join("M%s %s V%s" % (34 + i * 19, 150 if door_open and 150 < 34 + i * 19 < 206 else 222,
                                    86 + abs(i - 9) * 4) for i in range(10))
    out += [path("M30 222 V110 Q30 30 120 30 Q210 30 210 110 V222", fill="#2b3a33", fill_opacity="0.35",
                 stroke=B, sw=4)]
    out += [rect(100, 120, 40, 6, WD, stroke=EDGE, sw=1.5)]  # perch
    if state in ("bird", "singing", "open"):
        out.append(item_picture(20, 78, 70, 1.05))
    if state == "singing":
        out += [path("M170 70 q10 -14 4 -26 M186 92 q14 -10 8 -24", stroke=BL, sw=3),
                circle(170, 72, 5, BL), circle(186, 94, 5, BL)]
    out.append(path(bars, stroke=BD, sw=3))
    out += [path("M120 30 V12", stroke=B, sw=5), circle(120, 10, 8, "none", stroke=B, sw=4)]
    if door_open:
        out += [rect(150, 150, 56, 70, "none", stroke=BD, sw=2),
                poly([(206, 150), (236, 140), (236, 214), (206, 220)], "none", stroke=B, sw=3)]
    else:
        out += [rect(150, 150, 56, 70, "none", stroke=B, sw=4), circle(178, 185, 5, BL, stroke=BD, sw=1.5)]
    return out


def wall_safe(state):
    """Small iron wall safe with a socket for a missing T-handle ("f1" m2); 240 x 240."""
    out = [rect(6, 6, 228, 228, WD, stroke=EDGE, sw=3, rx=6)]
    if state == "open":
        out += [rect(24, 24, 192, 192, "#15110e", stroke=EDGE, sw=2),
                rect(24, 150, 192, 8, "#3a3d44"),
                poly([(24, 24), (-30, 40), (-30, 212), (24, 216)], "#4a4d55", stroke="#1c1d21", sw=3)]
        return out
    out += [rect(24, 24, 192, 192, "#4a4d55", stroke="#1c1d21", sw=3, rx=4),
            rect(34, 34, 172, 172, "none", stroke="#6a6e76", sw=2, rx=3),
            circle(120, 120, 40, "#3b3d42", stroke="#1c1d21", sw=3)]
    out += [rect(112, 108, 16, 24, DARK)]  # the empty square socket
    if state == "turning":
        out += [rect(84, 112, 72, 14, B, stroke=BD, sw=2, rx=7, transform="rotate(40 120 120)")]
    for x, y in ((44, 44), (196, 44), (44, 196), (196, 196)):
        out.append(circle(x, y, 5, "#6a6e76"))
    return out


def two_lock_cupboard(state):
    """Low cupboard with a silver and a gold lock ("f1" m3); 300 x 250.
    States: "locked", "silver_open", "open"."""
    out = [shadow(150, 246, 140, 7)] + plank_box(10, 40, 280, 200, W, top=20)
    if state == "open":
        out += [rect(26, 56, 248, 168, "#2b1a0e", stroke=EDGE, sw=2), rect(26, 150, 248, 8, WD),
                poly([(26, 56), (-10, 46), (-10, 232), (26, 224)], W, stroke=EDGE, sw=3),
                poly([(274, 56), (310, 46), (310, 232), (274, 224)], W, stroke=EDGE, sw=3)]
        return out
    out += [rect(26, 56, 122, 168, WL, stroke=EDGE, sw=2.5, rx=3), rect(152, 56, 122, 168, WL, stroke=EDGE, sw=2.5, rx=3)]
    # Silver lock on the left door, gold lock on the right.
    out += [rect(108, 110, 34, 48, "#c9ccd2", stroke="#6e727a", sw=2.5, rx=4)]
    if state == "locked":
        out += keyhole(125, 126, 6)
    else:
        out += [rect(121, 120, 8, 28, "#6e727a", rx=2)]
    out += [rect(158, 110, 34, 48, "#e8b838", stroke="#8a6214", sw=2.5, rx=4)] + keyhole(175, 126, 6)
    return out


BALANCE_LEAN = 7      # degrees the beam leans to the heavier weight


def balance_pan(side, leaning):
    """The middle of the left (-1) or right (1) pan of the curio cabinet's balance."""
    a = math.radians(BALANCE_LEAN if leaning else 0)
    return 150 + side * 70 * math.cos(a), 204 + side * 70 * math.sin(a)


def balance_beam(leaning):
    """The balance's beam with its chains and pans, level or leaning right (the 2 is heavier)."""
    out = [PEN.group([rect(60, 118, 180, 8, B, stroke=BD, sw=2)],
                     transform="rotate(%s 150 122)" % (BALANCE_LEAN if leaning else 0))]
    for side in (-1, 1):
        cx, cy = balance_pan(side, leaning)
        top = cy - 78
        out += [path("M%s %s L%s %s M%s %s L%s %s" % (cx, top, cx - 34, cy - 4, cx, top, cx + 34, cy - 4),
                     stroke=BD, sw=2),
                ellipse(cx, cy, 40, 10, B, stroke=BD, sw=2.5)]
    return out


# The beam part's picture covers this box of the cabinet's drawing.
BEAM_BOX = (30, 100, 270, 230)


def beam_part(leaning):
    x0, y0, x1, y1 = BEAM_BOX
    return [PEN.group(balance_beam(leaning), transform="translate(%s %s)" % (-x0, -y0))]


def curio_cabinet(state):
    """Tall glass-fronted curio cabinet ("f1" m4); 300 x 600. Inside: a balance with two pans
    that take the weights (marks s1, s2 sit over them) and a clockwork with a gear socket, a
    spring barrel and a lever slot. States: "locked", "open", "pans" (as "open", the beam left to
    its part), "ready" (weighed, waiting for the gear), "gear", "spring", "done"."""
    out = [shadow(150, 596, 140, 8),
           rect(10, 20, 280, 570, W, stroke=EDGE, sw=3, rx=6), rect(0, 6, 300, 24, WL, stroke=EDGE, sw=3, rx=4),
           rect(26, 46, 248, 520, "#241208", stroke=EDGE, sw=2)]
    # Shelf with the balance (pans at x 80 and 220, y 210). Once both weights are in (from
    # "ready" on) they stay drawn in the pans, and the beam leans to the heavier 2.
    # In "pans" (the close-up where the weights go on) the beam is a part of its own, which
    # leans as soon as both weights are on.
    weighed = state in ("ready", "gear", "spring", "done")
    out += [rect(26, 250, 248, 10, WD), rect(145, 120, 10, 130, BD, stroke=EDGE, sw=1.5),
            poly([(138, 248), (162, 248), (150, 226)], B, stroke=BD, sw=2)]
    if state != "pans":
        out += balance_beam(weighed)
    if weighed:
        for side, item in ((-1, 16), (1, 17)):
            cx, cy = balance_pan(side, True)
            out.append(item_picture(item, cx - 28, cy - 50, 0.7))
    # Clockwork: a plate with the gear socket, the spring barrel and the lever slot, over a drawer.
    # Only the place the next part goes is outlined, in that part's own shape.
    out += [rect(40, 290, 220, 200, "#3a2a1c", stroke=BD, sw=3, rx=8)]
    hint = dict(stroke=BL, sw=3, stroke_dasharray="8 6")
    if state in ("gear", "spring", "done"):
        out.append(item_picture(36, 50, 300, 1.2))
    else:
        out.append(circle(98, 348, 8, DARK))
        if state == "ready":
            teeth = []
            for i in range(24):
                a = math.radians(i * 15)
                r = 36 if (i // 2) % 2 == 0 else 28
                teeth.append((98 + r * math.cos(a), 348 + r * math.sin(a)))
            out.append(poly(teeth, "none", **hint))
    if state in ("spring", "done"):
        out.append(item_picture(34, 160, 300, 1.1))
    else:
        out += [rect(176, 340, 60, 12, DARK, rx=5)]
        if state == "gear":
            out.append(path("M172 346 " + " ".join("l5 -16 l5 32 l5 -16" for _ in range(4)), **hint))
    out += [rect(140, 410, 30, 60, DARK, rx=6)]
    if state == "spring":
        out += [circle(155, 398, 11, "none", **hint), path("M155 409 V466", **hint)]
    if state == "done":
        # The lever stands upright in its slot, ball grip on top.
        out.append(PEN.group([item_picture(24)], transform="translate(155 422) rotate(-45) scale(1.2) translate(-38 -43)"))
    drawer_open = state == "done"
    out += [rect(40, 500, 220, 56, W if not drawer_open else "#2b1a0e", stroke=EDGE, sw=3, rx=4)]
    if not drawer_open:
        out.append(circle(150, 528, 8, B, stroke=BD, sw=2))
    else:
        out += [rect(30, 556, 240, 26, W, stroke=EDGE, sw=3, rx=3)]
    # Glass door: closed over everything until unlocked.
    if state == "locked":
        out += [rect(26, 46, 248, 520, GLASS, fill_opacity="0.35", stroke=B, sw=5),
                path("M60 90 L120 60 M60 140 L180 70", stroke="#ffffff", sw=4, stroke_opacity="0.5"),
                rect(250, 280, 20, 50, B, stroke=BD, sw=2, rx=4)] + keyhole(260, 292, 4)
    else:
        out += [poly([(26, 46), (-30, 30), (-30, 580), (26, 566)], GLASS, fill_opacity="0.3", stroke=B, sw=5)]
    return out


def iron_grille(x, y, w, h):
    """An iron grille riveted over a drawer's corner: bars the weight behind it shows through,
    and a horseshoe magnet stamped on its top rail (the magnet pulls it away)."""
    iron, iron_lt, iron_dk = "#4a4d54", "#7d828c", "#23252a"
    bars = " ".join("M%s %s V%s" % (x + w * k / 5, y + 12, y + h - 6) for k in range(1, 5))
    out = [rect(x, y, w, h, "none", stroke=iron_dk, sw=5, rx=3), rect(x, y, w, h, "none", stroke=iron, sw=3, rx=3),
           path(bars, stroke=iron_dk, sw=5), path(bars, stroke=iron_lt, sw=2),
           rect(x, y, w, 13, iron, stroke=iron_dk, sw=2, rx=2)]
    for rx_, ry_ in ((x + 5, y + 6.5), (x + w - 5, y + 6.5), (x + 5, y + h - 4), (x + w - 5, y + h - 4)):
        out.append(circle(rx_, ry_, 2.2, iron_lt, stroke=iron_dk, sw=1))
    cx, cy = x + w / 2, y + 6.5
    out += [path("M%s %s v-1 a5 5 0 0 1 10 0 v1" % (cx - 5, cy + 4), stroke="#c0392b", sw=3),
            path("M%s %s v-1.5 M%s %s v-1.5" % (cx - 5, cy + 4, cx + 5, cy + 4), stroke="#e8eaee", sw=3)]
    return out


def window_seat(state):
    """Window seat chest with a crank socket, a token slot and a deep lower drawer ("f1" m5);
    420 x 260. States: "closed", "lid_up", "tray_out", "drawer_open", "done"."""
    out = [shadow(210, 256, 200, 8)] + plank_box(10, 60, 400, 190, W, top=24)
    lid_up = state in ("lid_up", "tray_out", "drawer_open", "done")
    if lid_up:
        out += [poly([(6, 60), (414, 60), (400, -40), (20, -40)], WD, stroke=EDGE, sw=3),
                poly([(20, 58), (400, 58), (390, -28), (30, -28)], C["leather"], stroke=C["leather_dk"], sw=2)]
        # Token slot plate inside the raised lid.
        # (Clear of the weight on the tray to its left and the lower socket to its right.)
        out += brass_plate(236, 66, 100, 54, rx=6) + [rect(258, 96, 56, 10, DARK, rx=3)]
        out += symbol("bell", 286, 82, 9, BD)
    else:
        out += [rect(4, 40, 412, 24, C["leather"], stroke=C["leather_dk"], sw=3, rx=6)]
    # Crank socket (upper) on the left.
    out += [circle(60, 96, 18, B, stroke=BD, sw=2.5), rect(53, 89, 14, 14, DARK)]
    if state == "tray_out":
        out += [rect(120, 126, 200, 24, WL, stroke=EDGE, sw=2.5, rx=3)]
    # The lower drawer and its crank socket.
    if state in ("drawer_open", "done"):
        out += [rect(40, 160, 340, 80, "#1a0e07", stroke=EDGE, sw=3), rect(30, 236, 360, 22, W, stroke=EDGE, sw=3, rx=3)]
        if state == "drawer_open":
            out.append(item_picture(17, 250, 168, 0.8))
            out += iron_grille(248, 166, 68, 68)
    else:
        out += [rect(40, 160, 340, 76, WL, stroke=EDGE, sw=2.5, rx=4), rect(180, 190, 60, 12, B, stroke=BD, sw=2, rx=6)]
    out += [circle(360, 120, 16, B, stroke=BD, sw=2.5), rect(354, 114, 12, 12, DARK)]
    return out


# ---------------------------------------------------------------- "f2": the bookshelf-niche wall

def wall_vent(state):
    """Brass wall vent held by four screws ("f2" m1); 220 x 220."""
    out = [rect(4, 4, 212, 212, WD, stroke=EDGE, sw=3, rx=4), rect(22, 22, 176, 176, "#140c07", stroke=EDGE, sw=2)]
    if state == "open":
        out += [poly([(22, 198), (198, 198), (230, 250), (-10, 250)], B, stroke=BD, sw=3)]
        return out
    slats = " ".join("M30 %s H190" % (40 + i * 18) for i in range(9))
    out += [rect(14, 14, 192, 192, B, stroke=BD, sw=3, rx=6), path(slats, stroke=BD, sw=8),
            path(slats, stroke=BL, sw=2, transform="translate(0 -3)")]
    for x, y in ((28, 28), (192, 28), (28, 192), (192, 192)):
        out += screw(x, y, 8)
    return out


def screwed_picture(state):
    """A small oil painting screwed to the wall ("f2" m2); 220 x 260. Swung aside it shows a recess."""
    frame = [rect(6, 6, 208, 248, B, stroke=BD, sw=3, rx=4), rect(22, 22, 176, 216, "#40584a", stroke=BD, sw=2),
             path("M22 190 Q80 150 120 176 Q160 140 198 170 V238 H22 Z", fill="#556b46"),
             circle(150, 80, 22, "#e6c07a"), path("M60 238 V150 M54 160 l6 -10 l6 10", stroke="#2f3a28", sw=4)]
    if state == "open":
        # Swung on its right-hand hinges, seen edge-on, kept inside the spot's own box.
        return ([rect(22, 22, 176, 216, "#1a0e07", stroke=EDGE, sw=3)] +
                [PEN.group(frame, transform="translate(120 16) skewY(-8) scale(0.45 0.92)")])
    out = frame
    for x, y in ((16, 16), (204, 16), (16, 244), (204, 244)):
        out += screw(x, y, 7)
    return out


def desk(state):
    """Writing desk with a stiff drawer ("f2" m3); 440 x 270.
    States: "stuck", "oiled", "ring", "open"."""
    out = [shadow(220, 266, 210, 8),
           rect(0, 20, 440, 26, WL, stroke=EDGE, sw=3, rx=4), rect(0, 20, 440, 6, BL, fill_opacity="0.4"),
           rect(20, 46, 60, 220, W, stroke=EDGE, sw=3), rect(360, 46, 60, 220, W, stroke=EDGE, sw=3),
           rect(80, 46, 280, 100, WD, stroke=EDGE, sw=3)]
    if state == "open":
        out += [rect(96, 60, 248, 70, "#1a0e07"), poly([(96, 130), (344, 130), (370, 190), (70, 190)], W, stroke=EDGE, sw=3),
                rect(70, 190, 300, 30, WL, stroke=EDGE, sw=3, rx=3)]
        out.append(item_picture(27, 198, 186, 0.55))   # the same ring pull, on the drawn-out front
        return out
    out += [rect(96, 60, 248, 70, W, stroke=EDGE, sw=3, rx=3)]
    # Hinges of the drop front: rusty until oiled.
    rust = "#8a4a2a" if state == "stuck" else B
    out += [rect(110, 124, 30, 12, rust, stroke=EDGE, sw=2, rx=2), rect(300, 124, 30, 12, rust, stroke=EDGE, sw=2, rx=2)]
    if state == "stuck":
        out += [path("M116 130 h4 M126 128 h6 M306 130 h6", stroke="#5a2a12", sw=2)]
    else:
        out += [path("M114 128 h20 M304 128 h20", stroke="#fff3c0", sw=1.5)]
    # The pull: two empty screw holes, or the ring pull in place.
    if state == "ring":
        out.append(item_picture(27, 180, 56, 1.0))
    else:
        out += [circle(208, 92, 4, DARK), circle(232, 92, 4, DARK)]
    return out


def strapped_book(state):
    """A thick book bound with a leather strap ("f2" m4); 240 x 170. Cut open it is hollow."""
    out = [shadow(120, 166, 110, 6)]
    if state == "open":
        out += [poly([(10, 120), (120, 140), (120, 160), (10, 140)], "#efe3c6", stroke=EDGE, sw=2),
                poly([(120, 140), (230, 120), (230, 140), (120, 160)], "#e2d3ae", stroke=EDGE, sw=2),
                poly([(10, 60), (120, 80), (230, 60), (230, 120), (120, 140), (10, 120)], "#7a2b22", stroke=EDGE, sw=3),
                poly([(40, 78), (120, 92), (200, 78), (200, 112), (120, 126), (40, 112)], "#1a0e07")]
        return out
    out += [poly([(10, 70), (120, 50), (230, 70), (120, 90)], "#8a3328", stroke=EDGE, sw=3),
            poly([(10, 70), (120, 90), (120, 150), (10, 130)], "#e2d3ae", stroke=EDGE, sw=2.5),
            poly([(120, 90), (230, 70), (230, 130), (120, 150)], "#7a2b22", stroke=EDGE, sw=3),
            path("M20 90 L116 108 M20 104 L116 122 M20 118 L116 136", stroke="#b9a27a", sw=1.5),
            poly([(60, 60), (80, 56), (170, 112), (150, 116)], C["leather_dk"], stroke=EDGE, sw=2),
            poly([(150, 116), (170, 112), (172, 140), (152, 144)], C["leather_dk"], stroke=EDGE, sw=2),
            rect(148, 96, 26, 20, B, stroke=BD, sw=2, rx=2)]
    return out


def clock_safe(state):
    """Steel strongbox with two clock-numeral drums ("f2" m5), marked with an hour hand and a
    minute hand; 320 x 230."""
    out = [shadow(160, 226, 150, 8)]
    if state == "open":
        out += [rect(20, 40, 280, 180, "#1c1d21", stroke="#0d0e10", sw=3, rx=6),
                rect(34, 54, 252, 152, "#2b2d33"),
                poly([(20, 40), (-40, 24), (-40, 236), (20, 220)], "#5a5e68", stroke="#1c1d21", sw=3)]
        return out
    out += [rect(20, 40, 280, 180, "#5a5e68", stroke="#1c1d21", sw=3, rx=6),
            rect(32, 52, 256, 156, "none", stroke="#7a7f8a", sw=2, rx=4)]
    out += brass_plate(70, 80, 180, 110)
    out += hand_icon(118, 102, "hour") + hand_icon(202, 102, "minute")
    for x, face in zip((98, 182), ("1", "1") if state == "closed" else ("10", "5")):
        out += [rect(x, 122, 40, 58, DARK, rx=4),
                text(x + 20, 160, face, 28 if len(face) == 1 else 22, C["cream"], family=SERIF, weight="bold")]
    return out


def clock_plate(state):
    """The clock safe's dial close to; 720 x 440: an hour drum on the left, a minute drum on the right."""
    out = [rect(0, 0, 720, 440, "#5a5e68", stroke="#1c1d21", sw=4, rx=10)] + brass_plate(110, 50, 500, 340, rx=18)
    out += PEN_scaled(hand_icon(0, 0, "hour"), 260, 110, 2.4) + PEN_scaled(hand_icon(0, 0, "minute"), 460, 110, 2.4)
    out += [rect(190 + i * 200, 170, 140, 170, DARK, rx=10) for i in range(2)]
    return out


def PEN_scaled(items, x, y, s):
    return [PEN.group(items, transform="translate(%s %s) scale(%s)" % (x, y, s))]


def pair_board(state):
    """A games board propped in the niche ("f2" m6): picture tiles in a frame; 320 x 240.
    Solved, its centre panel drops open on a card with the strongbox code 6 2 3."""
    out = [shadow(160, 236, 150, 6), rect(6, 6, 308, 228, W, stroke=EDGE, sw=3, rx=8),
           rect(20, 20, 280, 200, "#2f4a3b", stroke=EDGE, sw=2, rx=4)]
    if state == "closed":
        out += [rect(20, 20, 280, 200, C["leather"], stroke=EDGE, sw=2, rx=4)]
        for i in range(4):
            for j in range(3):
                out += [rect(36 + i * 64, 34 + j * 62, 52, 52, C["cream"], stroke=BD, sw=2, rx=5)]
                out += symbol(["anchor", "heart", "leaf", "bell", "crown", "moon", "fish", "key", "spade", "anchor",
                               "sun", "leaf"][i + 4 * j], 62 + i * 64, 60 + j * 62, 16, W)
        return out
    # Solved: the board's middle opens; a card with the code lies behind it.
    out += [rect(20, 20, 280, 200, "#1a0e07", rx=4)]
    out += code_card(70, 48, 180, 140, ["6", "2", "3"])
    return out


def code_card(x, y, w, h, digits):
    """A card that draws the strongbox's dial with its code in the windows."""
    out = note(x, y, w, h)
    n = len(digits)
    ww = (w - 30) / n
    out += [rect(x + 10, y + 30, w - 20, h - 50, B, stroke=BD, sw=2, rx=6)]
    for i, d in enumerate(digits):
        out += [rect(x + 15 + i * ww + 3, y + 38, ww - 6, h - 66, C["cream"], stroke=DARK, sw=2, rx=3),
                text(x + 15 + i * ww + ww / 2, y + 38 + (h - 66) / 2 + 14, d, 40, C["ink"], family=SERIF, weight="bold")]
    return out


# ---------------------------------------------------------------- "f3": the exit-door wall

def medallion_safe(state):
    """Wall safe with a round medallion socket between two number drums ("f3" m1); 320 x 240."""
    out = [rect(4, 4, 312, 232, WD, stroke=EDGE, sw=3, rx=6)]
    if state == "open":
        out += [rect(24, 24, 272, 192, "#15110e", stroke=EDGE, sw=2),
                poly([(24, 24), (-30, 10), (-30, 230), (24, 216)], "#4a4d55", stroke="#1c1d21", sw=3)]
        return out
    out += [rect(24, 24, 272, 192, "#4a4d55", stroke="#1c1d21", sw=3, rx=4)]
    out += brass_plate(44, 60, 232, 120)
    # Socket: a sunken ring shaped for the medallion, split down the middle.
    out += [circle(160, 120, 40, DARK, stroke=BD, sw=3), path("M160 82 V158", stroke=BD, sw=2, stroke_dasharray="5 4")]
    for x, face in zip((60, 220), "11" if state == "closed" else "86"):
        out += [rect(x, 92, 40, 56, DARK, rx=4), text(x + 20, 130, face, 26, C["cream"], family=SERIF, weight="bold")]
    return out


def medallion_plate(state):
    """The medallion safe close to: two drum windows either side of the medallion socket; 720 x 440."""
    out = [rect(0, 0, 720, 440, "#4a4d55", stroke="#1c1d21", sw=4, rx=10)] + brass_plate(60, 60, 600, 320, rx=18)
    out += [circle(360, 220, 110, DARK, stroke=BD, sw=5), path("M360 112 V328", stroke=BD, sw=3, stroke_dasharray="10 8")]
    out += [rect(100, 135, 140, 170, DARK, rx=10), rect(480, 135, 140, 170, DARK, rx=10)]
    return out


def medallion_socket_lit():
    """The medallion safe's socket once the medallion is whole (240 x 240, over the face's
    socket): it glows, ready for the drums to be set."""
    return [circle(120, 120, 112, "url(#socketglow)", stroke=BL, sw=6),
            path("M120 12 V228", stroke=BL, sw=3, stroke_dasharray="10 8"),
            circle(120, 120, 100, "none", stroke=B, sw=2)]


def oil_lamp(state):
    """A brass wall lamp over a pinned note ("f3" m2); 180 x 300. Dark, the note cannot be read;
    lit, it shows the symbol box with a star in its window."""
    out = []
    lit = state == "lit"
    if lit:
        out += [PEN.radial("lampglow_f3", [(0, "#ffd890", 0.55), (1, "#ffd890", 0)], cx=90, cy=110, r=150,
                           user=True).strip(),
                circle(90, 110, 150, "url(#lampglow_f3)")]
    out += [rect(70, 10, 40, 20, B, stroke=BD, sw=2, rx=3), path("M90 30 V60", stroke=BD, sw=4),
            path("M60 60 H120 L110 140 H70 Z", fill=GLASS if not lit else "#fff3c8", fill_opacity="0.7", stroke=B, sw=3),
            rect(64, 138, 52, 16, B, stroke=BD, sw=2, rx=3), ellipse(90, 160, 20, 8, BD, stroke=EDGE, sw=2)]
    out += [path("M90 124 V104", stroke="#3a2a1c", sw=3)]
    if lit:
        out += [path("M90 104 Q80 88 90 72 Q100 88 90 104 Z", fill="#ffb454", stroke="#e07a20", sw=2)]
    # The note: the symbol box drawn with a star in its window.
    out += note(34, 180, 112, 108, rot=2)
    box = [rect(52, 216, 76, 56, "#5a3a1e", stroke=EDGE, sw=2, rx=3), rect(74, 224, 32, 40, DARK, rx=3)]
    box += symbol("star", 90, 244, 13, C["brass_lt"])
    out += box
    if not lit:
        out += [rect(28, 170, 124, 126, "#0a0604", fill_opacity="0.82", rx=6)]
    return out


def bell_push_picture(cx, cy, s):
    """The bell push as drawn on the clue card: a brass plate with one round button."""
    return [PEN.group([rect(-34, -44, 68, 88, B, stroke=BD, sw=3, rx=10), circle(0, 0, 20, C["cream"], stroke=BD, sw=3),
                       circle(0, 0, 12, "#d8c9a6")] + symbol("bell", 0, -30, 8, BD),
                      transform="translate(%s %s) scale(%s)" % (cx, cy, s))]


def bell_board(state):
    """A servant's bell push beside a small hatch ("f3" m3); 200 x 300. States: "closed", "open"."""
    out = [rect(10, 10, 180, 280, WD, stroke=EDGE, sw=3, rx=6)]
    out += bell_push_picture(100, 90, 1.1)
    if state == "open":
        out += [rect(40, 170, 120, 100, "#1a0e07", stroke=EDGE, sw=3), poly([(40, 270), (160, 270), (175, 300), (25, 300)], W, stroke=EDGE, sw=3)]
    else:
        out += [rect(40, 170, 120, 100, W, stroke=EDGE, sw=3, rx=4), circle(100, 256, 6, B, stroke=BD, sw=1.5)]
    return out


def bell_plate(state):
    """The bell push close to; 720 x 440 (the key m1 goes in the middle)."""
    out = [rect(0, 0, 720, 440, WD, stroke=EDGE, sw=4, rx=10), rect(250, 40, 220, 360, B, stroke=BD, sw=4, rx=24)]
    out += symbol("bell", 360, 100, 34, BD)
    return out


def wall_box(state):
    """A small iron box with a square keyhole ("f3" m4); 240 x 200."""
    out = [rect(10, 10, 220, 180, "#2c2e33", stroke="#0d0e10", sw=3, rx=6)]
    if state == "open":
        out += [rect(28, 28, 184, 144, "#0d0e10"), poly([(28, 28), (-20, 14), (-20, 186), (28, 172)], "#3b3d42", stroke="#0d0e10", sw=3)]
        return out
    out += [rect(28, 28, 184, 144, "#3b3d42", stroke="#0d0e10", sw=2, rx=4), rect(96, 70, 48, 60, "#6a6e76", stroke="#0d0e10", sw=2, rx=4),
            rect(112, 86, 16, 16, DARK), rect(117, 100, 6, 18, DARK)]
    return out


def keypad(state):
    """The door's keypad: nine symbol keys in a brass frame ("f3" m5); 240 x 300."""
    from slot1_symbols import KEYPAD
    out = [rect(10, 10, 220, 280, B, stroke=BD, sw=4, rx=14), rect(24, 24, 192, 252, WD, stroke=EDGE, sw=2, rx=8)]
    for k, sym in enumerate(KEYPAD):
        x, y = 36 + (k % 3) * 60, 40 + (k // 3) * 60
        out += [rect(x, y, 52, 52, BL, stroke=BD, sw=2, rx=6)] + symbol(sym, x + 26, y + 26, 16, W)
    out += [circle(120, 250, 10, "#a23a2a" if state != "solved" else "#3b9a5a", stroke=EDGE, sw=2)]
    return out


def keypad_plate(state):
    """The keypad close to; 720 x 440 (keys m1-m9 go in a 3 x 3 grid)."""
    # Beside the keys, an engraved plaque of the green diary: the order of the keys is in it.
    # Three dots under it: three presses.
    plaque = [rect(40, 120, 120, 200, B, stroke=BD, sw=4, rx=12), rect(52, 132, 96, 176, BL, stroke=BD, sw=2, rx=8),
              item_picture(19, 60, 150, 1.0)]
    plaque += [circle(76 + i * 24, 274, 7, WD, stroke=EDGE, sw=2) for i in range(3)]
    return [rect(0, 0, 720, 440, WD, stroke=EDGE, sw=4, rx=10), rect(190, 10, 340, 420, B, stroke=BD, sw=4, rx=24),
            rect(206, 26, 308, 388, WD, stroke=EDGE, sw=2, rx=16)] + plaque


def escape(step):
    """The exit door opening, in stage coordinates over the door wall (the keypad's spot shows
    these on the frames after the keypad is solved): 1 a line of daylight between the leaves,
    2 the leaves swinging in, 3 daylight filling the room."""
    from slot1_pages import open_leaf
    from slot1_walls import DOOR_TOP
    from slot1_room import FLOOR_Y
    out = []
    if step == 1:
        out += [rect(474, DOOR_TOP, 12, FLOOR_Y - DOOR_TOP, "#fff6d8"),
                rect(462, DOOR_TOP, 36, FLOOR_Y - DOOR_TOP, "#ffe6a6", fill_opacity="0.35")]
    elif step == 2:
        out += [rect(372, DOOR_TOP, 216, FLOOR_Y - DOOR_TOP, "#fbe7b4"),
                rect(420, DOOR_TOP + 140, 120, FLOOR_Y - DOOR_TOP - 140, "#d8c98e")]
        out += open_leaf(372, 420) + open_leaf(588, 540)
        out.append(poly([(420, FLOOR_Y), (540, FLOOR_Y), (600, 640), (360, 640)], "#ffe6a6", fill_opacity="0.4"))
    else:
        out += [rect(0, 0, 960, 640, "#fff3d0", fill_opacity="0.85")]
    return out
