// Starts the real zembrit.exe built beside this binary, alone and next to a running copy.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "fixture_support.h"
#include "restore/inventory_win.h"
#include "test_files.h"
#include "zembrit_driver.h"

namespace {

using testfiles::Exists;
using testfiles::RemoveTree;
using testfiles::StorageFolder;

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
  zdriver::Zembrit second;
  const bool started = second.Start();
  SetEnvironmentVariableW(L"WINEDEBUG", ownWineDebug);
  ASSERT_TRUE(started);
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
    zdriver::Zembrit first;
    ASSERT_TRUE(first.Start());
    EXPECT_TRUE(fixture::WaitUntil([] { return Exists(StorageFolder()); }, 10000));
    // Without a list the configurator shows and waits for the user: the process keeps running until it
    // is ended when it goes out of scope.
    ASSERT_NE(first.Dialog(), nullptr);
    EXPECT_TRUE(fixture::WaitUntil([&] { return first.DialogVisible(); }, 10000));
    EXPECT_TRUE(first.Synchronise());
    EXPECT_TRUE(first.Running());
  }
  RemoveTree(StorageFolder());
}

// Two copies let go at the same moment, again and again: every time exactly one runs, with its
// dialog, and the other ends with exit code 0. guard_race.sh runs this with the number of pairs in
// ZEMBRIT_GUARD_PAIRS.
TEST(Guard, DISABLED_OfTwoCopiesStartedTogetherExactlyOneRuns) {
  wchar_t value[16] = {};
  const int pairs = GetEnvironmentVariableW(L"ZEMBRIT_GUARD_PAIRS", value, 16) ? _wtoi(value) : 20;
  ASSERT_GT(pairs, 0);
  int running[3] = {};
  for (int pair = 0; pair < pairs; ++pair) {
    zdriver::Zembrit copies[2];
    ASSERT_TRUE(copies[0].StartHeld());
    ASSERT_TRUE(copies[1].StartHeld());
    copies[0].Resume();
    copies[1].Resume();
    // The refused copy ends at once; the one that runs shows its dialog (no list is saved).
    const HANDLE handles[2] = {copies[0].Handle(), copies[1].Handle()};
    WaitForMultipleObjects(2, handles, FALSE, zdriver::kFindTimeoutMs);
    int runs = 0;
    for (zdriver::Zembrit& copy : copies) {
      if (copy.Dialog() && copy.Running()) {
        ++runs;
      } else {
        EXPECT_EQ(copy.WaitExit(zdriver::kFindTimeoutMs), 0u) << "pair " << pair;
      }
    }
    ++running[runs];
    EXPECT_EQ(runs, 1) << "pair " << pair;
  }
  std::printf("%d pairs: exactly one ran %d times, none %d, both %d\n", pairs, running[1], running[0], running[2]);
  RemoveTree(StorageFolder());
}

// A program file named outside the ANSI code page still gets its own folder, named after it.
TEST(Guard, StorageFolderFollowsANameOutsideTheCodePage) {
  const std::wstring name = L"\u017B\u00F3\u0142w";  // not representable in Windows-1252
  const std::wstring program = fixture::NewCopyFolder() + L"\\" + name + L".exe";
  ASSERT_TRUE(CopyFileW((zdriver::BinaryFolder() + L"\\zembrit.exe").c_str(), program.c_str(), FALSE));
  const std::wstring storage = StorageFolder().substr(0, StorageFolder().find_last_of(L'\\') + 1) + name;
  RemoveTree(storage);
  {
    zdriver::Zembrit renamed;
    ASSERT_TRUE(renamed.Start(program));
    ASSERT_NE(renamed.Dialog(), nullptr);
    EXPECT_TRUE(Exists(storage));
    // No restore list: closing the configurator ends the program.
    PostMessageW(renamed.Dialog(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(renamed.WaitExit(10000), 0u);
    EXPECT_TRUE(Exists(storage + L"\\" + name + L".ini")) << "the close saved the position beside it";
  }
  RemoveTree(storage);
  DeleteFileW(program.c_str());
}

}  // namespace
