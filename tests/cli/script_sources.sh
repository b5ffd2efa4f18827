#!/usr/bin/env bash
# The command line with scripts that cannot be run, and a screenshot into a
# folder that is not there: each fails with a clear message and its status.
# usage: script_sources.sh APP WORK_DIR
set -uo pipefail
app=$1 work=$2
rm -rf "$work"
mkdir -p "$work/data" "$work/shots"
failures=0

# expect STATUS TEXT -- ARGS...: the app ends with STATUS and says TEXT on stderr.
expect() {
  local want=$1 text=$2
  shift 3
  local status=0
  timeout 60 "$app" --headless --data-dir "$work/data" "$@" >"$work/out.txt" 2>"$work/err.txt" </dev/null || status=$?
  if [[ $status -ne $want ]] || ! grep -qF -- "$text" "$work/err.txt"; then
    echo "FAIL: $* ended with $status (want $want), stderr:"
    head -c 2000 "$work/err.txt"
    echo
    failures=$((failures + 1))
  fi
}

head -c $((16 * 1024 * 1024 + 1)) /dev/zero | tr '\0' '#' >"$work/huge.et"
expect 2 "is a folder" -- --script "$work"
expect 2 "is not a file" -- --script /dev/zero
expect 2 "cannot open the script" -- --script "$work/missing.et"
expect 2 "is larger than 16777216 bytes" -- --script "$work/huge.et"
# Standard input is read to the same cap.
status=0
timeout 60 "$app" --headless --data-dir "$work/data" --script - </dev/zero >/dev/null 2>"$work/err.txt" || status=$?
if [[ $status -ne 2 ]] || ! grep -qF "larger than" "$work/err.txt"; then
  echo "FAIL: --script - from /dev/zero ended with $status"
  failures=$((failures + 1))
fi

printf 'screenshot %s\n' "$work/none/deeper/x.png" >"$work/shot.et"
expect 1 "shot.et:1: screenshot: cannot write $work/none/deeper/x.png: its folder does not exist" -- --script "$work/shot.et"
[[ -e $work/none ]] && { echo "FAIL: a screenshot made a folder"; failures=$((failures + 1)); }
printf 'screenshot sub/x.png\n' >"$work/sub.et"
expect 1 "its folder does not exist" -- --script "$work/sub.et" --screenshots "$work/shots"
[[ -e $work/shots/sub ]] && { echo "FAIL: a screenshot made a folder under --screenshots"; failures=$((failures + 1)); }

exit $((failures > 0))
