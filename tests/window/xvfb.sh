# Sourced by the window tests. start_xvfb WORK [WxH] starts a virtual X
# display of the test's own (1200x800 unless told), exports DISPLAY and sets
# xvfb_pid. The server picks a free display number itself, so parallel runs
# never race for one. The config home moves into WORK too: the window
# remembers its size and place there, and no test may read or leave one.
start_xvfb() {
  command -v Xvfb >/dev/null || { echo "Xvfb is missing"; return 1; }
  local number=$1/xvfb.display
  : >"$number"
  Xvfb -displayfd 3 -screen 0 "${2:-1200x800}x24" -nolisten tcp 3>"$number" >"$1/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$number" ] && break; sleep 0.1; done
  [ -s "$number" ] || { echo "Xvfb did not start"; cat "$1/xvfb.log"; return 1; }
  export DISPLAY=":$(head -1 "$number")"
  export XDG_CONFIG_HOME="$1/config"
}

# window_test_begin WORK TOOL...: checks that the tools are there, starts the
# display and ends the app (app_pid) and the display when the test exits.
window_test_begin() {
  local work=$1 tool
  shift
  for tool in "$@"; do command -v "$tool" >/dev/null || { echo "$tool is missing"; exit 1; }; done
  app_pid="" xvfb_pid=""
  trap '[ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null; [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; true' EXIT
  start_xvfb "$work"
}
