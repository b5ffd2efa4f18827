#!/usr/bin/env bash
# A headless run that gets a hang-up, Ctrl+C or SIGTERM in the middle of a
# walkthrough ends between two steps, saved, saying so (status 1: the script
# did not finish), rather than dying with its progress unsaved.
# usage: hangup_test.sh APP WORK
set -euo pipefail
app=$1 work=$2
here=$(cd "$(dirname "$0")/.." && pwd)
rm -rf "$work"; mkdir -p "$work" "$work/shots"
fail() { echo "hang-up test: $*" >&2; exit 1; }

for sig in HUP INT TERM; do
  data=$work/data-$sig
  # As from a terminal: none of them ignored (a test runner may start us so).
  env --default-signal=HUP,INT,TERM "$app" --headless --script "$here/scenarios/slot3_walkthrough.et" \
    --data-dir "$data" --screenshots "$work/shots" --log "$work/log-$sig.txt" >/dev/null 2>"$work/err-$sig.txt" &
  pid=$!
  # Well into the game: the walkthrough has saved a scene by then.
  for _ in $(seq 200); do [ -e "$data/vorlen.json" ] && break; sleep 0.005; done
  [ -e "$data/vorlen.json" ] || fail "the walkthrough never saved"
  kill -"$sig" "$pid" 2>/dev/null || fail "the walkthrough ended before SIG$sig could reach it"
  status=0; wait "$pid" || status=$?
  [ "$status" -eq 1 ] || fail "SIG$sig ended the headless run with status $status, not 1"
  grep -q "the game was saved" "$work/err-$sig.txt" || fail "SIG$sig: no word that the game was saved"
  grep -q "stores not flushed" "$work/log-$sig.txt" && fail "SIG$sig: the game was not saved"
  python3 -c 'import json,sys; r=json.load(open(sys.argv[1])); sys.exit(0 if r.get("lastFrame", 0) >= 4 else 1)' \
    "$data/vorlen.json" || fail "SIG$sig: the saved record names no scene"
done
echo "hang-up test: SIGHUP, SIGINT and SIGTERM each ended the run saved"
