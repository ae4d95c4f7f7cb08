#!/usr/bin/env bash
# A Save that fills the disk midway, through the real program: a small tmpfs mounted over the
# storage folder for one disabled test of e2e_tests.exe, which leaves one cluster free and saves a
# list that needs more. Mounting takes root; where it is refused the test is skipped (exit 77).
#   full_disk.sh E2E_TESTS_EXE    (inside scripts/with-wine)
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$here/scripts/lib/wine.sh"
log=$(mktemp)
folder=""
mounted=""
cleanup() {
  [ -n "$mounted" ] && umount "$folder"
  [ -n "$folder" ] && rmdir "$folder" 2>/dev/null
  rm -f "$log"
}
trap cleanup EXIT

local_appdata=$("$WINE_LOADER" cmd /c 'echo %LOCALAPPDATA%' </dev/null 2>/dev/null | tr -d '\r')
folder=$("$WINE_LOADER" winepath -u "$local_appdata\\zembrit" </dev/null 2>/dev/null)
if [ -z "$local_appdata" ] || [ -z "$folder" ]; then
  echo "the storage folder's place on the disk could not be found"
  exit 1
fi
rm -rf "$folder"
mkdir -p "$folder"
if ! mount -t tmpfs -o size=64k zembrit-full-disk "$folder" 2>"$log"; then
  cat "$log"
  echo "skipped: no tmpfs could be mounted over $folder (it takes root)"
  exit 77
fi
mounted=1

"$here/scripts/wine-run" "$1" --gtest_also_run_disabled_tests \
  --gtest_filter=ListFile.DISABLED_SaveThatFillsTheDiskMidwaySaysSoAndKeepsTheOldList >"$log" 2>&1
status=$?
if [ $status -ne 0 ]; then
  cat "$log"
  echo "a save on a full disk ($status)"
  exit 1
fi
echo "a save on a full disk said so and kept the old list"
