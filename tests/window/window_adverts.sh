#!/usr/bin/env bash
# The house adverts in a real window on the wall clock, played with clicks:
# the interstitial's close button does nothing before 3 s and closes it after,
# the banner stands under the game, the hint's video counts down 15 s and its
# close button then closes it and leads to the walkthrough. Screenshots of
# each go to the work folder.
set -euo pipefail
app=$1 work=$2
rm -rf "$work"; mkdir -p "$work"
. "$(dirname "$0")/xvfb.sh"
. "$(dirname "$0")/app_window.sh"
window_test_begin "$work" xdotool import
log=$work/log.txt

fail() { echo "FAILED: $*"; echo "--- log"; tail -20 "$log"; exit 1; }
count() { grep -cF "$1" "$log" 2>/dev/null || true; }
wait_for_log() {  # text, seconds
  for _ in $(seq $(($2 * 10))); do grep -qF "$1" "$log" && return 0; sleep 0.1; done
  fail "no \"$1\" in the log after $2 s"
}
shot() { import -window "$wid" "$work/$1.png"; }

open_window "$log" "$app" --data-dir "$work/data" || fail "the window did not open"
to_first_slot "$log" || fail "the level menu was never reached"
wait_for_log "Received ad: banner" 5

# ---- the interstitial at the end of the loading animation
wait_for_log "Showing preloaded interstitial." 15
shown_at=$(date +%s.%N)
sleep 0.5
click 784 50                  # where its close button will be: not there yet
sleep 0.3
[ "$(count "Ad screen dismissed")" -eq 0 ] || fail "the interstitial closed before its close button showed"
shot interstitial
sleep "$(awk -v t="$shown_at" -v now="$(date +%s.%N)" 'BEGIN { w = 3.5 - (now - t); print (w > 0 ? w : 0) }')"
click 784 50
wait_for_log "Ad screen dismissed" 2
wait_for_log "Preoading interstitial.." 2

# ---- a new game under the banner, then the hint's video
click 480 384; sleep 0.5      # New game
click 480 516; sleep 1        # Start, on the instructions page
shot banner
click 620 46; sleep 0.5       # the Hint button
click 380 420                 # Watch
wait_for_log "Ad Opened:" 3
opened_at=$(date +%s.%N)
sleep 5
shot video
click 902 26                  # its close button is not up during the trailer
sleep 0.3
[ "$(count "Ad Closing:")" -eq 0 ] || fail "the video closed during its countdown"
sleep "$(awk -v t="$opened_at" -v now="$(date +%s.%N)" 'BEGIN { w = 15.5 - (now - t); print (w > 0 ? w : 0) }')"
shot video_end
click 902 26
wait_for_log "Ad Closing:" 2
kill -TERM "$app_pid"; wait "$app_pid" || true; app_pid=""

# ---- a scripted windowed run that sets the services up and starts again:
# the window goes on drawing the new run (its art outlives the old one).
cat >"$work/setup.et" <<'SCRIPT'
ads unsupported interstitial
ads unsupported video
wait-until @shell label ends timeout 5000
restart
wait-until @shell label ends timeout 5000
tap play_btn
tap next_btns
wait 1000
expect-ads banner shown
screenshot scripted.png
SCRIPT
"$app" --script "$work/setup.et" --screenshots "$work" --data-dir "$work/data-scripted" --log "$work/scripted-log.txt" \
  >"$work/scripted-out.txt" 2>&1 || { cat "$work/scripted-out.txt"; fail "the scripted windowed run failed"; }
[ -s "$work/scripted.png" ] || fail "the scripted windowed run drew nothing"
echo "adverts in a window: interstitial, banner and video behaved; pictures in $work"
