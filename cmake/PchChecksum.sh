#!/bin/sh
# Runs one compile (the rest of the command line) and, when it made a precompiled header,
# writes beside it the checksum of what the header was made from: the compile's flags,
# with the source folder's path left out, and the text of every file it read.
# A precompiled header holds the paths of the clone that made it, so ccache, which hashes
# the header for every source that uses it, would find no other clone's objects; given
# this checksum (pch_external_checksum) it hashes the checksum instead.
"$@" || exit

output=
depfile=
previous=
for argument; do
  case $previous in
    -o) output=$argument ;;
    -MF) depfile=$argument ;;
  esac
  previous=$argument
done
case $output in
  *.pch | *.gch) ;;
  *) exit 0 ;;
esac
[ -n "$depfile" ] || exit 0

{
  printf '%s\n' "$@" | sed "s|${CCACHE_BASEDIR:-/nonexistent}|.|g"
  # The depfile names the header's target, then every file read.
  sed -e 's/^[^:]*://' -e 's/\\$//' "$depfile" | tr ' ' '\n' | sed '/^$/d' |
    while read -r file; do
      cat "$file"
    done
} | sha256sum >"$output.sum"
