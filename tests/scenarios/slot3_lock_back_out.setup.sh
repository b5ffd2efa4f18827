# In the hall with the plaque's arrows already seen.
printf '{"lastFrame": 4, "array": [], "dir_seen": true}\n' >"$1/vorlen.json"
