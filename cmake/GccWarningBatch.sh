#!/usr/bin/env bash
# GCC's warning pass over one batch of sources of a folder:
#   GccWarningBatch.sh STAMP BATCH SOURCE... -- COMPILE...
# COMPILE (the launcher, GCC and its flags) reads BATCH, a source that includes the
# batch's sources, in one go: the headers that they share are read once a batch instead of
# once a source, and the batch takes about a fifth of the time of its sources read alone.
# Sources of one folder must not each define a file-local name of the same spelling
# (calcs/README.md, "The libraries"): such names clash when read together, and then each
# source is read alone, which decides, at the cost of the batch's speed.
# A warning fails either way. STAMP is touched when the batch passes; STAMP.d lists what
# was read.
set -u
stamp=$1
batch=$2
shift 2
sources=()
while [ "$1" != -- ]; do
  sources+=("$1")
  shift
done
shift

log=$(mktemp)
trap 'rm -f "$log" "$stamp".alone.*.d' EXIT
if "$@" -MD -MF "$stamp.d" -MT "$stamp" "$batch" 2>"$log"; then
  cat "$log" >&2
  touch "$stamp"
  exit 0
fi

status=0
index=0
for source in "${sources[@]}"; do
  "$@" -MD -MF "$stamp.alone.$index.d" -MT "$stamp" "$source" || status=1
  index=$((index + 1))
done
[ "$status" = 0 ] || exit 1
cat "$stamp".alone.*.d >"$stamp.d"
echo "GCC warnings: the sources of $batch clash when read together, and passed read alone;" \
  "rename the file-local names that clash (calcs/README.md, \"The libraries\"):" >&2
grep -m 5 -E 'error: (redefinition|conflicting|ambiguating)' "$log" >&2
touch "$stamp"
