# A named pipe where slot 1's store should be: nothing ever writes into it.
mkfifo "$1/part3.json"
