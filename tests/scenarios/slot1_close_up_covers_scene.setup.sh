# At the bookshelf wall (f2) holding the diary (19) and the brass bird (20).
printf '{"lastFrame": 6, "array": [19, 20], "obj19_taken": true, "obj20_taken": true}\n' >"$1/part3.json"
