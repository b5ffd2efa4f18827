#!/usr/bin/env bash
# Resident memory of the windowed app on a scene with a full inventory bar and
# the close-up panel open, on slot 1's art (the framework's benchmark game,
# escape-trio-benchgame), in a 960 x 640 window under its own virtual display.
# As the level-menu figure of idle.sh: the script keeps taking screenshots at
# the end so the app stays there while /proc is read; the figure is the
# median of those readings (it includes one screenshot's 2.4 MB image).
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
kb() { awk -v f="$2:" '$1 == f { print $2 }' "/proc/$1/status"; }

{
  echo "ads unsupported interstitial"
  echo "wait-until @shell label ends timeout 5000"
  echo "tap play_btn"
  echo "tap next_btns"
  echo "tap lmc/m1"
  echo "wait-until red2 frame 3 timeout 10000"
  echo "wait 200"
  echo "tap @game/play_btn"
  echo "tap @game/next_btns"
  for _ in $(seq 24); do echo "tap @game/view/bell"; echo "wait 500"; done
  echo "item 1"
  echo "expect @game/panel frame 2"
  for i in $(seq -w 0 39); do echo "screenshot scene_$i.png"; done
} >"$work/scene.et"
"$app" --script "$work/scene.et" --screenshots "$work/shots" --data-dir "$work/data" \
  --log "$work/log.txt" >"$work/out.txt" 2>&1 &
app_pid=$!
: >"$work/rss.txt"
hwm=0
while kill -0 "$app_pid" 2>/dev/null; do
  [ -e "$work/shots/scene_00.png" ] && { kb "$app_pid" VmRSS >>"$work/rss.txt" 2>/dev/null || true; }
  h=$(kb "$app_pid" VmHWM 2>/dev/null || echo 0)
  [ -n "$h" ] && [ "$h" -gt "$hwm" ] && hwm=$h
  sleep 0.02
done
status=0; wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] && [ -s "$work/shots/scene_39.png" ] || { echo "the scene script failed ($status):"; cat "$work/out.txt"; exit 1; }
sort -n "$work/rss.txt" | awk -v hwm="$hwm" '
  { v[NR] = $1 }
  END {
    if (NR == 0) { print "scene: no readings"; exit 1 }
    printf "a scene with a full bar and the panel open (%d readings)\n", NR
    printf "  resident (VmRSS):   %6.1f MB median, %.1f-%.1f MB   (target <= 48 MB)\n", v[int((NR + 1) / 2)] / 1024, v[1] / 1024, v[NR] / 1024
    printf "  peak (VmHWM):       %6.1f MB over the run\n", hwm / 1024
  }'
