# Sourced by the window tests. start_xvfb WORK [WxH] starts a virtual X
# display of the test's own (1200x800 unless told), exports DISPLAY and sets
# xvfb_pid. The server picks a free display number itself, so parallel runs
# never race for one. The config home moves into WORK too: the window
# remembers its size and place there, and no test may read or leave one.
#
# -noreset: by default the server resets itself whenever its last client
# leaves, and drops every connection that is still being set up as it does.
# The tests' tools (xdotool, xprop, import) come and go all the time, so one
# of them leaving while the app connects left the app without a display.
start_xvfb() {
  command -v Xvfb >/dev/null || { echo "Xvfb is missing"; return 1; }
  local number=$1/xvfb.display
  : >"$number"
  Xvfb -displayfd 3 -noreset -screen 0 "${2:-1200x800}x24" -nolisten tcp 3>"$number" >"$1/xvfb.log" 2>&1 &
  xvfb_pid=$!
  # The number is written once the server takes connections; a loaded machine may take a while.
  for _ in $(seq 300); do
    [ -s "$number" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -s "$number" ] || { echo "Xvfb did not start"; cat "$1/xvfb.log"; return 1; }
  export DISPLAY=":$(head -1 "$number")"
  export XDG_CONFIG_HOME="$1/config"
}

# window_test_begin WORK TOOL...: checks that the tools are there, starts the
# display and ends the app (app_pid) and the display when the test exits.
# What the app and the display wrote stays in WORK (log*.txt, stderr.txt,
# xvfb.log); fail shows it.
window_test_begin() {
  local tool
  window_work=$1
  shift
  for tool in "$@"; do command -v "$tool" >/dev/null || { echo "$tool is missing"; exit 1; }; done
  app_pid="" xvfb_pid=""
  trap 'end_window_test' EXIT
  start_xvfb "$window_work"
}

# The app is asked to close and given time to (a killed display under a
# running app would only add its complaints), then the display goes.
end_window_test() {
  if [ -n "$app_pid" ] && kill -TERM "$app_pid" 2>/dev/null; then
    for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$app_pid" 2>/dev/null || true
  fi
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  true
}

# fail WHAT: the check that failed, then the end of what the app and the
# display wrote; ends the test.
fail() {
  local f
  echo "FAILED: $*"
  for f in "$window_work"/log*.txt "$window_work"/stderr.txt; do
    [ -s "$f" ] || continue
    echo "--- ${f#"$window_work"/}"
    tail -20 "$f"
  done
  # Without the server's notes on the display numbers it found taken.
  if grep -qv "SocketCreateListener() failed\|server already running" "$window_work/xvfb.log" 2>/dev/null; then
    echo "--- xvfb.log"
    grep -v "SocketCreateListener() failed\|server already running" "$window_work/xvfb.log" | tail -20
  fi
  exit 1
}

# wait_for_log LOG TEXT SECONDS: waits until TEXT is in LOG; fails after SECONDS.
wait_for_log() {
  for _ in $(seq $(($3 * 10))); do grep -qF "$2" "$1" 2>/dev/null && return 0; sleep 0.1; done
  fail "no \"$2\" in ${1##*/} after $3 s"
}
