# At the door wall (f3) with the diary (19) open: the keypad's clue has been read.
printf '{"lastFrame": 7, "array": [19], "obj19_taken": true, "obj27_hit": true}\n' >"$1/part3.json"
