# A whole record followed by a NUL byte and garbage.
printf '{"lastFrame":5}\0garbage' >"$1/part3.json"
