# In the workbench room ("main") holding the oil can (4), the spanner (5), the folded note (11),
# the tin box (3) and the punched card (13).
printf '{"lastFrame": 4, "array": [4, 5, 11, 3, 13], "obj4_taken": true, "obj5_taken": true, "obj11_taken": true, "obj3_taken": true, "obj13_taken": true}\n' >"$1/part3111.json"
