#!/usr/bin/env bash
# The seeded monkey on the real window: random clicks, drags, keys and window
# resizes sent through the X server (XTest, by xdotool) to the app in a game
# of slot SLOT, with its resident memory read from /proc after every batch.
# Fails when the app dies, or when its memory grows by more than BOUND_MB
# after the warm-up (the first quarter of the events, at least 100: art is
# loaded as scenes are first shown). An app that ends by
# itself with status 0 (its own exit, reached by a click) is started again.
# usage: window_monkey.sh APP WORK [EVENTS] [SEED] [BOUND_MB] [SLOT]
#        (default 400 events, seed 1, 15 MB, slot 1)
set -euo pipefail
app=$1 work=$2
events=${3:-400} seed=${4:-1} bound_mb=${5:-15} slot=${6:-1}
for n in "$events" "$seed" "$bound_mb" "$slot"; do
  [[ $n =~ ^[0-9]+$ ]] || { echo "EVENTS, SEED, BOUND_MB and SLOT are whole numbers"; exit 2; }
done
[ "$slot" -ge 1 ] && [ "$slot" -le 3 ] || { echo "SLOT is 1, 2 or 3"; exit 2; }
rm -rf "$work"; mkdir -p "$work"
. "$(dirname "$0")/xvfb.sh"
. "$(dirname "$0")/app_window.sh"
window_test_begin "$work" xdotool

{ to_play_screen_lines "$slot"; echo "print @game"; } >"$work/start.et"

starts=0
# Into a game of the slot by script, then on in the window on the wall clock.
start_app() {
  starts=$((starts + 1))
  stay_in_window "$work/out.txt" "$work/stderr.txt" "$app" --script "$work/start.et" --data-dir "$work/data" \
    --log "$work/log$starts.txt" || fail "the game did not start in its window"
}

# The app still running, or ended by its own exit (started again); anything
# else fails the test.
check_alive() {
  kill -0 "$app_pid" 2>/dev/null && return 0
  local status=0
  wait "$app_pid" || status=$?
  app_pid=""
  [ "$status" -eq 0 ] || fail "the app ended with status $status after $done_events events (seed $seed)"
  echo "the app ended by itself after $done_events events; starting it again"
  start_app
  warm=""  # a new process: its memory warms up afresh
}

size() { xdotool getwindowgeometry "$wid" | awk '$1 == "Geometry:" { split($2, s, "x"); print s[1], s[2] }'; }

# No F11: a full-screen window would not come back to the stage's size for
# the memory samples (full screen has tests of its own).
keys=(space Escape Return a z 1 5 Left Right Up Down Tab BackSpace)
RANDOM=$seed
# batch N: N seeded random events in one xdotool run, a short pause after each
# so the app takes every one on its own.
batch() {
  local n=$1 args=() w h
  read -r w h < <(size)
  [ -n "${w:-}" ] && [ "$w" -gt 0 ] && [ "$h" -gt 0 ] || { w=960; h=640; }
  for _ in $(seq "$n"); do
    local roll=$((RANDOM % 100)) x=$((RANDOM % w)) y=$((RANDOM % h))
    if [ "$roll" -lt 55 ]; then
      args+=(mousemove --window "$wid" "$x" "$y" click 1)
    elif [ "$roll" -lt 67 ]; then
      args+=(mousemove --window "$wid" "$x" "$y" mousedown 1
             mousemove --window "$wid" $((RANDOM % w)) $((RANDOM % h)) sleep 0.03
             mousemove --window "$wid" $((RANDOM % w)) $((RANDOM % h)) mouseup 1)
    elif [ "$roll" -lt 85 ]; then
      args+=(key "${keys[RANDOM % ${#keys[@]}]}")
    else
      # Sizes stay in what this batch's clicks were aimed at, or larger.
      args+=(windowsize "$wid" $((w + RANDOM % 200)) $((h + RANDOM % 150)))
    fi
    args+=(sleep 0.03)
  done
  xdotool "${args[@]}" 2>>"$work/xdotool.txt" || true
  # Back to the stage's own size: the frame drawn at a window size takes
  # memory of its size, so samples are compared at one size only.
  xdotool windowsize "$wid" 960 640 2>>"$work/xdotool.txt" || true
  sleep 0.3
}

start_app
warm_events=$((events / 4 > 100 ? events / 4 : 100))
done_events=0 warm="" step=20 most=0
echo "events rss_kB"
while [ "$done_events" -lt "$events" ]; do
  n=$((events - done_events < step ? events - done_events : step))
  batch "$n"
  done_events=$((done_events + n))
  check_alive
  now=$(rss)
  echo "$done_events $now"
  if [ "$done_events" -ge "$warm_events" ] && [ -z "$warm" ]; then warm=$now; fi
  if [ -n "$warm" ] && [ $((now - warm)) -gt "$most" ]; then most=$((now - warm)); fi
done
echo "window monkey: $events events, seed $seed, $starts start(s), most growth after the warm-up $((most / 1024)) MB"
if [ "$most" -gt $((bound_mb * 1024)) ]; then
  fail "resident memory grew by $((most / 1024)) MB after the warm-up (bound $bound_mb MB, seed $seed)"
fi
