# The workshop's record names no scene; the garden house's names its first.
printf '{"lastFrame": "f2", "score": 70}\n' >"$1/part3111.json"
printf '{"lastFrame": 4, "score": 35}\n' >"$1/vorlen.json"
