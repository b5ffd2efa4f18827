#!/usr/bin/env bash
# Runs one fuzz harness for a while, growing its corpus under tests/fuzz/corpus.
# usage: tools/fuzz.sh TARGET SECONDS [JOBS]
#   TARGET: store_round_trip | script_lines
# Installs clang and its fuzzer runtime through apt if they are missing,
# builds in build-fuzz/ and keeps new inputs in build-fuzz/corpus-TARGET (the
# committed seeds are read, never written). A crash leaves crash-* in
# build-fuzz/artifacts/ and makes the script fail.
set -euo pipefail
target=${1:?usage: tools/fuzz.sh TARGET SECONDS [JOBS]}
seconds=${2:?usage: tools/fuzz.sh TARGET SECONDS [JOBS]}
jobs=${3:-1}
case $target in
  store_round_trip | script_lines) ;;
  *) echo "unknown target: $target (store_round_trip or script_lines)" >&2; exit 2 ;;
esac
[[ $seconds =~ ^[0-9]+$ && $jobs =~ ^[0-9]+$ ]] || { echo "SECONDS and JOBS are whole numbers" >&2; exit 2; }

root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/setup-deps.sh"
need=()
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

build=$root/build-fuzz
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DET_BUILD_TESTS=OFF -DET_FUZZ=ON > /dev/null
cmake --build "$build" --target "fuzz_$target"

corpus=$build/corpus-$target
mkdir -p "$corpus" "$build/artifacts"
export ET_ASSETS=$root/assets
# -timeout: an input that takes seconds is a hang. -rss_limit_mb: the game
# never needs this much, so more is a leak or an unbounded allocation.
parallel=()
# Several jobs log to fuzz-N.log in build-fuzz/; one runs in the foreground.
[ "$jobs" -gt 1 ] && parallel=(-jobs="$jobs" -workers="$jobs")
cd "$build"
exec "$build/tests/fuzz/fuzz_$target" "$corpus" "$root/tests/fuzz/corpus/$target" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  "${parallel[@]}" -artifact_prefix="$build/artifacts/" -print_final_stats=1
