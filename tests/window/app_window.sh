# Sourced by the window tests and the idle benchmark, after DISPLAY is set.
# open_window LOG APP ARGS...: starts APP ARGS --log LOG in the background and
#   waits for its window (a loaded machine may take its time); sets app_pid
#   and wid. Returns 1 if no window opens, at once if the app ends first.
# click X Y: a left click at window (= stage, at 960 x 640) coordinates.
# to_slot N LOG: clicks Play on the title, Continue on the intro and slot N
#   (1 or 2) on the level menu until slot N starts loading (clicks that come
#   before their screen is shown land where nothing is, so they are tried
#   again). Returns 1 if the level menu is never reached.
# to_first_slot LOG: to_slot 1 LOG.
# stay_in_window OUT ERR APP ARGS...: starts APP --stay ARGS (ARGS hold its
#   --script, whose last line is a `print`: nothing else writes to stdout) with
#   stdout in OUT and stderr added to ERR, and waits until that line shows and
#   the app's window is found; sets app_pid and wid. Returns 1, saying why, if
#   the app ends first, the script fails or no window opens.
# study_script FILE [LINE...]: writes a script from the title to the study's first
#   scene, then LINE... (default: the `print` that stay_in_window waits for).
# rss: the resident memory of app_pid, in kB.
. "$(dirname "${BASH_SOURCE[0]}")/../script_lines.sh"

open_window() {
  local log=$1 app=$2; shift 2
  "$app" "$@" --log "$log" &
  app_pid=$!
  wid=""
  for _ in $(seq 600); do
    wid=$(xdotool search --name "Escape Trio" 2>/dev/null | head -1 || true)
    [ -n "$wid" ] && return 0
    if ! kill -0 "$app_pid" 2>/dev/null; then
      local status=0
      wait "$app_pid" || status=$?
      echo "the app ended (status $status) before its window opened"
      app_pid=""
      return 1
    fi
    sleep 0.1
  done
  return 1
}

stay_in_window() {
  local out=$1 err=$2 app=$3; shift 3
  : >"$out"
  "$app" --stay "$@" >"$out" 2>>"$err" &
  app_pid=$!
  wid=""
  for _ in $(seq 600); do
    [ -s "$out" ] && break
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.05
  done
  [ -s "$out" ] || { echo "the script failed:"; cat "$err"; return 1; }
  for _ in $(seq 100); do
    wid=$(xdotool search --pid "$app_pid" 2>/dev/null | head -1 || true)
    [ -n "$wid" ] && return 0
    sleep 0.05
  done
  echo "no window found"
  return 1
}

rss() { awk '$1 == "VmRSS:" { print $2 }' "/proc/$app_pid/status"; }

click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; }

to_slot() {
  local slot=$1 log=$2 before
  local x=$((slot == 1 ? 180 : 480))
  before=$(grep -c "loading slot $slot" "$log" 2>/dev/null || true)
  for _ in $(seq 60); do
    click 480 438; sleep 0.25   # Play on the title
    click 840 522; sleep 0.25   # Continue on the intro
    click "$x" 260; sleep 0.25  # the slot on the level menu
    [ "$(grep -c "loading slot $slot" "$log" 2>/dev/null || true)" -gt "${before:-0}" ] && return 0
  done
  return 1
}

to_first_slot() { to_slot 1 "$1"; }

study_script() {
  local file=$1; shift
  if [ $# -eq 0 ]; then set -- "print @game"; fi
  { new_game_lines; printf '%s\n' "$@"; } >"$file"
}
