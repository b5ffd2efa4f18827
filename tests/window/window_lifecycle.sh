#!/usr/bin/env bash
# The windowed app on the wall clock under a virtual X display, played with
# real clicks and keys, one case a run so that the cases run side by side:
#   clock      10 s of play move the countdown by 10 s and the score by 7 a
#              second; a key press writes the record; the log stays quiet
#   minimised  minimising holds both clocks
#   resume     closing the window mid-game then starting again resumes the
#              game where it was
#   display    losing the display mid-game stores it too
# The countdown and the score are read from the saved record, which a key
# press writes (when anything in it changed). Every wait is for something
# the app shows; the only timed waits are the stretches of play measured.
# usage: window_lifecycle.sh APP WORK CASE
set -euo pipefail
app=$1 work=$2 case=$3
rm -rf "$work"; mkdir -p "$work"
. "$(dirname "$0")/xvfb.sh"
. "$(dirname "$0")/app_window.sh"
window_test_begin "$work" xdotool xprop
data=$work/data log=$work/log.txt record=$work/data/part3.json

# A number from the saved record.
saved() { grep -o "\"$1\": *[-0-9.]*" "$record" | head -1 | sed 's/.*: *//; s/\..*//'; }
record_time() { stat -c %.9Y "$record" 2>/dev/null || echo none; }
# wait_for_write BEFORE SECONDS: waits until the record is written after
# BEFORE (a record_time); `written_at` is when it was. Returns 1 if it is not.
wait_for_write() {
  for _ in $(seq $(($2 * 10))); do
    written_at=$(record_time)
    [ "$written_at" != "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
# A key press writes the record when anything in it changed: waits (up to
# SECONDS, 10 unless told) until the app has written it, else returns 1.
# `written_at` is the wall-clock moment it did, which a busy machine may put
# well after the key was sent; the countdown in the record is of that moment.
press_key() {
  local before; before=$(record_time)
  xdotool key space
  wait_for_write "$before" "${1:-10}"
}
# Once a game plays, its countdown moves every second, so of two key presses
# a second apart one writes the record; none means the game is not playing.
key_until_written() { press_key 1 || press_key 1; }
# Waits out SECONDS of wall clock from the record written at `written_at`.
play_on() { sleep "$(awk -v t="$written_at" -v s="$1" -v now="$(date +%s.%N)" 'BEGIN { w = s - (now - t); print (w > 0 ? w : 0) }')"; }

start_app() {
  # No advert cards: they would cover the buttons this test clicks.
  local before; before=$(grep -c "game loaded: slot 1" "$log" 2>/dev/null || true)
  # The app's own stderr is kept apart from the log, to see what reaches the terminal.
  open_window "$log" "$app" --no-ads --data-dir "$data" 2>>"$work/stderr.txt" || fail "the window did not open"
  to_first_slot "$log" || fail "the level menu was never reached"
  for _ in $(seq 600); do
    [ "$(grep -c "game loaded: slot 1" "$log" || true)" -gt "${before:-0}" ] && break
    sleep 0.1
  done
  [ "$(grep -c "game loaded: slot 1" "$log" || true)" -gt "${before:-0}" ] || fail "slot 1 did not load"
}

stop_app() {  # as the desktop closes it
  kill -TERM "$app_pid"
  wait "$app_pid" || true
  app_pid=""
}

# New game, then Start on the instructions page (which takes it at once). The
# game takes input a moment after it loads, so clicks that came too early are
# tried again; only the play screen and the instructions page are clicked, as
# the first scene has things where the buttons were. Ends on the first scene
# with its record written (`written_at`).
new_game() {
  for _ in $(seq 20); do
    [ -e "$record" ] && break   # the first scene writes it; the pages before do not
    click 480 384   # New game
    click 480 516   # Start
    key_until_written && break
  done
  [ -s "$record" ] || fail "a key press on the first scene wrote no record"
  # The first scene is set up over the next frames: until it is, a key press
  # may save the record of the page before it.
  for _ in $(seq 20); do
    [ "$(saved lastFrame)" = 4 ] && break
    press_key 2 || true
  done
  [ "$(saved lastFrame)" = 4 ] || fail "the record is not of the first scene: lastFrame $(saved lastFrame)"
}

# Resume on the play screen, clicked again until the game plays.
resume_game() {
  for _ in $(seq 20); do
    click 480 484
    key_until_written && return 0
  done
  fail "Resume did not resume the game"
}

# Whatever the machine's sound, the audio library's own complaints stay off the terminal.
quiet_terminal() {
  if grep -q "^ALSA lib" "$work/stderr.txt"; then fail "ALSA wrote to the terminal: $(head -2 "$work/stderr.txt")"; fi
  true
}

start_app
new_game
case $case in
clock)
  # Over 10 s a stopped, halved or doubled clock is off by 5 s or more: well
  # beyond the second allowed for the moments the record was written.
  t0=$(saved timeCnt) s0=$(saved score) w0=$written_at
  lines0=$(wc -l <"$log")
  play_on 10
  press_key || fail "a key press wrote no record"
  t1=$(saved timeCnt) s1=$(saved score) w1=$written_at
  wall=$(awk -v a="$w0" -v b="$w1" 'BEGIN { printf "%.2f", b - a }')
  moved=$((t0 - t1))
  echo "countdown $t0 -> $t1 ($moved s) and score $s0 -> $s1 over $wall s of wall clock"
  awk -v m="$moved" -v w="$wall" 'BEGIN { exit !(m - w <= 1 && w - m <= 1) }' || fail "the countdown moved $moved s in $wall s"
  [ $((s1 - s0)) -eq $((moved * 7)) ] || fail "the score moved $((s1 - s0)) for $moved s"
  # The log keeps events; ten seconds of play are none.
  [ "$(wc -l <"$log")" -eq "$lines0" ] || fail "the log grew during play: $(tail -n +$((lines0 + 1)) "$log" | head -3)"
  ;;
minimised)
  # As a window manager does it: both clocks hold. Going to the background
  # writes the record, unless nothing in it changed since the last write.
  before=$(record_time)
  xprop -id "$wid" -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN
  wait_for_log "$log" "game paused: the app went to the background" 30
  wait_for_write "$before" 2 || true
  t2=$(saved timeCnt) s2=$(saved score)
  sleep 5
  xprop -id "$wid" -remove _NET_WM_STATE
  wait_for_log "$log" "game resumed: the app is back" 30
  press_key 3 || true  # nothing may have changed: the clocks held
  t3=$(saved timeCnt) s3=$(saved score)
  echo "minimised for 5 s: countdown $t2 -> $t3, score $s2 -> $s3"
  [ $((t2 - t3)) -le 1 ] && [ $((s3 - s2)) -le 7 ] || fail "the clocks ran while minimised"
  ;;
resume)
  # Closed mid-game, started again: the game resumes where it was.
  t3=$(saved timeCnt)
  play_on 3
  stop_app
  t4=$(saved timeCnt) s4=$(saved score)
  echo "closed at countdown $t4, score $s4"
  [ $((t3 - t4)) -ge 2 ] || fail "closing the window did not save the game (countdown $t3 -> $t4)"
  start_app
  resume_game
  t5=$(saved timeCnt) s5=$(saved score)
  echo "resumed at countdown $t5, score $s5"
  [ $((t4 - t5)) -ge 0 ] && [ $((t4 - t5)) -le 2 ] || fail "the resumed countdown is $t5, closed at $t4"
  [ "$s5" -ge "$s4" ] && [ $((s5 - s4)) -le 14 ] || fail "the resumed score is $s5, closed at $s4"
  ;;
display)
  # The display cuts the app off mid-game (as when the X server goes): the
  # app stores the game on its way out, ends as a failure and says why.
  t5=$(saved timeCnt) s5=$(saved score)
  play_on 4
  xdotool windowkill "$wid"
  status=0
  for _ in $(seq 300); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app_pid" 2>/dev/null && fail "the app went on without its display"
  wait "$app_pid" || status=$?
  app_pid=""
  t6=$(saved timeCnt) s6=$(saved score)
  echo "cut off at countdown $t6, score $s6 (status $status)"
  [ "$status" -eq 1 ] || fail "the app ended with status $status without its display"
  [ $((t5 - t6)) -ge 3 ] || fail "the game was not stored when the display went (countdown $t5 -> $t6)"
  [ $((s6 - s5)) -eq $(((t5 - t6) * 7)) ] || fail "the stored score moved $((s6 - s5)) for $((t5 - t6)) s"
  grep -q "window: the connection to the display was lost" "$log" || fail "the log does not say the display was lost"
  grep -q "the connection to the X display .* was lost" "$work/stderr.txt" || fail "the terminal was not told the display was lost"
  ;;
*)
  echo "no case $case (clock, minimised, resume, display)"
  exit 2
  ;;
esac
quiet_terminal
echo "window lifecycle: $case passed"
