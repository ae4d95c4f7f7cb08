#!/usr/bin/env bash
# Window titles and the program's own texts in a double-byte code page: the disabled test of
# e2e_tests.exe, the tests of the texts shown and the language menu's test of win_tests.exe (beside it)
# run under a Japanese locale, for which Wine uses code page 932, in the session scripts/with-wine
# started. Wine takes
# the code page of each process from its own locale (and writes that locale into the prefix's user
# settings as the process starts, so the next test's processes put theirs back). The locale is
# compiled once into the build tree, since the system may not have it.
#   double_byte_titles.sh E2E_TESTS_EXE    (inside scripts/with-wine)
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$here/scripts/lib/wine.sh"
exe=$1
locales="$(cd "$(dirname "$exe")" && pwd)/locale"
if [ ! -d "$locales/ja_JP.UTF-8" ]; then
  mkdir -p "$locales"
  localedef -i ja_JP -f UTF-8 "$locales/ja_JP.UTF-8" || { echo "the ja_JP.UTF-8 locale could not be made"; exit 1; }
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT

in_japanese() {
  LOCPATH="$locales" LANG=ja_JP.UTF-8 "$WINE_LOADER" "$@" >"$log" 2>&1
  local status=$?
  if [ $status -ne 0 ]; then
    cat "$log"
    echo "under code page 932: $(basename "$1") failed ($status)"
    exit 1
  fi
}
in_japanese "$exe" --gtest_also_run_disabled_tests --gtest_filter='RestoreClick.DISABLED_DoubleByte*'
echo "double-byte titles: each window kept its place"
in_japanese "$exe" --gtest_filter='ShownTexts.*'
in_japanese "$(dirname "$exe")/win_tests.exe" --gtest_filter='LanguageMenu.*'
echo "under code page 932: the French texts, tips, names, menu and report read as written"
