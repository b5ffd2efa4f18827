"""Draws the loading screen: backdrop with "Loading...", the bar's trough and fill, the turning key.

The fill is stretched in x by code from 0 to 1 and sits in the trough at (8, 8).
Run: python3 tools/art/shell_loading.py
"""
from shell_kit import (GOLD, GOLD_D, GOLD_EDGE, GOLD_L, GOLD_XL, NIGHT0, PLUM0, backdrop, key,
                       line, linear, logotype, poly, rect, document, title_rule, write)


def loading_bg():
    defs, body = backdrop("loading", glow_y=300)
    ldefs, logo = logotype(480, 266, "Loading...", 52, gid="loadG")
    defs += ldefs
    body += logo
    body.append(title_rule(480, 296, 140, gap=16, dw=10, dh=8))
    return document(body, width=960, height=640, defs=defs)


def bar_frame():
    defs = linear("rim", [(0, GOLD_XL), (0.5, GOLD), (1, GOLD_D)])
    body = [
        rect(1.5, 1.5, 613, 45, "url(#rim)", rx=22.5, stroke=GOLD_EDGE, sw=2.5),
        rect(6, 6, 604, 36, NIGHT0, rx=18, stroke=GOLD_EDGE, sw=2),
        rect(10, 9, 596, 8, PLUM0, rx=4, fill_opacity=0.9),
    ]
    return document(body, width=616, height=48, defs=defs)


def bar_fill():
    defs = linear("fill", [(0, GOLD_XL), (0.3, GOLD_L), (0.7, GOLD), (1, GOLD_D)])
    body = [
        rect(1, 1, 598, 30, "url(#fill)", rx=15, stroke=GOLD_EDGE, sw=2),
        rect(12, 6, 576, 6, GOLD_XL, rx=3, fill_opacity=0.85),
    ]
    return document(body, width=600, height=32, defs=defs)


def loading_key():
    body = [key(0, -4, 70, angle=0)]
    return document(body, width=80, height=80, view_box="-40 -40 80 80")


def main():
    write("loading_bg.svg", loading_bg())
    write("loading_bar_frame.svg", bar_frame())
    write("loading_bar_fill.svg", bar_fill())
    write("loading_key.svg", loading_key())


if __name__ == "__main__":
    main()
