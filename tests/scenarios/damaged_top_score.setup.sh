# The highest score a game can reach, and two no game writes: the largest
# int and a negative one.
printf '{"lastFrame": 5, "score": 10000000, "timeCnt": 300}\n' >"$1/part3.json"
printf '{"lastFrame": 5, "score": 2147483647, "timeCnt": 300}\n' >"$1/part3111.json"
printf '{"lastFrame": 5, "score": -70, "timeCnt": 300}\n' >"$1/vorlen.json"
