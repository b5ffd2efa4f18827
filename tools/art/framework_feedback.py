"""Art the framework draws for the answers to a player's tries: the plate
behind the line that says a lock still waits, and the plates behind a lock's
row of entered keys, one for each length of answer (entry_row_<n>: n dots).

Run: python3 tools/art/framework_feedback.py  (writes assets/framework/)
"""
import shell_kit as k
from svgkit import Pen, asset_dir, write_file

P = Pen()

DIR = asset_dir("framework")

# The line's plate: wide enough for one short sentence at 22 units.
LINE_W, LINE_H = 520, 48
# The entry rows' plates: dots at 24 units, 22 units a dot (EntryRow in
# src/framework/lock_entry.cpp uses the same numbers).
ROW_H = 44
ROW_DOT_W, ROW_PAD = 22, 40
ROW_MAX_DOTS = 8


def plate(name, w, h):
    body = [
        P.rect(2, 2, w - 4, h - 4, k.NIGHT1, rx=(h - 4) / 2, stroke=k.GOLD, sw=3, opacity=0.94),
        P.rect(7, 7, w - 14, h - 14, "none", rx=(h - 14) / 2, stroke=k.GOLD_EDGE, sw=1.5, opacity=0.8),
    ]
    write_file(DIR, name, P.document(body, width=w, height=h))


if __name__ == "__main__":
    plate("feedback_line.svg", LINE_W, LINE_H)
    for n in range(1, ROW_MAX_DOTS + 1):
        plate("entry_row_%d.svg" % n, ROW_DOT_W * n + ROW_PAD, ROW_H)
