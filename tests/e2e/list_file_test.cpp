// The real zembrit.exe and its list file as it is on the disk now: edited in a text editor while the
// agent runs, emptied, filled with junk or replaced by a folder, and a Save that fills the disk.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fixture_support.h"
#include "restore/entry.h"
#include "test_files.h"
#include "ui/configurator/ids.h"
#include "ui/tray/tray_win.h"
#include "win32/wide_win.h"
#include "zembrit_driver.h"

namespace {

using zdriver::Zembrit;

constexpr DWORD kWaitMs = 10000;
using zdriver::kMessageBoxText;

// The file's lines as a text editor on Linux saves them.
std::string WithLfLineEnds(std::string bytes) {
  bytes.erase(std::remove(bytes.begin(), bytes.end(), '\r'), bytes.end());
  return bytes;
}

// Lines of letters and punctuation, no digit: a file another program filled with something else.
std::string Junk(size_t bytes) {
  std::string junk(bytes, ' ');
  unsigned seed = 2024;
  for (size_t i = 0; i < bytes; ++i) {
    seed = seed * 1103515245u + 12345u;
    junk[i] = i % 72 == 71 ? '\n' : static_cast<char>('!' + (seed >> 16) % 15);  // '!' to '/'
  }
  return junk;
}

class ListFile : public ::testing::Test {
 protected:
  void SetUp() override { testfiles::RemoveTree(testfiles::StorageFolder()); }
  void TearDown() override { testfiles::RemoveTree(testfiles::StorageFolder()); }
};

// While the agent runs, the user adds an entry and changes a place in a text editor: Configuration
// shows the file as it is now, as saved, and a Save after a removal in the dialog keeps both edits.
TEST_F(ListFile, ConfigurationShowsTheFileAsItIsNow) {
  const std::string alpha = "[absent.exe]  Alpha  300x200 @ 10,10";
  const std::string beta = "[absent.exe]  Beta  300x200 @ 20,20";
  const std::string alphaMoved = "[absent.exe]  Alpha  320x240 @ 40,50";
  const std::string added = "[other.exe]  Gamma  400x300 @ 60,70";
  ASSERT_TRUE(testfiles::WriteBytes(zdriver::RestoreListPath(), zdriver::RestoreListBytes({alpha, beta})));
  Zembrit z;
  ASSERT_TRUE(z.StartSettled());
  ASSERT_TRUE(z.IconPresent());

  ASSERT_TRUE(testfiles::WriteBytes(zdriver::RestoreListPath(),
                                    WithLfLineEnds(zdriver::RestoreListBytes({alphaMoved, beta, added}))));
  ASSERT_TRUE(z.ShowFromTheTrayMenu());
  EXPECT_EQ(z.ListTexts(IDC_RESTORE_LIST), (std::vector<std::string>{alphaMoved, beta, added}));
  EXPECT_TRUE(z.ShowsSaved());

  const int betaItem = z.FindItem(IDC_RESTORE_LIST, beta);
  ASSERT_NE(betaItem, 0);
  ASSERT_TRUE(z.Select(IDC_RESTORE_LIST, betaItem));
  ASSERT_TRUE(z.Command(IDC_REMOVE));
  ASSERT_TRUE(z.Command(IDC_SAVE));
  EXPECT_EQ(testfiles::ReadBytes(zdriver::RestoreListPath()), zdriver::RestoreListBytes({alphaMoved, added}));
  EXPECT_EQ(z.ExitConfirmed(), 0u);
}

// The user appends an entry in a text editor and leaves the count line as it was, with a blank line
// on the way: every entry line is read, the blank one is no entry. The click restores both windows,
// Configuration shows both, and a Save writes the file in the program's own form.
TEST_F(ListFile, EveryEntryLineIsReadWhateverTheCountSays) {
  const Geometry away{500, 350, 300, 200};
  const Geometry alphaSaved{60, 50, 320, 220};
  const Geometry betaSaved{420, 90, 300, 240};
  fixture::Process programs;
  ASSERT_TRUE(programs.Start(L"pastfix.exe", {{"normal", fixture::Rect(away), "Alpha"},
                                              {"normal", fixture::Rect(away), "Beta"}}));
  const std::string alpha = ComposeEntry("[pastfix.exe]  Alpha", alphaSaved);
  const std::string beta = ComposeEntry("[pastfix.exe]  Beta", betaSaved);
  ASSERT_TRUE(testfiles::WriteBytes(zdriver::RestoreListPath(),
                                    zdriver::RestoreListBytes({alpha}) + "\r\n" + beta + "\r\n"));
  Zembrit z;
  ASSERT_TRUE(z.StartSettled());
  EXPECT_TRUE(zdriver::WaitForBalloon(L"Left-click to restore 2 windows\rRight-click to display menu"))
      << zdriver::ShownTexts(true);
  ASSERT_TRUE(z.Tray(WM_LBUTTONUP));
  for (const auto& [title, saved] : {std::pair{"Alpha", alphaSaved}, std::pair{"Beta", betaSaved}}) {
    const HWND window = programs.Window(title);
    ASSERT_TRUE(fixture::Synchronise(window));
    EXPECT_EQ(fixture::WindowGeometry(window), saved) << title;
  }
  EXPECT_TRUE(zdriver::WaitForBalloon(L"2 windows restored")) << zdriver::ShownTexts(true);

  ASSERT_TRUE(z.ShowFromTheTrayMenu());
  EXPECT_EQ(z.ListTexts(IDC_RESTORE_LIST), (std::vector<std::string>{alpha, beta}));
  EXPECT_TRUE(z.ShowsSaved());
  ASSERT_TRUE(z.Select(IDC_RESTORE_LIST, z.FindItem(IDC_RESTORE_LIST, alpha)));
  ASSERT_TRUE(z.Command(IDC_REMOVE));
  ASSERT_TRUE(z.Command(IDC_SAVE));
  EXPECT_EQ(testfiles::ReadBytes(zdriver::RestoreListPath()), zdriver::RestoreListBytes({beta}));
  EXPECT_EQ(z.ExitConfirmed(), 0u);
}

// A file whose screen size reads as 0 x 0 holds no list. While the agent runs it is taken for a
// file that is gone: the agent keeps its entries and restores them without a screen warning, and
// Configuration shows them as not saved, for Save to write them again. At start-up it gives an
// empty list, and with nothing to restore the configurator shows.
TEST_F(ListFile, AFileThatHoldsNoListIsTakenForAFileThatIsGone) {
  const Geometry away{500, 350, 300, 200};
  const Geometry saved{90, 70, 400, 280};
  const std::string entry = ComposeEntry("[nolistfix.exe]  Alpha", saved);
  const std::string list = zdriver::RestoreListBytes({entry});
  const std::wstring path = zdriver::RestoreListPath();
  enum class Kind { Empty, Junk, Folder };
  const struct {
    const char* name;
    Kind kind;
  } cases[] = {
      {"empty", Kind::Empty},
      {"50 MB of junk", Kind::Junk},
      {"a folder in its place", Kind::Folder},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto spoil = [&] {
      if (c.kind == Kind::Folder) return DeleteFileW(path.c_str()) && CreateDirectoryW(path.c_str(), nullptr);
      return testfiles::WriteBytes(path, c.kind == Kind::Junk ? Junk(50u << 20) : std::string());
    };
    fixture::Process programs;
    ASSERT_TRUE(programs.Start(L"nolistfix.exe", {{"normal", fixture::Rect(away), "Alpha"}}));
    const HWND alpha = programs.Window("Alpha");

    testfiles::RemoveTree(testfiles::StorageFolder());
    ASSERT_TRUE(testfiles::WriteBytes(path, list));
    ASSERT_TRUE(spoil());
    {
      Zembrit z;
      ASSERT_TRUE(z.StartSettled());
      EXPECT_TRUE(z.DialogVisible()) << "nothing to restore: the configurator, not the agent";
      EXPECT_FALSE(z.IconPresent());
      EXPECT_TRUE(z.ListTexts(IDC_RESTORE_LIST).empty());
      EXPECT_TRUE(z.ShowsSaved());
      EXPECT_EQ(z.ExitConfirmed(), 0u);
    }

    testfiles::RemoveTree(testfiles::StorageFolder());
    ASSERT_TRUE(testfiles::WriteBytes(path, list));
    Zembrit z;
    ASSERT_TRUE(z.StartSettled());
    ASSERT_TRUE(spoil());
    ASSERT_TRUE(z.Tray(WM_LBUTTONUP));
    ASSERT_TRUE(fixture::Synchronise(alpha));
    EXPECT_EQ(fixture::WindowGeometry(alpha), saved) << "restored from the entries the agent holds";
    EXPECT_TRUE(zdriver::WaitForBalloon(L"1 window restored")) << zdriver::ShownTexts(true);

    ASSERT_TRUE(z.ShowFromTheTrayMenu());
    EXPECT_EQ(z.ListTexts(IDC_RESTORE_LIST), std::vector<std::string>{entry});
    EXPECT_TRUE(z.ShowsUnsaved());
    if (c.kind == Kind::Folder) ASSERT_TRUE(RemoveDirectoryW(path.c_str()));
    ASSERT_TRUE(z.Command(IDC_SAVE));
    EXPECT_EQ(testfiles::ReadBytes(path), list);
    EXPECT_TRUE(z.ShowsSaved());
    EXPECT_EQ(z.ExitConfirmed(), 0u);
  }
}

// Helper for full_disk.sh, which mounts a small disk of its own over the storage folder: the disk
// fills up midway through the real Save. The message names the file and the full disk, the old list
// stays whole beside no temporary, and the dialog keeps the edit as not saved.
TEST_F(ListFile, DISABLED_SaveThatFillsTheDiskMidwaySaysSoAndKeepsTheOldList) {
  const std::wstring folder = testfiles::StorageFolder();
  const std::wstring path = zdriver::RestoreListPath();
  ULARGE_INTEGER available{}, total{};
  ASSERT_TRUE(GetDiskFreeSpaceExW((folder + L"\\").c_str(), &available, &total, nullptr));
  ASSERT_LT(total.QuadPart, 1u << 20) << "the storage folder is not on the small disk";

  std::vector<std::string> entries;
  for (int i = 100; i < 250; ++i) {
    entries.push_back("[absent" + std::to_string(i) + ".exe]  Window " + std::to_string(i) + "  300x200 @ 10,10");
  }
  const std::string old = zdriver::RestoreListBytes(entries);
  ASSERT_TRUE(testfiles::WriteBytes(path, old));
  // All the disk but one cluster taken, less than the list needs: its write fails midway.
  DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, clusters = 0;
  ASSERT_TRUE(GetDiskFreeSpaceW((folder + L"\\").c_str(), &sectorsPerCluster, &bytesPerSector, &freeClusters, &clusters));
  const size_t cluster = size_t{sectorsPerCluster} * bytesPerSector;
  ASSERT_GT(freeClusters, 1u);
  ASSERT_LT(cluster, old.size());
  ASSERT_TRUE(testfiles::WriteBytes(folder + L"\\ballast", std::string((freeClusters - 1) * cluster, 'b')));

  Zembrit z;
  ASSERT_TRUE(z.StartSettled());
  ASSERT_TRUE(z.ShowFromTheTrayMenu());
  ASSERT_EQ(z.ListTexts(IDC_RESTORE_LIST).size(), entries.size());
  ASSERT_TRUE(z.Select(IDC_RESTORE_LIST, 1));
  ASSERT_TRUE(z.Command(IDC_REMOVE));
  const std::vector<std::string> edited = z.ListTexts(IDC_RESTORE_LIST);
  ASSERT_EQ(edited, std::vector<std::string>(entries.begin() + 1, entries.end()));

  z.PostCommand(IDC_SAVE);
  const HWND box = z.WaitForBox();
  EXPECT_EQ(testfiles::ReadBytes(path), old) << "the old list, whole";
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(zdriver::TextOf(box), L"zembrit: list not saved");
  EXPECT_EQ(zdriver::TextOf(GetDlgItem(box, kMessageBoxText)),
            L"The restore list could not be saved in this file:\r\n" + path + L"\r\n\r\n" +
                zdriver::SystemReason(ERROR_DISK_FULL));
  WIN32_FIND_DATAW found;
  std::set<std::wstring> names;
  const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  do {
    if (found.cFileName[0] != L'.') names.insert(found.cFileName);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  EXPECT_EQ(names, (std::set<std::wstring>{L"ballast", L"zembrit.cfg"})) << "no temporary left";
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(fixture::WaitUntil([&] { return !IsWindow(box); }, kWaitMs));
  EXPECT_EQ(z.ListTexts(IDC_RESTORE_LIST), edited);
  EXPECT_TRUE(z.ShowsUnsaved());

  // With room again the same button saves.
  ASSERT_TRUE(DeleteFileW((folder + L"\\ballast").c_str()));
  ASSERT_TRUE(z.Command(IDC_SAVE));
  EXPECT_EQ(testfiles::ReadBytes(path), zdriver::RestoreListBytes(edited));
  EXPECT_TRUE(z.ShowsSaved());
  EXPECT_EQ(z.ExitConfirmed(), 0u);
}

}  // namespace
