"""The three doors of the title hall, one per game, plus the heavy door of the intro.

Each door is drawn into a box (x, y, w, h) whose bottom edge stands on the floor.
"""
import math

from shell_kit import (BRASS, GOLD, GOLD_EDGE, GOLD_L, GOLD_XL, LEAF, LEAF_D, LEAF_L, RUST, RUST_D,
                       RUST_L, STONE, STONE_D, STONE_L, TEAL, TEAL_D, TEAL_L, WOOD, WOOD_D,
                       WOOD_L, arch_path, circle, ellipse, fmt, group, keyhole, line, path, poly,
                       rect)


def _under_door_glow(x, y, w, h):
    # Warm lamp light leaking under the door onto the floor.
    return [rect(x + 6, y + h - 3, w - 12, 3, GOLD_XL, fill_opacity=0.9),
            ellipse(x + w / 2, y + h + 10, w * 0.62, 14, GOLD, fill_opacity=0.16)]


def study_door(x, y, w, h):
    """Wood and brass: arched panelled door in a dark wooden frame."""
    f = 14
    items = [path(arch_path(x - f, y - f, w + 2 * f, h + f), WOOD_D, stroke="#1e1008", sw=3),
             path(arch_path(x, y, w, h), WOOD, stroke="#2a160a", sw=3)]
    # Lit left half of the leaf (lamp on the left).
    items.append(path("M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s Z" % (
        fmt(x + 4), fmt(y + h - 2), fmt(x + 4), fmt(y + w / 2), fmt(w / 2 - 4), fmt(w / 2 - 4),
        fmt(x + w / 2), fmt(y + 4), fmt(x + w / 2), fmt(y + h - 2)), WOOD_L, fill_opacity=0.55))
    # Two tall panels and a round-topped upper panel.
    pw = w * 0.3
    for px in (x + w * 0.14, x + w * 0.56):
        items.append(rect(px, y + h * 0.52, pw, h * 0.38, WOOD_D, rx=3, stroke="#2a160a", sw=2,
                          fill_opacity=0.85))
        items.append(rect(px + 4, y + h * 0.52 + 4, pw - 8, h * 0.38 - 8, WOOD, rx=2))
    items.append(path(arch_path(x + w * 0.14, y + h * 0.12, w * 0.72, h * 0.34), WOOD_D,
                      stroke="#2a160a", sw=2))
    items.append(path(arch_path(x + w * 0.14 + 5, y + h * 0.12 + 5, w * 0.72 - 10, h * 0.34 - 10),
                      WOOD))
    # Brass plate, knob and keyhole.
    kx = x + w * 0.82
    items.append(rect(kx - 8, y + h * 0.55, 16, 40, BRASS, rx=6, stroke=GOLD_EDGE, sw=2))
    items.append(circle(kx, y + h * 0.55 + 12, 6, GOLD_XL, stroke=GOLD_EDGE, sw=2))
    items.append(keyhole(kx, y + h * 0.55 + 24, 3, "#1e1008"))
    items += _under_door_glow(x, y, w, h)
    return group(items)


def workshop_door(x, y, w, h):
    """Teal and rust: a riveted steel door with a round porthole."""
    f = 12
    items = [rect(x - f, y - f, w + 2 * f, h + f, RUST_D, rx=6, stroke="#32150a", sw=3),
             rect(x, y, w, h, TEAL, stroke=TEAL_D, sw=3)]
    items.append(rect(x + 4, y + 4, w * 0.45, h - 6, TEAL_L, fill_opacity=0.45))
    # Cross bands with rivets.
    for by in (y + h * 0.5, y + h * 0.8):
        items.append(rect(x + 3, by, w - 6, 12, TEAL_D, stroke="#0d2a2d", sw=1.5))
        for i in range(6):
            items.append(circle(x + 12 + i * (w - 24) / 5.0, by + 6, 2.6, RUST_L,
                                stroke="#32150a", sw=1))
    # Rust streaks.
    items.append(path("M%s,%s q10,20 4,44 l10,0 q4,-24 -4,-44 z" % (fmt(x + w * 0.7), fmt(y + h * 0.5 + 12)),
                      RUST, fill_opacity=0.8))
    items.append(path("M%s,%s q7,14 2,30 l9,0 q3,-16 -3,-30 z" % (fmt(x + w * 0.22), fmt(y + h * 0.8 + 12)),
                      RUST, fill_opacity=0.8))
    # Porthole with warm light behind it.
    px, py, pr = x + w / 2, y + h * 0.26, w * 0.2
    items.append(circle(px, py, pr + 7, RUST, stroke="#32150a", sw=2.5))
    items.append(circle(px, py, pr, "#f4c66a", stroke="#32150a", sw=2))
    items.append(path("M%s,%s a%s,%s 0 0 1 %s,%s" % (fmt(px - pr * 0.6), fmt(py - pr * 0.1),
                                                       fmt(pr * 0.6), fmt(pr * 0.6),
                                                       fmt(pr * 0.5), fmt(-pr * 0.5)),
                      "none", stroke=GOLD_XL, sw=4, stroke_linecap="round"))
    for a in range(8):
        ang = math.radians(a * 45 + 22)
        items.append(circle(px + math.cos(ang) * (pr + 3.5), py + math.sin(ang) * (pr + 3.5), 1.8,
                            RUST_L))
    # Lever handle.
    hx, hy = x + w * 0.8, y + h * 0.64
    items.append(rect(hx - 6, hy - 14, 12, 28, RUST_D, rx=4, stroke="#32150a", sw=1.5))
    items.append(rect(hx - 26, hy - 4, 30, 8, RUST_L, rx=4, stroke="#32150a", sw=2))
    items += _under_door_glow(x, y, w, h)
    return group(items)


def garden_door(x, y, w, h):
    """Greens and stone: a glazed green door in a stone arch, with ivy."""
    f = 16
    items = [path(arch_path(x - f, y - f, w + 2 * f, h + f), STONE, stroke=STONE_D, sw=3)]
    # Stone blocks round the arch.
    cx, cy, r0, r1 = x + w / 2, y + w / 2, w / 2, w / 2 + f
    for i in range(7):
        a0 = math.radians(180 + i * 180 / 7.0)
        a1 = math.radians(180 + (i + 1) * 180 / 7.0)
        items.append(line(cx + r0 * math.cos(a0), cy + r0 * math.sin(a0),
                          cx + r1 * math.cos(a0), cy + r1 * math.sin(a0), STONE_D, 2))
    for j in range(5):
        by = cy + 10 + j * (h - w / 2) / 5.0
        items.append(line(x - f, by, x, by, STONE_D, 2))
        items.append(line(x + w, by + 14, x + w + f, by + 14, STONE_D, 2))
    items.append(rect(x - f + 4, y + w / 2, 4, h - w / 2 - 4, STONE_L, fill_opacity=0.7))
    items.append(path(arch_path(x, y, w, h), LEAF, stroke=LEAF_D, sw=3))
    # Glazed upper part: four panes with a lighter green garden glow behind.
    gx, gy, gw, gh = x + w * 0.14, y + h * 0.1, w * 0.72, h * 0.42
    items.append(path(arch_path(gx, gy, gw, gh), "#a9d58a", stroke=LEAF_D, sw=3))
    items.append(path(arch_path(gx + 4, gy + gh * 0.55, gw * 0.4, gh * 0.42), "#d8f0b8",
                      fill_opacity=0.7))
    items.append(line(gx + gw / 2, gy, gx + gw / 2, gy + gh, LEAF_D, 4))
    items.append(line(gx, gy + gh * 0.6, gx + gw, gy + gh * 0.6, LEAF_D, 4))
    # Lower panel.
    items.append(rect(x + w * 0.16, y + h * 0.6, w * 0.68, h * 0.3, LEAF_D, rx=3,
                      fill_opacity=0.6))
    items.append(rect(x + w * 0.16 + 5, y + h * 0.6 + 5, w * 0.68 - 10, h * 0.3 - 10, LEAF,
                      rx=2))
    # Round iron ring knob.
    items.append(circle(x + w * 0.84, y + h * 0.56, 7, "none", stroke="#2a2a2a", sw=3))
    # Ivy leaves trailing over the arch's left side.
    leaves = [(-14, 30), (-8, 52), (-16, 74), (-6, 96), (-14, 120), (4, 14), (22, -2), (-2, 140)]
    for i, (dx, dy) in enumerate(leaves):
        lx, ly = x + dx, y + dy
        items.append(ellipse(lx, ly, 8, 5, LEAF_L if i % 2 else LEAF, stroke=LEAF_D, sw=1.5,
                             transform="rotate(%d %s %s)" % (-30 + i * 17, fmt(lx), fmt(ly))))
    items.append(path("M%s,%s q-14,40 -4,80 q-12,30 -6,62" % (fmt(x + 20), fmt(y - 4)), "none",
                      stroke=LEAF_D, sw=2))
    items += _under_door_glow(x, y, w, h)
    return group(items)


def heavy_door(x, y, w, h, wood=WOOD, wood_d=WOOD_D, wood_l=WOOD_L):
    """The locked door of the intro: broad planks, iron straps, no lock (drawn separately)."""
    f = 18
    items = [rect(x - f, y - f, w + 2 * f, h + f, "#2a1a12", stroke="#120a06", sw=3),
             rect(x, y, w, h, wood, stroke="#1e1008", sw=3)]
    n = 5
    for i in range(n):
        px = x + i * w / float(n)
        tone = wood_l if i < 2 else wood
        items.append(rect(px + 2, y + 2, w / float(n) - 4, h - 4, tone, fill_opacity=0.6))
        if i:
            items.append(line(px, y, px, y + h, wood_d, 3))
    for sy in (y + h * 0.16, y + h * 0.8):
        items.append(rect(x - 2, sy, w + 4, 22, "#3a3a44", stroke="#15151b", sw=2))
        for i in range(7):
            items.append(circle(x + 14 + i * (w - 28) / 6.0, sy + 11, 3.5, "#8a8a96",
                                stroke="#15151b", sw=1))
    return group(items)


def poly_light(points, opacity):
    return poly(points, GOLD_XL, fill_opacity=opacity)
