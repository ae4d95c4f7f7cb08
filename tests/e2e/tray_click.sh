#!/usr/bin/env bash
# A real left click of the X pointer on the agent's icon puts a moved window back. The Windows side
# (a disabled test of e2e_tests.exe) starts the program and a window, then names the icon's centre in
# a request file; this side clicks there.
#   tray_click.sh E2E_TESTS_EXE    (inside scripts/with-wine, DISPLAY set)
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$here/scripts/lib/poll.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
request="$work/click"
log="$work/log"

ZEMBRIT_CLICK_REQUEST="Z:${request//\//\\}" "$here/scripts/wine-run" "$1" --gtest_also_run_disabled_tests \
  --gtest_filter=Agent.DISABLED_RealClickOnTheIcon >"$log" 2>&1 &
tests=$!

if ! poll_until 300 "$tests" file_filled "$request"; then
  wait "$tests"
  cat "$log"
  echo "the icon never showed"
  exit 1
fi
read -r x y <"$request"
xdotool mousemove "$x" "$y" click 1

wait "$tests"
status=$?
if [ $status -ne 0 ]; then
  cat "$log"
  echo "clicking the icon at $x,$y did not put the window back ($status)"
  exit 1
fi
echo "clicked the icon at $x,$y: the window is back"
