#!/usr/bin/env bash
# Resident memory of the windowed app on a scene with a full inventory bar and
# the close-up panel open, on slot 1's art (the framework's benchmark game,
# escape-trio-benchgame), in a 960 x 640 window under its own virtual display.
# A script taps its way there, then (--stay) the app plays on in the window on
# the wall clock, as a player's would, while /proc is read for two seconds;
# the figure is the median of those readings. No screenshot is taken, so none
# of the figure is the measuring's own.
# Usage: bench/scene_memory.sh [APP]   (default build-bench/bench/escape-trio-benchgame)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
app=${1:-$root/build-bench/bench/escape-trio-benchgame}
[ -x "$app" ] || { echo "no app at $app (build it first)"; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/et-scene-XXXXXX")
. "$root/tests/window/xvfb.sh"
xvfb_pid="" app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill -TERM "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb "$work"
. "$root/bench/staying_app.sh"

{
  new_game_lines
  for _ in $(seq 24); do echo "tap @game/view/bell"; echo "wait 500"; done
  echo "item 1"
  echo "expect @game/panel frame 2"
  echo "print @game/panel"
} >"$work/scene.et"
staying_rss "$work" scene "$work/scene.et" "$app"
staying_report "$work/scene-rss.txt" "a scene with a full bar and the panel open" "(target <= 48 MB)"
