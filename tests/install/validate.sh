#!/usr/bin/env bash
# Validates the desktop file and the AppStream metadata. Exits 77 (skipped)
# when a validator is missing, after saying which.
# usage: validate.sh DATA_DIR
set -uo pipefail
data=$1
missing=()
command -v desktop-file-validate >/dev/null || missing+=("desktop-file-validate (desktop-file-utils)")
command -v appstreamcli >/dev/null || missing+=("appstreamcli (appstream)")
status=0
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$data/escape-trio.desktop" || status=1
fi
if command -v appstreamcli >/dev/null; then
  # Pedantic: hints too count, so the metadata stays clean as it grows.
  appstreamcli validate --no-net --pedantic "$data/escape-trio.metainfo.xml" || status=1
fi
[[ $status -ne 0 ]] && exit 1
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "skipped: not installed: ${missing[*]}" >&2
  exit 77
fi
