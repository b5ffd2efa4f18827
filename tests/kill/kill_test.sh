#!/usr/bin/env bash
# Kills the headless app with SIGKILL at seeded random moments while it plays
# a walkthrough, then starts it again on the same data folder: every store
# must load whole (nothing set aside as damaged), and each game's continue
# button must be offered exactly when its record on disk names a scene.
# usage: kill_test.sh APP WORK KILLS [SEED]
set -euo pipefail
app=$1 work=$2 kills=$3 seed=${4:-17}
. "$(dirname "$0")/../script_lines.sh"
here=$(cd "$(dirname "$0")/.." && pwd)
rm -rf "$work"; mkdir -p "$work" "$work/shots"
data=$work/data
RANDOM=$seed
stores=(part3 part3111 vorlen)
fail() { echo "kill test: $*" >&2; exit 1; }

# Whether the record on disk would be resumed: 1 (continue offered) or 2,
# by its "lastFrame": a scene frame, 4 up to the game's final page (scenes
# per game: 4, 6, 3).
offered() {
  python3 - "$1" "$2" <<'PY'
import json, sys
final = {1: 8, 2: 10, 3: 7}[int(sys.argv[2])]
try:
    record = json.load(open(sys.argv[1]))
except FileNotFoundError:
    print(2); sys.exit(0)
frame = record.get("lastFrame")
print(1 if isinstance(frame, int) and not isinstance(frame, bool) and 4 <= frame < final else 2)
PY
}

# How long each walkthrough takes on this machine (ms), so the kills fall
# across the whole of a run, from its start-up to its last save.
declare -a run_ms
for s in 1 2 3; do
  start=$(date +%s%N)
  "$app" --headless --script "$here/scenarios/slot${s}_walkthrough.et" --data-dir "$work/timing$s" --screenshots "$work/shots" \
    --log "$work/timing.log" >/dev/null 2>&1 || fail "the slot $s walkthrough does not pass"
  run_ms[s]=$(( ($(date +%s%N) - start) / 1000000 + 1 ))
done
echo "kill test: walkthroughs take ${run_ms[1]}, ${run_ms[2]}, ${run_ms[3]} ms"

# The rating prompt, asked for good, would cover the walkthroughs' taps after a few launches.
mkdir -p "$data"
printf '{"done": true}\n' >"$data/rating_prompt.json"

killed=0 finished=0
for ((k = 1; k <= kills; k++)); do
  slot=$((RANDOM % 3 + 1))
  ms=$(( (RANDOM * 32768 + RANDOM) % run_ms[slot] ))
  delay=$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))
  "$app" --headless --script "$here/scenarios/slot${slot}_walkthrough.et" --data-dir "$data" --screenshots "$work/shots" \
    --log "$work/run.log" >/dev/null 2>&1 &
  pid=$!
  sleep "$delay"
  if kill -KILL "$pid" 2>/dev/null; then killed=$((killed + 1)); else finished=$((finished + 1)); fi
  wait "$pid" 2>/dev/null || true

  for f in "$data"/*.json; do
    [ -e "$f" ] || continue
    python3 -c 'import json,sys; r=json.load(open(sys.argv[1])); sys.exit(0 if isinstance(r, dict) and r else 1)' "$f" \
      || fail "kill $k (slot $slot after ${delay}s): $(basename "$f") is torn or empty"
  done
  # One fresh start per game, as a player would come back to it.
  for s in 1 2 3; do
    want=$(offered "$data/${stores[s - 1]}.json" "$s")
    { echo "ads unsupported rating"; to_play_screen_lines "$s"; echo "expect @game/loadbtn frame $want"; } >"$work/check.et"
    "$app" --headless --script "$work/check.et" --data-dir "$data" --log "$work/check.log" >/dev/null \
      2>"$work/check.err" ||
      fail "kill $k (slot $slot after ${delay}s): game $s restarted disagrees with the disk: $(cat "$work/check.err")"
  done
  if compgen -G "$data/*.corrupt-*" >/dev/null; then fail "kill $k (slot $slot after ${delay}s): a record was set aside as damaged"; fi
  if compgen -G "$data/*.tmp*" >/dev/null; then fail "kill $k: a temporary file outlived the restart"; fi
done
echo "kill test: $kills runs, $killed killed mid-run, $finished ended first; no record lost or torn"
