# A damaged record of the workshop: one white diamond still to place (WhiteCount 1), the
# pliers (8) taken, and the bar empty.
printf '{"lastFrame": 4, "array": [], "diamond1_taken": true, "WhiteCount": 1, "obj8_taken": true}\n' >"$1/part3111.json"
