# Sourced by the memory benchmarks. staying_rss WORK NAME SCRIPT APP [FLAGS...]
# runs APP in a window on $DISPLAY under SCRIPT with --stay, waits for the
# script's last line (a `print`: nothing else writes to stdout) to show, lets the window play on for
# half a second on the wall clock, then reads the app's resident memory from
# /proc every 20 ms for two seconds and ends it. It leaves the sorted readings
# in WORK/NAME-rss.txt (kB), the peak in staying_hwm and the thread count in
# staying_threads. No screenshot is taken: nothing of the figure is the
# measuring's own.
staying_rss() {
  local work=$1 name=$2 script=$3 app=$4
  shift 4
  local out="$work/$name-out.txt" err="$work/$name-err.txt" readings="$work/$name-rss.txt"
  "$app" --script "$script" --stay --data-dir "$work/$name-data" --log "$work/$name-log.txt" "$@" >"$out" 2>"$err" &
  app_pid=$!
  for _ in $(seq 600); do
    [ -s "$out" ] && break
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.05
  done
  [ -s "$out" ] || { echo "$name: the script failed:"; cat "$err"; return 1; }
  sleep 0.5
  : >"$readings.raw"
  for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || { echo "$name: the app ended while it was measured:"; cat "$err"; return 1; }
    awk '$1 == "VmRSS:" { print $2 }' "/proc/$app_pid/status" >>"$readings.raw"
    sleep 0.02
  done
  staying_hwm=$(awk '$1 == "VmHWM:" { print $2 }' "/proc/$app_pid/status")
  staying_threads=$(ls "/proc/$app_pid/task" | wc -l)
  kill -TERM "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
  sort -n "$readings.raw" >"$readings"
}

# staying_report READINGS TITLE [TARGET-TEXT]: the median and range of the readings.
staying_report() {
  awk -v title="$2" -v target="${3:-}" -v hwm="$staying_hwm" -v nthreads="$staying_threads" '
    { v[NR] = $1 }
    END {
      if (NR == 0) { print title ": no readings"; exit 1 }
      printf "%s (%d readings, %d threads)\n", title, NR, nthreads
      printf "  resident (VmRSS):   %6.1f MB median, %.1f-%.1f MB   %s\n", v[int((NR + 1) / 2)] / 1024, v[1] / 1024, v[NR] / 1024, target
      printf "  peak (VmHWM):       %6.1f MB over the run\n", hwm / 1024
    }' "$1"
}

# new_game_lines: the script lines from the title to slot 1's first scene in a new game.
. "$(dirname "${BASH_SOURCE[0]}")/../tests/script_lines.sh"
