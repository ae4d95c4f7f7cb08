#!/usr/bin/env bash
# The dialog's remembered place across real monitor changes: remembered off-centre on each of two
# monitors, it opens exactly there; closed on a monitor left of the primary,
# started again with that monitor gone (it must open centred, the position file kept), then with the
# monitor back (it opens there again); and closed with its caption bar on a monitor above the
# primary and its lower part on the primary, then started with the upper monitor gone (centred:
# the caption would be out of reach). Each step is a disabled test of e2e_tests.exe, run in a Wine
# session of its own on a large private X screen, whose monitors tests/tools/set-monitors.py
# defines between the sessions. Wine reads the monitors when its session starts, from the X server's
# Xinerama answer (UseXRandR=N), so the steps use a prefix of their own beside the build tree, made
# afresh for every run (prefix_afresh).
#   monitors_dialog.sh E2E_TESTS_EXE
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$here/scripts/lib/poll.sh"
source "$here/scripts/lib/wine.sh"
exe=$1
export WINEPREFIX="$(cd "$(dirname "$exe")" && pwd)/wineprefix-monitors"
screen=2304x1792x24
# The primary on the right part of the screen, the other monitor left of it: negative coordinates.
both=("P:1280x1024+1024+0:primary:out" "L:1024x768+0+0")
primary=("P:1280x1024+1024+0:primary:out")
# The primary on the lower part, the other monitor above it.
stacked=("P:1280x1024+0+768:primary:out" "U:1024x768+0+0")
lower=("P:1280x1024+0+768:primary:out")

xvfb_pid=""
monitors_pid=""
log=$(mktemp)
stop_session() {
  "$WINE_SERVER" -k >/dev/null 2>&1
  "$WINE_SERVER" -w >/dev/null 2>&1
}
stop_monitors() {
  [ -n "$monitors_pid" ] && kill "$monitors_pid" 2>/dev/null && wait "$monitors_pid" 2>/dev/null
  monitors_pid=""
}
cleanup() {
  stop_session
  stop_monitors
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -f "$log"
}
trap cleanup EXIT

source "$here/scripts/lib/xvfb.sh"
xvfb_start "$screen" && xvfb_pid=$XVFB_PID
[ -n "$xvfb_pid" ] || { echo "no private X display could be started"; exit 1; }

stop_session
prefix_afresh
"$WINE_LOADER" wineboot </dev/null >/dev/null 2>&1
# No window manager on this display; monitors from Xinerama.
"$WINE_LOADER" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1
"$WINE_LOADER" reg add 'HKCU\Software\Wine\X11 Driver' /v UseXRandR /t REG_SZ /d N /f </dev/null >/dev/null 2>&1
stop_session

# monitors_defined LOG COUNT: the monitor definer says it defined them all.
monitors_defined() { [ "$(grep -c '^monitor' "$1")" -eq "$2" ]; }

# step TEST MONITOR...: the monitors defined, one Wine session for the test, the monitors removed.
step() {
  local test=$1
  shift
  HOLD=1 python3 "$here/tests/tools/set-monitors.py" "$DISPLAY" "$@" >"$log" 2>&1 &
  monitors_pid=$!
  if ! poll_until 50 "$monitors_pid" monitors_defined "$log" $#; then
    cat "$log"
    echo "the monitors for $test could not be defined"
    return 1
  fi
  "$WINE_LOADER" "$exe" --gtest_also_run_disabled_tests "--gtest_filter=DialogAcrossMonitors.DISABLED_$test" \
    >"$log" 2>&1
  local status=$?
  stop_session
  stop_monitors
  if [ $status -ne 0 ]; then
    cat "$log"
    echo "$test failed ($status)"
    return 1
  fi
  echo "$test: passed"
}

step OpensAtAPlaceRememberedOnEachMonitor "${both[@]}" &&
  step ClosedOnTheLeftMonitor "${both[@]}" &&
  step CentredWithThatMonitorGone "${primary[@]}" &&
  step BackOnTheLeftMonitor "${both[@]}" &&
  step ClosedAcrossTheUpperMonitorsEdge "${stacked[@]}" &&
  step CentredWithThatMonitorGone "${lower[@]}"
