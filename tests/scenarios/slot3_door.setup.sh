# In the hall holding the final key (3) and the fish (17), the countdown stopped by the key.
printf '{"lastFrame": 4, "array": [3, 17], "key_taken1": true, "icon3_hitted": true, "fish_taken": true, "sharpstick_hitted": true}\n' >"$1/vorlen.json"
