# The highest score an int holds, one tick before it would wrap round.
printf '{"lastFrame": 5, "score": 2147483647, "timeCnt": 300}\n' >"$1/part3.json"
printf '{"lastFrame": 5, "score": -70, "timeCnt": 300}\n' >"$1/part3111.json"
