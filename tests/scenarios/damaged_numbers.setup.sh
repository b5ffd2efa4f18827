# Numbers out of every integer's range under keys read as whole numbers,
# and inside the inventory order.
printf '{"lastFrame": 5, "score": 140, "timeCnt": 300, "gid": 1e300, "cleartimer": -1.5, "ans": 1e300, "ksk": -1e300, "array": [3, 1e300]}\n' >"$1/part3.json"
