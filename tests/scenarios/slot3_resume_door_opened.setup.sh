# Saved between the tap on the exit door and the final page.
printf '{"lastFrame": 4, "array": [17], "key_taken1": true, "key_hitted1": true}\n' >"$1/vorlen.json"
