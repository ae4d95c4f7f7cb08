// TEMPORARY stand-ins for helpers that arrive with other branches; deleted on merge.
#include <windows.h>
#include <psapi.h>

#include "restore/inventory_win.h"
#include "ui/layer/wide_win.h"

std::wstring Widen(const std::string& ansi) {
  if (ansi.empty()) return L"";
  // The first call only measures, the second fills. With an explicit length no terminator is
  // counted, so n is exactly the string's size.
  const int n = MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), nullptr, 0);
  std::wstring wide(n, L'\0');
  MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), wide.data(), n);
  return wide;
}

std::string Narrow(const wchar_t* wide, int length) {
  // Lengths are counted in wchar_t; -1 does not mean "up to the terminator" here but gives an
  // empty string.
  if (length <= 0) return "";
  const int n = WideCharToMultiByte(CP_ACP, 0, wide, length, nullptr, 0, nullptr, nullptr);
  std::string ansi(n, '\0');
  WideCharToMultiByte(CP_ACP, 0, wide, length, ansi.data(), n, nullptr, nullptr);
  return ansi;
}

std::string Narrow(const std::wstring& wide) { return Narrow(wide.data(), static_cast<int>(wide.size())); }

std::string ProcessExeName(DWORD processId) {
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
  if (!process) return "";
  char name[MAX_PATH] = {};
  // A null module asks for the executable itself. If the call fails, the zeroed buffer yields an
  // empty name, as for a process that cannot be opened.
  GetModuleBaseNameA(process, nullptr, name, MAX_PATH);
  CloseHandle(process);
  return name;
}
