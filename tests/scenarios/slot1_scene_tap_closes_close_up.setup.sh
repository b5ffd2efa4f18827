# At the bookshelf wall (f2) holding the diary (19), the brass bird (20) and the medallion's left half (13).
printf '{"lastFrame": 6, "array": [19, 20, 13], "obj19_taken": true, "obj20_taken": true, "obj13_taken": true}\n' >"$1/part3.json"
