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

count() { grep -cF "$1" "$log" 2>/dev/null || true; }
shot() { import -window "$wid" "$work/$1.png"; }
since() { awk -v t="$1" -v now="$(date +%s.%N)" 'BEGIN { printf "%.1f", now - t }'; }
sleep_until() { sleep "$(awk -v t="$1" -v s="$2" -v now="$(date +%s.%N)" 'BEGIN { w = s - (now - t); print (w > 0 ? w : 0) }')"; }
# click_until X Y TEXT: clicks at X Y, once a second, until TEXT is in the log
# (up to 30 s): a busy machine may show what is clicked later than its time.
click_until() {
  for _ in $(seq 30); do
    click "$1" "$2"
    for _ in $(seq 10); do [ "$(count "$3")" -gt 0 ] && return 0; sleep 0.1; done
  done
  fail "no \"$3\" in the log after 30 s of clicks at $1 $2"
}

open_window "$log" "$app" --data-dir "$work/data" 2>>"$work/stderr.txt" || fail "the window did not open"
to_first_slot "$log" || fail "the level menu was never reached"
wait_for_log "$log" "Received ad: banner" 30

# ---- the interstitial at the end of the loading animation
wait_for_log "$log" "Showing preloaded interstitial." 60
shown_at=$(date +%s.%N)
sleep 0.5
click 784 50                  # where its close button will be: not there yet
sleep 0.3
[ "$(count "Ad screen dismissed")" -eq 0 ] || fail "the interstitial closed before its close button showed"
shot interstitial
sleep_until "$shown_at" 3.5
click_until 784 50 "Ad screen dismissed"
# Late by load is fine; the 3 s wait taken as some other, much longer, one is not.
[ "$(since "$shown_at" | cut -d. -f1)" -lt 12 ] || fail "the interstitial's close button took $(since "$shown_at") s"
wait_for_log "$log" "Preoading interstitial.." 30

# ---- a new game under the banner, then the hint's video
# New game and Start until the first scene shows: it is the first screen
# whose key press writes the record (the pages before it take no clicks
# while the interstitial closes, and the clicks are tried again).
record=$work/data/part3.json
for _ in $(seq 20); do
  [ -e "$record" ] && break
  click 480 384   # New game
  click 480 516   # Start, on the instructions page
  for _ in $(seq 10); do xdotool key space; sleep 0.1; [ -e "$record" ] && break; done
done
[ -e "$record" ] || fail "New game and Start never reached the first scene"
shot banner
# The Hint button, then Watch on its dialog, until the video opens.
for _ in $(seq 10); do
  click 620 46                # the Hint button
  for _ in $(seq 3); do
    click 380 420             # Watch
    for _ in $(seq 10); do [ "$(count "Ad Opened:")" -gt 0 ] && break 3; sleep 0.1; done
  done
done
[ "$(count "Ad Opened:")" -gt 0 ] || fail "no \"Ad Opened:\" in the log after clicks on Hint and Watch"
opened_at=$(date +%s.%N)
sleep 5
shot video
click 902 26                  # its close button is not up during the trailer
sleep 0.3
[ "$(count "Ad Closing:")" -eq 0 ] || fail "the video closed during its countdown"
sleep_until "$opened_at" 15.5
shot video_end
click_until 902 26 "Ad Closing:"
[ "$(since "$opened_at" | cut -d. -f1)" -lt 25 ] || fail "the video's close button took $(since "$opened_at") s"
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
