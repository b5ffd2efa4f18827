"""Proves an art refactor left every picture unchanged, pixel for pixel.

  python3 tools/art/render_compare.py save DIR    # before: rasterise every assets/**/*.svg into DIR
  python3 tools/art/render_compare.py check DIR   # after: rasterise again and compare with DIR

Needs rsvg-convert (librsvg2-bin) and ImageMagick's compare. Exits non-zero and names every
picture that differs (with how many pixels changed and by how much), is new or has gone.
"""
import os
import subprocess
import sys
import tempfile

from svgkit import asset_dir

ASSETS = asset_dir()


def svgs():
    for folder in sorted(os.listdir(ASSETS)):
        base = os.path.join(ASSETS, folder)
        if os.path.isdir(base):
            for name in sorted(os.listdir(base)):
                if name.endswith(".svg"):
                    yield os.path.join(folder, name)


def rasterise(rel, out_dir):
    out = os.path.join(out_dir, rel[:-4] + ".png")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    subprocess.run(["rsvg-convert", "-o", out, os.path.join(ASSETS, rel)], check=True)
    return out


def metric(name, a, b):
    """compare's measure of two pictures as words: a figure, then that figure as a share of
    the largest; an error message when sizes differ or a file is unreadable."""
    r = subprocess.run(["compare", "-metric", name, a, b, "null:"], capture_output=True, text=True)
    return r.stderr.split()


def differing_pixels(a, b):
    try:
        return int(float(metric("AE", a, b)[0]))
    except (ValueError, IndexError):
        return -1                       # sizes differ or a file is unreadable


def largest_difference(a, b):
    """The largest change of one colour channel in one pixel, out of 255 (compare weighs the
    colour by its alpha, so a see-through pixel made solid counts as it would show on black)."""
    try:
        return round(float(metric("PAE", a, b)[1].strip("()")) * 255)
    except (ValueError, IndexError):
        return -1


def main(argv):
    if len(argv) != 3 or argv[1] not in ("save", "check"):
        print(__doc__)
        return 2
    ref = argv[2]
    if argv[1] == "save":
        names = [rel for rel in svgs() if rasterise(rel, ref)]
        print("saved", len(names), "pictures into", ref)
        return 0
    bad = []
    with tempfile.TemporaryDirectory() as tmp:
        now = set()
        for rel in svgs():
            now.add(rel)
            png = rasterise(rel, tmp)
            old = os.path.join(ref, rel[:-4] + ".png")
            if not os.path.exists(old):
                bad.append(rel + ": new")
                continue
            n = differing_pixels(old, png)
            if n != 0:
                bad.append("%s: %s" % (rel, "%d pixels differ, by up to %d of 255" % (
                    n, largest_difference(old, png)) if n > 0 else "size or file differs"))
        for folder, _, files in os.walk(ref):
            for name in files:
                rel = os.path.relpath(os.path.join(folder, name), ref)[:-4] + ".svg"
                if name.endswith(".png") and rel not in now:
                    bad.append(rel + ": gone")
    for line in bad:
        print(line)
    print("%d pictures compared, %d differ" % (len(now), len(bad)))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
