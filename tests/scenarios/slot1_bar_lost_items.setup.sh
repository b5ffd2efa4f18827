# A damaged record: the bar lost the medallion halves' first half (13) and the diary (19)
# and holds a text "1"; the key (12) is held though both its uses are done.
printf '{"lastFrame": 5, "array": [14, "1", 26, 12], "obj12_taken": true, "obj13_taken": true, "obj14_taken": true, "obj19_taken": true, "obj21_hit": true, "obj23_hit": true, "obj26_taken": true}\n' >"$1/part3.json"
