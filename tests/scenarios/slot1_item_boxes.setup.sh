# At the window wall (f1) holding the ring pull (27); the magnet still lies on the floor.
printf '{"lastFrame": 5, "array": [27], "obj27_taken": true}\n' >"$1/part3.json"
