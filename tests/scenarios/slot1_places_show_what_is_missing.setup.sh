# On the fireplace wall (main) holding the clock hands (9), the pendulum (35) and both medallion halves (13, 14).
printf '{"lastFrame": 4, "array": [9, 35, 13, 14], "obj9_taken": true, "obj35_taken": true, "obj13_taken": true, "obj14_taken": true}\n' >"$1/part3.json"
