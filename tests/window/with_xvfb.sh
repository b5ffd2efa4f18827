#!/usr/bin/env bash
# Runs a program under a virtual X display of its own (1920 x 1080), with the
# config home in a fresh folder so that no window place leaks in or out.
# usage: with_xvfb.sh WORK_DIR PROGRAM [ARGS...]
set -euo pipefail
work=$1; shift
rm -rf "$work"; mkdir -p "$work"
. "$(dirname "$0")/xvfb.sh"
xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true' EXIT
start_xvfb "$work" 1920x1080
"$@"
