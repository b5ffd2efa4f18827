"""Draws the full-stage dialogs: sound panel, leave-game dialog, no-network pop-up.

Each is a dark see-through veil over the stage with a centred panel; the places
where code lays toggles and buttons on top are left empty.
Run: python3 tools/art/shell_dialogs.py
"""
import shell_glyphs as G
from shell_kit import (CREAM, GOLD, GOLD_EDGE, GOLD_L, MUTED, NIGHT0, SERIF, SANS, circle, logotype,
                       panel, document, rect, text, title_rule, veil, write)


def icon_dialog(x, y, w, h, gid, icon_cy):
    """A dialog over the veil with a round plate for its icon at (480, icon_cy): (defs, items)."""
    defs, body = panel(x, y, w, h, gid=gid)
    items = [veil()] + body
    items.append(circle(480, icon_cy, 34, "#2b1a3e", stroke=GOLD_EDGE, sw=2.5))
    return defs, items


def sound_panel():
    # Toggles go at (290, 230) and (520, 230), 150 square; close button at (444, 420).
    x, y, w, h = 220, 128, 520, 392
    defs, body = panel(x, y, w, h)
    ldefs, title = logotype(480, 194, "Sound", 44, gid="sndT")
    defs += ldefs
    items = [veil()] + body + title + [title_rule(480, 212, 150)]
    return document(items, width=960, height=640, defs=defs)


def home_dialog():
    # Two 204x72 buttons are laid on top between y 380 and 460.
    x, y, w, h = 220, 150, 520, 340
    defs, items = icon_dialog(x, y, w, h, "panelG", 214)
    items.append(G.door(480, 214, 44, GOLD_L, GOLD_EDGE, with_arrow=False))
    ldefs, title = logotype(480, 296, "Leave this room?", 40, gid="homeT")
    defs += ldefs
    items += title
    items.append(text(480, 346, "Your progress is saved.", 26, CREAM, family=SANS,
                      box=(x + 20, y + 170, w - 40, 44)))
    return document(items, width=960, height=640, defs=defs)


def restart_dialog():
    # Asked before a new game replaces a saved one; the yes and no buttons
    # (204x72) are laid on top between y 380 and 460, as on the leave dialog.
    x, y, w, h = 220, 150, 520, 340
    defs, items = icon_dialog(x, y, w, h, "restartG", 214)
    items.append(text(480, 230, "!", 44, GOLD_L, family=SERIF, weight="bold", box=(446, 180, 68, 68)))
    ldefs, title = logotype(480, 296, "Start again?", 40, gid="restartT")
    defs += ldefs
    items += title
    items.append(text(480, 346, "Your saved game will be lost.", 26, CREAM, family=SANS,
                      box=(x + 20, y + 170, w - 40, 44)))
    return document(items, width=960, height=640, defs=defs)


def tip_dialog():
    # The step tip. The game writes its heading at (220, 206) 520 x 40 and the tip's words at
    # (236, 262) 488 x 150; the "Another tip" and "Got it" buttons (204x72) lie between y 424
    # and 496.
    x, y, w, h = 200, 104, 560, 420
    defs, items = icon_dialog(x, y, w, h, "tipG", 160)
    items.append(G.stairs(480, 160, 40, GOLD_L, GOLD_EDGE))
    items.append(title_rule(480, 250, 170))
    return document(items, width=960, height=640, defs=defs)


def offline_popup():
    # The Exit button (180x72) is laid on top between y 380 and 460.
    x, y, w, h = 200, 130, 560, 360
    defs, body = panel(x, y, w, h)
    items = [veil()] + body
    items.append(circle(480, 198, 38, "#2b1a3e", stroke=GOLD_EDGE, sw=2.5))
    items.append(G.wifi_off(480, 200, 50, GOLD_L, GOLD_EDGE))
    ldefs, title = logotype(480, 280, "No connection", 40, gid="offT")
    defs += ldefs
    items += title
    items.append(text(480, 322, "This game needs the internet.", 24, CREAM,
                      box=(x + 20, y + 170, w - 40, 34)))
    items.append(text(480, 354, "Please connect and start again.", 24, CREAM,
                      box=(x + 20, y + 202, w - 40, 34)))
    return document(items, width=960, height=640, defs=defs)


def link_notice():
    # The game writes two lines of words at (84, 12), 520 x 60: what failed and the address.
    w, h = 620, 84
    items = [
        rect(3, 6, w - 6, h - 6, "#05060e", rx=16, fill_opacity=0.5),
        rect(1.5, 1.5, w - 3, h - 6, NIGHT0, rx=16, fill_opacity=0.96, stroke=GOLD_EDGE, sw=2.5),
        rect(6, 6, w - 12, h - 15, "none", rx=12, stroke=GOLD, sw=1.5, stroke_opacity=0.7),
        circle(44, 39, 24, "#2b1a3e", stroke=GOLD, sw=2.5),
        text(44, 51, "!", 34, GOLD_L, family=SERIF, weight="bold", box=(20, 15, 48, 48)),
    ]
    return document(items, width=w, height=h)


def main():
    write("link_notice.svg", link_notice())
    write("sound_panel.svg", sound_panel())
    write("home_dialog.svg", home_dialog())
    write("popup_offline.svg", offline_popup())
    write("restart_dialog.svg", restart_dialog())
    write("tip_dialog.svg", tip_dialog())


if __name__ == "__main__":
    main()
