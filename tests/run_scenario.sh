#!/usr/bin/env bash
# Plays one scenario script through the headless app on a fresh data folder.
# usage: run_scenario.sh APP SCRIPT DATA_DIR SHOTS_DIR
set -euo pipefail
app=$1 script=$2 data=$3 shots=$4
rm -rf "$data" "$shots"
mkdir -p "$data" "$shots"
exec "$app" --headless --script "$script" --data-dir "$data" --screenshots "$shots" --log "$data/log.txt"
