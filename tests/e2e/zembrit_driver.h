#pragma once
// Drives the real zembrit.exe built beside the test binary from outside, with window messages:
// its storage folder, its dialog and controls, its commands and its exit confirmation.
#include <windows.h>

#include <string>
#include <vector>

#include "fixture_support.h"
#include "restore/entry.h"
#include "test_files.h"
#include "ui/configurator/ids.h"

namespace zdriver {

constexpr DWORD kFindTimeoutMs = 15000;
constexpr UINT kSendTimeoutMs = 20000;
// The product name, then seven blanks, then the notice.
constexpr char kCaptionStart[] = "zembrit       ";

using testfiles::BinaryFolder;
using testfiles::Exists;
using testfiles::ReadBytes;
using testfiles::RemoveTree;
using testfiles::RestoreListBytes;
using testfiles::StorageFolder;
using testfiles::WriteBytes;

inline std::wstring RestoreListPath() { return StorageFolder() + L"\\zembrit.cfg"; }

// The entry the program records for the window as it is now.
inline std::string EntryFor(const std::string& label, HWND window) {
  return ComposeEntry(label, fixture::WindowGeometry(window));
}

inline std::string NarrowAnsi(const std::wstring& text) {
  if (text.empty()) return std::string();
  const int n = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                    nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &out[0], n, nullptr, nullptr);
  return out;
}

inline std::string ClassOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

// Top-level window of the process whose class and title satisfy the test, hidden ones included.
template <typename Test>
HWND FindProcessWindow(DWORD processId, Test test, DWORD timeoutMs) {
  HWND found = nullptr;
  fixture::WaitUntil(
      [&] {
        for (HWND w : fixture::ProcessWindows(processId, false))
          if (test(w)) return (found = w) != nullptr;
        return false;
      },
      timeoutMs);
  return found;
}

// One run of zembrit.exe; terminated (exit code 1) if it is still running when the holder goes.
class Zembrit {
 public:
  Zembrit() = default;
  Zembrit(const Zembrit&) = delete;
  Zembrit& operator=(const Zembrit&) = delete;
  ~Zembrit() {
    if (!info_.hProcess) return;
    if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) {
      TerminateProcess(info_.hProcess, 1);
      WaitForSingleObject(info_.hProcess, 5000);
    }
    CloseHandle(info_.hProcess);
  }

  bool Start(const std::wstring& exe = BinaryFolder() + L"\\zembrit.exe") {
    std::wstring commandLine = L"\"" + exe + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    if (!CreateProcessW(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &info_))
      return false;
    CloseHandle(info_.hThread);
    return true;
  }

  DWORD Id() const { return info_.dwProcessId; }
  HANDLE Handle() const { return info_.hProcess; }
  bool Running() const { return info_.hProcess && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT; }
  // The exit code, or STILL_ACTIVE when the process still runs after the wait.
  DWORD WaitExit(DWORD milliseconds) const {
    WaitForSingleObject(info_.hProcess, milliseconds);
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(info_.hProcess, &code);
    return code;
  }

  // The configurator dialog, shown or hidden, once it exists and its thread answers; cached.
  HWND Dialog(DWORD timeoutMs = kFindTimeoutMs) {
    if (dialog_ && IsWindow(dialog_)) return dialog_;
    dialog_ = FindProcessWindow(
        Id(), [](HWND w) { return fixture::WindowTitle(w).rfind(kCaptionStart, 0) == 0; }, timeoutMs);
    if (dialog_ && !fixture::Synchronise(dialog_)) dialog_ = nullptr;
    return dialog_;
  }
  HWND Control(int id) { return GetDlgItem(Dialog(), id); }

  // Sent, so the command has been carried out when this returns (unless it opens a nested loop).
  bool Command(int id) { return Send(WM_COMMAND, MAKEWPARAM(id, 0), 0); }
  void PostCommand(int id) { PostMessageW(Dialog(), WM_COMMAND, MAKEWPARAM(id, 0), 0); }
  bool SysCommand(WPARAM command) { return Send(WM_SYSCOMMAND, command, 0); }
  bool Send(UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(Dialog(), message, wParam, lParam, SMTO_NORMAL, kSendTimeoutMs, &result) != 0;
  }

  std::vector<std::string> ListTexts(int id) {
    std::vector<std::string> texts;
    HWND list = Control(id);
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, i, 0);
      if (length < 0) break;
      std::wstring text(static_cast<size_t>(length) + 1, L'\0');
      const LRESULT got = SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(&text[0]));
      text.resize(got < 0 ? 0 : static_cast<size_t>(got));
      texts.push_back(NarrowAnsi(text));
    }
    return texts;
  }
  // Item number (from 1) of the first item with exactly this text; 0 when none.
  int FindItem(int id, const std::string& text) {
    const std::vector<std::string> texts = ListTexts(id);
    for (size_t i = 0; i < texts.size(); ++i)
      if (texts[i] == text) return static_cast<int>(i) + 1;
    return 0;
  }
  bool Selected(int id, int n) { return SendMessageW(Control(id), LB_GETSEL, n - 1, 0) > 0; }
  // Selects (or, n = 0, unselects all) as the user would, then tells the dialog, as the list does.
  bool Select(int id, int n, bool on = true) {
    SendMessageW(Control(id), LB_SETSEL, on ? TRUE : FALSE, n == 0 ? -1 : n - 1);
    return Command(id);
  }

  std::string Text(int id) {
    wchar_t text[512] = {};
    GetWindowTextW(Control(id), text, 512);
    return NarrowAnsi(text);
  }
  bool Enabled(int id) { return IsWindowEnabled(Control(id)) != FALSE; }
  bool Visible(int id) { return IsWindowVisible(Control(id)) != FALSE; }

  // A message box of the program with this caption, once it is shown.
  HWND MessageBoxTitled(const std::string& caption, DWORD timeoutMs = kFindTimeoutMs) {
    return FindProcessWindow(
        Id(),
        [&](HWND w) {
          return IsWindowVisible(w) && ClassOf(w) == "#32770" && fixture::WindowTitle(w) == caption;
        },
        timeoutMs);
  }

  // Exit from the tray menu, confirmed with Yes. Returns the exit code (STILL_ACTIVE if it did not end).
  DWORD ExitConfirmed(DWORD timeoutMs = kFindTimeoutMs) {
    PostCommand(CMD_EXIT);
    HWND box = MessageBoxTitled("Exiting zembrit", timeoutMs);
    if (!box) return STILL_ACTIVE;
    PostMessageW(box, WM_COMMAND, IDYES, 0);
    return WaitExit(timeoutMs);
  }

 private:
  PROCESS_INFORMATION info_ = {};
  HWND dialog_ = nullptr;
};

}  // namespace zdriver
