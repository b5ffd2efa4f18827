# The workshop saved during its ending, with five tip levels taken on the way
# (two for the exit door, three for the tile box), kept in the store "hints".
printf '{"lastFrame": 5, "array": [], "obj10_taken": true, "obj10_hit": true, "solve2": true, "score": 700}\n' >"$1/part3111.json"
printf '{"part3111": {"exit_door": 2, "tile_box": 3}}\n' >"$1/hints.json"
