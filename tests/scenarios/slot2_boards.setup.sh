# At the door wall (f1) holding the battery (12).
printf '{"lastFrame": 5, "array": [12], "obj12_taken": true}\n' >"$1/part3111.json"
