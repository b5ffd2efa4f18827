#!/usr/bin/env bash
# Resident memory of the windowed app under window resizes: the game's first
# scene (slot 1) in a window under its own virtual display, resized to seeded
# random sizes in 200-960 x 150-640, with the app's resident memory read from
# /proc after every STEP resizes. Each batch of resizes is sent by one xdotool
# run, with a short pause after each so the app draws every size it is given.
# Prints "resizes rss_kB" lines and the growth after the warm-up of the first
# 100 resizes, and fails when that is more than BOUND_MB.
# Usage: bench/resize_memory.sh [APP] [RESIZES] [STEP] [SEED] [BOUND_MB]
#        (default build-bench/escape-trio 5000 500 1 10)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
app=${1:-$root/build-bench/escape-trio}
total=${2:-5000}
step=${3:-500}
seed=${4:-1}
bound_mb=${5:-10}
[ -x "$app" ] || { echo "no app at $app (build it first)"; exit 1; }
command -v xdotool >/dev/null || { echo "xdotool is missing"; exit 1; }
export ET_ASSETS=${ET_ASSETS:-$root/assets}

work=$(mktemp -d "${TMPDIR:-/tmp}/et-resize-XXXXXX")
. "$root/tests/window/xvfb.sh"
. "$root/tests/window/app_window.sh"
xvfb_pid="" app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill -TERM "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb "$work" 1200x800

study_script "$work/scene.et"
stay_in_window "$work/out.txt" "$work/err.txt" "$app" --script "$work/scene.et" --data-dir "$work/data" \
  --log "$work/log.txt" || exit 1

RANDOM=$seed
# resize N: N seeded random sizes, one xdotool run a hundred.
resize() {
  local left=$1
  while [ "$left" -gt 0 ]; do
    local n=$((left < 100 ? left : 100)) args=()
    for _ in $(seq "$n"); do
      args+=(windowsize "$wid" $((200 + RANDOM % 761)) $((150 + RANDOM % 491)) sleep 0.004)
    done
    xdotool "${args[@]}"
    left=$((left - n))
    kill -0 "$app_pid" 2>/dev/null || { echo "the app ended:"; cat "$work/err.txt"; exit 1; }
  done
  sleep 0.3  # the last sizes drawn
}

start=$(date +%s)
echo "resizes rss_kB"
echo "0 $(rss)"
resize 100
warm=$(rss)
echo "100 $warm"
done_count=100
while [ "$done_count" -lt "$total" ]; do
  n=$((step - done_count % step))
  [ $((done_count + n)) -gt "$total" ] && n=$((total - done_count))
  resize "$n"
  done_count=$((done_count + n))
  echo "$done_count $(rss)"
done
last=$(rss)
echo "growth after the first 100: $(( (last - warm) / 1024 )) MB ($warm kB -> $last kB) in $(( $(date +%s) - start )) s"
if [ $((last - warm)) -gt $((bound_mb * 1024)) ]; then
  echo "FAIL: resident memory grew by more than $bound_mb MB after the warm-up"
  exit 1
fi
