#pragma once
// Drives the real zembrit.exe built beside the test binary from outside, with window messages:
// its storage folder, its dialog and controls, its commands and its exit confirmation.
#include <windows.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "fixture_support.h"

namespace zdriver {

constexpr DWORD kFindTimeoutMs = 15000;
constexpr UINT kSendTimeoutMs = 20000;
// The product name, then seven blanks, then the notice.
constexpr char kCaptionStart[] = "zembrit       ";

inline std::wstring BinaryFolder() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder = path;
  return folder.substr(0, folder.find_last_of(L'\\'));
}

inline std::wstring StorageFolder() {
  wchar_t localAppData[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, localAppData);
  return std::wstring(localAppData) + L"\\zembrit";
}

inline std::wstring RestoreListPath() { return StorageFolder() + L"\\zembrit.cfg"; }

inline bool Exists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

inline void RemoveTree(const std::wstring& folder) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = found.cFileName;
      if (name == L"." || name == L"..") continue;
      const std::wstring path = folder + L"\\" + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(path);
      } else {
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
      }
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  RemoveDirectoryW(folder.c_str());
}

// The whole file; empty when it cannot be read.
inline std::string ReadBytes(const std::wstring& path) {
  std::string bytes;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return bytes;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) bytes.append(buffer, read);
  CloseHandle(file);
  return bytes;
}

// Creates the storage folder when needed.
inline bool WriteBytes(const std::wstring& path, const std::string& bytes) {
  CreateDirectoryW(path.substr(0, path.find_last_of(L'\\')).c_str(), nullptr);
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  return written == bytes.size();
}

// A number as the program's files hold it: " 412 " + CR LF, "-8 " + CR LF.
inline std::string NumberLine(int value) {
  return (value < 0 ? "" : " ") + std::to_string(value) + " \r\n";
}

// The restore-list file the program writes for these entries on the current screen.
inline std::string RestoreListBytes(const std::vector<std::string>& entries) {
  std::string bytes = NumberLine(GetSystemMetrics(SM_CXVIRTUALSCREEN)) +
                      NumberLine(GetSystemMetrics(SM_CYVIRTUALSCREEN)) +
                      NumberLine(static_cast<int>(entries.size()));
  for (const std::string& entry : entries) bytes += entry + "\r\n";
  return bytes;
}

// "label  WIDTHxHEIGHT @ LEFT,TOP" from the window's rectangle as it is now.
inline std::string EntryFor(const std::string& label, HWND window) {
  const RECT r = fixture::WindowRect(window);
  return label + "  " + std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top) + " @ " +
         std::to_string(r.left) + "," + std::to_string(r.top);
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
    PostCommand(202);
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
