#!/usr/bin/env python3
"""Runs every generator of committed files: the art (tools/art/, SVG under assets/ and the
layout tables src/games/slotN/art_places.h), the games' solve orders (tools/hints/, from
data/solve_order/) and the walkthrough pages (tools/walkthrough/).

    python3 tools/regenerate.py                  rewrite them all in the tree
    python3 tools/regenerate.py --out DIR        write them under DIR instead, at the same paths
    python3 tools/regenerate.py --check          regenerate into a temporary folder and name
                                                 every file that differs from the tree's

--no-sheets leaves out the contact sheets (docs/art/*.png, which need rsvg-convert and
ImageMagick); --check never makes them, as their bytes follow the rasteriser's version.
--app BUILD/escape-trio also takes the pictures that come from the headless game (the
walkthrough pages' and the store's, docs/screenshots/); without it they are neither made nor
checked.

--check fails on a generated file that differs from the tree's or is not in the tree, and on a
file the generators no longer make: any under assets/ (all of it is generated), or one under
src/ whose first line says it is written by a tool. It exits 77 (skipped) where the Python is
too old for the generators.
"""
import argparse
import fnmatch
import os
import shutil
import subprocess
import sys
import tempfile

MIN_PYTHON = (3, 7)
if sys.version_info < MIN_PYTHON:
    checking = "--check" in sys.argv
    print("%sthe art generators need Python %d.%d or newer, this is %s"
          % (("skipped: " if checking else "",) + MIN_PYTHON + (sys.version.split()[0],)))
    sys.exit(77 if checking else 1)

TOOLS = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(TOOLS)
sys.path.insert(0, os.path.join(TOOLS, "art"))
from svgkit import OUT_ENV  # noqa: E402

# Every generator of the art: its script under tools/, and whether it also draws contact sheets
# (then it takes --no-sheets). Output of one left off this list shows up as a file under
# assets/ that no generator makes.
GENERATORS = [
    ("art/advert_art.py", False),
    ("art/framework_bar.py", False),
    ("art/framework_feedback.py", False),
    ("art/shell_contact.py", True),
    ("art/slot1_make.py", True),
    ("art/slot2_make.py", True),
    ("art/slot3_make.py", True),
    ("art/testgame_art.py", False),
    ("hints/solve_orders.py", False),
]
WALKTHROUGH = "walkthrough/make_pages.py"
SCREENSHOTS = "screenshots/take.py"
# Taken from the game, so made only with --app; without it, what is in the tree stands.
PICTURES = ["assets/walkthrough/*.png", "docs/screenshots/*"]
# Folders of the tree whose every file is generated (the game's art and pages, the store's
# pictures).
GENERATED = ["assets", "docs/screenshots"]
# Folders whose files say so on their first line where a tool writes them.
MARKED_IN = ["src"]
MARK = "written by tools/"


def stages(args):
    """The generators' command lines in two stages: the art, then what the game shows playing
    on that art (the walkthrough pages' pictures, the store's screenshots)."""
    art = []
    for script, sheets in GENERATORS:
        cmd = [sys.executable, os.path.join(TOOLS, script)]
        if sheets and args.no_sheets:
            cmd.append("--no-sheets")
        art.append((script, cmd))
    cmd = [sys.executable, os.path.join(TOOLS, WALKTHROUGH)]
    cmd += ["--app", os.path.abspath(args.app)] if args.app else ["--no-pictures"]
    played = [(WALKTHROUGH, cmd)]
    if args.app:
        played.append((SCREENSHOTS, [sys.executable, os.path.join(TOOLS, SCREENSHOTS),
                                     "--app", os.path.abspath(args.app)]))
    return [art, played]


def run_all(args, out_dir):
    """Runs each stage's generators side by side (each is a second of one core at most); the
    contact sheets read what the others wrote, so with them the generators run one by one."""
    env = dict(os.environ)
    if out_dir is None:
        env.pop(OUT_ENV, None)
    else:
        env[OUT_ENV] = os.path.abspath(out_dir)
    failed = []
    for stage in stages(args):
        running = []
        for name, cmd in stage:
            p = subprocess.Popen(cmd, cwd=os.path.dirname(cmd[1]), env=env, stdout=subprocess.PIPE,
                                 stderr=subprocess.STDOUT)
            running.append((name, p))
            if not args.no_sheets:
                finish(running, failed)
        finish(running, failed)
        if failed:
            break
    for name, text in failed:
        sys.stdout.write("%s failed:\n%s\n" % (name, text))
    return not failed


def finish(running, failed):
    for name, p in running:
        text = p.communicate()[0].decode("utf-8", "replace")
        if p.returncode != 0:
            failed.append((name, text))
    running.clear()


def files_under(top):
    """Every file below `top`, as paths relative to it with / between folders."""
    out = set()
    for folder, _, names in os.walk(top):
        for n in names:
            out.add(os.path.relpath(os.path.join(folder, n), top).replace(os.sep, "/"))
    return out


def marked_files(root):
    out = set()
    for top in MARKED_IN:
        for rel in files_under(os.path.join(root, top)):
            try:
                with open(os.path.join(root, top, rel), encoding="utf-8") as f:
                    first = f.readline(400)
            except (UnicodeDecodeError, OSError):
                continue
            if MARK in first:
                out.add(top + "/" + rel)
    return out


def same_bytes(a, b):
    with open(a, "rb") as fa, open(b, "rb") as fb:
        return fa.read() == fb.read()


def compare(fresh_dir, root, pictures_made):
    """What differs between a fresh set of generated files and the tree: (differ, not in the
    tree, no generator), each a sorted list of paths relative to the tree's root."""
    fresh = files_under(fresh_dir)
    differ = sorted(r for r in fresh if os.path.isfile(os.path.join(root, r))
                    and not same_bytes(os.path.join(fresh_dir, r), os.path.join(root, r)))
    missing = sorted(r for r in fresh if not os.path.isfile(os.path.join(root, r)))
    expected = marked_files(root)
    for folder in GENERATED:
        expected |= {folder + "/" + r for r in files_under(os.path.join(root, folder))}
    if not pictures_made:
        expected = {r for r in expected if not any(fnmatch.fnmatch(r, p) for p in PICTURES)}
    orphans = sorted(expected - fresh)
    return differ, missing, orphans


def report(differ, missing, orphans):
    for title, paths in (("differ from their generator", differ),
                         ("are generated but not in the tree", missing),
                         ("are in the tree but no generator makes them any more", orphans)):
        if paths:
            print("%d file(s) %s:" % (len(paths), title))
            for p in paths:
                print("  " + p)
    if differ or missing:
        print("Regenerate with: python3 tools/regenerate.py --app BUILD/escape-trio, and commit the result")
    return not (differ or missing or orphans)


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", help="write under this folder instead of the tree")
    ap.add_argument("--check", action="store_true", help="compare a fresh set with the tree")
    ap.add_argument("--no-sheets", action="store_true", help="leave out the contact sheets")
    ap.add_argument("--app", help="the built game, to take the walkthrough pictures")
    args = ap.parse_args(argv)
    if args.app and not os.access(args.app, os.X_OK):
        ap.error("--app %s: not an executable" % args.app)
    if not args.check:
        if not args.app:
            print("the pictures from the game are left as they are; --app BUILD/escape-trio takes them")
        return 0 if run_all(args, args.out) else 1
    if args.out:
        ap.error("--check regenerates into a temporary folder of its own; leave out --out")
    args.no_sheets = True
    if args.app and not shutil.which("convert"):
        print("the pictures from the game are not checked: ImageMagick's convert is not installed")
        args.app = None
    with tempfile.TemporaryDirectory(prefix="et-regenerate-") as tmp:
        if not run_all(args, tmp):
            return 1
        return 0 if report(*compare(tmp, ROOT, bool(args.app))) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
