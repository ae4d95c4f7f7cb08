#pragma once
// Test side of the fixture program: start a copy of fixture.exe under a chosen executable name,
// find its windows, wait for them to settle, make one hang, and end the process.
#include <windows.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "restore/geometry.h"

// Failed comparisons of geometries print as an entry would show them.
inline void PrintTo(const Geometry& g, std::ostream* out) {
  *out << g.width << "x" << g.height << " @ " << g.left << "," << g.top;
}

namespace fixture {

constexpr UINT kHangMessage = WM_APP + 1;  // wParam: milliseconds the window's thread sleeps
constexpr UINT kSlowMessage = WM_APP + 2;  // wParam: milliseconds it takes over every size change
constexpr DWORD kStartTimeoutMs = 15000;
constexpr DWORD kSettleTimeoutMs = 5000;

struct WindowSpec {
  std::string state;  // normal, min, max, hidden, modal, owned, ownedwin, tool (see fixture_win.cpp)
  RECT rect;          // the normal rectangle: left, top, right, bottom
  std::string title;  // ANSI; a TAB is passed escaped
};

inline RECT Rect(int left, int top, int width, int height) {
  return RECT{left, top, left + width, top + height};
}
inline RECT Rect(const Geometry& g) { return Rect(g.left, g.top, g.width, g.height); }

inline std::wstring WidenAnsi(const std::string& text) {
  if (text.empty()) return std::wstring();
  int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &out[0], n);
  return out;
}

inline std::wstring ExeFolder() {
  wchar_t path[MAX_PATH];
  DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path, n);
  return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

inline std::wstring FixtureExePath() { return ExeFolder() + L"fixture.exe"; }

// One fresh folder per start, so the same executable name can run twice at once.
inline std::wstring NewCopyFolder() {
  static int counter = 0;
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  std::wstring base = std::wstring(temp) + L"zembrit-fixtures-" + std::to_wstring(GetCurrentProcessId());
  CreateDirectoryW(base.c_str(), nullptr);
  std::wstring folder = base + L"\\" + std::to_wstring(++counter);
  CreateDirectoryW(folder.c_str(), nullptr);
  return folder;
}

inline std::wstring SpecArgument(const WindowSpec& spec) {
  std::string title;
  for (char c : spec.title) {
    if (c == '\t') title += "\\t";
    else if (c == '\\') title += "\\\\";
    else title += c;
  }
  std::string arg = spec.state + ":" + std::to_string(spec.rect.left) + "," + std::to_string(spec.rect.top) +
                    "," + std::to_string(spec.rect.right - spec.rect.left) + "," +
                    std::to_string(spec.rect.bottom - spec.rect.top) + ":" + title;
  return L"\"" + WidenAnsi(arg) + L"\"";
}

struct WindowSearch {
  DWORD processId;
  bool visibleOnly;
  std::vector<HWND> found;
};

inline BOOL CALLBACK CollectProcessWindow(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<WindowSearch*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  if (pid == search->processId && (!search->visibleOnly || IsWindowVisible(window)))
    search->found.push_back(window);
  return TRUE;
}

// Top-level windows of one process in EnumWindows order.
inline std::vector<HWND> ProcessWindows(DWORD processId, bool visibleOnly) {
  WindowSearch search{processId, visibleOnly, {}};
  EnumWindows(CollectProcessWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

template <typename Predicate>
bool WaitUntil(Predicate done, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start > timeoutMs) return false;
    Sleep(20);
  }
  return true;
}

// Returns once the window's thread has handled everything queued to it before this call.
inline bool Synchronise(HWND window, UINT timeoutMs = 5000) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, timeoutMs, &result) != 0;
}

inline std::string WindowTitle(HWND window) {
  char title[512] = {};
  GetWindowTextA(window, title, sizeof(title));
  return title;
}

inline HWND FindTitled(const std::vector<HWND>& windows, const std::string& title) {
  for (HWND w : windows)
    if (WindowTitle(w) == title) return w;
  return nullptr;
}

inline RECT WindowRect(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

// The window's outer rectangle as it is now, in the terms of a restore entry.
inline Geometry WindowGeometry(HWND window) {
  const RECT r = WindowRect(window);
  return Geometry{r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// The rectangle the window returns to from minimised or maximised, in screen coordinates when the
// work area starts at the screen's origin (as under the test display).
inline RECT NormalRect(HWND window) {
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  GetWindowPlacement(window, &placement);
  return placement.rcNormalPosition;
}

// A running copy of fixture.exe; ended (and waited for) when the holder goes.
class Process {
 public:
  Process() = default;
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() { Kill(); }

  // Starts exeName (e.g. L"editor.exe") with the given windows and waits until every window that
  // should be visible is, and minimised and maximised ones have reached their state.
  bool Start(const std::wstring& exeName, const std::vector<WindowSpec>& windows) {
    specs_ = windows;
    path_ = NewCopyFolder() + L"\\" + exeName;
    if (!CopyFileW(FixtureExePath().c_str(), path_.c_str(), FALSE)) return false;
    std::wstring commandLine = L"\"" + path_ + L"\"";
    for (const WindowSpec& spec : windows) commandLine += L" " + SpecArgument(spec);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(path_.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info))
      return false;
    CloseHandle(info.hThread);
    process_ = info.hProcess;
    processId_ = info.dwProcessId;
    WaitForInputIdle(process_, kStartTimeoutMs);
    return WaitUntil([&] { return Settled(); }, kStartTimeoutMs);
  }

  DWORD Id() const { return processId_; }
  HANDLE Handle() const { return process_; }

  // Main windows by title (hidden ones included); nullptr when absent.
  HWND Window(const std::string& title) const { return FindTitled(ProcessWindows(processId_, false), title); }
  std::vector<HWND> VisibleWindows() const { return ProcessWindows(processId_, true); }

  // Blocks the thread of the fixture's windows for the given time, from the moment it reads the message.
  void Hang(HWND window, DWORD milliseconds) const { PostMessageW(window, kHangMessage, milliseconds, 0); }
  // The same, returning once the thread has really stopped answering; false if it still answers after 2 s.
  bool HangAndWait(HWND window, DWORD milliseconds) const {
    Hang(window, milliseconds);
    return WaitUntil([&] { return !Synchronise(window, 50); }, 2000);
  }

  // From now on the thread of the fixture's windows takes that long over every size change.
  bool SlowDown(HWND window, DWORD milliseconds) const {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window, kSlowMessage, milliseconds, 0, SMTO_NORMAL, 5000, &result) != 0;
  }

  void Kill() {
    if (!process_) return;
    TerminateProcess(process_, 0);
    WaitForSingleObject(process_, 5000);
    CloseHandle(process_);
    process_ = nullptr;
    DeleteFileW(path_.c_str());
    std::wstring folder = path_.substr(0, path_.find_last_of(L'\\'));
    RemoveDirectoryW(folder.c_str());
    RemoveDirectoryW(folder.substr(0, folder.find_last_of(L'\\')).c_str());  // the last copy takes the base
  }

 private:
  bool Settled() const {
    for (const WindowSpec& spec : specs_) {
      HWND w = Window(spec.title);
      if (!w) return false;
      if (spec.state == "hidden") continue;
      if (!IsWindowVisible(w)) return false;
      if (spec.state == "min" && !IsIconic(w)) return false;
      if (spec.state == "max" && !IsZoomed(w)) return false;
      if (spec.state == "modal" && IsWindowEnabled(w)) return false;
      if (spec.state == "ownedwin" && !Window("Owned of " + spec.title)) return false;
    }
    if (!specs_.empty() && !Synchronise(Window(specs_.back().title))) return false;
    return true;
  }

  std::vector<WindowSpec> specs_;
  std::wstring path_;
  HANDLE process_ = nullptr;
  DWORD processId_ = 0;
};

}  // namespace fixture
