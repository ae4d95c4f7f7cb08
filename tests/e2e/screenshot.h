#pragma once
// Screenshots of the whole test display, taken by the X side's import into screenshots/ beside this
// binary's build tree (build/screenshots for build/win64).
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "fixture_support.h"
#include "test_files.h"
#include "win32/wide_win.h"

namespace shots {

constexpr DWORD kImportTimeoutMs = 20000;
constexpr DWORD kFileTimeoutMs = 5000;

inline std::wstring ScreenshotFolder() {
  const std::wstring folder = testfiles::BinaryFolder();
  return folder.substr(0, folder.find_last_of(L'\\')) + L"\\screenshots";
}

inline std::string UnixPath(const std::wstring& windowsPath) {
  // The Z: drive maps the Unix root.
  std::wstring path = windowsPath;
  if (path.size() > 2 && (path[0] == L'Z' || path[0] == L'z') && path[1] == L':') path = path.substr(2);
  for (wchar_t& c : path)
    if (c == L'\\') c = L'/';
  return Narrow(path);
}

// Returns once the window, which may belong to another program, has painted itself afresh and its
// thread has gone on to the next message, done with that painting.
inline bool Drawn(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  return fixture::Synchronise(window);
}

inline bool Screenshot(const std::string& name) {
  CreateDirectoryW(ScreenshotFolder().c_str(), nullptr);
  const std::wstring target = ScreenshotFolder() + L"\\" + Widen(name) + L".png";
  DeleteFileW(target.c_str());
  std::wstring commandLine = L"/usr/bin/import -window root " + Widen(UnixPath(target));
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info = {};
  if (!CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
    return false;
  WaitForSingleObject(info.hProcess, kImportTimeoutMs);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  return fixture::WaitUntil([&] { return testfiles::Exists(target); }, kFileTimeoutMs);
}

}  // namespace shots
