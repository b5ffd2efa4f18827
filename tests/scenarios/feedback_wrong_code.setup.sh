# In the workbench room ("main") holding the folded note (11), not yet opened, and the oil can (4).
printf '{"lastFrame": 4, "array": [4, 11], "obj11_taken": true, "obj4_taken": true}\n' >"$1/part3111.json"
