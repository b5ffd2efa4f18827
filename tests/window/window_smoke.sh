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

# --stay: after the script the app plays on in the window until it is told
# to end; a script that failed ends the app at once all the same.
printf 'wait 300\nprint @shell\n' >"$work/stay.et"
"$app" --script "$work/stay.et" --stay --data-dir "$work/data" --log "$work/log-stay.txt" >"$work/stay-out.txt" &
app_pid=$!
trap 'kill $app_pid 2>/dev/null || true; kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 100); do grep -q "@shell" "$work/stay-out.txt" && break; sleep 0.1; done
grep -q "@shell" "$work/stay-out.txt" || { echo "the --stay script did not run"; exit 1; }
sleep 1
kill -0 $app_pid 2>/dev/null || { echo "the app ended after its script despite --stay"; exit 1; }
kill -TERM $app_pid
status=0; wait $app_pid || status=$?
[ "$status" -eq 0 ] || { echo "the app that stayed ended with status $status"; exit 1; }
printf 'expect @shell frame 999\n' >"$work/stay-fails.et"
status=0; timeout 30 "$app" --script "$work/stay-fails.et" --stay --data-dir "$work/data" 2>/dev/null || status=$?
[ "$status" -eq 1 ] || { echo "a failed script with --stay ended with status $status, not 1"; exit 1; }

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
