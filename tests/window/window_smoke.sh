#!/usr/bin/env bash
# The windowed app under a virtual X display: it starts, draws, takes a
# screenshot from a script and closes; the window itself shows the stage; when
# the display itself goes away, or is not there at all, the app ends at once,
# as a failure that says why.
set -euo pipefail
app=$1 work=$2
rm -rf "$work"; mkdir -p "$work"
. "$(dirname "$0")/xvfb.sh"
. "$(dirname "$0")/app_window.sh"
window_test_begin "$work" xdotool

cat >"$work/script.et" <<'SCRIPT'
wait-until @shell label ends timeout 5000
expect play_btn visible
screenshot title.png
SCRIPT
"$app" --script "$work/script.et" --data-dir "$work/data" --screenshots "$work" --log "$work/log.txt" \
  2>>"$work/stderr.txt" || fail "the scripted windowed run failed"
[ -s "$work/title.png" ] || fail "the scripted windowed run took no screenshot"

# A remembered size far beyond the screen is cut to the screen (1200x800).
mkdir -p "$XDG_CONFIG_HOME/escape-trio"
printf '{"width": 16384, "height": 16384, "fullscreen": false}\n' >"$XDG_CONFIG_HOME/escape-trio/window.json"
"$app" --script "$work/script.et" --data-dir "$work/data" --screenshots "$work" --log "$work/log-huge.txt" \
  2>>"$work/stderr.txt" || fail "the run with a huge remembered window failed"
python3 - "$XDG_CONFIG_HOME/escape-trio/window.json" <<'PY' || fail "a huge remembered window was not cut to the screen"
import json, sys
place = json.load(open(sys.argv[1]))
print("window after a 16384 x 16384 request:", place["width"], "x", place["height"])
sys.exit(0 if place["width"] <= 1200 and place["height"] <= 800 else 1)
PY
rm -f "$XDG_CONFIG_HOME/escape-trio/window.json"

# --stay: after the script the app plays on in the window until it is told
# to end; a script that failed ends the app at once all the same.
printf 'wait 300\nprint @shell\n' >"$work/stay.et"
"$app" --script "$work/stay.et" --stay --data-dir "$work/data" --log "$work/log-stay.txt" >"$work/stay-out.txt" \
  2>>"$work/stderr.txt" &
app_pid=$!
for _ in $(seq 300); do grep -q "@shell" "$work/stay-out.txt" && break; sleep 0.1; done
grep -q "@shell" "$work/stay-out.txt" || fail "the --stay script did not run"
sleep 1
kill -0 "$app_pid" 2>/dev/null || fail "the app ended after its script despite --stay"
kill -TERM "$app_pid"
status=0; wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the app that stayed ended with status $status"
# Closing the terminal (a hang-up) ends the game saved, as SIGTERM does.
study_script "$work/hangup.et" "expect @game label main" "print @shell"
rm -rf "$work/hangup-data"
# As from a terminal: the hang-up is not ignored (a test runner may start us with it ignored).
env --default-signal=HUP "$app" --script "$work/hangup.et" --stay --data-dir "$work/hangup-data" --log "$work/log-hangup.txt" \
  >"$work/hangup-out.txt" 2>>"$work/stderr.txt" &
app_pid=$!
for _ in $(seq 300); do grep -q "@shell" "$work/hangup-out.txt" && break; sleep 0.1; done
grep -q "@shell" "$work/hangup-out.txt" || fail "the hang-up script did not run"
# A second copy on the same data folder says the game is already open and ends.
status=0
"$app" --headless --script "$work/stay.et" --data-dir "$work/hangup-data" >/dev/null 2>"$work/second.txt" || status=$?
[ "$status" -eq 1 ] || fail "a second copy on the same data folder ended with status $status, not 1"
grep -q "already open" "$work/second.txt" || fail "the second copy did not say the game is already open"
kill -HUP "$app_pid"
status=0; wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "a hang-up ended the app with status $status"
grep -q '"lastFrame": 4' "$work/hangup-data/part3.json" || fail "a hang-up ended the game unsaved"
printf 'expect @shell frame 999\n' >"$work/stay-fails.et"
status=0; timeout 60 "$app" --script "$work/stay-fails.et" --stay --data-dir "$work/data" 2>/dev/null || status=$?
[ "$status" -eq 1 ] || fail "a failed script with --stay ended with status $status, not 1"

# An interactive run: the window opens, draws the splash, and is closed by us.
"$app" --data-dir "$work/data" --log "$work/log2.txt" 2>>"$work/stderr.txt" &
app_pid=$!
if command -v import >/dev/null; then
  # The window is not blank once drawn: the splash has many colours. A slow
  # (sanitizer) build or a busy machine may take a while to get there.
  colours=0
  for _ in $(seq 120); do
    sleep 0.5
    import -window root "$work/window.png" 2>/dev/null || continue
    colours=$(convert "$work/window.png" -format %k info:)
    [ "$colours" -gt 50 ] && break
  done
  echo "window colours: $colours"
  [ "$colours" -gt 50 ] || fail "the window showed nothing"
fi
kill -TERM "$app_pid"
wait "$app_pid" || true
app_pid=""

# The X server goes away under a running app.
open_window "$work/log3.txt" "$app" --data-dir "$work/data" 2>>"$work/stderr.txt" || fail "the window did not open again"
sleep 1
kill "$xvfb_pid"; wait "$xvfb_pid" || true
xvfb_pid=""
for _ in $(seq 300); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "the app went on without its display"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 1 ] || fail "the app ended with status $status without its display"
grep -q "window: the connection to the display was lost" "$work/log3.txt" || fail "the log does not say the display was lost"
if grep -q "^X connection to\|^XIO" "$work/stderr.txt"; then fail "Xlib ended the app: $(grep -m1 "^X" "$work/stderr.txt")"; fi

# No display to be had: the app says so and ends, rather than running on unseen.
status=0
DISPLAY="$work/no-display:0" timeout 60 "$app" --data-dir "$work/data" --log "$work/log4.txt" \
  2>"$work/no-display.txt" || status=$?
[ "$status" -eq 1 ] || fail "with no display the app ended with status $status"
grep -q "cannot open the window: no display" "$work/no-display.txt" || fail "with no display: $(cat "$work/no-display.txt")"
echo "window test passed"
