# In the hall with nothing found yet but the paper (6), and the number high on the wall seen.
printf '{"lastFrame": 4, "array": [6], "paper_taken": true, "num_9736_seen": true}\n' >"$1/vorlen.json"
