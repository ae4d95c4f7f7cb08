// Starts the real zembrit.exe built beside this binary, alone and next to a running copy.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <string>

#include "fixture_support.h"
#include "restore/inventory_win.h"

namespace {

std::wstring BinaryFolder() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder = path;
  return folder.substr(0, folder.find_last_of(L'\\'));
}

std::wstring StorageFolder() {
  wchar_t localAppData[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, localAppData);
  return std::wstring(localAppData) + L"\\zembrit";
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void RemoveTree(const std::wstring& folder) {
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

class Program {
 public:
  explicit Program(const std::wstring& exe) {
    std::wstring commandLine = L"\"" + exe + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    if (CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &info_)) {
      CloseHandle(info_.hThread);
    }
  }
  ~Program() {
    if (!info_.hProcess) return;
    if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) {
      TerminateProcess(info_.hProcess, 1);
      WaitForSingleObject(info_.hProcess, 5000);
    }
    CloseHandle(info_.hProcess);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  bool Started() const { return info_.hProcess != nullptr; }
  DWORD Id() const { return info_.dwProcessId; }
  // The exit code, or STILL_ACTIVE when the process is still running after the wait.
  DWORD WaitExit(DWORD milliseconds) const {
    WaitForSingleObject(info_.hProcess, milliseconds);
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(info_.hProcess, &code);
    return code;
  }

 private:
  PROCESS_INFORMATION info_ = {};
};

// guard_beeps.sh asks for a Wine debug log of the second start alone, through this variable.
std::wstring ChildWineDebug() {
  wchar_t value[256] = {};
  const DWORD length = GetEnvironmentVariableW(L"ZEMBRIT_CHILD_WINEDEBUG", value, 256);
  return length > 0 && length < 256 ? value : L"";
}

TEST(Guard, SecondStartExitsAtOnceLeavingNothingBehind) {
  RemoveTree(StorageFolder());
  ASSERT_FALSE(Exists(StorageFolder()));

  fixture::Process running;
  ASSERT_TRUE(running.Start(L"zembrit.exe", {{"normal", fixture::Rect(40, 40, 300, 200), "running copy"}}));
  ASSERT_EQ(ProcessExeName(running.Id()), "zembrit.exe");

  const std::wstring wineDebug = ChildWineDebug();
  wchar_t ownWineDebug[256] = L"-all";
  GetEnvironmentVariableW(L"WINEDEBUG", ownWineDebug, 256);
  if (!wineDebug.empty()) SetEnvironmentVariableW(L"WINEDEBUG", wineDebug.c_str());
  Program second(BinaryFolder() + L"\\zembrit.exe");
  SetEnvironmentVariableW(L"WINEDEBUG", ownWineDebug);
  ASSERT_TRUE(second.Started());
  EXPECT_EQ(second.WaitExit(20000), 0u);
  EXPECT_FALSE(Exists(StorageFolder()));
  EXPECT_EQ(WaitForSingleObject(running.Handle(), 0), static_cast<DWORD>(WAIT_TIMEOUT))
      << "the running copy is left alone";
  EXPECT_NE(running.Window("running copy"), nullptr);
}

TEST(Guard, FirstStartProceedsAndCreatesTheStorageFolder) {
  RemoveTree(StorageFolder());
  ASSERT_FALSE(Exists(StorageFolder()));
  {
    Program first(BinaryFolder() + L"\\zembrit.exe");
    ASSERT_TRUE(first.Started());
    for (int i = 0; i < 200 && !Exists(StorageFolder()); ++i) Sleep(50);
    EXPECT_TRUE(Exists(StorageFolder()));
    // With the configurator in place the process keeps running; it is ended when it goes out of scope.
    const DWORD code = first.WaitExit(2000);
    if (code != STILL_ACTIVE) EXPECT_EQ(code, 0u);
  }
  RemoveTree(StorageFolder());
}

}  // namespace
