/*
 * Checks what the storage functions leave on disk and read back: the window position, the language
 * marker, the restore list and the replacement of whole files. The fixture opens a private folder
 * before each test and closes it afterwards; the storage paths are expected to lead into it, so a
 * test can list the folder to see that nothing else was left there. Contents are compared byte for
 * byte, because blanks and line ends are part of what is tested. The last test stands outside the
 * fixture and works on the real local application data folder.
 */
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "private_list.h"
#include "storage/files_win.h"
#include "storage/restore_list.h"
#include "storage/restore_list_file_win.h"
#include "storage/storage_win.h"
#include "test_files.h"
#include "win32/wide_win.h"

namespace {

// ASSERT cannot be used in a function that returns a value, so a failed read is recorded here and
// the test goes on with whatever the string holds.
std::string ReadBytes(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(FileRead(path, &bytes).done()) << path;
  return bytes;
}

// A failed ASSERT leaves only this helper: the calling test carries on with the failure recorded.
void WriteBytes(const std::string& path, const std::string& bytes) {
  ASSERT_TRUE(testfiles::WriteBytes(WidenPath(path), bytes)) << path;
}

// Storage paths pointed into a private temporary folder.
class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(list_.Open("storage")); }
  void TearDown() override { list_.Close(); }

  std::set<std::string> FolderEntries() const { return list_.Entries(); }
  const std::string& folder() const { return list_.folder(); }

  PrivateList list_;
};

TEST_F(StorageTest, PathsFollowTheRestoreListPath) {
  EXPECT_EQ(PositionFilePath(), folder() + "\\zembrit.ini");
  EXPECT_EQ(LanguageMarkerPath(), folder() + "\\zembrit.fr");
}

TEST_F(StorageTest, PositionLeftOfPrimaryMonitorSavesNumberLinesAndLoadsBack) {
  PositionSave(POINT{-8, 30});
  // A number that is not negative has a blank in the place of the sign, and a blank follows each
  // number.
  EXPECT_EQ(ReadBytes(PositionFilePath()), "-8 \r\n 30 \r\n");
  const std::optional<POINT> loaded = PositionLoad();
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->x, -8);
  EXPECT_EQ(loaded->y, 30);
  EXPECT_EQ(FolderEntries(), std::set<std::string>{"zembrit.ini"});
}

TEST_F(StorageTest, PositionLoadReadsEditedFiles) {
  // Numbers round to the nearest whole one and halves to the even one: 100.5 gives 100, 101.5
  // gives 102. A line that holds no number, or is missing, counts as 0, so even an empty file
  // yields a position, unlike a missing one.
  const struct {
    const char* bytes;
    int x, y;
  } cases[] = {
      {" 12 \r\n 34 \r\n", 12, 34},
      {" 12 \n 34 \n", 12, 0},  // LF alone does not end a line
      {" 100.5 \r\n 101.5 \r\n", 100, 102},
      {"100.6\r\n", 101, 0},
      {"", 0, 0},
      {"junk\r\n-7", 0, -7},
  };
  for (const auto& c : cases) {
    WriteBytes(PositionFilePath(), c.bytes);
    const std::optional<POINT> loaded = PositionLoad();
    ASSERT_TRUE(loaded.has_value()) << "file: " << c.bytes;
    EXPECT_EQ(loaded->x, c.x) << "file: " << c.bytes;
    EXPECT_EQ(loaded->y, c.y) << "file: " << c.bytes;
  }
}

TEST_F(StorageTest, PositionLoadWithoutFileFindsNothing) { EXPECT_FALSE(PositionLoad().has_value()); }

// The choice lies in the marker's existence: without it the language is English, choosing French
// creates it and choosing English deletes it.
TEST_F(StorageTest, LanguageMarkerSelectsFrenchUntilEnglishIsChosen) {
  EXPECT_EQ(LanguageMarked(), Language::English);
  LanguageSelectFrench();
  EXPECT_EQ(ReadBytes(LanguageMarkerPath()), "anticonstitutionnellement\r\n");
  // 25 letters and the two bytes of the line end.
  EXPECT_EQ(ReadBytes(LanguageMarkerPath()).size(), 27u);
  EXPECT_EQ(LanguageMarked(), Language::French);

  LanguageSelectEnglish();
  EXPECT_FALSE(FileExists(LanguageMarkerPath()));
  EXPECT_EQ(LanguageMarked(), Language::English);

  LanguageSelectEnglish();  // no marker: nothing happens
  EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(StorageTest, MarkerThatEnglishCannotRemoveKeepsFrench) {
  // A folder of the marker's name, and a hidden marker file: both still count, neither is deleted.
  ASSERT_TRUE(CreateDirectoryW(WidenPath(LanguageMarkerPath()).c_str(), nullptr));
  EXPECT_EQ(LanguageMarked(), Language::French);
  LanguageSelectEnglish();
  EXPECT_TRUE(FileExists(LanguageMarkerPath()));
  LanguageSelectFrench();  // cannot replace a folder
  EXPECT_EQ(GetFileAttributesW(WidenPath(LanguageMarkerPath()).c_str()) & FILE_ATTRIBUTE_DIRECTORY,
            static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
  // The folder has to go first, as the file written next takes the same name.
  RemoveDirectoryW(WidenPath(LanguageMarkerPath()).c_str());

  WriteBytes(LanguageMarkerPath(), "x");
  SetFileAttributesW(WidenPath(LanguageMarkerPath()).c_str(), FILE_ATTRIBUTE_HIDDEN);
  LanguageSelectEnglish();
  EXPECT_TRUE(FileExists(LanguageMarkerPath()));
  EXPECT_EQ(FolderEntries(), std::set<std::string>{"zembrit.fr"});
}

// Going from a longer content to a shorter one shows that no tail of the old bytes survives. An
// empty content must leave an empty file, not remove it.
TEST_F(StorageTest, FileWriteReplacingReplacesTheWholeContent) {
  const std::string path = folder() + "\\zembrit.cfg";
  ASSERT_TRUE(FileWriteReplacing(path, "a much longer old content\r\n").done());
  ASSERT_TRUE(FileWriteReplacing(path, "new\r\n").done());
  EXPECT_EQ(ReadBytes(path), "new\r\n");
  ASSERT_TRUE(FileWriteReplacing(path, "").done());
  EXPECT_EQ(ReadBytes(path), "");
  EXPECT_EQ(FolderEntries(), std::set<std::string>{"zembrit.cfg"});
}

// A folder in the list's place, or no folder at all: nothing to replace, and the reason is the
// refusal's, or the temporary's that could not be made.
TEST_F(StorageTest, FileWriteReplacingOverAFolderOrIntoNoFolderFails) {
  const std::string folderTarget = folder() + "\\taken";
  ASSERT_TRUE(CreateDirectoryW(WidenPath(folderTarget).c_str(), nullptr));
  EXPECT_EQ(FileWriteReplacing(folderTarget, "new\r\n").error(), DWORD{ERROR_ACCESS_DENIED});
  EXPECT_NE(GetFileAttributesW(WidenPath(folderTarget).c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
  EXPECT_EQ(FolderEntries(), std::set<std::string>{"taken"});

  EXPECT_EQ(FileWriteReplacing(folder() + "\\missing\\zembrit.cfg", "new\r\n").error(), DWORD{ERROR_PATH_NOT_FOUND});
}

// Any difference on either side of the screen holds the restore back. A file with no screen size at
// all holds no list: no save of the program writes one.
TEST_F(StorageTest, RestoreListLoadComparesBothSidesOfTheScreen) {
  // Taken from the machine the test runs on, because the load compares the file with the real
  // screen.
  const int width = testfiles::ThisScreen().width;
  const int height = testfiles::ThisScreen().height;
  const std::string entry = "[a.exe]  A  300x200 @ 1,2";
  using Outcome = RestoreListRead::Outcome;
  // A single zero side still makes a size, one that differs from the screen. Only 0 by 0 means
  // that there is no list, and then no difference is reported either.
  const struct {
    const char* name;
    int width, height;
    Outcome outcome;
    bool differs;
  } cases[] = {
      {"the same", width, height, Outcome::Read, false},
      {"one wider", width + 1, height, Outcome::Read, true},
      {"one taller", width, height + 1, Outcome::Read, true},
      {"no width", 0, height, Outcome::Read, true},
      {"no size", 0, 0, Outcome::HoldsNoList, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(RestoreListPath(), ComposeRestoreListFile(c.width, c.height, {entry}));
    const RestoreListRead read = RestoreListFileLoad();
    EXPECT_EQ(read.outcome, c.outcome);
    EXPECT_EQ(read.screenDiffers, c.differs);
    // A differing screen does not hide the list: its entry is loaded all the same, and the caller
    // is told through the flag.
    const std::vector<std::string> entries =
        c.outcome == Outcome::Read ? std::vector<std::string>{entry} : std::vector<std::string>{};
    EXPECT_EQ(read.file.entries, entries);
  }
}

// A file that went between the look and the read is told from one that cannot be read by this reason.
TEST_F(StorageTest, FileReadOfAMissingFileFails) {
  // Filled beforehand to show that a failed read empties the caller's string instead of leaving
  // old bytes in it.
  std::string bytes = "stale";
  EXPECT_EQ(FileRead(folder() + "\\nothing.cfg", &bytes).error(), DWORD{ERROR_FILE_NOT_FOUND});
  EXPECT_EQ(bytes, "");
}

TEST(StorageFolder, IsTheExecutableBaseNameUnderLocalAppDataAndIsCreated) {
  char localAppData[MAX_PATH] = {};
  ASSERT_EQ(SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, localAppData), S_OK);
  // The expected name is that of the test program, so renaming its executable breaks this test.
  EXPECT_EQ(ExecutableBaseNameOfProcess(), "win_tests");
  const std::string expected = std::string(localAppData) + "\\win_tests";
  // Noted before the first derive, which creates the folder; afterwards the two cases could not be
  // told apart.
  const bool existed = GetFileAttributesW(WidenPath(expected).c_str()) != INVALID_FILE_ATTRIBUTES;

  EXPECT_EQ(StorageFolderDerive(), expected);
  const DWORD attributes = GetFileAttributesW(WidenPath(expected).c_str());
  EXPECT_NE(attributes, INVALID_FILE_ATTRIBUTES);
  EXPECT_NE(attributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
  EXPECT_EQ(StorageFolderDerive(), expected) << "an existing folder is fine";
  // Only a folder this test brought about is removed, and Windows refuses to remove one that has
  // something in it.
  if (!existed) RemoveDirectoryW(WidenPath(expected).c_str());
}

}  // namespace
