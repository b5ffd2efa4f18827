# In the garden room holding the stick (15), the knife (14) and the paper (6).
printf '{"lastFrame": 6, "array": [15, 14, 6], "stick_taken": true, "knife_taken": true, "paper_taken": true}\n' >"$1/vorlen.json"
