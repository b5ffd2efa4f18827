#!/usr/bin/env bash
# What a still screen costs in the windowed app: it runs under its own
# virtual display, is left on the title (still: the network is watched
# through the kernel's change events, nothing is polled), and over 30 s we
# read from /proc the CPU of the app and of the X server, the app's wake-ups
# and its resident memory.
# Then the resident memory at the level menu after the whole intro has played
# (see "level menu" below), and a game scene with the advert banner standing
# under it, against the same scene with --no-ads (see "banner" below).
# Last, a new game's first scene with the countdown ticking, at 960 x 640 and
# at 1920 x 1080, each without a sound device and with SDL's disk audio
# driver writing to /dev/null (so the music's cost shows), over SCENE_SECONDS
# (120 s unless told) each, one after the other; SCENE_SOUNDS="none" leaves
# out the runs with sound (while comparing what the drawing costs). The
# "profile" part, run only when named, counts the instructions of a
# countdown step under callgrind (see it below).
# Usage: bench/idle.sh [APP] [SECONDS] [PARTS]
#   (default build-bench/escape-trio, 30, "title menu banner sizes")
# For steady figures pin it to a free core: taskset -c N bench/idle.sh ...
# (the X server and the app inherit the core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
app=${1:-$root/build-bench/escape-trio}
seconds=${2:-30}
parts=" ${3:-title menu banner sizes} "
scene_seconds=${SCENE_SECONDS:-120}
scene_sounds=${SCENE_SOUNDS:-none disk}
wants() { [[ $parts == *" $1 "* ]]; }
warmup=8   # the splash plays for ~3.4 s, then the title stays still
[ -x "$app" ] || { echo "no app at $app (build it first)"; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/et-idle-XXXXXX")
. "$root/tests/window/xvfb.sh"
xvfb_pid="" app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill -TERM "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# Large enough for the big window of the last part.
start_xvfb "$work" 1920x1080
display=$DISPLAY xvfb=$xvfb_pid

ticks=$(getconf CLK_TCK)
# utime + stime of the whole process (all threads), in clock ticks.
cpu() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }
# Voluntary + involuntary context switches: of the main thread, and of all threads.
switches_main() { awk '/^(non)?voluntary_ctxt_switches/ { s += $2 } END { print s }' "/proc/$1/status"; }
switches_all() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^(non)?voluntary_ctxt_switches/ { s += $2 } END { print s }'; }
# Run time in ns (schedstat), finer than the 10 ms ticks: of the main thread, and per thread by name.
run_ns_main() { awk '{ print $1 }' "/proc/$1/task/$1/schedstat"; }
# Summed over the threads there are now (one that ended is not counted).
run_ns_all() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
run_ns_threads() { for t in /proc/"$1"/task/*; do printf '%s=%s ' "$(tr ' ' _ <"$t/comm")" "$(awk '{ print $1 }' "$t/schedstat")"; done; }
threads() { ls "/proc/$1/task" | wc -l; }
kb() { awk -v f="$2:" '$1 == f { print $2 }' "/proc/$1/status"; }

if wants title; then
DISPLAY=$display "$app" --data-dir "$work/data" --log "$work/log.txt" &
app_pid=$!
sleep "$warmup"
kill -0 "$app_pid" 2>/dev/null || { echo "the app ended early:"; cat "$work/log.txt"; exit 1; }
app0=$(cpu "$app_pid") x0=$(cpu "$xvfb") m0=$(switches_main "$app_pid") a0=$(switches_all "$app_pid")
n0=$(run_ns_main "$app_pid") per0=$(run_ns_threads "$app_pid")
t0=$(date +%s.%N)
sleep "$seconds"
app1=$(cpu "$app_pid") x1=$(cpu "$xvfb") m1=$(switches_main "$app_pid") a1=$(switches_all "$app_pid")
n1=$(run_ns_main "$app_pid") per1=$(run_ns_threads "$app_pid")
t1=$(date +%s.%N)

awk -v a0="$app0" -v a1="$app1" -v x0="$x0" -v x1="$x1" -v m0="$m0" -v m1="$m1" -v w0="$a0" -v w1="$a1" \
    -v t0="$t0" -v t1="$t1" -v hz="$ticks" -v rss="$(kb "$app_pid" VmRSS)" -v hwm="$(kb "$app_pid" VmHWM)" \
    -v nthreads="$(threads "$app_pid")" -v n0="$n0" -v n1="$n1" -v per0="$per0" -v per1="$per1" 'BEGIN {
  s = t1 - t0
  printf "idle title screen, %.1f s after an %s s warm-up (%d threads)\n", s, '"$warmup"', nthreads
  printf "  app CPU:            %6.3f %% of a core   (target <= 0.1 %%)\n", 100 * (a1 - a0) / hz / s
  printf "  main thread CPU:    %6.3f %% of a core   (run time from schedstat)\n", 100 * (n1 - n0) / 1e9 / s
  split(per0, b, " "); split(per1, e, " ")
  for (i in b) { split(b[i], kb0, "="); split(e[i], kb1, "=")
    if (kb0[1] == kb1[1]) printf "    thread %-14s %6.3f %% of a core\n", kb0[1], 100 * (kb1[2] - kb0[2]) / 1e9 / s }
  printf "  Xvfb CPU:           %6.3f %% of a core\n", 100 * (x1 - x0) / hz / s
  printf "  wake-ups, main:     %6.2f /s            (target <= 2 /s)\n", (m1 - m0) / s
  printf "  wake-ups, threads:  %6.2f /s\n", (w1 - w0) / s
  printf "  resident (VmRSS):   %6.1f MB            (target <= 48 MB)\n", rss / 1024
  printf "  peak (VmHWM):       %6.1f MB\n", hwm / 1024
}'
kill -TERM "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null || true
app_pid=""
fi

# ---- The level menu after the intro, windowed.
# Nothing here can click, so a script taps through the intro (the window draws
# each step), then the app stays at the level menu on the wall clock while
# /proc is read.
. "$root/bench/staying_app.sh"
if wants menu; then
{
  echo "wait-until @shell label ends timeout 5000"
  echo "tap play_btn"
  echo "wait-until @shell label main timeout 30000"
  echo "print @shell"
} >"$work/menu.et"
DISPLAY=$display staying_rss "$work" menu "$work/menu.et" "$app" || exit 1
staying_report "$work/menu-rss.txt" "level menu after the intro"
fi

# ---- A game scene with the banner, against the same scene without adverts.
# Played with clicks (xdotool) on the wall clock: title, intro, slot 1, the
# interstitial closed after its 3 s, a new game; then the scene is left still.
# On a scene the countdown redraws its number every second, so the two runs
# differ only by what the banner costs.
. "$root/tests/window/app_window.sh"
scene_idle() {  # label, extra app flags...
  local label=$1; shift
  local log="$work/scene-$label.txt"
  export DISPLAY=$display
  open_window "$log" "$app" "$@" --data-dir "$work/scene-data-$label" || { echo "$label: the window did not open"; exit 1; }
  to_first_slot "$log" || { echo "$label: the level menu was never reached"; exit 1; }
  for _ in $(seq 200); do grep -q "game loaded: slot 1" "$log" 2>/dev/null && break; sleep 0.1; done
  sleep 3.5
  click 784 50; sleep 0.5                       # the interstitial's close button, if one shows
  click 480 384; sleep 0.5; click 480 516; sleep 3   # New game, Start
  local c0 m0 t0 c1 m1 t1
  c0=$(cpu "$app_pid") m0=$(switches_main "$app_pid") t0=$(date +%s.%N)
  sleep "$seconds"
  c1=$(cpu "$app_pid") m1=$(switches_main "$app_pid") t1=$(date +%s.%N)
  awk -v label="$label" -v c0="$c0" -v c1="$c1" -v m0="$m0" -v m1="$m1" -v t0="$t0" -v t1="$t1" -v hz="$ticks" \
      -v rss="$(kb "$app_pid" VmRSS)" -v banner="$(grep -c "Received ad: banner" "$log" || true)" 'BEGIN {
    s = t1 - t0
    printf "game scene, %s (%d banner shown), %.1f s\n", label, banner, s
    printf "  app CPU:            %6.3f %% of a core\n", 100 * (c1 - c0) / hz / s
    printf "  wake-ups, main:     %6.2f /s\n", (m1 - m0) / s
    printf "  resident (VmRSS):   %6.1f MB\n", rss / 1024
  }'
  kill -TERM "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null || true
  app_pid=""
}
if wants banner; then
  if command -v xdotool >/dev/null; then
    scene_idle "with the banner"
    scene_idle "no adverts" --no-ads
  else
    echo "xdotool is missing: no banner figures"
  fi
fi

# ---- A new game's first scene at two window sizes, without and with sound.
# A script taps through to the scene; the app then plays on in its window on
# the wall clock (--stay), without adverts, so once a second only the
# countdown (and the score) change. The window's size is the remembered one.
{
  new_game_lines
  echo "expect @game label main"
  echo "print-var @game.timeCnt"
} >"$work/scene.et"
scene_size() {  # width height sound(none|disk)
  local w=$1 h=$2 sound=$3 name="scene-$1x$2-$3"
  mkdir -p "$XDG_CONFIG_HOME/escape-trio"
  printf '{"width": %d, "height": %d, "x": 0, "y": 0, "fullscreen": false}\n' "$w" "$h" \
    >"$XDG_CONFIG_HOME/escape-trio/window.json"
  local driver=none
  [ "$sound" = disk ] && driver=disk
  : >"$work/$name-err.txt"
  SDL_AUDIODRIVER=$driver SDL_DISKAUDIOFILE=/dev/null DISPLAY=$display \
    stay_in_window "$work/$name-out.txt" "$work/$name-err.txt" "$app" --no-ads --script "$work/scene.et" \
    --data-dir "$work/$name-data" --log "$work/$name-log.txt" || { echo "$name: no scene"; return 1; }
  sleep 2  # the scene's first drawing and the first countdown steps
  local c0 x0 t0 n0 a0 c1 x1 t1 n1 a1
  c0=$(cpu "$app_pid") x0=$(cpu "$xvfb") n0=$(run_ns_main "$app_pid") a0=$(run_ns_all "$app_pid") t0=$(date +%s.%N)
  sleep "$scene_seconds"
  c1=$(cpu "$app_pid") x1=$(cpu "$xvfb") n1=$(run_ns_main "$app_pid") a1=$(run_ns_all "$app_pid") t1=$(date +%s.%N)
  local size
  size=$(xdotool getwindowgeometry "$wid" 2>/dev/null | awk '/Geometry/ { print $2 }' || true)
  awk -v name="$name" -v size="${size:-?}" -v c0="$c0" -v c1="$c1" -v x0="$x0" -v x1="$x1" -v t0="$t0" -v t1="$t1" \
      -v n0="$n0" -v n1="$n1" -v a0="$a0" -v a1="$a1" \
      -v hz="$ticks" -v rss="$(kb "$app_pid" VmRSS)" -v hwm="$(kb "$app_pid" VmHWM)" \
      -v device="$(grep -q "no sound device" "$work/$name-log.txt" && echo none || echo open)" 'BEGIN {
    s = t1 - t0
    printf "%-22s window %-10s sound device %-4s %6.1f s  app %6.3f %% (main thread %6.3f %%, ticks %6.3f %%)  X server %6.3f %%  resident %6.1f MB  peak %6.1f MB\n", \
      name, size, device, s, 100 * (a1 - a0) / 1e9 / s, 100 * (n1 - n0) / 1e9 / s, 100 * (c1 - c0) / hz / s, \
      100 * (x1 - x0) / hz / s, rss / 1024, hwm / 1024
  }'
  kill -TERM "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null || true
  app_pid=""
}
if wants sizes; then
  echo "game scene, countdown ticking, no adverts (app and X server CPU in % of a core)"
  echo "  app: run time of all its threads from schedstat (ns); ticks: the same from /proc stat in 1/$ticks s"
  echo "  targets: app <= 0.05 % at both sizes, 1920 x 1080 <= 1.3x 960 x 640; resident <= 48 MB / <= 60 MB"
  for size in "960 640" "1920 1080"; do
    for sound in $scene_sounds; do
      # shellcheck disable=SC2086
      scene_size $size "$sound" || exit 1
    done
  done
fi

# ---- Instructions per countdown step, under callgrind (counts that do not
# depend on what else the machine does). The scene as in "sizes" at
# PROFILE_SIZE (960x640 unless told), no sound device; counting starts once
# the scene has settled and runs PROFILE_SECONDS (20 unless told). Each
# countdown step is one repaint (SdlWindow::draw), so the instructions over
# the repaints are what a step costs the app's main thread, the wait and
# its wake-up included. The profile is left in PROFILE_OUT (unless told, in
# the work folder, which goes) for callgrind_annotate --inclusive=yes.
if wants profile; then
  command -v valgrind >/dev/null || { echo "valgrind is missing: no profile"; exit 1; }
  profile_size=${PROFILE_SIZE:-960x640}
  profile_out=${PROFILE_OUT:-$work/callgrind.out}
  mkdir -p "$XDG_CONFIG_HOME/escape-trio"
  printf '{"width": %d, "height": %d, "x": 0, "y": 0, "fullscreen": false}\n' "${profile_size%x*}" "${profile_size#*x}" \
    >"$XDG_CONFIG_HOME/escape-trio/window.json"
  : >"$work/profile-err.txt"
  # The app under valgrind, its arguments as they come (as stay_in_window gives them).
  printf '#!/bin/sh\nexec valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="%s" "%s" "$@"\n' \
    "$profile_out" "$app" >"$work/under-callgrind"
  chmod +x "$work/under-callgrind"
  SDL_AUDIODRIVER=none DISPLAY=$display \
    stay_in_window "$work/profile-out.txt" "$work/profile-err.txt" "$work/under-callgrind" --no-ads --script "$work/scene.et" --data-dir "$work/profile-data" --log "$work/profile-log.txt" ||
    { echo "profile: no scene"; exit 1; }
  sleep 5  # under valgrind the first drawing takes a while
  callgrind_control -i on "$app_pid" >/dev/null 2>&1
  sleep "${PROFILE_SECONDS:-20}"
  callgrind_control -i off "$app_pid" >/dev/null 2>&1
  kill -TERM "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null || true
  app_pid=""
  # Instructions of every thread, and the calls of the window's repaint.
  awk '
    /^(c?fn)=\([0-9]+\)/ { id = $0; sub(/^c?fn=/, "", id); split(id, p, ")"); key = p[1] ")"
      if (p[2] != "") name[key] = substr(p[2], 2) }
    /^cfn=/ { callee = $0; sub(/^cfn=/, "", callee); split(callee, p, ")"); callee = p[1] ")" }
    /^calls=/ { split($0, q, /[= ]/); calls[callee] += q[2] }
    /^totals:/ { total = $2 }
    END {
      for (k in calls) if (name[k] ~ /^et::SdlWindow::draw\(/) draws += calls[k]
      printf "profile, game scene at '"$profile_size"', no sound device, %s s counted\n", '"${PROFILE_SECONDS:-20}"'
      printf "  instructions:       %d\n  repaints:           %d\n", total, draws
      if (draws > 0) printf "  per repaint:        %d\n", total / draws
    }' "$profile_out"*
fi
