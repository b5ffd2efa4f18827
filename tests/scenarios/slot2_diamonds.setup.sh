# At the plates wall (f4) holding the crowbar (7), the casket key (24) and the casket (22): both
# white diamonds are still to be found.
printf '{"lastFrame": 8, "array": [22, 24, 7], "obj7_taken": true, "obj22_taken": true, "obj24_taken": true}\n' >"$1/part3111.json"
