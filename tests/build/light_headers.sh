#!/usr/bin/env bash
# The headers that most of the code includes stay off the whole JSON library
# (they declare its types only): parsing it in every file that draws or
# moves a clip doubled the build. Fails naming the header that reaches it.
# usage: light_headers.sh CXX SRC_DIR HEADER...
set -euo pipefail
cxx=$1 src=$2; shift 2
status=0
for header in "$@"; do
  deps=$("$cxx" -std=c++20 -I "$src" -M -x c++ "$src/$header") || { echo "$header does not compile on its own"; status=1; continue; }
  if tr ' \\' '\n\n' <<<"$deps" | grep -q '/nlohmann/json\.hpp$'; then
    echo "$header brings in nlohmann/json.hpp"
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "$# headers declare JSON without parsing it"
exit "$status"
