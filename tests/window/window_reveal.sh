#!/usr/bin/env bash
# The hotspot reveal held with a real Space key in a window on the wall clock:
# while the key is held (and the X server repeats it) the outlines stay, every
# picture of the scene alike; let go, they are gone; a window that loses the
# focus while Space is held ends the reveal, though the key never came up.
# The countdown's corner is left out of each comparison: it ticks.
set -euo pipefail
app=$1 work=$2
rm -rf "$work"; mkdir -p "$work"
. "$(dirname "$0")/xvfb.sh"
. "$(dirname "$0")/app_window.sh"
window_test_begin "$work" xdotool import compare xmessage
study_script "$work/to_study.et"
stay_in_window "$work/out.txt" "$work/stderr.txt" "$app" --script "$work/to_study.et" --data-dir "$work/data" \
  --log "$work/log.txt" || fail "the study's first scene was not reached"
xdotool windowfocus --sync "$wid" 2>/dev/null || true

# The scene's walls below the top row, where only the reveal changes anything
# (over seconds the pick-up on the rug glints).
shot() { import -window "$wid" -crop 960x280+0+100 +repage "$work/$1.png"; }
same() { [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)" = 0 ]; }
# Shot NAME, again until it looks like (or, with "differs", unlike) picture
# LIKE, for up to 5 s: the app answers an input on its next frame, and a
# loaded machine may take a while to show it.
shot_until() {
  local name=$1 like=$2 want=${3:-same}
  for _ in $(seq 50); do
    shot "$name"
    if same "$like" "$name"; then [ "$want" = same ] && return 0; else [ "$want" = differs ] && return 0; fi
    sleep 0.1
  done
  return 0  # the checks below say what went wrong
}
# Still: two shots in a row alike.
shot plain
for _ in $(seq 50); do cp "$work/plain.png" "$work/before.png"; shot plain; same before plain && break; sleep 0.1; done
xdotool keydown space
sleep 1.2   # past the X server's repeat delay: the key repeats from here on
shot held1; sleep 0.35; shot held2; sleep 0.35; shot held3
xdotool keyup space
shot_until released plain
same plain held1 && fail "holding Space outlined nothing"
same held1 held2 && same held2 held3 || fail "the outlines changed while Space was held (key repeat)"
same plain released || fail "the outlines stayed after Space was let go"

# A click on the eye shows the outlines a while (2 s on the wall clock), then they go by themselves.
xdotool mousemove --window "$wid" 290 38 click 1
shot_until eye_clicked plain differs
same plain eye_clicked && fail "a click on the eye outlined nothing"
sleep 1
shot eye_later
same plain eye_later && fail "a click's reveal ended within a second"
shot_until eye_after plain
same plain eye_after || fail "a click's reveal stayed on"
xdotool mousemove --window "$wid" 480 600

# Held, then the window loses the focus: the reveal ends without the key's release.
xdotool keydown space
shot_until held4 plain differs
same plain held4 && fail "holding Space again outlined nothing"
# Another window takes the focus (the app's stays in sight, to be looked at).
xmessage -geometry 200x60+1000+700 "focus elsewhere" 2>/dev/null &
thief=$!
for _ in $(seq 50); do other=$(xdotool search --classname xmessage 2>/dev/null | head -1 || true); [ -n "$other" ] && break; sleep 0.1; done
[ -n "${other:-}" ] || fail "the other window did not open"
xdotool windowfocus --sync "$other"
shot_until away plain
xdotool keyup space
kill "$thief" 2>/dev/null || true
same plain away || fail "a reveal held while the window lost the focus stayed on"
echo "reveal held, repeated, released and ended by a focus loss as it should"
