# In the bookshelf wall (f2) holding the screwdriver (23), the tool tin (18), the crank (12),
# the bell token (30) and the magnet (6).
printf '{"lastFrame": 6, "array": [23, 18, 12, 30, 6], "obj23_taken": true, "obj18_taken": true, "obj12_taken": true, "obj30_taken": true, "obj6_taken": true}\n' >"$1/part3.json"
