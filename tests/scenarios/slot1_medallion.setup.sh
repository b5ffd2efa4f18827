# Holding both medallion halves (13, 14), the snuff box (26) and the diary (19).
printf '{"lastFrame": 5, "array": [14, 13, 26, 19], "obj13_taken": true, "obj14_taken": true, "obj26_taken": true, "obj19_taken": true}\n' >"$1/part3.json"
