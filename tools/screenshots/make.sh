#!/usr/bin/env bash
# Re-makes docs/screenshots/ from the game itself: builds it, then plays
# tools/screenshots/store.et headless on a fresh data folder.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/setup-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DET_BUILD_TESTS=OFF >/dev/null
cmake --build build --target escape-trio
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p docs/screenshots
ET_ASSETS="$PWD/assets" build/escape-trio --headless --script tools/screenshots/store.et \
  --data-dir "$data" --screenshots docs/screenshots --log "$data/log.txt"
ls docs/screenshots/*.png
