# In the potting room holding the axe (2).
printf '{"lastFrame": 5, "array": [2], "axe_taken": true}\n' >"$1/vorlen.json"
