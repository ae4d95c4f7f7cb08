#!/usr/bin/env bash
# The shipped programs: right format for each target, GUI subsystem, and nothing imported but
# Windows system DLLs (the C++ runtime is linked in).
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
system_dlls=" kernel32.dll user32.dll gdi32.dll comctl32.dll shell32.dll ole32.dll psapi.dll advapi32.dll msvcrt.dll "
failed=0
check() {
  local exe=$1 format=$2
  if [ ! -f "$exe" ]; then echo "missing: $exe"; failed=1; return; fi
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
}
check "$root/build/win64/zembrit.exe" "PE32+ executable"
check "$root/build/win32/zembrit.exe" "PE32 executable"
[ $failed -eq 0 ] && echo "programs ok"
exit $failed
