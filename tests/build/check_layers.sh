#!/usr/bin/env bash
# The folders form layers: a file includes only from its own layer or below, no two files need
# each other (a header and its .cpp count as one), and the pure files (those not ending in _win)
# never reach Windows. Also, in every source file of the program, tests, benchmarks and fuzz
# targets, each block of consecutive #include "..." lines is sorted by byte value (LC_ALL=C sort),
# so that an include is found, and a duplicate seen, at a glance. Prints each line that breaks this.
set -uo pipefail
cd "$(dirname "$0")/../.."

declare -A below=(
  [text]="text"
  [win32]="win32"
  [dialogs]="dialogs win32 text"
  [restore]="restore win32 text"
  [storage]="storage win32 text"
  [ui]="ui dialogs restore storage win32 text"
  [ui/configurator]="ui/configurator ui dialogs restore storage win32 text"
  [ui/tray]="ui/tray ui/configurator ui dialogs restore storage win32 text"
  [app]="app ui/tray ui/configurator ui dialogs restore storage win32 text"
)

faults=0
# Edges between files for the circle search: "a.h" and "a.cpp" are the one node "a".
declare -A needs=()
for folder in "${!below[@]}"; do
  for file in "$folder"/*.h "$folder"/*.cpp; do
    [ -e "$file" ] || continue
    while IFS= read -r included; do
      [ "${included%.h}" != "${file%.*}" ] && needs[${file%.*}]+=" ${included%.h}"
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
# Depth-first search; a node met again while it is still on the path closes a circle.
declare -A state=()  # on-path or done
path=()
visit() {
  local node=$1 next
  state[$node]=on-path
  path+=("$node")
  for next in ${needs[$node]:-}; do
    if [ "${state[$next]:-}" = on-path ]; then
      local circle="" i
      for ((i = ${#path[@]} - 1; i >= 0; i--)); do
        circle="${path[i]} -> $circle"
        [ "${path[i]}" = "$next" ] && break
      done
      echo "files need each other: $circle$next"
      faults=$((faults + 1))
    elif [ -z "${state[$next]:-}" ]; then
      visit "$next"
    fi
  done
  unset 'path[${#path[@]}-1]'
  state[$node]=done
}
for node in "${!needs[@]}"; do
  [ -z "${state[$node]:-}" ] && visit "$node"
done

# Include order: a line of a block that sorts before the line above it.
while IFS= read -r line; do
  echo "$line"
  faults=$((faults + 1))
done < <(find "${!below[@]}" bench fuzz tests -name '*.h' -o -name '*.cpp' | LC_ALL=C sort |
  xargs env LC_ALL=C awk '
    FNR == 1 { previous = "" }
    /^#include "/ {
      if (previous != "" && $0 < previous) print FILENAME ": " $0 " is not in order after " previous
      previous = $0
      next
    }
    { previous = "" }')

[ "$faults" -eq 0 ] && echo "layers hold"
exit $((faults > 0))
