# In the potting room holding the five numerals (9 I, 7 II, 8 III, 11 IV, 4 V).
printf '{"lastFrame": 5, "array": [9, 7, 8, 11, 4], "roman_taken1": true, "roman_taken2": true, "roman_taken3": true, "roman_taken4": true, "roman_taken5": true, "mushroom_clicked": true}\n' >"$1/vorlen.json"
