#!/usr/bin/env bash
# The help says what --no-ads does: the adverts go, the rating prompt stays.
# usage: help_text.sh APP
set -euo pipefail
help=$("$1" --help)
line=$(grep -e '--no-ads' -A1 <<<"$help")
fail() { echo "--no-ads in --help: $1: $line" >&2; exit 1; }
grep -qi "rat" <<<"$line" || fail "does not say the rating prompt still shows"
if grep -qi "every advert service" <<<"$line"; then fail "claims every service is off"; fi
