"""Draws the level menu: its backdrop, the three game cards and the "Coming soon" card.

Each card shows a miniature of its game's room in the top 210 units and the game's
name below, with a small "Play" pill so that it reads as something to tap.
Run: python3 tools/art/shell_menu.py
"""
import shell_glyphs as G
from shell_kit import (GREEN, GREEN_D, BRASS, CREAM, GOLD, GOLD_D, GOLD_EDGE, GOLD_L, GOLD_XL, INK, LEAF,
                       LEAF_D, LEAF_L, MUTED, NIGHT0, PLUM0, PLUM1, PLUM2, RUST, RUST_D, RUST_L,
                       SERIF, STONE, STONE_D, STONE_L, TEAL, TEAL_D, TEAL_L, WOOD, WOOD_D,
                       WOOD_L, backdrop, title_rule, circle, ellipse, fmt, group, line, linear, logotype,
                       path, poly, radial, rect, document, text, write)

# The picture window of a card.
PX, PY, PW, PH = 16, 16, 228, 190
FLOOR = PY + 140


def study_room():
    items = [rect(PX, PY, PW, PH, "#6a3a28"),
             rect(PX, PY, PW, 24, "#4e2a1c")]
    for i in range(12):
        items.append(rect(PX + 6 + i * 20, PY + 24, 8, FLOOR - PY - 24, "#7a4632",
                          fill_opacity=0.5))
    items.append(circle(PX + 170, PY + 96, 70, "url(#lamp)"))
    items.append(rect(PX, FLOOR, PW, PH - (FLOOR - PY), WOOD_D))
    for i in range(1, 6):
        items.append(line(PX, FLOOR + i * 9, PX + PW, FLOOR + i * 9, "#2a160a", 1.5))
    # Bookshelf.
    bx, by, bw = PX + 10, PY + 30, 78
    items.append(rect(bx, by, bw, FLOOR - by + 8, WOOD, stroke="#2a160a", sw=2.5))
    colours = ["#8c2f2f", "#2f5a8c", "#c9a04a", "#3d6b3a", "#6b3d7a", "#b8652f"]
    for s in range(4):
        sy = by + 8 + s * 29
        items.append(rect(bx + 5, sy, bw - 10, 24, "#2a160a"))
        x = bx + 7
        k = s
        while x < bx + bw - 12:
            wdt = 6 + (k * 3) % 5
            hgt = 16 + (k * 5) % 7
            items.append(rect(x, sy + 24 - hgt, wdt, hgt, colours[k % 6], stroke="#1a0c06",
                              sw=1))
            x += wdt + 1
            k += 1
        items.append(rect(bx + 3, sy + 24, bw - 6, 4, WOOD_L))
    # Framed picture on the wall.
    items.append(rect(PX + 118, PY + 36, 56, 42, BRASS, stroke=GOLD_EDGE, sw=2))
    items.append(rect(PX + 124, PY + 42, 44, 30, "#3a5a6a"))
    items.append(poly([(PX + 124, PY + 72), (PX + 142, PY + 52), (PX + 156, PY + 66),
                       (PX + 168, PY + 56), (PX + 168, PY + 72)], "#5a7a4a"))
    # Desk with lamp.
    items.append(ellipse(PX + 166, FLOOR + 22, 66, 8, "#1a0c06", fill_opacity=0.5))
    items.append(rect(PX + 104, FLOOR - 34, 120, 12, WOOD_L, stroke="#2a160a", sw=2.5))
    items.append(rect(PX + 110, FLOOR - 22, 40, 40, WOOD, stroke="#2a160a", sw=2.5))
    items.append(rect(PX + 116, FLOOR - 14, 28, 10, WOOD_L, stroke="#2a160a", sw=1.5))
    items.append(circle(PX + 130, FLOOR - 9, 2, BRASS))
    items.append(rect(PX + 208, FLOOR - 22, 10, 42, WOOD, stroke="#2a160a", sw=2.5))
    # Brass lamp.
    lx = PX + 186
    items.append(rect(lx - 12, FLOOR - 40, 24, 6, BRASS, rx=3, stroke=GOLD_EDGE, sw=1.5))
    items.append(rect(lx - 2, FLOOR - 66, 4, 26, BRASS, stroke=GOLD_EDGE, sw=1))
    items.append(poly([(lx - 18, FLOOR - 64), (lx + 18, FLOOR - 64), (lx + 10, FLOOR - 84),
                       (lx - 10, FLOOR - 84)], "#2f6a3a", stroke="#16301a", sw=2))
    items.append(poly([(lx - 16, FLOOR - 64), (lx + 16, FLOOR - 64), (lx + 30, FLOOR - 36),
                       (lx - 30, FLOOR - 36)], GOLD_XL, fill_opacity=0.25))
    # Papers on the desk.
    items.append(rect(PX + 130, FLOOR - 37, 26, 4, CREAM, stroke="#8a7a5a", sw=1))
    return items


def workshop_room():
    items = [rect(PX, PY, PW, PH, TEAL)]
    for j in range(1, 7):
        items.append(line(PX, PY + j * 20, PX + PW, PY + j * 20, TEAL_D, 1.2, stroke_opacity=0.6))
    items.append(rect(PX, FLOOR, PW, PH - (FLOOR - PY), "#3c4446"))
    items.append(rect(PX, FLOOR, PW, 5, "#23292b"))
    for i in range(1, 5):
        items.append(line(PX + i * 48, FLOOR, PX + i * 48 - 14, PY + PH, "#2a3032", 1.5))
    items.append(circle(PX + 150, PY + 80, 80, "url(#lamp)"))
    # Rusty pipes along the top and down the left wall.
    pipe = "M%s,%s L%s,%s L%s,%s" % (fmt(PX + PW), fmt(PY + 18), fmt(PX + 22), fmt(PY + 18),
                                     fmt(PX + 22), fmt(FLOOR))
    items.append(path(pipe, "none", stroke=RUST_D, sw=16, stroke_linejoin="round"))
    items.append(path(pipe, "none", stroke=RUST, sw=11, stroke_linejoin="round"))
    items.append(path("M%s,%s L%s,%s" % (fmt(PX + PW), fmt(PY + 15), fmt(PX + 26), fmt(PY + 15)),
                      "none", stroke=RUST_L, sw=3))
    for jx in (PX + 80, PX + 170):
        items.append(rect(jx, PY + 9, 10, 18, RUST_L, stroke=RUST_D, sw=1.5))
    items.append(rect(PX + 13, PY + 80, 18, 10, RUST_L, stroke=RUST_D, sw=1.5))
    items.append(circle(PX + 22, PY + 110, 11, "#b94a2a", stroke=RUST_D, sw=2))
    items.append(rect(PX + 20, PY + 98, 4, 8, RUST_D))
    # Pegboard with tools.
    items.append(rect(PX + 70, PY + 40, 140, 54, "#c49a64", stroke="#6b4a2a", sw=2))
    for i in range(9):
        for j in range(3):
            items.append(circle(PX + 80 + i * 15, PY + 50 + j * 17, 1.4, "#6b4a2a"))
    items.append(path("M%s,%s l0,30 m-6,-30 l12,0" % (fmt(PX + 90), fmt(PY + 50)), "none",
                      stroke="#44474a", sw=5, stroke_linecap="round"))
    items.append(path("M%s,%s l0,34" % (fmt(PX + 118), fmt(PY + 48)), "none", stroke=WOOD,
                      sw=5, stroke_linecap="round"))
    items.append(rect(PX + 108, PY + 46, 20, 9, "#55595c", rx=2))
    items.append(path("M%s,%s l0,28" % (fmt(PX + 150), fmt(PY + 54)), "none", stroke="#8a8e92",
                      sw=4, stroke_linecap="round"))
    items.append(circle(PX + 150, PY + 52, 6, "none", stroke="#8a8e92", sw=4))
    items.append(circle(PX + 184, PY + 66, 13, "none", stroke=RUST, sw=5))
    # Workbench.
    items.append(ellipse(PX + 140, FLOOR + 26, 88, 8, "#15191a", fill_opacity=0.6))
    items.append(rect(PX + 58, FLOOR - 30, 164, 14, WOOD_L, stroke="#2a160a", sw=2.5))
    for lx in (PX + 66, PX + 204):
        items.append(rect(lx, FLOOR - 16, 10, 42, "#55595c", stroke="#23292b", sw=2))
    items.append(rect(PX + 66, FLOOR + 8, 148, 6, "#55595c", stroke="#23292b", sw=1.5))
    # Vice and a toolbox on the bench.
    items.append(rect(PX + 72, FLOOR - 46, 26, 16, TEAL_L, stroke=TEAL_D, sw=2))
    items.append(rect(PX + 98, FLOOR - 40, 12, 6, "#8a8e92"))
    items.append(rect(PX + 150, FLOOR - 50, 50, 20, "#b94a2a", stroke=RUST_D, sw=2))
    items.append(path("M%s,%s l0,-8 l24,0 l0,8" % (fmt(PX + 163), fmt(PY + 140 - 50)), "none",
                      stroke="#23292b", sw=3))
    # Hanging lamp.
    items.append(line(PX + 150, PY, PX + 150, PY + 24, "#23292b", 2))
    items.append(poly([(PX + 138, PY + 34), (PX + 162, PY + 34), (PX + 156, PY + 24),
                       (PX + 144, PY + 24)], "#23292b"))
    items.append(circle(PX + 150, PY + 36, 5, GOLD_XL))
    return items


def garden_room():
    items = [rect(PX, PY, PW, PH, "#cfe8b0")]
    # Green panes of the glass wall.
    for i in range(6):
        items.append(rect(PX + i * 38 + 4, PY + 4, 30, FLOOR - PY - 8, "#9fcf86",
                          fill_opacity=0.7 if i % 2 else 0.45))
    for i in range(7):
        items.append(line(PX + i * 38, PY, PX + i * 38, FLOOR, "#2f5a2c", 4))
    items.append(line(PX, PY + 60, PX + PW, PY + 60, "#2f5a2c", 4))
    items.append(rect(PX, PY, PW, 6, "#2f5a2c"))
    # Stone floor.
    items.append(rect(PX, FLOOR, PW, PH - (FLOOR - PY), STONE))
    for j, y in enumerate((FLOOR, FLOOR + 16, FLOOR + 34)):
        items.append(line(PX, y, PX + PW, y, STONE_D, 2))
        for i in range(6):
            x = PX + i * 44 + (22 if j % 2 else 0)
            if x <= PX or x >= PX + PW:
                continue
            items.append(line(x, y, x, y + (16 if j == 0 else 18), STONE_D, 2))
    items.append(rect(PX, FLOOR + 2, PW, 4, STONE_L, fill_opacity=0.7))
    # Hanging vine across the top.
    items.append(path("M%s,%s q28,22 56,6 t56,8 t56,-2 t56,10" % (fmt(PX), fmt(PY + 8)), "none",
                      stroke=LEAF_D, sw=2.5))
    for i in range(10):
        lx = PX + 10 + i * 22
        ly = PY + 12 + (i % 3) * 7
        items.append(ellipse(lx, ly, 8, 5, LEAF if i % 2 else LEAF_L, stroke=LEAF_D, sw=1.2))
    # Potted plants standing on the stones.
    def pot(cx, base, size, leaves):
        out = [ellipse(cx, base + 2, size * 0.9, 5, "#3a3830", fill_opacity=0.6)]
        for k, (dx, dy, rx, ry, rot) in enumerate(leaves):
            out.append(ellipse(cx + dx, base - size * 1.2 + dy, rx, ry,
                               LEAF_L if k % 2 else LEAF, stroke=LEAF_D, sw=1.5,
                               transform="rotate(%d %s %s)" % (rot, fmt(cx + dx),
                                                               fmt(base - size * 1.2 + dy))))
        out.append(poly([(cx - size * 0.6, base - size), (cx + size * 0.6, base - size),
                         (cx + size * 0.45, base), (cx - size * 0.45, base)], "#b8653a",
                        stroke="#5e2e14", sw=2))
        out.append(rect(cx - size * 0.68, base - size - 5, size * 1.36, 7, "#d07a4a",
                        stroke="#5e2e14", sw=1.5))
        return out
    items += pot(PX + 40, FLOOR + 30, 26, [(-16, -6, 14, 7, -35), (16, -6, 14, 7, 35),
                                            (0, -20, 7, 16, 0), (-8, -2, 12, 6, -10),
                                            (10, -14, 12, 6, 50)])
    items += pot(PX + 186, FLOOR + 34, 30, [(-20, -4, 16, 8, -30), (20, -4, 16, 8, 30),
                                             (-6, -24, 8, 18, -10), (8, -22, 8, 18, 15),
                                             (0, -6, 14, 7, 0)])
    # A stone bench with a watering can.
    items.append(rect(PX + 84, FLOOR - 4, 72, 12, STONE_L, stroke=STONE_D, sw=2))
    for lx in (PX + 90, PX + 140):
        items.append(rect(lx, FLOOR + 8, 10, 18, STONE, stroke=STONE_D, sw=2))
    items.append(rect(PX + 100, FLOOR - 26, 28, 22, "#5d8fa8", rx=4, stroke="#23475a", sw=2))
    items.append(path("M%s,%s l22,-14" % (fmt(PX + 128), fmt(FLOOR - 16)), "none",
                      stroke="#23475a", sw=5, stroke_linecap="round"))
    items.append(path("M%s,%s a10,10 0 0 1 18,0" % (fmt(PX + 105), fmt(FLOOR - 26)), "none",
                      stroke="#23475a", sw=3))
    return items


def card(name, room, lamp_colour):
    defs = linear("cardFace", [(0, PLUM2), (1, PLUM1)])
    defs += radial("lamp", [(0, lamp_colour, 0.45), (1, lamp_colour, 0)])
    body = [
        rect(4, 10, 252, 286, PLUM0, rx=22, stroke=GOLD_EDGE, sw=2.5),
        rect(4, 4, 252, 286, "url(#cardFace)", rx=22, stroke=GOLD_EDGE, sw=2.5),
        rect(10, 10, 240, 274, "none", rx=17, stroke=GOLD, sw=2),
        rect(PX - 4, PY - 4, PW + 8, PH + 8, GOLD, rx=6, stroke=GOLD_EDGE, sw=2.5),
    ]
    body += room()
    body.append(rect(PX, PY, PW, PH, "none", stroke=GOLD_EDGE, sw=2))
    body.append(text(130, 236, name, 21, CREAM, family=SERIF, weight="bold", box=(14, 212, 232, 34)))
    # The "Play" pill under the name.
    body.append(rect(82, 248, 96, 30, GOLD_L, rx=15, stroke=GOLD_EDGE, sw=2))
    body.append(text(118, 270, "Play", 19, INK, weight="bold", box=(86, 248, 58, 30)))
    body.append(G.play(154, 263, 16, INK, INK))
    return document(body, width=260, height=300, defs=defs)


def progress_ribbon():
    # Laid over a card's top right corner while its game has a saved game:
    # a green ribbon that folds round the card's edge.
    w, h = 168, 40
    body = [
        poly([(w - 12, h), (w, h), (w, h + 10)], GREEN_D, stroke=GOLD_EDGE, sw=1.5),
        poly([(2, 4), (w, 4), (w, h), (2, h), (14, (h + 4) / 2)], GREEN, stroke=GOLD_EDGE, sw=2),
        line(16, 9, w - 4, 9, GOLD_L, sw=1.5),
        text(90, 30, "In progress", 18, CREAM, weight="bold", box=(18, 4, w - 22, h - 4)),
    ]
    return document(body, width=w, height=h + 12)


def finished_badge():
    # Laid over the bottom of a card's picture once its game has been finished:
    # a gold medal on a dark plate; the game writes the best score and the
    # fewest hints on the plate's right, one row each (src/shell/menu_and_loading.cpp).
    w, h = 212, 64
    body = [
        rect(2, 6, w - 4, h - 8, PLUM0, rx=12, fill_opacity=0.9),
        rect(2, 2, w - 4, h - 8, "#2a1838", rx=12, stroke=GOLD_EDGE, sw=2.5),
        rect(7, 7, w - 14, h - 18, "none", rx=8, stroke=GOLD, sw=1.5),
        # The medal's ribbon tails, then its disc with a star.
        poly([(18, 30), (10, 54), (20, 49), (26, 56), (32, 34)], RUST, stroke=RUST_D, sw=1.5),
        poly([(44, 30), (52, 54), (42, 49), (36, 56), (30, 34)], RUST_L, stroke=RUST_D, sw=1.5),
        circle(31, 26, 19, GOLD, stroke=GOLD_D, sw=2.5),
        circle(31, 26, 13, GOLD_L, stroke=GOLD_D, sw=1.5),
        G.star(31, 26, 16, GOLD_XL, GOLD_D),
    ]
    return document(body, width=w, height=h)


def coming_soon():
    body = [
        rect(3, 7, 294, 80, "#120c18", rx=18, fill_opacity=0.8),
        rect(3, 3, 294, 80, "#2b2535", rx=18, stroke="#6a6276", sw=2.5),
        rect(9, 9, 282, 68, "none", rx=13, stroke="#6a6276", sw=1.5, stroke_dasharray="6 5"),
        circle(50, 43, 24, "#3a3346", stroke="#6a6276", sw=2),
        G.padlock(50, 45, 34, "#9a92a8", "#1a1520"),
        text(174, 52, "Coming soon", 26, MUTED, weight="bold", box=(78, 9, 210, 68)),
    ]
    return document(body, width=300, height=90)


def menu_bg():
    defs, body = backdrop("menu", glow_y=330)
    ldefs, logo = logotype(480, 80, "Choose a room", 52, gid="headG")
    defs += ldefs
    body += logo
    body.append(title_rule(480, 104, 180, gap=20, dw=10, dh=8))
    return document(body, width=960, height=640, defs=defs)


def main():
    write("slot1.svg", card("The Study", study_room, GOLD_XL))
    write("slot2.svg", card("The Workshop", workshop_room, GOLD_XL))
    write("slot3.svg", card("The Garden House", garden_room, "#ffffff"))
    write("slot_soon.svg", coming_soon())
    write("slot_progress.svg", progress_ribbon())
    write("slot_badge.svg", finished_badge())
    write("menu_bg.svg", menu_bg())


if __name__ == "__main__":
    main()
