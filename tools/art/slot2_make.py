"""Writes every slot-2 screen picture into assets/slot2/ (run: python3 tools/art/slot2_make.py)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from slot2_rooms import ROOMS, build_room  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "slot2")


def write(name, text):
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as fh:
        fh.write(text)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name in ROOMS:
        write(f"room_{name}.svg", build_room(name))
    try:
        from slot2_screens import SCREENS
    except ImportError:
        SCREENS = {}
    for name, build in SCREENS.items():
        write(f"{name}.svg", build())


if __name__ == "__main__":
    main()
