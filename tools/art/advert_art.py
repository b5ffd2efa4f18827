"""Draws the house adverts and the hint dialog.

The adverts show our own three rooms: a banner strip per game (960 x 50),
an interstitial card per game (620 x 560, the game's room is laid into its
window by the code), the trailer's frame and the rating prompt's panel and
buttons, all in the shell's night-and-gold look. The hint dialog and its
two buttons go with the shell's art.

Run: python3 tools/art/advert_art.py  (writes into assets/ads/ and assets/shell/)
"""
import shell_glyphs as G
import shell_menu as M
from shell_buttons import pill_button
from shell_dialogs import icon_dialog
from shell_kit import (CREAM, GOLD, GOLD_D, GOLD_EDGE, GOLD_L, GOLD_XL, INK, MUTED, NIGHT0,
                       NIGHT1, NIGHT2, SERIF, circle, document, group, line, linear, logotype,
                       panel, rect, star_points, poly, title_rule, veil, write)
from shell_kit import text as kit_text
from svgkit import asset_dir, write_file

ADS_DIR = asset_dir("ads")


def text(*args, weight="bold", **kw):
    """The adverts' words are bold unless said otherwise."""
    return kit_text(*args, weight=weight, **kw)


def svg(width, height, body, defs="", margin=0):
    """margin: room drawn past the top and left edges, which the box grows by without moving
    its picture (a panel's rim outline sits on its edge)."""
    if not margin:
        return document(body, defs=defs, width=width, height=height)
    return document(body, defs=defs, width=width + margin, height=height + margin,
                    view_box="%s %s %s %s" % (-margin, -margin, width + margin, height + margin))

# (number, title, tagline, room drawing of the level menu, accent)
GAMES = [
    (1, "The Study", "Brass, books and a locked door", M.study_room, "#d6a94a"),
    (2, "The Workshop", "Gears, tools and a stubborn door", M.workshop_room, "#3f8f8c"),
    (3, "The Garden House", "Green glass and a ring of stone tiles", M.garden_room, "#6aa653"),
]


def write_ad(name, text_):
    write_file(ADS_DIR, name, text_)


def ad_tag(x, y):
    """The small "Ad" mark every advert carries, so it never passes for the game."""
    return group([
        rect(x, y, 40, 22, GOLD_L, rx=5, stroke=GOLD_EDGE, sw=1.5),
        text(x + 20, y + 16.5, "Ad", 15, INK),
    ])


def thumbnail(room, x, y, scale):
    """The level menu's little room drawing, framed in gold."""
    w, h = M.PW * scale, M.PH * scale
    return group([
        rect(x - 3, y - 3, w + 6, h + 6, GOLD, rx=4, stroke=GOLD_EDGE, sw=2),
        group(room(), transform="translate(%s %s) scale(%s) translate(%s %s)"
              % (x, y, scale, -M.PX, -M.PY)),
        rect(x, y, w, h, "none", stroke=GOLD_EDGE, sw=1.5),
    ])


def banner(title, tagline, room, accent):
    defs = linear("bnr", [(0, NIGHT2), (1, NIGHT0)])
    body = [
        rect(0, 0, 960, 50, "url(#bnr)"),
        line(0, 1, 960, 1, GOLD, 2),
        line(0, 3.5, 960, 3.5, GOLD_EDGE, 1),
        ad_tag(10, 15),
        thumbnail(room, 64, 8, 0.17),
        text(120, 32, title, 22, GOLD_XL, family=SERIF, anchor="start"),
        text(120 + len(title) * 12.5 + 18, 31, tagline, 18, CREAM, weight="normal", anchor="start"),
        # The "Play free" pill at the right end reads as the thing to tap.
        rect(790, 8, 156, 36, GOLD_L, rx=18, stroke=GOLD_EDGE, sw=2),
        text(856, 32, "Play free", 19, INK),
        G.play(920, 26, 15, INK, INK),
    ]
    return svg(960, 50, body, defs=defs)


def card(title, tagline, accent):
    # The room (960 x 640 at 0.55 = 528 x 352) is laid at (46, 116) by the code.
    w, h = 620, 560
    defs, body = panel(0, 0, w - 8, h - 12, gid="cardG")
    wx, wy, ww, wh = 46, 116, 528, 352
    body += [
        ad_tag(30, 28),
        text(306, 62, "From the makers of Escape Trio", 19, MUTED, weight="normal"),
    ]
    ldefs, head = logotype(306, 100, title, 36, gid="cardT")
    defs += ldefs
    body += head
    body += [
        rect(wx - 6, wy - 6, ww + 12, wh + 12, GOLD, rx=6, stroke=GOLD_EDGE, sw=2.5),
        rect(wx, wy, ww, wh, NIGHT0),
        text(306, wy + wh + 34, tagline, 21, CREAM, weight="normal"),
        rect(206, wy + wh + 46, 200, 44, GOLD_L, rx=22, stroke=GOLD_EDGE, sw=2.5),
        text(292, wy + wh + 76, "Play now", 22, INK),
        G.play(372, wy + wh + 68, 18, INK, INK),
        circle(60, wy + wh + 68, 7, accent, stroke=GOLD_EDGE, sw=1.5),
        circle(552, wy + wh + 68, 7, accent, stroke=GOLD_EDGE, sw=1.5),
    ]
    return svg(w, h, body, defs=defs, margin=2)


def veil_picture():
    return svg(960, 640, [veil()])


def close_button():
    defs = linear("cls", [(0, GOLD_XL), (0.5, GOLD), (1, GOLD_D)])
    body = [
        circle(32, 34, 27, "#05060e", fill_opacity=0.5),
        circle(32, 31, 27, "url(#cls)", stroke=GOLD_EDGE, sw=2.5),
        circle(32, 31, 20, NIGHT1, stroke=GOLD_EDGE, sw=2),
        G.cross(32, 31, 22, GOLD_L, GOLD_EDGE),
    ]
    return svg(64, 64, body, defs=defs)


def trailer_frame():
    # Black letterbox bars above and below the picture (50 each), the Ad mark,
    # the countdown goes at the top right; the picture itself is the rooms.
    body = [
        rect(0, 0, 960, 640, "#000000"),
        rect(0, 0, 960, 50, NIGHT0),
        rect(0, 590, 960, 50, NIGHT0),
        line(0, 50, 960, 50, GOLD_D, 1.5),
        line(0, 590, 960, 590, GOLD_D, 1.5),
        ad_tag(16, 14),
        text(68, 31, "Escape Trio \u2014 three rooms, one way out", 18, MUTED, weight="normal",
             anchor="start"),
    ]
    return svg(960, 640, body)


def countdown_pill():
    return svg(64, 34, [rect(1, 1, 62, 32, GOLD_L, rx=16, stroke=GOLD_EDGE, sw=2)])


def rating_panel():
    # The title, message and three buttons (188 x 60 at y 362, x 170, 386, 602) are laid
    # on top by the code; wide enough that the longest label keeps clear of the rounded ends,
    # and clear of the panel's inner rule.
    x, y, w, h = 140, 150, 680, 300
    defs, body = panel(x, y, w, h, gid="rateG")
    items = [veil()] + body
    for i in range(5):
        cx = 480 + (i - 2) * 46
        items.append(poly(star_points(cx, 190, 19, 8), GOLD_L, stroke=GOLD_EDGE, sw=2))
    items.append(title_rule(480, 270, 160))
    return svg(960, 640, items, defs=defs)


def rating_button(main):
    w, h = 188, 60
    if main:
        defs = linear("rb", [(0, GOLD_XL), (0.4, GOLD_L), (1, GOLD)])
    else:
        defs = linear("rb", [(0, "#5566aa"), (0.45, NIGHT2), (1, NIGHT1)])
    body = [
        rect(1.5, 6, w - 3, h - 7.5, GOLD_D if main else NIGHT0, rx=24, stroke=GOLD_EDGE, sw=2.5),
        rect(1.5, 1.5, w - 3, h - 7.5, "url(#rb)", rx=24, stroke=GOLD_EDGE, sw=2.5),
    ]
    return svg(w, h, body, defs=defs)


def hint_dialog():
    # Watch (180x72) and No thanks (180x72) are laid on top at y 384.
    x, y, w, h = 220, 150, 520, 340
    defs, items = icon_dialog(x, y, w, h, "hintG", 214)
    items.append(G.bulb(480, 212, 44, GOLD_XL, GOLD_EDGE))
    ldefs, title = logotype(480, 294, "Stuck?", 40, gid="hintT")
    defs += ldefs
    items += title
    items.append(text(480, 336, "Watch the walkthrough video of this room.", 22, CREAM,
                      weight="normal"))
    return svg(960, 640, items, defs=defs)


# The line about the advert is a picture of its own, laid on the dialog at
# (180, 344) only while there is a video advert to play.
AD_NOTE_W, AD_NOTE_H = 600, 28


def hint_ad_note():
    return svg(AD_NOTE_W, AD_NOTE_H, [text(AD_NOTE_W / 2, 20, "The first time, a short advert plays first.",
                                           20, MUTED, weight="normal")])


def main():
    for n, title, tagline, room, accent in GAMES:
        write_ad("banner_%d.svg" % n, banner(title, tagline, room, accent))
        write_ad("card_%d.svg" % n, card(title, tagline, accent))
    write_ad("veil.svg", veil_picture())
    write_ad("close.svg", close_button())
    write_ad("trailer_frame.svg", trailer_frame())
    write_ad("countdown_pill.svg", countdown_pill())
    write_ad("rating_panel.svg", rating_panel())
    write_ad("rating_btn_main.svg", rating_button(True))
    write_ad("rating_btn.svg", rating_button(False))
    write("hint_dialog.svg", hint_dialog())
    write("hint_ad_note.svg", hint_ad_note())
    write("btn_watch.svg", pill_button(180, 72, "Watch", G.play, 24, "gold"))
    write("btn_no_thanks.svg", pill_button(180, 72, "No, thanks", G.cross, 18, "night"))


if __name__ == "__main__":
    main()
