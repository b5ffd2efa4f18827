#!/usr/bin/env bash
# The windowed app under a virtual X display: it starts, draws, takes a
# screenshot from a script and closes; the window itself shows the stage.
set -euo pipefail
app=$1 work=$2
rm -rf "$work"; mkdir -p "$work"
. "$(dirname "$0")/xvfb.sh"
xvfb_pid=""
trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
start_xvfb "$work"
xvfb=$xvfb_pid

cat >"$work/script.et" <<'SCRIPT'
wait-until @shell label ends timeout 5000
expect play_btn visible
screenshot title.png
SCRIPT
"$app" --script "$work/script.et" --data-dir "$work/data" --screenshots "$work" --log "$work/log.txt"
test -s "$work/title.png"

# An interactive run: the window opens, draws the splash, and is closed by us.
"$app" --data-dir "$work/data" --log "$work/log2.txt" &
app_pid=$!
trap 'kill $app_pid 2>/dev/null || true; kill $xvfb 2>/dev/null || true' EXIT
if command -v import >/dev/null; then
  # The window is not blank once drawn: the splash has many colours. A slow
  # (sanitizer) build may take a few seconds to get there.
  colours=0
  for _ in $(seq 30); do
    sleep 0.5
    import -window root "$work/window.png" 2>/dev/null || continue
    colours=$(convert "$work/window.png" -format %k info:)
    [ "$colours" -gt 50 ] && break
  done
  echo "window colours: $colours"
  [ "$colours" -gt 50 ] || { echo "the window showed nothing"; exit 1; }
fi
kill -TERM $app_pid
wait $app_pid || true
echo "window test passed"
