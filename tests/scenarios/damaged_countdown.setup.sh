# Countdowns no game could have written: far past any 64-bit integer, and
# just above 0 (it would show "0" and then "-1").
printf '{"lastFrame": 5, "score": 140, "timeCnt": 1e300}\n' >"$1/part3.json"
printf '{"lastFrame": 5, "score": 140, "timeCnt": 1e-300}\n' >"$1/part3111.json"
