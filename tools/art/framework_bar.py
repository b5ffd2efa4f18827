"""Art the framework draws for every game: the inventory bar (upright and
sliding), its slot markers, page arrows, the zoom-out button and the fade.

Run: python3 tools/art/framework_bar.py  (writes assets/framework/)
"""
import os

import shell_kit as k

k.ASSET_DIR = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "framework")


def bar(name, w, h):
    defs = k.linear("barG", [(0, k.NIGHT2), (1, k.NIGHT0)], x2=1, y2=0)
    body = [k.rect(1.5, 1.5, w - 3, h - 3, "url(#barG)", rx=14, stroke=k.GOLD_D, sw=3, opacity=0.92)]
    k.write(name, k.svg(w, h, body, defs=defs))


def slot(name, lit):
    ring = k.GOLD_L if lit else k.GOLD_EDGE
    face = k.PLUM2 if lit else k.NIGHT1
    body = [k.rect(2, 2, 76, 76, face, rx=12, stroke=ring, sw=4 if lit else 2.5, opacity=0.95)]
    if lit:
        body.append(k.rect(8, 8, 64, 64, "none", rx=9, stroke=k.GOLD_XL, sw=1.5, opacity=0.8))
    k.write(name, k.svg(80, 80, body))


def page_arrow(name, angle):
    body = [
        k.circle(24, 24, 22, k.NIGHT2, stroke=k.GOLD, sw=2.5),
        k.group([k.poly([(14, 29), (24, 17), (34, 29)], k.GOLD_L, stroke=k.GOLD_EDGE, sw=1.5)],
                transform="rotate(%d 24 24)" % angle),
    ]
    k.write(name, k.svg(48, 48, body))


def zoom_out():
    body = [
        k.rect(2, 2, 116, 52, k.NIGHT1, rx=26, stroke=k.GOLD, sw=3, opacity=0.95),
        k.poly([(30, 20), (44, 36), (58, 20)], k.GOLD_L, stroke=k.GOLD_EDGE, sw=1.5),
        k.text(84, 35, "Back", 16, k.CREAM),
    ]
    k.write("zoom_out.svg", k.svg(120, 56, body))


def fade():
    k.write("fade.svg", k.svg(960, 640, [k.rect(0, 0, 960, 640, "#000000")]))


def panel_close():
    body = [
        k.circle(26, 26, 23, k.PLUM1, stroke=k.GOLD, sw=3),
        k.path("M17,17 L35,35 M35,17 L17,35", "none", stroke=k.GOLD_L, sw=5, stroke_linecap="round"),
    ]
    k.write("panel_close.svg", k.svg(52, 52, body))


if __name__ == "__main__":
    bar("bar_vertical.svg", 100, 500)
    bar("bar_horizontal.svg", 440, 96)
    slot("slot.svg", False)
    slot("slot_lit.svg", True)
    for n, a in (("page_up.svg", 0), ("page_down.svg", 180), ("page_left.svg", 270), ("page_right.svg", 90)):
        page_arrow(n, a)
    zoom_out()
    fade()
    panel_close()
