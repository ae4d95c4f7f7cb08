#!/usr/bin/env bash
# The tests of maximised and minimised windows, hung ones included, beside busy processes: a loop
# for each core, and `scripts/test --busy` runs this on two desktops at once, as on a machine
# building or updating while its user works (load 7 to 10 on two cores). There the desktop answers a
# show request over a quarter of a second late, and a slow window must not pass for a hung one.
#   busy_desktop.sh WIN_TESTS_EXE E2E_TESTS_EXE    (inside scripts/with-wine)
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# Not here: a hung window's requests, queued and carried out in one burst when it wakes (no wait
# may hold a click up for it), and a window first shown normal by a reading after the program
# started it minimised, which a window manager places by its own rule; on a busy desktop either
# can end as the manager's late answers leave it, with or without zembrit's waits.
win_filter='EditingIdleWindows.*:CaptureMaximisedThenMinimised.*:RestoreMaximisedThenMinimised.*:EditingMaximisedThenMinimised.*'
e2e_filter='RestoreClick.AddAndUpdateLeaveMaximisedWindowsMaximisedRoundAfterRound:RestoreClick.WindowsTheUserMaximisedOrMinimisedKeepThatStateRoundAfterRound:RestoreClick.MaximisedAndMinimisedWindowsOfASlowProgramKeepTheirStateWithTheEntrysRectangle:Agent.LeftClickPutsWindowsBackAndKeepsMinimisedAndMaximised'

loops=()
stop_loops() { [ ${#loops[@]} -gt 0 ] && kill "${loops[@]}" 2>/dev/null; wait 2>/dev/null; }
trap stop_loops EXIT
for _ in $(seq "$(nproc)"); do
  (while :; do :; done) &
  loops+=($!)
done

status=0
"$here/scripts/wine-run" "$1" --gtest_filter="$win_filter" || status=1
"$here/scripts/wine-run" "$2" --gtest_filter="$e2e_filter" || status=1
exit $status
