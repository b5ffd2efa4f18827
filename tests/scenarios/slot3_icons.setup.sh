# In the garden room holding the axe (2) and one icon (1).
printf '{"lastFrame": 6, "array": [2, 1], "axe_taken": true, "icon1_taken": true, "IconCount": 1}\n' >"$1/vorlen.json"
