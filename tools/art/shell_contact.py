"""Regenerates every shell SVG and builds the labelled contact sheet docs/art/shell_contact.png.

Needs rsvg-convert and imagemagick's montage for the sheet.
Run: python3 tools/art/shell_contact.py [--no-sheets]
"""
import os
import re
import subprocess
import sys
import tempfile

import shell_buttons
import shell_dialogs
import shell_intro
import shell_loading
import shell_menu
import shell_splash
import shell_title
from shell_kit import ASSET_DIR
from svgkit import out_path

SHEET = out_path("docs", "art", "shell_contact.png")


def svg_size(path):
    with open(path, encoding="utf-8") as f:
        head = f.read(400)
    w = re.search(r'width="([\d.]+)"', head).group(1)
    h = re.search(r'height="([\d.]+)"', head).group(1)
    return w, h


def main():
    for module in (shell_buttons, shell_title, shell_menu, shell_loading, shell_splash,
                   shell_dialogs, shell_intro):
        module.main()
    if "--no-sheets" in sys.argv:
        return
    names = sorted(n for n in os.listdir(ASSET_DIR) if n.endswith(".svg"))
    # Full-stage pictures first, then the smaller pieces.
    big = [n for n in names if svg_size(os.path.join(ASSET_DIR, n)) == ("960", "640")]
    small = [n for n in names if n not in big]
    with tempfile.TemporaryDirectory() as tmp:
        pngs = []
        for n in big + small:
            src = os.path.join(ASSET_DIR, n)
            w, h = svg_size(src)
            out = os.path.join(tmp, n[:-4] + ".png")
            subprocess.run(["rsvg-convert", "-b", "#5a5a64", "-o", out, src], check=True)
            pngs += ["-label", "%s  %sx%s" % (n, w, h), out]
        os.makedirs(os.path.dirname(SHEET), exist_ok=True)
        subprocess.run(["montage", "-font", "DejaVu-Sans", "-pointsize", "14",
                        "-background", "#2a2a30", "-fill", "#f0f0f0"] + pngs +
                       ["-tile", "6x", "-geometry", "300x200>+8+8", "-depth", "8", SHEET], check=True)
    print("wrote", os.path.normpath(SHEET), "with", len(names), "files")


if __name__ == "__main__":
    main()
