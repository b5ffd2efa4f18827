# The workshop saved during its ending (as slot2_resume_ending); the study
# finished before with 9,100 points and no hints; the garden house's entry
# damaged (a score below 0).
printf '{"lastFrame": 5, "array": [], "obj10_taken": true, "obj10_hit": true, "solve2": true, "score": 700}\n' >"$1/part3111.json"
printf '{"slot1": {"bestScore": 9100, "fewestHints": 0}, "slot3": {"bestScore": -5, "fewestHints": 0}}\n' >"$1/progress.json"
