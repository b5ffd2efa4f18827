#!/usr/bin/env python3
"""Writes a keyboard-only walkthrough from a walkthrough played by taps.

Each `tap` becomes the keys a player would press for it: the scene arrows, zoom-out and the
bar's arrows their own keys, the panel's close button Escape, any other control Tab (or
Shift+Tab, whichever is shorter) to it, a check that the focus is there, then Enter; each
`item N` the digit of its slot, paging the bar first where it is not in sight. The game is
asked, line by line, for its Tab order (`print-keys`), so the keys are the game's own.

Run: python3 tools/scenarios/keyboard_walkthrough.py APP IN.et OUT.et
"""
import os
import subprocess
import sys
import tempfile

OWN_KEYS = {"Right_btn": "right", "Left_btn": "left", "next_bg": "left", "Down_btn": "down",
            "Up_Arr": "page-down", "mov_up1": "page-down", "Down_Arr": "page-up",
            "mov_dwn": "page-up"}
PAGE_WAIT = "wait 1100"  # a page move of the bar, as `item` waits for it


def ask(app, lines, data):
    """Runs the lines so far and returns the Tab order, the focused entry and the item keys."""
    with tempfile.NamedTemporaryFile("w", suffix=".et", delete=False) as f:
        f.write("\n".join(lines + ["print-keys"]) + "\n")
        name = f.name
    subprocess.run(["rm", "-rf", data], check=True)
    out = subprocess.run([app, "--headless", "--script", name, "--data-dir", data],
                         capture_output=True, text=True)
    os.unlink(name)
    if out.returncode != 0:
        sys.exit("the keys so far fail:\n" + out.stderr[-2000:])
    order, focus, items = [], None, []
    for line in out.stdout.splitlines():
        if line.startswith("tab order:"):
            for i, word in enumerate(line.split()[2:]):
                if word.startswith("*"):
                    focus, word = i, word[1:]
                order.append(word)
        elif line.startswith("item keys:"):
            items = line.split()[2:]
    return order, focus, items


def full(path):
    return "red/game/" + path[len("@game/"):] if path.startswith("@game/") else path


def main():
    app, source, target = sys.argv[1:4]
    data = tempfile.mkdtemp()
    out = []
    header = ["# Written by tools/scenarios/keyboard_walkthrough.py from " + os.path.basename(source) + ":",
              "# the same game played with the keyboard alone (no tap, down or drag)."]
    lines = open(source, encoding="utf-8").read().splitlines()
    # The source's opening comment tells of taps: the header above replaces it.
    while lines and lines[0].startswith("#"):
        lines.pop(0)
    for raw in lines:
        words = raw.split("#")[0].split()
        if words[:1] == ["tap"]:
            path = words[1]
            last = path.rsplit("/", 1)[-1]
            if last in OWN_KEYS:
                out.append("key " + OWN_KEYS[last])
                continue
            if path.endswith("/panel/btn"):
                out.append("key escape")
                continue
            order, focus, _ = ask(app, out, data)
            if full(path) not in order:
                sys.exit("%s is not in the Tab order %s" % (path, order))
            to = order.index(full(path))
            if focus is None:
                forward, backward = to + 1, len(order) - to
            else:
                forward, backward = (to - focus) % len(order), (focus - to) % len(order)
            key = "tab" if forward <= backward else "shift-tab"
            out += ["key " + key] * min(forward, backward)
            out += ["expect-focus " + path, "key enter"]
        elif words[:1] == ["item"]:
            want = "md" + words[1]
            for page in ["page-down"] * 6 + ["page-up"] * 12:
                _, _, items = ask(app, out, data)
                hit = [i for i, p in enumerate(items) if p.rsplit("/", 1)[-1] == want]
                if hit:
                    out.append("key %d" % (hit[0] + 1))
                    break
                out += ["key " + page, PAGE_WAIT]
            else:
                sys.exit("item %s never shows in the bar" % words[1])
        elif words[:1] in (["down"], ["up"], ["drag"], ["tap-at"]):
            sys.exit("no key for: " + raw)
        else:
            out.append(raw)
    open(target, "w", encoding="utf-8").write("\n".join(header + out) + "\n")


if __name__ == "__main__":
    main()
