# In the hall holding the rod (10) and the axe (2).
printf '{"lastFrame": 4, "array": [10, 2], "rod_taken": true, "axe_taken": true}\n' >"$1/vorlen.json"
