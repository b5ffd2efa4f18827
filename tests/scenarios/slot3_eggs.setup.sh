# In the potting room holding the four eggs (19 green, 20 yellow, 21 red, 18 blue).
printf '{"lastFrame": 5, "array": [19, 20, 21, 18], "green_egg_taken": true, "yellow_egg_taken": true, "red_egg_taken": true, "blue_egg_taken": true}\n' >"$1/vorlen.json"
