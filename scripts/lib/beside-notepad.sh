#!/usr/bin/env bash
# Inside scripts/with-wine: Wine's own Notepad gives a first window to restore, then the program
# runs in the foreground; Notepad closes with the prefix when the program exits.
#   scripts/lib/beside-notepad.sh PROGRAM.exe
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$here/scripts/lib/wait-for-window.sh"
"$here/scripts/wine-run" notepad </dev/null >/dev/null 2>&1 &
# The configurator reads the visible windows once as it starts: Notepad must be one of them.
wait_for_title "^Untitled - Notepad\$" || echo "Notepad's window did not show; Scan reads the windows again" >&2
exec "$here/scripts/wine-run" "$1"
