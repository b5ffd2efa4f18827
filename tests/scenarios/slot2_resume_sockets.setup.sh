# At the plates wall (f4) with the casket's white diamond held (count 1) and the crowbar (7).
printf '{"lastFrame": 8, "array": [15, 7], "obj7_taken": true, "diamond1_taken": true, "WhiteCount": 1, "obj22_taken": true, "obj24_hit": true, "open3": true}\n' >"$1/part3111.json"
