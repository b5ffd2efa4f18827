# At the porthole wall (f2): the drawer is open and its small key (16) taken, its trowel still in
# it; the door key (10) and the oil can (4) are held.
printf '{"lastFrame": 6, "array": [16, 10, 4], "Click1": true, "obj16_taken": true, "obj10_taken": true, "obj4_taken": true}\n' >"$1/part3111.json"
