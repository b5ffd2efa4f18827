#!/usr/bin/env bash
# --resume-every-step finds a resumed game that differs from the one left,
# names the line and what differs, and refuses a skip list it cannot read.
# usage: resume_every_step.sh APP WORK
set -euo pipefail
app=$1 work=$2
here=$(cd "$(dirname "$0")/.." && pwd)
rm -rf "$work"; mkdir -p "$work/shots"
fail() { echo "resume_every_step: $*" >&2; exit 1; }

# Without the entry of its skip list for the clockwork cabinet, the study's
# walkthrough stops where the look left is not what the record brings back.
grep -v '^295-297 ' "$here/resume/slot1_walkthrough.skip" >"$work/slot1.skip"
status=0
"$app" --headless --resume-every-step --resume-skip "$work/slot1.skip" --script "$here/scenarios/slot1_walkthrough.et" --data-dir "$work/data" \
  --screenshots "$work/shots" --log "$work/log.txt" >/dev/null 2>"$work/err.txt" || status=$?
[[ $status -eq 1 ]] || fail "expected status 1 without the skip list, got $status: $(cat "$work/err.txt")"
want="slot1_walkthrough.et:296: saved, restarted and resumed here, the game differs: clip view/dor/m4/cl frame: 16 -> 18"
grep -qF -- "$want" "$work/err.txt" || fail "expected: $want; got: $(cat "$work/err.txt")"

# A skip list with an entry that is no range, or no reason, is refused before the run.
for bad in "12-x a reason" "40-30 backwards" "17" "0 line zero"; do
  printf '# a comment\n%s\n' "$bad" >"$work/bad.skip"
  status=0
  "$app" --headless --resume-every-step --resume-skip "$work/bad.skip" --script "$here/scenarios/new_game.et" \
    --data-dir "$work/data2" >/dev/null 2>"$work/err.txt" || status=$?
  [[ $status -eq 2 ]] || fail "skip entry \"$bad\": expected status 2, got $status"
  grep -qF "line 2: expected FIRST-LAST and a reason" "$work/err.txt" || fail "skip entry \"$bad\": $(cat "$work/err.txt")"
done

# Only headless, under a script.
status=0
"$app" --resume-every-step --script "$here/scenarios/new_game.et" --data-dir "$work/data3" >/dev/null 2>&1 || status=$?
[[ $status -ne 0 ]] || fail "--resume-every-step ran without --headless"
echo "resume_every_step: passed"
