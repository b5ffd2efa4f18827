#!/usr/bin/env bash
# The framework's timed steps on the wall clock, in a real window under a
# virtual X display: the faded test game (slot 2 of escape-trio-testgame)
# played with real clicks. A scene change and a zoom wait 200 ms behind the
# fade, then go on; a pick-up is on disk at once; zooming out fades back. Each step is read from the saved record, which every key press
# writes.
set -euo pipefail
app=$1 work=$2
rm -rf "$work"; mkdir -p "$work"
. "$(dirname "$0")/xvfb.sh"
. "$(dirname "$0")/app_window.sh"
window_test_begin "$work" xdotool
data=$work/data log=$work/log.txt record=$work/data/testgame2.json

saved() { [ -f "$record" ] && grep -o "\"$1\": *[^,}]*" "$record" | head -1 | sed 's/.*: *//'; }
record_time() { stat -c %.9Y "$record" 2>/dev/null || echo none; }
# A key press saves what changed: waits (up to half a second) until the
# record has been written, else returns 1 (nothing changed yet).
save_now() {
  local before; before=$(record_time)
  xdotool key space
  for _ in $(seq 5); do [ "$(record_time)" != "$before" ] && return 0; sleep 0.1; done
  return 1
}
# until_saved KEY VALUE [SECONDS]: presses a key (which saves) until the
# record holds KEY = VALUE, for up to SECONDS (30 unless told): a loaded
# machine may draw late, but the step must come.
until_saved() {
  local end=$((SECONDS + ${3:-30}))
  while [ "$SECONDS" -lt "$end" ]; do
    save_now || true
    [ "$(saved "$1")" = "$2" ] && return 0
  done
  return 1
}
# click_until X Y KEY VALUE: clicks at X Y until the record holds KEY =
# VALUE. Input is off while a fade plays and for a moment after a load, so a
# click that finds it off is tried again, 3 s on; up to 30 s in all.
click_until() {
  for _ in $(seq 10); do
    click "$1" "$2"
    until_saved "$3" "$4" 3 && return 0
  done
  return 1
}
gem_on_disk() { tr -d ' \n' <"$record" | grep -q '"array":\[3\]'; }

open_window "$log" "$app" --no-ads --data-dir "$data" 2>>"$work/stderr.txt" || fail "the window did not open"
to_slot 2 "$log" || fail "the level menu was never reached"
wait_for_log "$log" "game loaded: slot 2" 60
# New game, then Start until the first scene has been set up and saves.
for _ in $(seq 20); do
  click 480 384   # New game
  click 480 516   # Start
  until_saved lastFrame 4 3 && break
done
[ "$(saved lastFrame)" = 4 ] || fail "not on the first scene: lastFrame $(saved lastFrame)"

# The right arrow: the scene changes once the 200 ms wait is over.
click_until 912 320 lastFrame 5 || fail "the right arrow did not lead to the next scene: lastFrame $(saved lastFrame)"

# The shelf zooms in behind the fade (input is off until the last one's end).
click_until 480 350 TopCount 1 || fail "the shelf did not zoom in: TopCount $(saved TopCount)"
[ "$(saved HitClip)" = true ] || fail "HitClip $(saved HitClip) while zoomed"

# The gem: on disk at once, without a key press.
for _ in $(seq 10); do
  click 480 340
  for _ in $(seq 15); do gem_on_disk && break 2; sleep 0.2; done
done
gem_on_disk || fail "the gem is not on disk: $(tr -d ' \n' <"$record" | grep -o '"array":\[[^]]*\]')"
[ "$(saved gem_taken)" = true ] || fail "the gem's flag is not on disk with it"

# Back out of the close-up, behind the fade again, once the gem's flight
# has ended and input is back.
click_until 80 40 HitClip false || fail "the back button did not zoom out: HitClip $(saved HitClip)"
[ "$(saved TopCount)" = 0 ] || fail "TopCount $(saved TopCount) after zooming out"
echo "ok"
