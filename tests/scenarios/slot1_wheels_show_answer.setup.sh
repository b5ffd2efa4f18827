# On the first wall with the lamp lit and the games board solved: both locks there can open.
printf '{"lastFrame": 4, "obj13_hit": true, "solve6": true}\n' >"$1/part3.json"
