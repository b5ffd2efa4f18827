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
save_now() { xdotool key space; sleep 0.3; }
# Presses a key (which saves) until the record holds KEY = VALUE, for up to
# 30 s: a loaded machine may draw late, but the step must come.
until_saved() {
  for _ in $(seq 100); do
    save_now
    [ "$(saved "$1")" = "$2" ] && return 0
  done
  return 1
}

open_window "$log" "$app" --no-ads --data-dir "$data" 2>>"$work/stderr.txt" || fail "the window did not open"
to_slot 2 "$log" || fail "the level menu was never reached"
wait_for_log "$log" "game loaded: slot 2" 60
sleep 0.5
click 480 384; sleep 0.5   # New game
for _ in $(seq 20); do
  click 480 516; sleep 0.3   # Start, until the first scene has been set up and saves
  save_now
  [ "$(saved lastFrame 2>/dev/null)" = 4 ] && break
done
[ "$(saved lastFrame)" = 4 ] || fail "not on the first scene: lastFrame $(saved lastFrame)"

# The right arrow: the scene changes once the 200 ms wait is over.
click 912 320
until_saved lastFrame 5 || fail "the right arrow did not lead to the next scene: lastFrame $(saved lastFrame)"
sleep 1  # the fade plays out, input off until its end

# The shelf zooms in behind the fade.
click 480 350
until_saved TopCount 1 || fail "the shelf did not zoom in: TopCount $(saved TopCount)"
[ "$(saved HitClip)" = true ] || fail "HitClip $(saved HitClip) while zoomed"
sleep 1

# The gem: on disk at once, without a key press.
click 480 340
for _ in $(seq 30); do tr -d ' \n' <"$record" | grep -q '"array":\[3\]' && break; sleep 0.2; done
tr -d ' \n' <"$record" | grep -q '"array":\[3\]' || fail "the gem is not on disk: $(tr -d ' \n' <"$record" | grep -o '"array":\[[^]]*\]')"
[ "$(saved gem_taken)" = true ] || fail "the gem's flag is not on disk with it"

# Back out of the close-up, behind the fade again.
sleep 1  # the gem's flight ends and input is back (600 ms)
click 80 40
until_saved HitClip false || fail "the back button did not zoom out: HitClip $(saved HitClip)"
[ "$(saved TopCount)" = 0 ] || fail "TopCount $(saved TopCount) after zooming out"
echo "ok"
