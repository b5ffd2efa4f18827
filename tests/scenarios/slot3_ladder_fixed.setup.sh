# In the potting room with the digit wheels solved and the blue egg taken, the ladder at the right wall.
printf '{"lastFrame": 5, "array": [], "num_9736_used": true, "blue_egg_taken": true, "lad_hits1": false, "lad_hits2": true}\n' >"$1/vorlen.json"
