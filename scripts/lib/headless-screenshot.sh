#!/usr/bin/env bash
# Inside scripts/with-wine on a display of its own: starts stand-in programs (copies of the test
# fixture under the names of ordinary programs, one window each), then the program, and saves a
# screenshot of the configurator.
#   scripts/lib/headless-screenshot.sh BUILD_DIR OUTPUT.png
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$1
output=$2
stand_ins=$(mktemp -d)
trap 'rm -rf "$stand_ins"' EXIT

start() {  # exe name, "state:left,top,width,height:title"
  mkdir -p "$stand_ins/$1" && cp "$build/fixture.exe" "$stand_ins/$1/$1"
  "$here/scripts/wine-run" "$stand_ins/$1/$1" "$2" </dev/null >/dev/null 2>&1 &
}

source "$here/scripts/lib/wait-for-window.sh"

start notepad.exe "normal:40,60,640,420:Untitled - Notepad"
start calc.exe "normal:700,80,320,400:Calculator"
start editor.exe "normal:120,300,800,450:Report, week 3 - Editor"
for title in "Untitled - Notepad" "Calculator" "Report, week 3 - Editor"; do
  wait_for_title "^$title\$"
done

"$here/scripts/wine-run" "$build/zembrit.exe" </dev/null >/dev/null 2>&1 &
if ! wait_for_title "^zembrit "; then
  echo "the configurator did not appear (a restore list exists? then zembrit starts in the tray)"
fi
sleep 1
import -window root "$output" && echo "screenshot: $output"
