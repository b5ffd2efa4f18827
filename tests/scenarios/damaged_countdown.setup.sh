# A countdown no game could have written, far past any 64-bit integer.
printf '{"lastFrame": 5, "score": 140, "timeCnt": 1e300}\n' >"$1/part3.json"
