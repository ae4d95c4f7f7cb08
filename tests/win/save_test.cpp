// Saves and loads against what real folders hold: names left by others or by saves cut short, a
// read-only list, a list another program holds open for a moment or for good.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "private_list.h"
#include "storage/files_win.h"
#include "storage/restore_list.h"
#include "storage/restore_list_file_win.h"
#include "test_files.h"
#include "win32/holders_win.h"
#include "win32/wide_win.h"

namespace {

const std::string kOld = ComposeRestoreListFile(1280, 800, {});
const std::string kNew = ComposeRestoreListFile(1280, 800, {"[new.exe]  New  640x480 @ 10,20"});
// Well inside the time a save waits for a held target.
constexpr DWORD kBriefHoldMs = 150;
constexpr DWORD kLongHoldMs = 3000;

class SaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(list_.Open("save"));
    ASSERT_TRUE(testfiles::WriteBytes(Path("zembrit.cfg"), kOld));
  }

  std::wstring Path(const std::string& name) const { return WidenPath(list_.folder() + "\\" + name); }
  std::string Target() const { return list_.folder() + "\\zembrit.cfg"; }

  std::set<std::string> FolderEntries() const { return list_.Entries(); }

  PrivateList list_;
};

// The file's identity: the volume's index of it, which a new file gets anew and a write in place keeps.
ULONGLONG FileIndex(const std::wstring& path) {
  const FileHolder file(CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  BY_HANDLE_FILE_INFORMATION info{};
  if (!file.valid() || !GetFileInformationByHandle(file.get(), &info)) return 0;
  return (static_cast<ULONGLONG>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
}

// The list is replaced in one step, never written over: a second name of the old file keeps the old
// list whole, and the list's name now leads to another file. (A reader that keeps the old file open
// would make the replace fail, sharing or not.)
TEST_F(SaveTest, ReplacesTheListInOneStep) {
  ASSERT_TRUE(CreateHardLinkW(Path("old.cfg").c_str(), Path("zembrit.cfg").c_str(), nullptr));
  const ULONGLONG before = FileIndex(Path("zembrit.cfg"));
  ASSERT_NE(before, 0u);
  ASSERT_EQ(FileIndex(Path("old.cfg")), before);

  ASSERT_TRUE(FileWriteReplacing(Target(), kNew).done());
  EXPECT_EQ(testfiles::ReadBytes(Path("zembrit.cfg")), kNew);
  EXPECT_EQ(testfiles::ReadBytes(Path("old.cfg")), kOld) << "the old file was not written";
  EXPECT_NE(FileIndex(Path("zembrit.cfg")), before) << "another file";
}

// Earlier versions wrote to one fixed name beside the target: whatever sits there now must not
// stop a save, and is not touched while it is a folder or still open.
TEST_F(SaveTest, WhatSitsOnTheOldTemporaryNameDoesNotBlock) {
  ASSERT_TRUE(CreateDirectoryW(Path("zembrit.cfg.tmp").c_str(), nullptr));
  EXPECT_TRUE(FileWriteReplacing(Target(), kNew).done());
  EXPECT_EQ(testfiles::ReadBytes(Path("zembrit.cfg")), kNew);
  EXPECT_EQ(FolderEntries(), (std::set<std::string>{"zembrit.cfg", "zembrit.cfg.tmp"}));
  ASSERT_TRUE(RemoveDirectoryW(Path("zembrit.cfg.tmp").c_str()));

  ASSERT_TRUE(testfiles::WriteBytes(Path("zembrit.cfg.tmp"), "held by another program"));
  HANDLE open = CreateFileW(Path("zembrit.cfg.tmp").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(open, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(FileWriteReplacing(Target(), kOld).done());
  EXPECT_EQ(testfiles::ReadBytes(Path("zembrit.cfg")), kOld);
  EXPECT_EQ(FolderEntries(), (std::set<std::string>{"zembrit.cfg", "zembrit.cfg.tmp"}));
  CloseHandle(open);
  // Let go, it is a leftover like any other.
  EXPECT_TRUE(FileWriteReplacing(Target(), kNew).done());
  EXPECT_EQ(FolderEntries(), std::set<std::string>{"zembrit.cfg"});
}

TEST_F(SaveTest, LeftoversOfSavesCutShortGoAndNothingElse) {
  const std::set<std::string> ours = {"zembrit.cfg.tmp", "zembrit.cfg.0badf00d.tmp",
                                      "Zembrit.Cfg.1234ABCD.Tmp"};
  const std::set<std::string> others = {"zembrit.cfg.bak", "zembrit.cfg.tmp.txt", "other.tmp",
                                        "zembrit.ini.0badf00d.tmp", "zembrit.cfg.0badf00.tmp"};
  for (const std::string& name : ours) ASSERT_TRUE(testfiles::WriteBytes(Path(name), "cut short"));
  for (const std::string& name : others) ASSERT_TRUE(testfiles::WriteBytes(Path(name), name));
  ASSERT_TRUE(CreateDirectoryW(Path("zembrit.cfg.0badcafe.tmp").c_str(), nullptr));  // a folder stays

  ASSERT_TRUE(FileWriteReplacing(Target(), kNew).done());
  EXPECT_EQ(testfiles::ReadBytes(Path("zembrit.cfg")), kNew);
  std::set<std::string> left = others;
  left.insert({"zembrit.cfg", "zembrit.cfg.0badcafe.tmp"});
  EXPECT_EQ(FolderEntries(), left);
  for (const std::string& name : others) EXPECT_EQ(testfiles::ReadBytes(Path(name)), name);
}

// A read-only list, or one another program holds for longer than a save waits, is refused, flushed
// or cached alike, as access denied (so Wine answers for the held one): the old list stays as it
// was and the save leaves nothing of its own.
TEST_F(SaveTest, RefusedTargetKeepsTheOldListAndLeavesNothing) {
  const struct {
    const char* name;
    bool readOnly;  // else held open without sharing
  } cases[] = {{"read-only", true}, {"held", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.readOnly) ASSERT_TRUE(SetFileAttributesW(Path("zembrit.cfg").c_str(), FILE_ATTRIBUTE_READONLY));
    const DWORD attributes = GetFileAttributesW(Path("zembrit.cfg").c_str());
    {
      const FileHolder held(c.readOnly ? INVALID_HANDLE_VALUE
                                       : CreateFileW(Path("zembrit.cfg").c_str(), GENERIC_READ, 0, nullptr,
                                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
      ASSERT_EQ(held.valid(), !c.readOnly);
      EXPECT_EQ(FileWriteReplacing(Target(), kNew).error(), DWORD{ERROR_ACCESS_DENIED});
      EXPECT_EQ(FileWriteReplacing(Target(), kNew, Durability::Cached).error(), DWORD{ERROR_ACCESS_DENIED});
      EXPECT_EQ(FolderEntries(), std::set<std::string>{"zembrit.cfg"});
    }
    EXPECT_EQ(testfiles::ReadBytes(Path("zembrit.cfg")), kOld);
    EXPECT_EQ(GetFileAttributesW(Path("zembrit.cfg").c_str()), attributes);
    SetFileAttributesW(Path("zembrit.cfg").c_str(), FILE_ATTRIBUTE_NORMAL);
  }
}

// A target held for a moment is replaced once it is let go.
TEST_F(SaveTest, HeldTargetIsWaitedForBriefly) {
  {
    testfiles::HeldFile held(Path("zembrit.cfg"), kBriefHoldMs);
    ASSERT_TRUE(held.Holding());
    EXPECT_TRUE(FileWriteReplacing(Target(), kNew).done());
  }
  EXPECT_EQ(testfiles::ReadBytes(Path("zembrit.cfg")), kNew);
  EXPECT_EQ(FolderEntries(), std::set<std::string>{"zembrit.cfg"});
}

// A list held for a moment is read once it is let go; one held for good could not be read, which is
// not an empty list, and nothing is compared with the screen. A holder that shares everything never
// stops the read.
TEST_F(SaveTest, HeldListIsWaitedForBrieflyByTheLoad) {
  ASSERT_TRUE(testfiles::WriteBytes(Path("zembrit.cfg"), kNew));
  {
    testfiles::HeldFile held(Path("zembrit.cfg"), kBriefHoldMs);
    ASSERT_TRUE(held.Holding());
    const RestoreListRead read = RestoreListFileLoad();
    EXPECT_EQ(read.outcome, RestoreListRead::Outcome::Read);
    EXPECT_EQ(read.file.entries, std::vector<std::string>{"[new.exe]  New  640x480 @ 10,20"});
  }
  {
    testfiles::HeldFile held(Path("zembrit.cfg"), kLongHoldMs);
    ASSERT_TRUE(held.Holding());
    const RestoreListRead read = RestoreListFileLoad();
    EXPECT_EQ(read.outcome, RestoreListRead::Outcome::Unreadable);
    EXPECT_FALSE(read.screenDiffers);
    EXPECT_TRUE(read.file.entries.empty());
  }
  {
    testfiles::HeldFile held(Path("zembrit.cfg"), kLongHoldMs, testfiles::Sharing::Everything);
    ASSERT_TRUE(held.Holding());
    const RestoreListRead read = RestoreListFileLoad();
    EXPECT_EQ(read.outcome, RestoreListRead::Outcome::Read);
    EXPECT_EQ(read.file.entries, std::vector<std::string>{"[new.exe]  New  640x480 @ 10,20"});
  }
}

}  // namespace
