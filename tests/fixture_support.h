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
#include "test_files.h"
#include "win32/wide_win.h"

// Failed comparisons of geometries print as an entry would show them.
inline void PrintTo(const Geometry& g, std::ostream* out) {
  *out << g.width << "x" << g.height << " @ " << g.left << "," << g.top;
}

namespace fixture {

constexpr UINT kHangMessage = WM_APP + 1;  // wParam: milliseconds the window's thread sleeps
constexpr UINT kSlowMessage = WM_APP + 2;  // wParam: milliseconds it takes over every size change
constexpr DWORD kStartTimeoutMs = 15000;
constexpr DWORD kSettleTimeoutMs = 5000;
constexpr UINT kTextTimeoutMs = 2000;

struct WindowPlan {
  std::string state;  // normal, min, max, hidden, modal, owned, ownedwin, tool (see fixture_win.cpp)
  RECT rect;          // the normal rectangle: left, top, right, bottom
  std::string title;  // ANSI; a TAB is passed escaped
};

inline RECT Rect(int left, int top, int width, int height) {
  return RECT{left, top, left + width, top + height};
}
inline RECT Rect(const Geometry& g) { return Rect(g.left, g.top, g.width, g.height); }

// The name tests have long used for win32's Widen, kept so that they read on.
inline std::wstring WidenAnsi(const std::string& text) { return Widen(text); }

inline std::wstring FixtureExePath() { return testfiles::BinaryFolder() + L"\\fixture.exe"; }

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

inline std::wstring PlanArgument(const WindowPlan& plan) {
  std::string title;
  for (char c : plan.title) {
    if (c == '\t') title += "\\t";
    else if (c == '\\') title += "\\\\";
    else title += c;
  }
  std::string arg = plan.state + ":" + std::to_string(plan.rect.left) + "," + std::to_string(plan.rect.top) +
                    "," + std::to_string(plan.rect.right - plan.rect.left) + "," +
                    std::to_string(plan.rect.bottom - plan.rect.top) + ":" + title;
  return L"\"" + Widen(arg) + L"\"";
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

// A window's text, asked so that a hung window cannot hold the test up.
inline std::wstring TextOf(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kTextTimeoutMs, &length))
    return L"<hung>";
  std::wstring text(length + 1, L'\0');
  DWORD_PTR got = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(&text[0]), SMTO_ABORTIFHUNG,
                      kTextTimeoutMs, &got);
  text.resize(got);
  return text;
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

// A rectangle in the terms of a restore entry.
inline Geometry GeometryOf(const RECT& r) { return Geometry{r.left, r.top, r.right - r.left, r.bottom - r.top}; }

// The window's outer rectangle as it is now, in the terms of a restore entry.
inline Geometry WindowGeometry(HWND window) { return GeometryOf(WindowRect(window)); }

// Once the window's thread has carried out what was queued to it before, waits until the window
// shows this outer rectangle; false if it does not within the time.
inline bool WaitForGeometry(HWND window, const Geometry& geometry, DWORD timeoutMs = kSettleTimeoutMs) {
  return WaitUntil([&] { return Synchronise(window) && WindowGeometry(window) == geometry; }, timeoutMs);
}

// The rectangle the window shows once the user restores it from maximised or minimised; waited for
// until it is the expected one, so that a wrong one takes the whole wait. Not read at once: under a
// window manager the restore is answered in two steps (the frame moved, still maximised in size,
// then sized), and on a busy desktop the first can reach the window after its thread restored it.
inline Geometry RestoredGeometry(HWND window, const Geometry& expected) {
  ShowWindow(window, SW_RESTORE);
  WaitForGeometry(window, expected);
  return WindowGeometry(window);
}

// The rectangle the window returns to from minimised or maximised, in screen coordinates when the
// work area starts at the screen's origin (as under the test display).
inline RECT NormalRect(HWND window) {
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  GetWindowPlacement(window, &placement);
  return placement.rcNormalPosition;
}

// The X server answers a move after the window's thread has carried it out, and Wine can restore a
// maximised window on that answer: a window must still be in its state once the answers have come.
constexpr DWORD kServerAnswersMs = 300;

inline void AfterTheServersAnswers(HWND window) {
  Synchronise(window);
  Sleep(kServerAnswersMs);
  Synchronise(window);
}

// Maximised as the user sees it: the window covers its monitor's work area, not only flagged so.
inline bool FillsItsMonitor(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  if (!IsZoomed(window) || !GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) {
    return false;
  }
  const RECT r = WindowRect(window), work = monitor.rcWork;
  return r.left <= work.left && r.top <= work.top && r.right >= work.right && r.bottom >= work.bottom;
}

// The desktop scripts/with-wine started (bare, openbox or icewm, from ZEMBRIT_DESKTOP); empty on a
// display it did not start.
inline std::string DesktopName() {
  char desktop[16] = {};
  const DWORD length = GetEnvironmentVariableA("ZEMBRIT_DESKTOP", desktop, sizeof(desktop));
  return length > 0 && length < sizeof(desktop) ? std::string(desktop) : std::string();
}

// Whether a window manager manages the windows; a display scripts/with-wine did not start is taken
// to have one, as a user's desktop has.
inline bool WindowManagerRuns() { return DesktopName() != "bare"; }

// While the holder lives, Wine's X11 driver leaves the windows of a program of this name to a window
// manager, as on a desktop, even on a test display where none runs (scripts/with-wine turns that
// off there for every other program). A maximise is then only a state asked of the window manager:
// Wine holds the window maximised until the X server tells it otherwise.
class ManagedByWindowManager {
 public:
  explicit ManagedByWindowManager(const std::wstring& exeName) : key_(L"Software\\Wine\\AppDefaults\\" + exeName) {
    HKEY driver = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, (key_ + L"\\X11 Driver").c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        &driver, nullptr) != ERROR_SUCCESS)
      return;
    const wchar_t yes[] = L"Y";
    set_ = RegSetValueExW(driver, L"Managed", 0, REG_SZ, reinterpret_cast<const BYTE*>(yes), sizeof(yes)) ==
           ERROR_SUCCESS;
    RegCloseKey(driver);
  }
  ManagedByWindowManager(const ManagedByWindowManager&) = delete;
  ManagedByWindowManager& operator=(const ManagedByWindowManager&) = delete;
  ~ManagedByWindowManager() { RegDeleteTreeW(HKEY_CURRENT_USER, key_.c_str()); }
  bool set() const { return set_; }

 private:
  std::wstring key_;
  bool set_ = false;
};

// A running copy of fixture.exe; ended (and waited for) when the holder goes.
class Process {
 public:
  Process() = default;
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() { Kill(); }

  // Starts exeName (e.g. L"editor.exe") with the given windows and waits until every window that
  // should be visible is, and minimised and maximised ones have reached their state.
  bool Start(const std::wstring& exeName, const std::vector<WindowPlan>& windows) {
    plans_ = windows;
    path_ = NewCopyFolder() + L"\\" + exeName;
    if (!CopyFileW(FixtureExePath().c_str(), path_.c_str(), FALSE)) return false;
    std::wstring commandLine = L"\"" + path_ + L"\"";
    for (const WindowPlan& plan : windows) commandLine += L" " + PlanArgument(plan);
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

  // The windows lie one above the other in the order they were shown, the last on top, as on a
  // desktop that answers at once. A window manager answers each window's activation later, and an
  // answer that comes after the next window was shown activates the earlier one again (openbox on a
  // loaded machine, one start in five): once its answers are in, the windows are stacked in the
  // order shown again, without activating any. True when the last shown lies on top.
  bool StackAsShown() const {
    if (plans_.empty()) return false;
    const HWND last = Window(plans_.back().title);
    const auto lastOnTop = [&] {
      const std::vector<HWND> shown = VisibleWindows();
      return !shown.empty() && shown.front() == last;
    };
    if (WindowManagerRuns()) {
      AfterTheServersAnswers(last);
      if (!lastOnTop()) {
        for (const WindowPlan& plan : plans_) {
          SetWindowPos(Window(plan.title), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
        AfterTheServersAnswers(last);
      }
    }
    return lastOnTop();
  }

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
    for (const WindowPlan& plan : plans_) {
      HWND w = Window(plan.title);
      if (!w) return false;
      if (plan.state == "hidden") continue;
      if (!IsWindowVisible(w)) return false;
      if (plan.state == "min" && !IsIconic(w)) return false;
      if (plan.state == "max" && !IsZoomed(w)) return false;
      if (plan.state == "modal" && IsWindowEnabled(w)) return false;
      if (plan.state == "ownedwin" && !Window("Owned of " + plan.title)) return false;
    }
    if (!plans_.empty() && !Synchronise(Window(plans_.back().title))) return false;
    return true;
  }

  std::vector<WindowPlan> plans_;
  std::wstring path_;
  HANDLE process_ = nullptr;
  DWORD processId_ = 0;
};

}  // namespace fixture
