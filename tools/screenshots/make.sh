#!/usr/bin/env bash
# Re-makes docs/screenshots/ from the game itself: builds it, then plays
# tools/screenshots/store.et headless on a fresh data folder (take.py).
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/setup-deps.sh --art
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DET_BUILD_TESTS=OFF >/dev/null
cmake --build build --target escape-trio
python3 tools/screenshots/take.py --app build/escape-trio
ls docs/screenshots/*.png
