# A saved workshop whose count of white diamonds is out of its range (two at most can be held),
# with item 15 and the crowbar (7) in the bar.
printf '{"lastFrame": 8, "array": [15, 7], "obj7_taken": true, "diamond1_taken": true, "WhiteCount": 1e300}\n' >"$1/part3111.json"
