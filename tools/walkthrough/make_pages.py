#!/usr/bin/env python3
"""Writes each game's walkthrough page: assets/walkthrough/slotN.html, one
line per step of the game's walkthrough scenario, and slotN.png, the game's
first room as that scenario reaches it, taken by the headless game.

    python3 tools/walkthrough/make_pages.py [--app BUILD/escape-trio] [--no-pictures]
    python3 tools/walkthrough/make_pages.py --check

The step lines are steps.py's, one per "# ---- N." heading of
tests/scenarios/slotN_walkthrough.et; a table that does not match its
scenario's headings is refused. --check makes the pages again without running the game and fails where
the committed ones differ.
"""
import argparse
import html
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.join(os.path.dirname(HERE), "art")]
from steps import GAMES  # noqa: E402
from svgkit import SOURCE_ROOT as ROOT, out_path, write_file  # noqa: E402

HEADING = re.compile(r"^# ---- (\d+)\.")
COMMITTED = os.path.join(ROOT, "assets", "walkthrough")


def scenario(slot):
    return os.path.join(ROOT, "tests", "scenarios", "slot%d_walkthrough.et" % slot)


def headings(slot):
    """The step numbers of the scenario, and the line of its first step."""
    numbers, first = [], None
    with open(scenario(slot), encoding="utf-8") as f:
        for i, line in enumerate(f):
            m = HEADING.match(line)
            if m:
                numbers.append(int(m.group(1)))
                if first is None:
                    first = i
    return numbers, first


def check_table(slot):
    numbers, first = headings(slot)
    table = sorted(GAMES[slot]["steps"])
    if numbers != table:
        raise SystemExit("slot %d: the scenario's steps %s do not match steps.py's %s"
                         % (slot, numbers, table))
    if first is None:
        raise SystemExit("slot %d: the scenario has no steps" % slot)
    return first


def page(slot):
    game = GAMES[slot]
    title = html.escape(game["title"])
    lines = "\n".join("  <li>%s</li>" % html.escape(game["steps"][n]) for n in sorted(game["steps"]))
    return """<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>%(title)s: walkthrough</title>
<style>
body { background: #0d1129; color: #fff4da; font-family: "DejaVu Sans", sans-serif; max-width: 760px;
       margin: 2em auto; padding: 0 1em; line-height: 1.5; }
h1 { color: #f3cd72; font-family: "DejaVu Serif", serif; }
img { width: 100%%; border: 3px solid #dca646; border-radius: 8px; }
li { margin: 0.5em 0; }
</style>
</head>
<body>
<h1>%(title)s: walkthrough</h1>
<p><img src="slot%(slot)d.png" alt="The first room of %(title)s"></p>
<p>%(rooms)s Tap a thing to look closer; Back steps out again. Tap an item in the bar to
take it in hand, then tap where it goes.</p>
<ol>
%(lines)s
</ol>
</body>
</html>
""" % {"title": title, "slot": slot, "rooms": html.escape(game["rooms"]), "lines": lines}


def screenshot(slot, first, app, out):
    """Plays the scenario up to its first step, on the art beside the pages (the tree's, or a
    fresh set under the same output folder), and keeps the stage there."""
    with tempfile.TemporaryDirectory() as tmp:
        with open(scenario(slot), encoding="utf-8") as f:
            head = f.readlines()[:first]
        script = os.path.join(tmp, "to_first_room.et")
        with open(script, "w", encoding="utf-8") as f:
            f.writelines(head)
            f.write("screenshot room.png\n")
        env = dict(os.environ, ET_ASSETS=out_path("assets"))
        subprocess.run([app, "--headless", "--script", script, "--data-dir", os.path.join(tmp, "data"),
                        "--screenshots", tmp, "--log", os.path.join(tmp, "log.txt")], check=True, env=env)
        # Smaller for the page; no time stamps, so an unchanged room is an unchanged file.
        subprocess.run(["convert", os.path.join(tmp, "room.png"), "-resize", "720x", "-strip",
                        "-define", "png:exclude-chunks=date,time", os.path.join(out, "slot%d.png" % slot)],
                       check=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--app", default=os.path.join(ROOT, "build-test", "escape-trio"))
    ap.add_argument("--check", action="store_true", help="compare the committed pages, run nothing")
    ap.add_argument("--no-pictures", action="store_true", help="write the pages only, without running the game")
    args = ap.parse_args()
    if not args.check and not args.no_pictures and not shutil.which("convert"):
        # A picture left at the game's size would differ from one made where it is installed.
        ap.error("the pictures need ImageMagick's convert (tools/setup-deps.sh --art); --no-pictures leaves them")
    if args.check:
        stale = []
        for slot in GAMES:
            check_table(slot)
            name = "slot%d.html" % slot
            committed = os.path.join(COMMITTED, name)
            if not os.path.exists(committed) or open(committed, encoding="utf-8").read() != page(slot):
                stale.append(name)
            if not os.path.exists(os.path.join(COMMITTED, "slot%d.png" % slot)):
                stale.append("slot%d.png" % slot)
        if stale:
            print("out of date: %s; run python3 tools/walkthrough/make_pages.py" % ", ".join(stale))
            return 1
        return 0
    out = out_path("assets", "walkthrough")
    for slot in GAMES:
        first = check_table(slot)
        write_file(out, "slot%d.html" % slot, page(slot))
        if not args.no_pictures:
            screenshot(slot, first, args.app, out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
