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

# After a kill, in one go: every store in the folder must be a whole, non-empty
# JSON object (else the name of the torn one is printed and the status is 1);
# then, for each game, whether its record would be resumed: 1 (continue
# offered) or 2, by its "lastFrame": a scene frame, 4 up to the game's final
# page (scenes per game: 4, 6, 3).
check_disk() {
  python3 - "$1" "${stores[@]}" <<'PY'
import glob, json, os, sys
folder, stores = sys.argv[1], sys.argv[2:]
for path in sorted(glob.glob(os.path.join(folder, "*.json"))):
    try:
        record = json.load(open(path))
    except ValueError:
        record = None
    if not isinstance(record, dict) or not record:
        print(os.path.basename(path)); sys.exit(1)
offers = []
for store, final in zip(stores, (8, 10, 7)):
    try:
        frame = json.load(open(os.path.join(folder, store + ".json"))).get("lastFrame")
    except FileNotFoundError:
        frame = None
    offers.append("1" if isinstance(frame, int) and not isinstance(frame, bool) and 4 <= frame < final else "2")
print(" ".join(offers))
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

  offers=$(check_disk "$data") || fail "kill $k (slot $slot after ${delay}s): $offers is torn or empty"
  read -r -a want <<<"$offers"
  # One fresh start per game, as a player would come back to it.
  for s in 1 2 3; do
    { echo "ads unsupported rating"; to_play_screen_lines "$s"; echo "expect @game/loadbtn frame ${want[s - 1]}"; } >"$work/check.et"
    "$app" --headless --script "$work/check.et" --data-dir "$data" --log "$work/check.log" >/dev/null \
      2>"$work/check.err" ||
      fail "kill $k (slot $slot after ${delay}s): game $s restarted disagrees with the disk: $(cat "$work/check.err")"
  done
  if compgen -G "$data/*.corrupt-*" >/dev/null; then fail "kill $k (slot $slot after ${delay}s): a record was set aside as damaged"; fi
  if compgen -G "$data/*.tmp*" >/dev/null; then fail "kill $k: a temporary file outlived the restart"; fi
done
echo "kill test: $kills runs, $killed killed mid-run, $finished ended first; no record lost or torn"
