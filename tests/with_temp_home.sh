#!/usr/bin/env bash
# Runs a test with a private, temporary home and XDG folders, so that no test ever
# touches the real ones, and with Qt's offscreen platform.
set -u
root=$(mktemp -d "${TMPDIR:-/tmp}/korvane-test.XXXXXX") || exit 1
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/home" "$root/config" "$root/data" "$root/runtime"
chmod 700 "$root/runtime"
export HOME="$root/home"
export XDG_CONFIG_HOME="$root/config"
export XDG_DATA_HOME="$root/data"
export XDG_RUNTIME_DIR="$root/runtime"
export QT_QPA_PLATFORM=offscreen
# The address sanitizer clears the shadow of a large block by handing its pages back to the
# kernel, which has to fault them in again for the next block: Qt's PDF writer takes two
# 16 MiB buffers a page, and the faults were a fifth of the report tests. Clearing them in
# place checks the same, for a little resident memory. Nor does its allocator hand freed
# memory back every five seconds, to fault it in again at once: a tenth of a dialog test. Freed
# blocks wait in a quarantine of 64 MiB, not 256, before they are used again: a program that
# frees much faulted in a quarter of a GiB of fresh pages first (a sixth of a dialog walk), and a
# block read after its free is still caught while the next 64 MiB are freed.
export ASAN_OPTIONS="clear_shadow_mmap_threshold=1073741824:allocator_release_to_os_interval_ms=-1:quarantine_size_mb=64${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
"$@"
