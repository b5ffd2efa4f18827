#!/usr/bin/env bash
# Plays a walkthrough up to a fixed line, ends the app as the platform would,
# and compares the game's saved record on disk with the committed one byte for
# byte: a change to a record's keys, their order or their values shows here.
# usage: golden_record.sh APP WALKTHROUGH LAST_LINE STORE GOLDEN DATA_DIR
#        (with GOLDEN_UPDATE=1 the record is written to GOLDEN instead)
set -euo pipefail
app=$1 walkthrough=$2 last_line=$3 store=$4 golden=$5 data=$6
rm -rf "$data"
mkdir -p "$data"
script=$data/until_line_$last_line.et
{ head -n "$last_line" "$walkthrough"; echo "event close"; } >"$script"
"$app" --headless --script "$script" --data-dir "$data" --log "$data/log.txt"
record=$data/$store.json
[[ -f $record ]] || { echo "no saved record $record after line $last_line" >&2; exit 1; }
if [[ ${GOLDEN_UPDATE:-} == 1 ]]; then
  cp "$record" "$golden"
  exit 0
fi
if ! cmp -s "$record" "$golden"; then
  echo "the saved record differs from $golden:" >&2
  diff <(python3 -m json.tool --sort-keys "$golden" 2>/dev/null || cat "$golden") \
       <(python3 -m json.tool --sort-keys "$record" 2>/dev/null || cat "$record") >&2 || true
  cmp "$record" "$golden" >&2 || true
  exit 1
fi
