"""Art of the framework's test game: three plain rooms, a box, a chest and a
shelf with their close-ups, a crate, the items and the panel frames.

Run: python3 tools/art/testgame_art.py  (writes assets/testgame/)
"""
import shell_kit as k
from svgkit import Pen, asset_dir, write_file

P = Pen()

DIR = asset_dir("testgame")

ROOMS = {"main": ("#3a4a6b", "Hall"), "f1": ("#4b3a5c", "Study"), "f2": ("#3c5a48", "Store")}
ITEM_COLOURS = ["#d8b04a", "#c8c8d0", "#4aa0d8", "#d85a4a", "#7ad84a", "#d84ab0", "#4ad8c8",
                "#d8d84a", "#8a6ad8", "#d88a4a", "#4a6ad8", "#a0d84a", "#d84a6a"]


def page(name, title, colour):
    body = [P.rect(0, 0, 960, 640, colour), P.text(480, 200, title, 48, k.CREAM, weight="bold")]
    write_file(DIR, name + ".svg", P.document(body, width=960, height=640))


def room(label, colour, title):
    body = [
        P.rect(0, 0, 960, 640, colour),
        P.rect(0, 470, 960, 170, "#2a2a2a", opacity=0.35),
        P.text(480, 130, title, 36, k.CREAM, weight="bold"),
    ]
    write_file(DIR, "room_%s.svg" % label, P.document(body, width=960, height=640))


def thing(name, w, h, fill, label):
    body = [P.rect(2, 2, w - 4, h - 4, fill, rx=10, stroke=k.INK, sw=3), P.text(w / 2, h / 2 + 7, label, 18, k.INK, weight="bold")]
    write_file(DIR, name + ".svg", P.document(body, width=w, height=h))


def closeup(name, fill, label):
    body = [P.rect(0, 0, 960, 640, fill), P.text(480, 130, label, 40, k.CREAM, weight="bold")]
    write_file(DIR, name + ".svg", P.document(body, width=960, height=640))


def item(n, colour):
    body = [P.circle(40, 40, 34, colour, stroke=k.INK, sw=3), P.text(40, 48, str(n), 24, k.INK, weight="bold")]
    write_file(DIR, "item_%d.svg" % n, P.document(body, width=80, height=80))


def panel_frame(name, label):
    body = [P.rect(2, 2, 476, 356, k.NIGHT1, rx=18, stroke=k.GOLD, sw=4), P.text(240, 60, label, 30, k.CREAM, weight="bold")]
    write_file(DIR, name + ".svg", P.document(body, width=480, height=360))


if __name__ == "__main__":
    page("playpage", "Test game", "#22304a")
    page("instructions", "How to play", "#22304a")
    page("final", "Well done", "#22304a")
    for label, (colour, title) in ROOMS.items():
        room(label, colour, title)
    thing("box", 140, 110, "#a87a4a", "box")
    thing("box_empty", 140, 110, "#6a5a4a", "empty")
    thing("chest", 160, 120, "#8a5a2a", "chest")
    thing("chest_open", 160, 120, "#c8a060", "open")
    thing("shelf", 180, 100, "#7a6a5a", "shelf")
    thing("crate", 150, 120, "#9a8a5a", "crate")
    thing("lock", 120, 120, "#b0b0b8", "lock")
    closeup("closeup_box", "#5a4a3a", "Inside the box")
    closeup("closeup_chest", "#4a3a2a", "The chest")
    closeup("closeup_shelf", "#3a4a3a", "On the shelf")
    for n, colour in enumerate(ITEM_COLOURS, start=1):
        item(n, colour)
    panel_frame("panel_gem", "The gem, close up")
    panel_frame("panel_coin", "The coin, close up")
