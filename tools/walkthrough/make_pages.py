#!/usr/bin/env python3
"""Writes each game's walkthrough page: assets/walkthrough/slotN.html, one
line per step of the game's walkthrough scenario, and slotN.png, the game's
first room as that scenario reaches it, taken by the headless game.

    python3 tools/walkthrough/make_pages.py [--app BUILD/escape-trio]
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
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
from steps import GAMES  # noqa: E402

HEADING = re.compile(r"^# ---- (\d+)\.")
OUT = os.path.join(ROOT, "assets", "walkthrough")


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
    """Plays the scenario up to its first step and keeps the stage there."""
    with tempfile.TemporaryDirectory() as tmp:
        with open(scenario(slot), encoding="utf-8") as f:
            head = f.readlines()[:first]
        script = os.path.join(tmp, "to_first_room.et")
        with open(script, "w", encoding="utf-8") as f:
            f.writelines(head)
            f.write("screenshot room.png\n")
        env = dict(os.environ, ET_ASSETS=os.path.join(ROOT, "assets"))
        subprocess.run([app, "--headless", "--script", script, "--data-dir", os.path.join(tmp, "data"),
                        "--screenshots", tmp, "--log", os.path.join(tmp, "log.txt")], check=True, env=env)
        target = os.path.join(out, "slot%d.png" % slot)
        if shutil.which("convert"):
            # Smaller for the page; no time stamps, so an unchanged room is an unchanged file.
            subprocess.run(["convert", os.path.join(tmp, "room.png"), "-resize", "720x", "-strip",
                            "-define", "png:exclude-chunks=date,time", target], check=True)
        else:
            shutil.copyfile(os.path.join(tmp, "room.png"), target)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--app", default=os.path.join(ROOT, "build-test", "escape-trio"))
    ap.add_argument("--check", action="store_true", help="compare the committed pages, run nothing")
    args = ap.parse_args()
    if args.check:
        stale = []
        for slot in GAMES:
            check_table(slot)
            name = "slot%d.html" % slot
            committed = os.path.join(OUT, name)
            if not os.path.exists(committed) or open(committed, encoding="utf-8").read() != page(slot):
                stale.append(name)
            if not os.path.exists(os.path.join(OUT, "slot%d.png" % slot)):
                stale.append("slot%d.png" % slot)
        if stale:
            print("out of date: %s; run python3 tools/walkthrough/make_pages.py" % ", ".join(stale))
            return 1
        return 0
    os.makedirs(OUT, exist_ok=True)
    for slot in GAMES:
        first = check_table(slot)
        screenshot(slot, first, args.app, OUT)
        with open(os.path.join(OUT, "slot%d.html" % slot), "w", encoding="utf-8") as f:
            f.write(page(slot))
    return 0


if __name__ == "__main__":
    sys.exit(main())
