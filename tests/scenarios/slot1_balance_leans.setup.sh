# At the window wall (f1), the curio cabinet unlocked, holding both weights (16, 17).
printf '{"lastFrame": 5, "array": [16, 17], "obj16_taken": true, "obj17_taken": true, "obj15_hit": true, "obj10_taken": true}\n' >"$1/part3.json"
