"""Draws the title screen: a dim hall with the three games' doors and the app's name.

The floor in front of the doors (y 400-560) is kept plain for the buttons laid on top.
Run: python3 tools/art/shell_title.py
"""
from shell_doors import garden_door, study_door, workshop_door
from shell_kit import (GOLD, GOLD_D, GOLD_EDGE, GOLD_L, GOLD_XL, NIGHT0, NIGHT1, PLUM0, PLUM1,
                       PLUM2, circle, ellipse, fmt, line, linear, logotype, poly, radial, rect,
                       rng_for, sparkles, document, write)

FLOOR_Y = 392
DOORS = [(study_door, 200), (workshop_door, 480), (garden_door, 760)]
DOOR_W, DOOR_TOP = 150, 160


def sconce(cx, cy):
    """A small wall lamp with its pool of warm light on the wall."""
    return [
        circle(cx, cy, 70, "url(#lampGlow)"),
        poly([(cx - 6, cy + 30), (cx + 6, cy + 30), (cx + 3, cy + 12), (cx - 3, cy + 12)],
             GOLD_D, stroke=GOLD_EDGE, sw=2),
        rect(cx - 14, cy + 30, 28, 6, GOLD, rx=3, stroke=GOLD_EDGE, sw=2),
        poly([(cx - 13, cy + 12), (cx + 13, cy + 12), (cx + 8, cy - 14), (cx - 8, cy - 14)],
             GOLD_XL, stroke=GOLD_EDGE, sw=2),
        rect(cx - 9, cy - 18, 18, 5, GOLD, rx=2, stroke=GOLD_EDGE, sw=1.5),
    ]


def hall():
    items = [rect(0, 0, 960, FLOOR_Y, "url(#wall)")]
    # Faint wallpaper stripes.
    for i in range(24):
        items.append(rect(i * 40 + 8, 120, 14, FLOOR_Y - 120, PLUM2, fill_opacity=0.12))
    # Picture rail and wainscot.
    items.append(rect(0, 120, 960, 8, PLUM0, stroke="#120a1a", sw=2))
    items.append(rect(0, 318, 960, FLOOR_Y - 318, "#2a1a3a"))
    items.append(rect(0, 316, 960, 6, PLUM2, stroke="#120a1a", sw=1.5))
    for px in range(20, 960, 120):
        items.append(rect(px, 334, 86, 44, "none", rx=3, stroke="#4a2f5e", sw=2))
    # Floor: dark boards converging on the middle door.
    items.append(rect(0, FLOOR_Y, 960, 640 - FLOOR_Y, "url(#floor)"))
    for i in range(-8, 9):
        x_far = 480 + i * 60
        x_near = 480 + i * 190
        items.append(line(x_far, FLOOR_Y, x_near, 640, "#140c1c", 2, stroke_opacity=0.7))
    for y in (420, 458, 508, 570):
        items.append(line(0, y, 960, y, "#140c1c", 1.5, stroke_opacity=0.35))
    # Skirting board.
    items.append(rect(0, FLOOR_Y - 8, 960, 10, "#1c1026", stroke="#0b0610", sw=2))
    # A runner carpet leading to the middle door.
    items.append(poly([(420, FLOOR_Y + 2), (540, FLOOR_Y + 2), (700, 640), (260, 640)],
                      "#4a1f3a", stroke="#230c1c", sw=2))
    items.append(poly([(430, FLOOR_Y + 8), (530, FLOOR_Y + 8), (676, 640), (284, 640)], "none",
                      stroke=GOLD_D, sw=2.5, stroke_opacity=0.7))
    return items


def main():
    defs = linear("wall", [(0, NIGHT0), (0.35, NIGHT1), (1, PLUM1)])
    defs += linear("floor", [(0, "#2a1a30"), (1, "#120b1a")])
    defs += radial("lampGlow", [(0, GOLD_L, 0.55), (0.5, GOLD, 0.2), (1, GOLD, 0)])
    defs += radial("hallGlow", [(0, GOLD_L, 0.18), (1, GOLD_L, 0)])
    body = hall()
    body.append(ellipse(480, 300, 420, 200, "url(#hallGlow)"))
    for cx in (340, 620):
        body += sconce(cx, 232)
    # Light pools on the floor before each door.
    for _, cx in DOORS:
        body.append(ellipse(cx, FLOOR_Y + 22, 120, 22, GOLD, fill_opacity=0.1))
    for draw, cx in DOORS:
        body.append(draw(cx - DOOR_W / 2, DOOR_TOP, DOOR_W, FLOOR_Y - 8 - DOOR_TOP))
    ldefs, logo = logotype(480, 100, "Escape Trio", 86)
    defs += ldefs
    body += sparkles(rng_for("title"), 26, (20, 14, 940, 140), avoid=(480, 70, 300, 60))
    body += logo
    write("title_bg.svg", document(body, width=960, height=640, defs=defs))


if __name__ == "__main__":
    main()
