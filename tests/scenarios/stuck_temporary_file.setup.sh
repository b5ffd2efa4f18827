# A folder under the name a save writes its temporary file to.
mkdir "$1/part3.json.tmp"
