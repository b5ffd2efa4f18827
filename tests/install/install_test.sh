#!/usr/bin/env bash
# Installs the build into a fresh prefix (cmake --install) and plays a short
# script with the installed binary, away from the source tree, so the
# installed layout is what is tested. Then takes one installed picture away:
# the game must notice it there, which shows it read the installed art.
# usage: install_test.sh BUILD_DIR WORK_DIR SCRIPT
set -euo pipefail
build=$1 work=$2 script=$3
rm -rf "$work"
mkdir -p "$work/data" "$work/shots"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
unset ET_ASSETS

fail() { echo "install test: $*" >&2; exit 1; }
share=$prefix/share
for f in bin/escape-trio share/applications/escape-trio.desktop share/metainfo/com.example.escapetrio.metainfo.xml \
         share/icons/hicolor/scalable/apps/escape-trio.svg share/escape-trio/assets/walkthrough \
         share/doc/escape-trio/copyright share/doc/escape-trio/changelog.gz share/man/man6/escape-trio.6.gz; do
  [[ -e $prefix/$f ]] || fail "$f is not installed"
done

# The metadata, its desktop file and icon as the software centre finds them installed.
if command -v appstreamcli >/dev/null; then
  appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree finds the installed tree wrong"
else
  echo "appstreamcli is not installed: the installed tree is not validated"
fi

play() {  # play LOG: the installed binary, run from a folder with no art in it
  (cd "$work" && "$prefix/bin/escape-trio" --headless --script "$script" --data-dir "$work/data" \
     --screenshots "$work/shots" --log "$1")
}
play "$work/log.txt" || fail "the script failed on the installed game (log: $work/log.txt)"
for shot in menu.png room.png; do
  [[ -s $work/shots/$shot ]] || fail "no screenshot $shot"
done
if grep -q "cannot read" "$work/log.txt"; then fail "art missing from the install: $(grep -m1 'cannot read' "$work/log.txt")"; fi

rm "$share/escape-trio/assets/shell/menu_bg.svg"
rm -rf "$work/data" && mkdir -p "$work/data"
play "$work/log-missing.txt" >/dev/null 2>&1 || true
grep -qF "$share/escape-trio/assets/shell/menu_bg.svg" "$work/log-missing.txt" ||
  fail "a picture taken out of the install went unnoticed: the game did not read the installed art"
echo "installed into $prefix and played"
