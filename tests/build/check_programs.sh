#!/usr/bin/env bash
# The shipped programs: right format for each target, GUI subsystem, and nothing imported but
# Windows system DLLs (the C++ runtime is linked in); version information that names the project
# version (the first argument, when given) and the copyright notice, which the dialog's caption shows
# too (both from CMakeLists.txt); and the 64-bit program within its size target.
#   check_programs.sh [VERSION [WIN64_EXE WIN32_EXE]]     (default: the test builds' programs)
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
version=${1:-}
notice=$(sed -n 's/^set(ZEMBRIT_NOTICE "\(.*\)")$/\1/p' "$root/CMakeLists.txt")
# The size target of the 64-bit program (README.md, Figures).
max_bytes_64=$((256 * 1024))
system_dlls=" kernel32.dll user32.dll gdi32.dll comctl32.dll shell32.dll ole32.dll psapi.dll advapi32.dll msvcrt.dll "
failed=0
check() {
  local exe=$1 format=$2 max_bytes=${3:-}
  if [ ! -f "$exe" ]; then echo "missing: $exe"; failed=1; return; fi
  if [ -n "$max_bytes" ] && [ "$(stat -c %s "$exe")" -gt "$max_bytes" ]; then
    echo "$exe: $(stat -c %s "$exe") bytes, more than $max_bytes"
    failed=1
  fi
  local kind
  kind=$(file -b "$exe")
  case "$kind" in
    "$format"*"(GUI)"*) ;;
    *) echo "$exe: expected $format GUI, got: $kind"; failed=1 ;;
  esac
  while read -r dll; do
    case "$system_dlls" in
      *" ${dll,,} "*) ;;
      *) echo "$exe imports $dll, which is not a Windows system DLL"; failed=1 ;;
    esac
  done < <(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p')
  # A version value is the UTF-16 string that follows its key.
  local info
  info=$(x86_64-w64-mingw32-strings -el "$exe")
  value() { awk -v key="$1" 'found { print; exit } $0 == key { found = 1 }' <<<"$info"; }
  local expected=(ProductName zembrit OriginalFilename zembrit.exe LegalCopyright "$notice")
  [ -n "$version" ] && expected+=(FileVersion "$version" ProductVersion "$version")
  # The dialog's caption: the product name, seven blanks, the notice (an ANSI string).
  grep -a -q -F "zembrit       $notice" "$exe" || { echo "$exe: no caption with the notice '$notice'"; failed=1; }
  for ((i = 0; i < ${#expected[@]}; i += 2)); do
    local got
    got=$(value "${expected[i]}")
    [ "$got" = "${expected[i + 1]}" ] || { echo "$exe: ${expected[i]} is '$got', expected '${expected[i + 1]}'"; failed=1; }
  done
}
check "${2:-$root/build/win64/zembrit.exe}" "PE32+ executable" $max_bytes_64
check "${3:-$root/build/win32/zembrit.exe}" "PE32 executable"
[ $failed -eq 0 ] && echo "programs ok"
exit $failed
