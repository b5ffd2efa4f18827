#!/usr/bin/env python3
"""Writes every picture of the garden-house game (slot 3) into assets/slot3/: the rooms
(room_main.svg, room_f1.svg, room_f2.svg), playpage.svg, instructions.svg, final.svg, and
from slot3_parts the spots' looks and close-ups, their parts, the panel's frames and the
items; and src/games/slot3/art_places.h from slot3_layout.

Run:  python3 tools/art/slot3_make.py [--no-sheets]   (from anywhere; writes into the repo)
It also writes the contact sheets docs/art/slot3_contact.png (rooms as first seen, pages),
slot3_closeups.png (every close-up and panel frame) and slot3_items.png (items, wheels, keys,
ring parts), with rsvg-convert and ImageMagick.
"""
import os
import subprocess
import sys
import tempfile

from svgkit import SCORE_BOX, asset_dir, out_path, write_file
from slot3_pages import draw_final, draw_instructions, draw_playpage
from slot3_room import draw_room
import slot3_layout
import slot3_parts

OUT = asset_dir("slot3")
DOCS = out_path("docs", "art")

# What stands in each room, as the player first sees it: (picture, layout box).
SCENE_PARTS = {
    "main": [("look_main_m%d_%s" % (k, s), "main.m%d" % k) for k, s in
             ((1, "dusty"), (2, "locked"), (3, "locked"), (4, "shut"), (5, "locked"), (6, "pot"), (7, "tied"), (8, "closed"))]
            + [("look_main_mm_pond", "main.mm"), ("item_4", "main.s1")],
    "f1": [("look_f1_m%d_%s" % (k, s), "f1.m%d" % k) for k, s in
           ((1, "whole"), (2, "locked"), (3, "stuck"), (5, "stork"), (6, "number"))]
          + [("look_f1_m4_wall", "f1.dc"), ("f1_ladder_place", "f1.df"), ("f1_ladder_place", "f1.dd"),
             ("f1_mushroom_up", "f1.mush"), ("item_19", "f1.s1"), ("item_10", "f1.s2")],
    "f2": [("look_f2_m%d_%s" % (k, s), "f2.m%d" % k) for k, s in ((1, "tablet"), (2, "disc"), (3, "nest"), (4, "locked"))]
          + [("item_2", "f2.s1"), ("item_7", "f2.s2"), ("item_15", "f2.s3")],
}


def render(svg, png, width=None):
    cmd = ["rsvg-convert", "-o", png, svg]
    if width:
        cmd[1:1] = ["-w", str(int(width))]
    subprocess.run(cmd, check=True)


def room_sheet(scene, tmp):
    base = os.path.join(tmp, "room_%s.png" % scene)
    render(os.path.join(OUT, "room_%s.svg" % scene), base)
    cmd = ["convert", base]
    for i, (name, key) in enumerate(SCENE_PARTS[scene]):
        x, y, w, h = slot3_layout.BOXES[key]
        png = os.path.join(tmp, "part_%s_%d.png" % (scene, i))
        if name.startswith("look_"):
            # A look is drawn at its box's size, its picture reaching past the box's top-left.
            left, top = slot3_parts.look_reach(name)[:2]
            render(os.path.join(OUT, name + ".svg"), png)
            x, y = x - left, y - top
        else:
            render(os.path.join(OUT, name + ".svg"), png, w)
        cmd += [png, "-geometry", "+%d+%d" % (x, y), "-composite"]
    if scene == "f1":
        png = os.path.join(tmp, "ladder.png")
        render(os.path.join(OUT, "f1_ladder.svg"), png)
        x, y, w, h = slot3_layout.BOXES["f1.df"]
        lw, lh = slot3_layout.BOXES["f1.lad"][2:]
        cmd += [png, "-geometry", "+%d+%d" % (x + (w - lw) / 2, y + h - lh), "-composite"]
    out = os.path.join(tmp, "scene_%s.png" % scene)
    subprocess.run(cmd + ["-resize", "480x320", out], check=True)
    return out


def montage(pngs, out, tile, geometry):
    subprocess.run(["montage", "-font", "DejaVu-Sans", "-pointsize", "13", "-background", "#202020",
                    "-fill", "#f0f0f0"] + pngs + ["-tile", tile, "-geometry", geometry, "-depth", "8", out], check=True)


def sheets(parts):
    os.makedirs(DOCS, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        pngs = []
        for scene in ("main", "f1", "f2"):
            pngs += ["-label", "room %s, at the start" % scene, room_sheet(scene, tmp)]
        for name in ("playpage", "instructions", "final"):
            png = os.path.join(tmp, name + ".png")
            render(os.path.join(OUT, name + ".svg"), png, 480)
            pngs += ["-label", name, png]
        montage(pngs, os.path.join(DOCS, "slot3_contact.png"), "3x", "480x320+6+6")
        pngs = []
        for name in sorted(n for n in parts if n.startswith("close_") or n.startswith("panel_")):
            png = os.path.join(tmp, name + ".png")
            subprocess.run(["rsvg-convert", "-w", "240", "-b", "#202020", "-o", png, os.path.join(OUT, name + ".svg")],
                           check=True)
            pngs += ["-label", name[len("close_"):] if name.startswith("close_") else name, png]
        montage(pngs, os.path.join(DOCS, "slot3_closeups.png"), "6x", "240x160+4+4")
        pngs = []
        small = [n for n in sorted(parts) if n.startswith(("item_", "wheel_", "key_", "ring_", "f1_m4_foot"))]
        for name in small:
            png = os.path.join(tmp, name + ".png")
            subprocess.run(["rsvg-convert", "-h", "80", "-b", "#253063", "-o", png, os.path.join(OUT, name + ".svg")],
                           check=True)
            pngs += ["-label", name, png]
        montage(pngs, os.path.join(DOCS, "slot3_items.png"), "10x", "+8+6")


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
    if "--no-sheets" not in sys.argv:
        sheets(parts)


if __name__ == "__main__":
    sys.exit(main())
