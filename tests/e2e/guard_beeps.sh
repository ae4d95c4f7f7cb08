#!/usr/bin/env bash
# The refused second start beeps 750 Hz then 550 Hz, 50 ms each, and creates no window. Wine's Beep
# makes no sound, so the calls are read from a relay log of that one process.
#   guard_beeps.sh E2E_TESTS_EXE    (inside scripts/with-wine)
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
log=$(mktemp)
trap 'rm -f "$log"' EXIT

ZEMBRIT_CHILD_WINEDEBUG=+relay "$here/scripts/wine-run" "$1" \
  --gtest_filter=Guard.SecondStartExitsAtOnceLeavingNothingBehind >"$log" 2>&1
status=$?
if [ $status -ne 0 ]; then
  grep -a -v ':Call \|:Ret ' "$log" | tail -40
  echo "guard scenario failed ($status)"
  exit 1
fi

beeps=$(grep -a -o 'Call KERNEL32\.Beep([0-9a-f,]*)' "$log" | tr '\n' ' ')
expected='Call KERNEL32.Beep(000002ee,00000032) Call KERNEL32.Beep(00000226,00000032) '
if [ "$beeps" != "$expected" ]; then
  echo "beeps: '$beeps'"
  echo "expected: '$expected'"
  exit 1
fi

# COM's message-only window (parent HWND_MESSAGE, -3) is never on screen.
windows=$(grep -a -E 'Call user32\.(CreateWindowEx|CreateDialog|DialogBox|MessageBox)|Call shell32\.Shell_NotifyIcon' "$log" |
  grep -a -v ',fffffffffffffffd,')
if [ -n "$windows" ]; then
  echo "the refused start created a window:"
  echo "$windows" | head -5
  exit 1
fi
echo "two beeps, 750 Hz then 550 Hz; no window"
