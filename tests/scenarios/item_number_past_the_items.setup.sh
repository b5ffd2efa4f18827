# The study saved in its second room, holding the snuff box (26) among others.
bash "$(dirname "${BASH_SOURCE[0]}")/slot1_medallion.setup.sh" "$1"
