# Valid JSON nested 100,000 levels deep: under "lastFrame" in slot 1's store,
# under "clueArr" (in objects) in slot 2's.
deep() { head -c 100000 /dev/zero | tr '\0' "$1"; }
{ printf '{"lastFrame": '; deep '['; printf '1'; deep ']'; printf '}\n'; } >"$1/part3.json"
{ printf '{"lastFrame": 5, "clueArr": '; for _ in $(seq 100000); do printf '{"a":'; done; printf '1'; deep '}'; printf '}\n'; } >"$1/part3111.json"
