# Saved zoomed into the exit's lock while its animation ran: the key is in, the door not yet open.
printf '{"lastFrame": 5, "array": [], "obj10_taken": true, "obj10_hit": true, "TopCount": 3, "HitClip": true}\n' >"$1/part3111.json"
