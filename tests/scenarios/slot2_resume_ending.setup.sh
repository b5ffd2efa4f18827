# Saved while the exit door was opening: the door key is in its lock, the view zoomed out.
printf '{"lastFrame": 5, "array": [], "obj10_taken": true, "obj10_hit": true, "solve2": true, "score": 700}\n' >"$1/part3111.json"
