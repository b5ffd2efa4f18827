#!/usr/bin/env bash
# A window remembered from a larger screen opens on a 960 x 640 one whole:
# moved in when at least half of it would show, centred when less would.
# Each case writes the remembered place, runs a short script in the window
# and reads back the place the app saved on closing.
set -euo pipefail
app=$1 work=$2
rm -rf "$work"; mkdir -p "$work"
. "$(dirname "$0")/xvfb.sh"
window_work=$work app_pid="" xvfb_pid=""
trap 'end_window_test' EXIT
start_xvfb "$work" 960x640 || exit 1

printf 'wait-until @shell label ends timeout 5000\n' >"$work/script.et"
settings=$XDG_CONFIG_HOME/escape-trio/window.json
mkdir -p "${settings%/*}"
n=0
# remembered: width height x y; want: width height x y ("-" for centred)
while read -r w h x y ww wh wx wy what; do
  n=$((n + 1))
  printf '{"width": %d, "height": %d, "x": %d, "y": %d, "fullscreen": false}\n' "$w" "$h" "$x" "$y" >"$settings"
  "$app" --no-ads --script "$work/script.et" --data-dir "$work/data$n" --log "$work/log$n.txt" \
    2>>"$work/stderr.txt" || fail "$what: the windowed run failed"
  got=$(python3 -c 'import json,sys; p=json.load(open(sys.argv[1])); print(p["width"], p["height"], p.get("x","-"), p.get("y","-"))' "$settings")
  if [[ $wx == - ]]; then
    # Centred: the window manager's (here X's) place, whole on the screen.
    read -r gw gh gx gy <<<"$got"
    [[ "$gw $gh" == "$ww $wh" ]] || fail "$what: size $gw x $gh, want $ww x $wh"
    [[ $gx == - ]] || (( gx == (960 - ww) / 2 && gy == (640 - wh) / 2 )) || fail "$what: at ($gx, $gy), want centred"
  else
    [[ $got == "$ww $wh $wx $wy" ]] || fail "$what: got $got, want $ww $wh $wx $wy"
  fi
done <<'CASES'
960 640 160 80     960 640 0 0       saved at (160, 80) on a larger screen
700 500 100 50     700 500 100 50    a place that fits is kept
1400 900 200 100   960 640 0 0       larger than the screen: cut and moved in
800 600 700 500    800 600 - -       less than half on the screen: centred
700 500 3000 2000  700 500 - -       on a screen that has gone: centred
CASES
echo "every remembered window opened whole on the 960 x 640 screen"
