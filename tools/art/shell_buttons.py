"""Draws every shell control: round buttons, pill buttons, scene arrows, sound toggles.

Run: python3 tools/art/shell_buttons.py  (writes into assets/shell/)
"""
import shell_glyphs as G
from shell_kit import (CREAM, GOLD, GOLD_D, GOLD_EDGE, GOLD_L, GOLD_XL, GREEN_D, INK, MUTED,
                       NIGHT0, NIGHT1, NIGHT2, NIGHT3, OFF_RED, OFF_RED_D, PLUM0, PLUM1, PLUM2,
                       PLUM3, SANS, circle, linear, path, radial, rect, document, text, write)

# Standard small round button: (file, word, glyph drawer, name plate width). A long word
# gets a wider plate (and picture) so that it keeps clear of the plate's ends.
ROUND_BUTTONS = [
    ("btn_more.svg", "More", G.grid, 69),
    ("btn_rate.svg", "Rate", G.star, 69),
    ("btn_privacy.svg", "Privacy", G.shield, 80),
    ("btn_skip.svg", "Skip", G.chevrons, 69),
    ("btn_home.svg", "Menu", G.house, 69),
    ("btn_sound.svg", "Sound", G.speaker, 69),
    ("btn_hint.svg", "Hint", G.bulb, 69),
    ("btn_close.svg", "Close", G.cross, 69),
    # The step tip, beside the walkthrough's hint.
    ("btn_tip.svg", "Tip", G.stairs, 69),
]
# The sound button while music and effects are both off: a crossed speaker on a red plate.
SOUND_OFF = ("btn_sound_off.svg", "Sound",
             lambda x, y, s, f, e: G.speaker(x, y, s, f, e, waves=0, muted=True), 69)

# Pill buttons: (file, width, height, word, glyph, font size, variant).
PILL_BUTTONS = [
    ("btn_play.svg", 240, 96, "Play", G.play, 42, "gold"),
    ("btn_next.svg", 200, 72, "Continue", G.arrow, 23, "gold"),
    ("btn_new_game.svg", 260, 88, "New game", G.sparkle, 27, "gold"),
    ("btn_resume.svg", 260, 88, "Continue", G.play, 30, "night"),
    ("btn_start.svg", 240, 88, "Start", G.play, 32, "gold"),
    ("btn_again.svg", 240, 88, "Play again", G.refresh, 25, "gold"),
    ("btn_next_game.svg", 240, 88, "Next room", G.door, 25, "gold"),
    ("btn_yes.svg", 204, 72, "Yes, leave", G.door, 21, "night"),
    ("btn_no.svg", 204, 72, "No, stay", G.play, 21, "gold"),
    ("btn_exit.svg", 180, 72, "Exit", G.cross, 28, "night"),
    # The question before a new game replaces a saved one: keeping it is the bright choice.
    ("btn_restart_yes.svg", 204, 72, "Start again", G.refresh, 20, "night"),
    ("btn_restart_no.svg", 204, 72, "Keep it", G.play, 21, "gold"),
    # The step tip's dialog: the next level costs a hint, closing is the bright choice.
    ("btn_tip_more.svg", 204, 72, "Another tip", G.sparkle, 19, "night"),
    ("btn_tip_close.svg", 204, 72, "Got it", G.play, 21, "gold"),
]


def round_button(word, glyph, plate_w=69, plate=NIGHT0, plate_edge=GOLD_D):
    width = plate_w + 3
    cx = width / 2.0
    defs = radial("face", [(0, NIGHT3, 1), (0.7, NIGHT2, 1), (1, NIGHT1, 1)], cx=0.4, cy=0.35,
                  r=0.7)
    defs += linear("ring", [(0, GOLD_XL), (0.45, GOLD), (1, GOLD_D)])
    body = [
        circle(cx, 32, 30.5, "url(#ring)", stroke=GOLD_EDGE, sw=2.5),
        circle(cx, 32, 24, "url(#face)", stroke=GOLD_EDGE, sw=2),
        glyph(cx, 32, 30, GOLD_L, GOLD_EDGE) if glyph is not G.bulb else
        glyph(cx, 31, 32, GOLD_XL, GOLD_EDGE),
        rect(1.5, 64, plate_w, 19.5, plate, rx=9.75, stroke=plate_edge, sw=1.5),
        # The word keeps 4 units from the plate's rounded ends.
        text(cx, 79.5, word, 18, CREAM, font_stretch="condensed", weight="bold",
             box=(5.5, 64, plate_w - 8, 19.5)),
    ]
    return document(body, width=width, height=84, defs=defs)


def pill_button(w, h, word, glyph, size, variant):
    lip = 6
    r = (h - lip) / 2.0
    if variant == "gold":
        defs = linear("face", [(0, GOLD_XL), (0.35, GOLD_L), (1, GOLD)])
        word_fill, disc, disc_glyph = INK, NIGHT1, GOLD_L
        lip_fill = GOLD_D
    else:
        defs = linear("face", [(0, "#5566aa"), (0.4, NIGHT3), (1, NIGHT2)])
        word_fill, disc, disc_glyph = CREAM, GOLD_L, NIGHT1
        lip_fill = NIGHT0
    icon_r = r * 0.72
    icon_cx = 4 + r
    body = [
        rect(1.5, 1.5 + lip, w - 3, h - 3 - lip, lip_fill, rx=r, stroke=GOLD_EDGE, sw=2.5),
        rect(1.5, 1.5, w - 3, h - 3 - lip, "url(#face)", rx=r, stroke=GOLD_EDGE, sw=2.5),
        rect(r * 0.7, 5, w - r * 1.4, (h - lip) * 0.2, "#ffffff", rx=(h - lip) * 0.1,
             fill_opacity=0.28),
        circle(icon_cx, 1.5 + (h - 3 - lip) / 2.0, icon_r, disc, stroke=GOLD_EDGE, sw=2),
    ]
    gy = 1.5 + (h - 3 - lip) / 2.0
    if glyph is G.door:
        body.append(G.door(icon_cx, gy + 1, icon_r * 1.15, disc_glyph, GOLD_EDGE, with_arrow=False))
    elif glyph is G.play:
        body.append(G.play(icon_cx + icon_r * 0.1, gy, icon_r * 1.0, disc_glyph, GOLD_EDGE))
    else:
        body.append(glyph(icon_cx, gy, icon_r * 1.25, disc_glyph, GOLD_EDGE))
    tx = (icon_cx + icon_r + w - 8) / 2.0
    narrow = "condensed" if w <= 204 else None
    # The word keeps clear of the icon disc and of the pill's round end.
    box = (icon_cx + icon_r + 4, 1.5, w - 12 - (icon_cx + icon_r), h - 3 - lip)
    body.append(text(tx, gy + size * 0.36, word, size, word_fill, font_stretch=narrow, weight="bold",
                     box=box))
    return document(body, width=w, height=h, defs=defs)


def side_arrow(direction):
    body = [
        rect(4, 4, 72, 112, NIGHT0, rx=24, fill_opacity=0.5, stroke=GOLD_L, sw=2.5,
             stroke_opacity=0.75),
        G.chevrons(40, 60, 66, GOLD_L, GOLD_EDGE, count=1, direction=direction),
    ]
    return document(body, width=80, height=120)


def back_tab():
    body = [
        rect(3, 3, 134, 66, NIGHT0, rx=22, fill_opacity=0.55, stroke=GOLD_L, sw=2.5,
             stroke_opacity=0.75),
        G.chevrons(34, 36, 36, GOLD_L, GOLD_EDGE, count=1, direction="down"),
        text(92, 44, "Back", 24, CREAM, weight="bold", box=(58, 3, 76, 66)),
    ]
    return document(body, width=140, height=72)


def sound_toggle(word, on, glyph):
    if on:
        defs = linear("face", [(0, PLUM3), (0.45, PLUM2), (1, PLUM1)])
        icon_fill, pill_fill, pill_edge, state = GOLD_L, "#276b3c", GREEN_D, "On"
    else:
        defs = linear("face", [(0, "#4a4258"), (0.5, "#3a3346"), (1, "#2b2535")])
        icon_fill, pill_fill, pill_edge, state = MUTED, OFF_RED, OFF_RED_D, "Off"
    body = [
        rect(3, 9, 144, 138, PLUM0, rx=24, stroke=GOLD_EDGE, sw=2.5),
        rect(3, 3, 144, 138, "url(#face)", rx=24, stroke=GOLD_EDGE, sw=2.5),
        rect(9, 9, 132, 126, "none", rx=19, stroke=GOLD if on else "#8a8296", sw=2),
        glyph(75, 50, 56, icon_fill, GOLD_EDGE),
        text(75, 101, word, 22, CREAM, weight="bold", box=(11, 80, 128, 28)),
        rect(38, 110, 74, 26, pill_fill, rx=13, stroke=pill_edge, sw=2),
        text(75, 129.5, state, 19, CREAM, weight="bold", box=(38, 110, 74, 26)),
    ]
    return document(body, width=150, height=150, defs=defs)


def timer_pill():
    """The countdown's backing: a dark pill with a clock face, so the number reads on any wall."""
    body = [
        rect(1.5, 1.5, 157, 41, "#1b1f3b", rx=20.5, stroke="#c9a24a", sw=3),
        rect(6, 5, 148, 16, "#2a2f55", rx=8),
        circle(24, 22, 11, "none", stroke="#e9c46a", sw=3),
        path("M24 15 V22 L29 25", stroke="#e9c46a", sw=3, stroke_linecap="round"),
    ]
    return document(body, width=160, height=44)


def main():
    for name, word, glyph, plate_w in ROUND_BUTTONS:
        write(name, round_button(word, glyph, plate_w))
    name, word, glyph, plate_w = SOUND_OFF
    write(name, round_button(word, glyph, plate_w, plate=OFF_RED, plate_edge=OFF_RED_D))
    for name, w, h, word, glyph, size, variant in PILL_BUTTONS:
        write(name, pill_button(w, h, word, glyph, size, variant))
    write("arrow_left.svg", side_arrow("left"))
    write("arrow_right.svg", side_arrow("right"))
    write("arrow_down.svg", back_tab())
    write("timer_pill.svg", timer_pill())
    write("snd_music_on.svg", sound_toggle("Music", True, lambda x, y, s, f, e: G.note(x, y, s, f, e)))
    write("snd_music_off.svg", sound_toggle("Music", False,
                                            lambda x, y, s, f, e: G.note(x, y, s, f, e, crossed=True)))
    write("snd_fx_on.svg", sound_toggle("Effects", True,
                                        lambda x, y, s, f, e: G.speaker(x, y, s, f, e, waves=2)))
    write("snd_fx_off.svg", sound_toggle("Effects", False,
                                         lambda x, y, s, f, e: G.speaker(x, y, s, f, e, waves=0,
                                                                         muted=True)))


if __name__ == "__main__":
    main()
