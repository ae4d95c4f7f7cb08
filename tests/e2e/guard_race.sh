#!/usr/bin/env bash
# Two copies started at the same moment, pair after pair: exactly one runs every time, the other
# beeps and ends with exit code 0. The suite runs 20 pairs; the figure in the README is from 200.
#   guard_race.sh E2E_TESTS_EXE [PAIRS]    (inside scripts/with-wine)
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
ZEMBRIT_GUARD_PAIRS=${2:-20} "$here/scripts/wine-run" "$1" --gtest_also_run_disabled_tests \
  --gtest_filter=Guard.DISABLED_OfTwoCopiesStartedTogetherExactlyOneRuns
