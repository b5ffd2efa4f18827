# In the garden room; the eggs have not been moved.
printf '{"lastFrame": 6, "array": []}\n' >"$1/vorlen.json"
