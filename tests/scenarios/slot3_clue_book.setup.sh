# In the hall with three clues kept, one of them a name the game does not know (a damaged
# record), and the five numerals in their sockets.
printf '{"lastFrame": 4, "array": [], "dir_seen": true, "roman_hitted1": true, "roman_hitted2": true, "roman_hitted3": true, "roman_hitted4": true, "roman_hitted5": true, "clueArr": ["", "arrows", "no-such-clue", "9736"]}\n' >"$1/vorlen.json"
