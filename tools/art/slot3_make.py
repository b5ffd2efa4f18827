#!/usr/bin/env python3
"""Writes every picture of the garden-house game (slot 3) into assets/slot3/: the rooms
(room_main.svg, room_f1.svg, room_f2.svg), playpage.svg, instructions.svg, final.svg, and
from slot3_parts the spots' looks and close-ups, their parts, the panel's frames and the
items; and src/games/slot3/art_places.h from slot3_layout.

Run:  python3 tools/art/slot3_make.py   (from anywhere; writes into the repo)
Contact sheet: render each SVG with rsvg-convert, then
  montage -font DejaVu-Sans -label '%t' *.png -tile 3x2 -geometry 480x320+8+8 \\
          png:- | convert - +dither -colors 255 PNG8:docs/art/slot3_contact.png
"""
import sys

from svgkit import SCORE_BOX, asset_dir, write_file
from slot3_pages import draw_final, draw_instructions, draw_playpage
from slot3_room import draw_room
import slot3_layout
import slot3_parts

OUT = asset_dir("slot3")


def main():
    titles = {"main": "Garden house: entry hall", "f1": "Garden house: potting room",
              "f2": "Garden house: garden room"}
    pictures = [(f"room_{name}", (lambda n=name: draw_room(n)), titles[name])
                for name in ("main", "f1", "f2")]
    pictures += [("playpage", draw_playpage, "The Garden House: play screen"),
                 ("instructions", draw_instructions, "The Garden House: how to play"),
                 ("final", draw_final, "The Garden House: you escaped")]
    for name, draw, title in pictures:
        s = draw()
        write_file(OUT, f"{name}.svg", s.document(title))
        print(f"{name}.svg: {s.shape_count()} shapes")
    parts = slot3_parts.all_pictures()
    for name, text in sorted(parts.items()):
        write_file(OUT, f"{name}.svg", text)
    print(f"{len(parts)} part pictures")
    slot3_layout.write_places()
    print("score box (x, y, w, h):", SCORE_BOX)


if __name__ == "__main__":
    sys.exit(main())
