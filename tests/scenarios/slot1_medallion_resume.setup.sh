# Left with the first half placed in the assembly but the panel not closed: no medallion yet.
printf '{"lastFrame": 6, "array": [14], "obj13_taken": true, "obj14_taken": true, "done1_hit": true}\n' >"$1/part3.json"
