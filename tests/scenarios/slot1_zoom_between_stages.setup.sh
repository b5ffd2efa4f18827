# At the window wall (f1) holding the silver key (5) and the gold key (29).
printf '{"lastFrame": 5, "array": [29, 5], "obj5_taken": true, "obj29_taken": true}\n' >"$1/part3.json"
