# The tips' store with damage in it: a level that is no number, one out of range, one
# sound; the workshop's entry no object at all.
printf '{"part3": {"first_room": "lots", "games_board": 99, "loose_things": 2, "strongbox": -1}, "part3111": 7}\n' >"$1/hints.json"
# Both games saved at their first room, so that they are resumed, not started anew.
printf '{"lastFrame": 4, "array": []}\n' >"$1/part3.json"
printf '{"lastFrame": 4, "array": []}\n' >"$1/part3111.json"
