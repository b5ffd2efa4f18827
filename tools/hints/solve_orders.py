"""Copies each game's solve order, as its writer keeps it in data/solve_order/slotN.json, to
assets/slotN/solve_order.json, where the game reads it (installed with the art).

The writer's file holds the game's steps in the order its walkthrough takes them: for each,
its "id", "done_when" (the flags, by their field names, or counts such as "WhiteCount>=2",
that all hold once it is done), the three tips "where", "what" and "answer", and optionally
"shows" (the clues it puts on screen) and "needs" (the clues its lock needs seen first).
This copy only refuses a file that is not JSON or has no steps; the game's tests check the
rest (the walkthrough's order, every clue before its lock, every tip fitting its dialog).
Run: python3 tools/hints/solve_orders.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
from svgkit import SOURCE_ROOT, out_path  # noqa: E402

SLOTS = (1, 2, 3)


def main():
    for slot in SLOTS:
        source = os.path.join(SOURCE_ROOT, "data", "solve_order", "slot%d.json" % slot)
        with open(source, encoding="utf-8") as fh:
            table = json.load(fh)
        if not isinstance(table, dict) or not isinstance(table.get("steps"), list) or not table["steps"]:
            sys.exit("%s: no list of steps" % source)
        target = out_path("assets", "slot%d" % slot, "solve_order.json")
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8") as fh:
            fh.write(json.dumps(table, indent=1, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
