// The real zembrit.exe started as the agent over damaged and hostile restore-list files: it starts,
// answers, restores nothing to an impossible size, and exits normally.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_support.h"

namespace {

constexpr UINT kTrayMessage = 0x5F5;
constexpr WPARAM kExitCommand = 202;

std::wstring StorageFolder() {
  wchar_t localAppData[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, localAppData);
  return std::wstring(localAppData) + L"\\zembrit";
}

void ClearFolder(const std::wstring& folder) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileW((folder + L"\\" + found.cFileName).c_str());
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

void WriteRestoreList(const std::string& bytes) {
  ClearFolder(StorageFolder());
  CreateDirectoryW(StorageFolder().c_str(), nullptr);
  HANDLE file = CreateFileW((StorageFolder() + L"\\zembrit.cfg").c_str(), GENERIC_WRITE, 0, nullptr,
                            CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  ASSERT_EQ(written, bytes.size());
}

std::string ScreenLines() {
  return " " + std::to_string(GetSystemMetrics(SM_CXVIRTUALSCREEN)) + " \r\n " +
         std::to_string(GetSystemMetrics(SM_CYVIRTUALSCREEN)) + " \r\n";
}

std::string ClassName(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof(name));
  return name;
}

// The first dialog window of the process whose title starts with the given text.
HWND FindDialog(DWORD processId, const std::string& titleStart) {
  for (HWND w : fixture::ProcessWindows(processId, false))
    if (ClassName(w) == "#32770" && fixture::WindowTitle(w).compare(0, titleStart.size(), titleStart) == 0) return w;
  return nullptr;
}

bool Answers(HWND window, UINT message, LPARAM lParam, UINT timeoutMs) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutW(window, message, 0, lParam, SMTO_NORMAL, timeoutMs, &result) != 0;
}

class Zembrit {
 public:
  Zembrit() {
    const std::wstring exe = fixture::ExeFolder() + L"zembrit.exe";
    std::wstring commandLine = L"\"" + exe + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    if (CreateProcessW(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info_))
      CloseHandle(info_.hThread);
  }
  ~Zembrit() {
    if (!info_.hProcess) return;
    if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) {
      TerminateProcess(info_.hProcess, 1);
      WaitForSingleObject(info_.hProcess, 5000);
    }
    CloseHandle(info_.hProcess);
  }
  Zembrit(const Zembrit&) = delete;
  Zembrit& operator=(const Zembrit&) = delete;

  HANDLE Handle() const { return info_.hProcess; }
  DWORD Id() const { return info_.dwProcessId; }
  bool Alive() const { return info_.hProcess && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT; }

 private:
  PROCESS_INFORMATION info_{};
};

struct HostileCase {
  const char* name;
  std::string bytes;
};

std::vector<HostileCase> Cases() {
  const std::string screen = ScreenLines();
  const std::string impossible = "[victim.exe]  Victim  0x0 @ 5,5\r\n[victim.exe]  Victim  -50x-60 @ 5,5\r\n";
  std::string garbage(65536, '\0');
  unsigned seed = 12345;
  for (char& c : garbage) {
    seed = seed * 1103515245u + 12345u;
    c = static_cast<char>(seed >> 16);
  }
  const std::string nul("\0", 1);
  return {
      {"largest count, two entries", screen + " 2147483647 \r\n" + impossible},
      {"negative count", screen + " -5 \r\n" + impossible},
      {"most negative count", screen + "-2147483648\r\n" + impossible},
      {"binary garbage", garbage},
      {"garbage after valid lines", screen + " 3 \r\n" + impossible + garbage},
      {"LF-only line ends", " 1280 \n 800 \n 2 \n[victim.exe]  Victim  0x0 @ 5,5\n[victim.exe]  Victim  -1x-1 @ 0,0\n"},
      {"one line of 10 MB", std::string(10 * 1024 * 1024, '7')},
      {"entries of 100000 characters",
       screen + " 3 \r\n[victim.exe]  " + std::string(100000, 'A') + "  0x0 @ 1,1\r\n" +
           std::string(100000, '[') + "\r\n[victim.exe]  Victim  " + std::string(100000, '9') + "x-" +
           std::string(100000, '9') + " @ 1,1\r\n"},
      {"NUL bytes", screen + " 3 \r\n[victim.exe]" + nul + "  Victim  0x0 @ 5,5\r\n" + nul + nul + nul +
                        "\r\n[victim.exe]  Victim  -0x" + nul + "9 @ 5,5\r\n"},
  };
}

TEST(HostileRestoreListFile, AgentStartsAnswersNeverSizesAWindowToNothingAndExitsCleanly) {
  fixture::Process victim;
  ASSERT_TRUE(victim.Start(L"victim.exe", {{"normal", fixture::Rect(100, 100, 300, 200), "Victim"}}));
  const HWND window = victim.Window("Victim");

  for (const HostileCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    WriteRestoreList(c.bytes);
    if (HasFatalFailure()) return;
    Zembrit zembrit;
    ASSERT_TRUE(zembrit.Handle());
    const DWORD start = GetTickCount();
    EXPECT_EQ(WaitForInputIdle(zembrit.Handle(), 10000), 0u);
    EXPECT_LT(GetTickCount() - start, 5000u) << "start-up";
    HWND dialog = nullptr;
    fixture::WaitUntil([&] { return (dialog = FindDialog(zembrit.Id(), "zembrit")) != nullptr; }, 5000);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(IsWindowVisible(dialog)) << "the file exists: it starts as the agent";
    EXPECT_TRUE(Answers(dialog, WM_NULL, 0, 1000));

    EXPECT_TRUE(Answers(dialog, kTrayMessage, WM_LBUTTONUP, 10000)) << "left click";
    EXPECT_TRUE(Answers(dialog, WM_NULL, 0, 1000));
    ASSERT_TRUE(fixture::Synchronise(window));
    const RECT r = fixture::WindowRect(window);
    EXPECT_GT(r.right - r.left, 0);
    EXPECT_GT(r.bottom - r.top, 0);

    ASSERT_TRUE(zembrit.Alive());
    PostMessageW(dialog, WM_COMMAND, kExitCommand, 0);
    HWND box = nullptr;
    fixture::WaitUntil([&] { return (box = FindDialog(zembrit.Id(), "Exiting zembrit")) != nullptr; }, 5000);
    ASSERT_NE(box, nullptr) << "exit confirmation";
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, IDYES)));
    ASSERT_EQ(WaitForSingleObject(zembrit.Handle(), 10000), WAIT_OBJECT_0);
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(zembrit.Handle(), &code);
    EXPECT_EQ(code, 0u);
  }
  ClearFolder(StorageFolder());
  RemoveDirectoryW(StorageFolder().c_str());
}

}  // namespace
