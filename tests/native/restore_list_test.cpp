#include "storage/restore_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<std::string> kTwoEntries = {
    "[calc.exe]  Calculator  320x400 @ 40,60",
    "[notes.exe]  Shopping list  800x600 @ -8,0",
};

TEST(ComposeRestoreListFile, TwoEntriesOnFullHdGiveThe106ByteExample) {
  const std::string bytes = ComposeRestoreListFile(1920, 1080, kTwoEntries);
  EXPECT_EQ(bytes,
            " 1920 \r\n"
            " 1080 \r\n"
            " 2 \r\n"
            "[calc.exe]  Calculator  320x400 @ 40,60\r\n"
            "[notes.exe]  Shopping list  800x600 @ -8,0\r\n");
  EXPECT_EQ(bytes.size(), 106u);
  const std::string firstBytes("\x20\x31\x39\x32\x30\x20\x0d\x0a\x20\x31\x30\x38\x30\x20\x0d\x0a"
                               "\x20\x32\x20\x0d\x0a\x5b\x63\x61\x6c\x63");
  EXPECT_EQ(bytes.substr(0, firstBytes.size()), firstBytes);
}

TEST(RestoreListFile, SaveThenLoadGivesTheSameEntriesInOrder) {
  const RestoreListFile file = ParseRestoreListFile(ComposeRestoreListFile(3840, 1080, kTwoEntries));
  EXPECT_EQ(file.screenWidth, 3840);
  EXPECT_EQ(file.screenHeight, 1080);
  EXPECT_EQ(file.count, 2);
  EXPECT_EQ(file.entries, kTwoEntries);

  const RestoreListFile empty = ParseRestoreListFile(ComposeRestoreListFile(1920, 1080, {}));
  EXPECT_EQ(empty.count, 0);
  EXPECT_TRUE(empty.entries.empty());
}

TEST(ComposeRestoreListFile, KeepsEntriesThatWouldBreakTheLinesOnOneLine) {
  const std::vector<std::string> entries = {"[a.exe]  x\ry  1x1 @ 0,0", "[b.exe]  z\x1a  1x1 @ 0,0",
                                            "[c.exe]  lf\nkept  1x1 @ 0,0"};
  const RestoreListFile file = ParseRestoreListFile(ComposeRestoreListFile(1, 1, entries));
  EXPECT_EQ(file.entries, (std::vector<std::string>{"[a.exe]  x y  1x1 @ 0,0", "[b.exe]  z   1x1 @ 0,0",
                                                   "[c.exe]  lf\nkept  1x1 @ 0,0"}));
}

struct LoadCase {
  const char* name;
  std::string bytes;
  int32_t width;
  int32_t height;
  int32_t count;
  std::vector<std::string> entries;
};

TEST(ParseRestoreListFile, ReadsDamagedAndHandEditedFiles) {
  const LoadCase cases[] = {
      {"no file content", "", 0, 0, 0, {}},
      {"shorter than its count", " 1920 \r\n 1080 \r\n 3 \r\na\r\nb\r\n", 1920, 1080, 3, {"a", "b", ""}},
      {"count zero", " 1920 \r\n 1080 \r\n 0 \r\na\r\n", 1920, 1080, 0, {}},
      {"negative count", " 1920 \r\n 1080 \r\n-2 \r\na\r\n", 1920, 1080, -2, {}},
      {"lines after the entries", " 1 \r\n 2 \r\n 1 \r\na\r\nb\r\n", 1, 2, 1, {"a"}},
      {"lf-only line ends", " 1920 \n 1080 \n 2 \na\nb\n", 1920, 0, 0, {}},
      {"ctrl-z ends the data", " 1 \r\n 2 \r\n 2 \r\na\x1a\r\nb\r\n", 1, 2, 2, {"a", ""}},
      {"no line end at the end", " 1 \r\n 2 \r\n 1 \r\nlast", 1, 2, 1, {"last"}},
      {"words instead of numbers", "wide\r\n 7x\r\n 1.5 \r\na\r\nb\r\n", 0, 7, 2, {"a", "b"}},
      {"entries kept as they are", " 1 \r\n 1 \r\n 2 \r\n  padded  \r\n\r\n", 1, 1, 2, {"  padded  ", ""}},
  };
  for (const LoadCase& c : cases) {
    const RestoreListFile file = ParseRestoreListFile(c.bytes);
    EXPECT_EQ(file.screenWidth, c.width) << c.name;
    EXPECT_EQ(file.screenHeight, c.height) << c.name;
    EXPECT_EQ(file.count, c.count) << c.name;
    EXPECT_EQ(file.entries, c.entries) << c.name;
  }
}

TEST(ParseRestoreListFile, HugeCountIsBounded) {
  const RestoreListFile file = ParseRestoreListFile(" 1 \r\n 1 \r\n 2147483647 \r\na\r\n");
  EXPECT_EQ(file.count, 2147483647);
  ASSERT_EQ(file.entries.size(), static_cast<size_t>(kMaxRestoreEntries));
  EXPECT_EQ(file.entries.front(), "a");
  EXPECT_EQ(file.entries.back(), "");

  const RestoreListFile atBound =
      ParseRestoreListFile(" 1 \r\n 1 \r\n " + std::to_string(kMaxRestoreEntries) + " \r\n");
  EXPECT_EQ(atBound.entries.size(), static_cast<size_t>(kMaxRestoreEntries));
}

}  // namespace
