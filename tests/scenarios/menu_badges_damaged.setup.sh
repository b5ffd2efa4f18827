# The badges' store is no record at all; the workshop saved during its ending.
printf '{"slot1": {"bestScore": 9100, "fewest' >"$1/progress.json"
printf '{"lastFrame": 5, "array": [], "obj10_taken": true, "obj10_hit": true, "solve2": true, "score": 700}\n' >"$1/part3111.json"
