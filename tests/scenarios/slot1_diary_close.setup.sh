# At the bookshelf wall (f2) holding the diary (19) and the tiny key (33).
printf '{"lastFrame": 6, "array": [19, 33], "obj19_taken": true, "obj33_taken": true}\n' >"$1/part3.json"
