#!/usr/bin/env bash
# The folders form layers: a file includes only from its own layer or below, and the pure files
# (those not ending in _win) never reach Windows. Prints each include that breaks this.
set -uo pipefail
cd "$(dirname "$0")/../.."

declare -A below=(
  [text]="text"
  [ui/layer]="ui/layer"
  [restore]="restore text ui/layer"
  [storage]="storage text ui/layer"
  [ui/configurator]="ui/configurator restore storage text ui/layer"
  [ui/tray]="ui/tray ui/configurator restore storage text ui/layer"
  [app]="app ui/tray ui/configurator restore storage text ui/layer"
)

faults=0
for folder in "${!below[@]}"; do
  for file in "$folder"/*.h "$folder"/*.cpp; do
    [ -e "$file" ] || continue
    while IFS= read -r included; do
      dir=$(dirname "$included")
      if [[ " ${below[$folder]} " != *" $dir "* ]]; then
        echo "$file includes $included from above its layer"
        faults=$((faults + 1))
      fi
      if [[ "$file" != *_win.* && "$included" == *_win.h ]]; then
        echo "$file is pure but includes $included"
        faults=$((faults + 1))
      fi
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
    if [[ "$file" != *_win.* ]] && grep -q '^#include <windows.h>' "$file"; then
      echo "$file is pure but includes <windows.h>"
      faults=$((faults + 1))
    fi
  done
done
[ "$faults" -eq 0 ] && echo "layers hold"
exit $((faults > 0))
