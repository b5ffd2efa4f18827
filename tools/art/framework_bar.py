"""Art the framework draws for every game: the inventory bar (upright and
sliding), its slot markers, page arrows, the mark of an item that opens a
close-up, the zoom-out button and the fade.

Run: python3 tools/art/framework_bar.py  (writes assets/framework/)
"""
import shell_kit as k
from svgkit import Pen, asset_dir, write_file

P = Pen()

DIR = asset_dir("framework")


def bar(name, w, h):
    defs = P.linear("barG", [(0, k.NIGHT2), (1, k.NIGHT0)], x2=1, y2=0)
    body = [P.rect(1.5, 1.5, w - 3, h - 3, "url(#barG)", rx=14, stroke=k.GOLD_D, sw=3, opacity=0.92)]
    write_file(DIR, name, P.document(body, defs=defs, width=w, height=h))


def slot(name, lit):
    ring = k.GOLD_L if lit else k.GOLD_EDGE
    face = k.PLUM2 if lit else k.NIGHT1
    body = [P.rect(2, 2, 76, 76, face, rx=12, stroke=ring, sw=4 if lit else 2.5, opacity=0.95)]
    if lit:
        body.append(P.rect(8, 8, 64, 64, "none", rx=9, stroke=k.GOLD_XL, sw=1.5, opacity=0.8))
    write_file(DIR, name, P.document(body, width=80, height=80))


def page_arrow(name, angle, active):
    # The inactive look (an arrow at the end of the items) is a dim outline:
    # still there, so the bar keeps its shape, but plainly not a button.
    face, ring, mark, edge = ((k.NIGHT2, k.GOLD, k.GOLD_L, k.GOLD_EDGE) if active
                              else (k.NIGHT0, k.STONE_D, k.STONE_D, k.NIGHT1))
    body = [
        P.circle(24, 24, 22, face, stroke=ring, sw=2.5 if active else 1.5, opacity=1 if active else 0.7),
        P.group([P.poly([(14, 29), (24, 17), (34, 29)], mark, stroke=edge, sw=1.5)],
                transform="rotate(%d 24 24)" % angle),
    ]
    write_file(DIR, name, P.document(body, width=48, height=48))


def zoom_out():
    body = [
        P.rect(2, 2, 116, 52, k.NIGHT1, rx=26, stroke=k.GOLD, sw=3, opacity=0.95),
        P.poly([(30, 20), (44, 36), (58, 20)], k.GOLD_L, stroke=k.GOLD_EDGE, sw=1.5),
        P.text(84, 35, "Back", 16, k.CREAM, weight="bold"),
    ]
    write_file(DIR, "zoom_out.svg", P.document(body, width=120, height=56))


def look_badge():
    # A small magnifier for an item's bottom right corner: selected, this item
    # opens a close-up of its own. Drawn on a cream disc so it reads on any item.
    body = [
        P.circle(14, 14, 12, k.CREAM, stroke=k.INK, sw=2),
        P.path("M17 17 L24 24", "none", stroke=k.INK, sw=5),
        P.circle(12, 12, 6, "#d8ecf2", stroke=k.INK, sw=2.5),
        P.path("M9.5 10 A3 3 0 0 1 12 9", "none", stroke="#ffffff", sw=1.5),
    ]
    write_file(DIR, "look_badge.svg", P.document(body, width=28, height=28))


def fade():
    write_file(DIR, "fade.svg", P.document([P.rect(0, 0, 960, 640, "#000000")], width=960, height=640))


def panel_close():
    body = [
        P.circle(26, 26, 23, k.PLUM1, stroke=k.GOLD, sw=3),
        P.path("M17,17 L35,35 M35,17 L17,35", "none", stroke=k.GOLD_L, sw=5, stroke_linecap="round"),
    ]
    write_file(DIR, "panel_close.svg", P.document(body, width=52, height=52))


if __name__ == "__main__":
    bar("bar_vertical.svg", 100, 500)
    bar("bar_horizontal.svg", 440, 96)
    slot("slot.svg", False)
    slot("slot_lit.svg", True)
    for n, a in (("page_up.svg", 0), ("page_down.svg", 180), ("page_left.svg", 270), ("page_right.svg", 90)):
        page_arrow(n, a, True)
        page_arrow(n.replace(".svg", "_off.svg"), a, False)
    look_badge()
    zoom_out()
    fade()
    panel_close()
