# A damaged record of the faded game: the bar holds only the axe (2), though the rod (10), a
# numeral (9) and two icons were taken.
printf '{"lastFrame": 4, "array": [2], "axe_taken": true, "rod_taken": true, "roman_taken1": true, "icon1_taken": true, "icon2_taken": true, "IconCount": 2}\n' >"$1/vorlen.json"
