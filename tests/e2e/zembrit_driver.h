#pragma once
// Drives the real zembrit.exe built beside the test binary from outside, with window messages:
// its storage folder, its dialog and controls, its commands and its exit confirmation, its icon,
// tray menu and balloons as the shell shows them.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "fixture_support.h"
#include "restore/entry.h"
#include "test_files.h"
#include "ui/configurator/ids.h"
#include "ui/tray/tray_win.h"
#include "win32/wide_win.h"

namespace zdriver {

constexpr DWORD kFindTimeoutMs = 15000;
constexpr UINT kSendTimeoutMs = 20000;
// The text of a message box is its static control of ID -1.
constexpr int kMessageBoxText = 0xFFFF;
// The product name, then seven blanks, then the notice.
constexpr char kCaptionStart[] = "zembrit       ";

using fixture::TextOf;
using testfiles::BinaryFolder;
using testfiles::Exists;
using testfiles::ReadBytes;
using testfiles::RemoveTree;
using testfiles::RestoreListBytes;
using testfiles::StorageFolder;
using testfiles::ThisScreen;
using testfiles::WriteBytes;

inline std::wstring RestoreListPath() { return StorageFolder() + L"\\zembrit.cfg"; }

// The entry the program records for the window as it is now.
inline std::string EntryFor(const std::string& label, HWND window) {
  return ComposeEntry(label, fixture::WindowGeometry(window));
}

// The name tests have long used for win32's Narrow, kept so that they read on.
inline std::string NarrowAnsi(const std::wstring& text) { return Narrow(text); }

inline std::string ClassOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

inline std::vector<HWND> WindowsOfClass(DWORD processId, const std::string& className, bool visibleOnly) {
  std::vector<HWND> found;
  for (HWND w : fixture::ProcessWindows(processId, visibleOnly))
    if (ClassOf(w) == className) found.push_back(w);
  return found;
}

// The system's words for an error, as a message of the program shows them: without the line end.
inline std::wstring SystemReason(DWORD error) {
  wchar_t text[512] = {};
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                text, ARRAYSIZE(text), nullptr);
  while (length > 0 && std::wstring(L" \r\n").find(text[length - 1]) != std::wstring::npos) --length;
  return std::wstring(text, length);
}

// ---------------------------------------------------------------------------------------------
// The shell's side of the notification area

inline DWORD ShellProcess() {
  DWORD shell = 0;
  GetWindowThreadProcessId(FindWindowW(L"Shell_TrayWnd", nullptr), &shell);
  return shell;
}

// The shell's tooltips that are shown: its balloons (TTS_BALLOON) or its plain icon tips.
inline std::vector<HWND> ShownTooltips(bool balloons) {
  std::vector<HWND> found;
  for (HWND w : WindowsOfClass(ShellProcess(), TOOLTIPS_CLASSA, true))
    if (((GetWindowLongW(w, GWL_STYLE) & TTS_BALLOON) != 0) == balloons) found.push_back(w);
  return found;
}
inline bool BalloonShown() { return !ShownTooltips(true).empty(); }
// A shown balloon or tip reads exactly this text.
inline bool TooltipShows(bool balloon, const std::wstring& text) {
  for (HWND tip : ShownTooltips(balloon))
    if (TextOf(tip) == text) return true;
  return false;
}
inline std::wstring ShownTexts(bool balloons) {
  std::wstring texts;
  for (HWND tip : ShownTooltips(balloons)) texts += L"[" + TextOf(tip) + L"]";
  return texts;
}
// Waits until a balloon reads exactly this text.
inline bool WaitForBalloon(const std::wstring& text, DWORD timeoutMs = kFindTimeoutMs) {
  return fixture::WaitUntil([&] { return TooltipShows(true, text); }, timeoutMs);
}

inline POINT Centre(HWND window) {
  const RECT r = fixture::WindowRect(window);
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

inline BOOL CALLBACK FindIconWindow(HWND window, LPARAM found) {
  if (!IsWindowVisible(window) || ClassOf(window).find("tray_icon") == std::string::npos) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// The icon's window where the desktop shows it: one small window per icon, a child of Wine's
// stand-alone tray where the desktop has no notification area of its own (bare, openbox), or docked
// in the desktop's (icewm's taskbar), deep among the windows Wine mirrors of that area.
inline HWND IconWindow() {
  HWND icon = nullptr;
  for (HWND top : fixture::ProcessWindows(ShellProcess(), true)) {
    EnumChildWindows(top, FindIconWindow, reinterpret_cast<LPARAM>(&icon));
    if (icon) return icon;
  }
  return nullptr;
}

// The icon's ID: the program's module handle, which the shell cannot be asked once the program ended.
inline UINT IconIdOf(HWND dialog) {
  return dialog ? static_cast<UINT>(GetWindowLongPtrW(dialog, GWLP_HINSTANCE)) : 0;
}

// The program's icon as the shell holds it: a modification that changes nothing succeeds exactly
// for an icon that exists. The record outlives the program, so that an icon it left behind is seen.
class AgentIcon {
 public:
  explicit AgentIcon(HWND dialog) : AgentIcon(dialog, IconIdOf(dialog)) {}
  AgentIcon(HWND dialog, UINT id) : dialog_(dialog), id_(id) {}
  UINT id() const { return id_; }
  bool Present() const { return Notify(NIM_MODIFY); }
  // What a restart of the shell does to the icon.
  void RemoveBehindItsBack() const { Notify(NIM_DELETE); }
  // The icon's balloon taken away, as its timeout does, so that the next one is seen coming.
  void HideBalloon() const { Notify(NIM_MODIFY, NIF_INFO); }

 private:
  bool Notify(DWORD action, UINT flags = 0) const {
    if (!dialog_) return false;
    NOTIFYICONDATAW record = {};
    record.cbSize = sizeof(record);
    record.hWnd = dialog_;
    record.uID = id_;
    record.uFlags = flags;
    return Shell_NotifyIconW(action, &record) != FALSE;
  }
  HWND dialog_;
  UINT id_;
};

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
      // A killed program leaves its icon behind until the shell notices; the next test must not see it.
      Icon().RemoveBehindItsBack();
    }
    CloseHandle(info_.hProcess);
  }

  bool Start(const std::wstring& exe = BinaryFolder() + L"\\zembrit.exe") {
    if (!Create(exe, 0)) return false;
    CloseHandle(info_.hThread);
    return true;
  }
  // Started with its first thread held until Resume, so that two copies can be let go together.
  bool StartHeld() { return Create(BinaryFolder() + L"\\zembrit.exe", CREATE_SUSPENDED); }
  void Resume() {
    ResumeThread(info_.hThread);
    CloseHandle(info_.hThread);
  }
  // Started, and settled in one of its two modes: the configurator shown or the icon added.
  // Says on the standard error why not, as a failed start gives the test nothing else to show.
  bool StartSettled() {
    if (!Start()) return Unsettled("it could not be started");
    WaitForInputIdle(info_.hProcess, kFindTimeoutMs);
    if (!Dialog()) {
      return Unsettled(Running() ? "no dialog of its own came up"
                                 : "it ended at once, with exit code " + std::to_string(WaitExit(0)) +
                                       " (a copy that finds another copy running ends with 0)");
    }
    if (!fixture::WaitUntil([&] { return DialogVisible() || IconPresent(); }, kFindTimeoutMs)) return false;
    return Synchronise();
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

  // The configurator dialog, shown or hidden, once it exists and its thread answers; cached. Null at
  // once when the program has ended.
  HWND Dialog(DWORD timeoutMs = kFindTimeoutMs) {
    if (dialog_ && IsWindow(dialog_)) return dialog_;
    dialog_ = FindOwnWindow([](HWND w) { return fixture::WindowTitle(w).rfind(kCaptionStart, 0) == 0; },
                            timeoutMs);
    if (dialog_ && !fixture::Synchronise(dialog_)) dialog_ = nullptr;
    if (dialog_ && !iconOwner_) {
      iconOwner_ = dialog_;
      iconId_ = IconIdOf(dialog_);
    }
    return dialog_;
  }
  HWND Control(int id) { return GetDlgItem(Dialog(), id); }
  bool DialogVisible() { return IsWindowVisible(Dialog()) != FALSE; }
  bool Synchronise() { return fixture::Synchronise(Dialog(), kFindTimeoutMs); }

  // The icon of the dialog found for this run, asked of the shell even after the program ended.
  AgentIcon Icon() {
    Dialog();
    return AgentIcon(iconOwner_, iconId_);
  }
  bool IconPresent() { return Icon().Present(); }
  void RemoveIconBehindItsBack() { Icon().RemoveBehindItsBack(); }
  // An event of the icon, as the shell sends it.
  bool Tray(UINT event) { return Send(kTrayMessage, Icon().id(), event); }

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
      texts.push_back(Narrow(text));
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
  // The numbers (from 1) of the list's selected items, in order.
  std::vector<int> SelectedItems(int id) {
    std::vector<int> selected;
    const int count = static_cast<int>(SendMessageW(Control(id), LB_GETCOUNT, 0, 0));
    for (int n = 1; n <= count; ++n)
      if (Selected(id, n)) selected.push_back(n);
    return selected;
  }
  // Selects (or, n = 0, unselects all) as the user would, then tells the dialog, as the list does.
  bool Select(int id, int n, bool on = true) {
    SendMessageW(Control(id), LB_SETSEL, on ? TRUE : FALSE, n == 0 ? -1 : n - 1);
    return Command(id);
  }

  // Configuration from the tray menu, and the dialog shown.
  bool ShowFromTheTrayMenu() {
    return Command(CMD_CONFIG) && fixture::WaitUntil([&] { return DialogVisible(); }, kFindTimeoutMs);
  }
  // The restore list shown as saved, or as changes not saved: the notice and the Save button.
  bool ShowsSaved() { return !Visible(IDC_UNSAVED) && !Enabled(IDC_SAVE); }
  bool ShowsUnsaved() { return Visible(IDC_UNSAVED) && Enabled(IDC_SAVE); }
  // Selects in the full list every window of the program and adds them, as the user would; how
  // many were selected, 0 when the commands did not go through.
  int AddWindowsOf(const std::string& exe) {
    const std::string label = "[" + exe + "]";
    const std::vector<std::string> items = ListTexts(IDC_FULL_LIST);
    int selected = 0;
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i].rfind(label, 0) != 0) continue;
      SendMessageW(Control(IDC_FULL_LIST), LB_SETSEL, TRUE, static_cast<LPARAM>(i));
      ++selected;
    }
    if (!Command(IDC_FULL_LIST) || !Command(IDC_ADD)) return 0;
    return selected;
  }

  std::wstring ControlText(int id) { return TextOf(Control(id)); }
  std::string Text(int id) { return Narrow(ControlText(id)); }
  bool Enabled(int id) { return IsWindowEnabled(Control(id)) != FALSE; }
  bool Visible(int id) { return IsWindowVisible(Control(id)) != FALSE; }

  // A top-level window of this run whose class and title satisfy the test, hidden ones included;
  // null at once when the program ends without one.
  template <typename Test>
  HWND FindOwnWindow(Test test, DWORD timeoutMs = kFindTimeoutMs) {
    HWND found = nullptr;
    fixture::WaitUntil(
        [&] {
          for (HWND w : fixture::ProcessWindows(Id(), false))
            if (test(w)) return (found = w) != nullptr;
          return !Running();
        },
        timeoutMs);
    return found;
  }

  // The program's visible dialog boxes other than the configurator: its message boxes.
  std::vector<HWND> Boxes() {
    std::vector<HWND> boxes;
    for (HWND w : WindowsOfClass(Id(), "#32770", true))
      if (w != Dialog()) boxes.push_back(w);
    return boxes;
  }
  HWND WaitForBox(DWORD timeoutMs = kFindTimeoutMs) {
    const HWND dialog = Dialog();
    return FindOwnWindow(
        [&](HWND w) { return w != dialog && IsWindowVisible(w) && ClassOf(w) == "#32770"; }, timeoutMs);
  }
  // The tray menu, once it is shown.
  HWND WaitForMenu(DWORD timeoutMs = kFindTimeoutMs) {
    return FindOwnWindow([](HWND w) { return IsWindowVisible(w) && ClassOf(w) == "#32768"; }, timeoutMs);
  }

  // A message box of the program with this caption, once it is shown.
  HWND MessageBoxTitled(const std::string& caption, DWORD timeoutMs = kFindTimeoutMs) {
    return FindOwnWindow(
        [&](HWND w) {
          return IsWindowVisible(w) && ClassOf(w) == "#32770" && fixture::WindowTitle(w) == caption;
        },
        timeoutMs);
  }

  // A command sent as a click sends it, returning once it is done; a message box it opened with this
  // caption is answered OK, and its text is returned (empty when none came).
  std::wstring CommandAnsweringBox(int id, const std::string& caption) {
    // The command is sent from a thread of its own, which returns once the command is done: the
    // program handles other sent messages while it waits on windows, so no later message can tell.
    std::atomic<bool> done{false};
    std::thread sender([&] {
      Command(id);
      done = true;
    });
    std::wstring text;
    HWND box = nullptr;
    fixture::WaitUntil([&] { return done || (box = MessageBoxTitled(caption, 0)) != nullptr; }, kSendTimeoutMs);
    if (box) {
      text = TextOf(GetDlgItem(box, kMessageBoxText));
      PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
    sender.join();
    return text;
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
  bool Create(const std::wstring& exe, DWORD flags) {
    std::wstring commandLine = L"\"" + exe + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    return CreateProcessW(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, flags, nullptr, nullptr, &startup,
                          &info_) != FALSE;
  }
  static bool Unsettled(const std::string& why) {
    std::fprintf(stderr, "zembrit did not settle: %s\n", why.c_str());
    return false;
  }

  PROCESS_INFORMATION info_ = {};
  HWND dialog_ = nullptr;
  // The icon record of this run's dialog, kept for the shell's answer after the program ended.
  HWND iconOwner_ = nullptr;
  UINT iconId_ = 0;
};

}  // namespace zdriver
