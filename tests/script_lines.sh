# Script lines the shell-driven tests and benchmarks share (source this file).
#
# to_play_screen_lines SLOT: from the title to that slot's play screen, with no
#   interstitial over it.
# new_game_lines: on through slot 1's play screen into a new game's first scene.
to_play_screen_lines() {
  printf '%s\n' "ads unsupported interstitial" "wait-until @shell label ends timeout 5000" "tap play_btn" \
    "tap next_btns" "tap lmc/m$1" "wait-until red2 frame 3 timeout 10000" "wait 200"
}
new_game_lines() {
  to_play_screen_lines 1
  printf '%s\n' "tap @game/play_btn" "tap @game/next_btns"
}
