#!/usr/bin/env bash
# Plays one scenario script through the headless app on a fresh data folder.
# usage: run_scenario.sh APP SCRIPT DATA_DIR SHOTS_DIR [APP OPTION...]
#
# NAME.setup.sh beside NAME.et, if there is one, runs first with the data
# folder as its argument, to put saved files (damaged ones too) in place
# before the app starts. A script whose first line is
#   # expected failure: LINE: TEXT
# passes only when the run fails at that line with that message.
set -euo pipefail
app=$1 script=$2 data=$3 shots=$4
options=("${@:5}")
rm -rf "$data" "$shots"
mkdir -p "$data" "$shots"
setup=${script%.et}.setup.sh
if [[ -f $setup ]]; then bash "$setup" "$data"; fi

run() { "$app" --headless --script "$script" --data-dir "$data" --screenshots "$shots" --log "$data/log.txt" "${options[@]}"; }
expected=$(sed -n '1s/^# expected failure: //p' "$script")
if [[ -z $expected ]]; then
  run
  exit
fi
status=0
run 2>"$data/stderr.txt" || status=$?
cat "$data/stderr.txt" >&2
want="$script:$expected"
if [[ $status -ne 1 ]]; then
  echo "expected the run to fail (status 1) with: $want; it ended with status $status" >&2
  exit 1
fi
if ! grep -qF -- "$want" "$data/stderr.txt"; then
  echo "expected the failure: $want" >&2
  exit 1
fi
