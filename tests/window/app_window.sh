# Sourced by the window tests and the idle benchmark, after DISPLAY is set.
# open_window LOG APP ARGS...: starts APP ARGS --log LOG in the background and
#   waits for its window; sets app_pid and wid. Returns 1 if no window opens.
# click X Y: a left click at window (= stage, at 960 x 640) coordinates.
# to_first_slot LOG: clicks Play on the title, Continue on the intro and slot 1
#   on the level menu until slot 1 starts loading (clicks that come before
#   their screen is shown land where nothing is, so they are tried again).
#   Returns 1 if the level menu is never reached.
open_window() {
  local log=$1 app=$2; shift 2
  "$app" "$@" --log "$log" &
  app_pid=$!
  wid=""
  for _ in $(seq 100); do
    wid=$(xdotool search --name "Escape Trio" 2>/dev/null | head -1 || true)
    [ -n "$wid" ] && return 0
    sleep 0.1
  done
  return 1
}

click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; }

to_first_slot() {
  local log=$1 before
  before=$(grep -c "loading slot 1" "$log" 2>/dev/null || true)
  for _ in $(seq 60); do
    click 480 438; sleep 0.25   # Play on the title
    click 840 522; sleep 0.25   # Continue on the intro
    click 180 260; sleep 0.25   # slot 1 on the level menu
    [ "$(grep -c "loading slot 1" "$log" 2>/dev/null || true)" -gt "${before:-0}" ] && return 0
  done
  return 1
}
