/*
 * Checks the restore list's file format in both directions. ComposeRestoreListFile writes the
 * screen width, the height, a count and then one entry per line; ParseRestoreListFile reads them
 * back. Parsing is the lenient side: it accepts other line ends, wrong counts and damaged bytes,
 * and is held to kMaxRestoreEntries entries. Compose therefore has to keep each entry free of
 * bytes that parsing would take for a line end or the end of the data.
 */
#include "storage/restore_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Shared by the byte-exact test and the round trip; changing a character here also changes the
// size of 106 expected below.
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
  // The sum is 8 + 8 + 5 for the number lines, then 41 and 44 for the entries, each with its CR
  // LF.
  EXPECT_EQ(bytes.size(), 106u);
  const std::string firstBytes("\x20\x31\x39\x32\x30\x20\x0d\x0a\x20\x31\x30\x38\x30\x20\x0d\x0a"
                               "\x20\x32\x20\x0d\x0a\x5b\x63\x61\x6c\x63");
  EXPECT_EQ(bytes.substr(0, firstBytes.size()), firstBytes);
}

TEST(RestoreListFile, SaveThenLoadGivesTheSameEntriesInOrder) {
  const RestoreListFile file = ParseRestoreListFile(ComposeRestoreListFile(3840, 1080, kTwoEntries));
  EXPECT_EQ(file.screenWidth, 3840);
  EXPECT_EQ(file.screenHeight, 1080);
  EXPECT_EQ(file.entries, kTwoEntries);

  const RestoreListFile empty = ParseRestoreListFile(ComposeRestoreListFile(1920, 1080, {}));
  EXPECT_TRUE(empty.entries.empty());
}

TEST(ComposeRestoreListFile, KeepsEntriesThatWouldBreakTheLinesOnOneLine) {
  // CR, LF and Ctrl-Z each become one blank, so "z\x1a" followed by two blanks loads as "z" and
  // three. Written as it is, a CR would split the entry in two, and a Ctrl-Z would hide the
  // entries after it.
  const std::vector<std::string> entries = {"[a.exe]  x\ry  1x1 @ 0,0", "[b.exe]  z\x1a  1x1 @ 0,0",
                                            "[c.exe]  lf\nin  1x1 @ 0,0"};
  const RestoreListFile file = ParseRestoreListFile(ComposeRestoreListFile(1, 1, entries));
  EXPECT_EQ(file.entries, (std::vector<std::string>{"[a.exe]  x y  1x1 @ 0,0", "[b.exe]  z   1x1 @ 0,0",
                                                   "[c.exe]  lf in  1x1 @ 0,0"}));
}

// One damaged or hand-edited file with the screen size and entries that must still come out of it.
struct LoadCase {
  const char* name;
  std::string bytes;
  int32_t width;
  int32_t height;
  std::vector<std::string> entries;
};

// Every entry line is read whatever the count line says; blank lines are no entries.
TEST(ParseRestoreListFile, ReadsDamagedAndHandEditedFiles) {
  // The count never decides how much is read: with a count of 0 or -2 the entry "a" is still
  // found. Lines of blanks and TABs are dropped, yet "  padded  " keeps its blanks. A byte-order
  // mark is skipped only at the very start, where it would otherwise hide the width.
  const LoadCase cases[] = {
      {"no file content", "", 0, 0, {}},
      {"shorter than its count", " 1920 \r\n 1080 \r\n 3 \r\na\r\nb\r\n", 1920, 1080, {"a", "b"}},
      {"far shorter than its count", " 1920 \r\n 1080 \r\n 999999999 \r\na\r\n", 1920, 1080, {"a"}},
      {"count and no entry line", " 1920 \r\n 1080 \r\n 2 \r\n", 1920, 1080, {}},
      {"count zero", " 1920 \r\n 1080 \r\n 0 \r\na\r\n", 1920, 1080, {"a"}},
      {"negative count", " 1920 \r\n 1080 \r\n-2 \r\na\r\n", 1920, 1080, {"a"}},
      {"a line added past the count", " 1 \r\n 2 \r\n 1 \r\na\r\nb\r\n", 1, 2, {"a", "b"}},
      {"lf-only line ends", " 1920 \n 1080 \n 2 \na\nb\n", 1920, 1080, {"a", "b"}},
      {"lf-only, no line end at the end", " 1920 \n 1080 \n 2 \na\nb", 1920, 1080, {"a", "b"}},
      {"lf and crlf mixed", " 1920 \r\n 1080 \n 3 \r\na\nb\r\nc\n", 1920, 1080, {"a", "b", "c"}},
      {"blank lines are no entries", " 1 \n 2 \n 3 \na\n\n \t \nc\n\r\n", 1, 2, {"a", "c"}},
      {"byte-order mark, crlf", "\xEF\xBB\xBF 1920 \r\n 1080 \r\n 1 \r\na\r\n", 1920, 1080, {"a"}},
      {"byte-order mark, lf", "\xEF\xBB\xBF 1920 \n 1080 \n 1 \na\n", 1920, 1080, {"a"}},
      {"byte-order mark inside is text", " 1 \r\n 2 \r\n 1 \r\n\xEF\xBB\xBF" "a\r\n", 1, 2, {"\xEF\xBB\xBF" "a"}},
      {"ctrl-z ends the data", " 1 \r\n 2 \r\n 2 \r\na\x1a\r\nb\r\n", 1, 2, {"a"}},
      {"no line end at the end", " 1 \r\n 2 \r\n 1 \r\nlast", 1, 2, {"last"}},
      {"words instead of numbers", "wide\r\n 7x\r\n 1.5 \r\na\r\nb\r\n", 0, 7, {"a", "b"}},
      {"entries kept as they are", " 1 \r\n 1 \r\n 2 \r\n  padded  \r\n\r\n", 1, 1, {"  padded  "}},
  };
  for (const LoadCase& c : cases) {
    const RestoreListFile file = ParseRestoreListFile(c.bytes);
    EXPECT_EQ(file.screenWidth, c.width) << c.name;
    EXPECT_EQ(file.screenHeight, c.height) << c.name;
    EXPECT_EQ(file.entries, c.entries) << c.name;
  }
}

// Whatever the count line says, the load reads at most kMaxRestoreEntries entries, and no more
// than the file holds.
TEST(ParseRestoreListFile, HugeCountIsBounded) {
  const std::string header = " 1920 \r\n 1080 \r\n";
  // The count is the largest int32_t. Space reserved by it would be for over two billion entries,
  // while the file holds two.
  const RestoreListFile huge = ParseRestoreListFile(
      header + " 2147483647 \r\n[a.exe]  t  1x1 @ 0,0\r\n[b.exe]  u  2x2 @ 1,1\r\n");
  EXPECT_EQ(huge.entries, (std::vector<std::string>{"[a.exe]  t  1x1 @ 0,0", "[b.exe]  u  2x2 @ 1,1"}));

  std::string beyondBound = header + " " + std::to_string(kMaxRestoreEntries + 1) + " \r\n";
  // The loop runs through i == kMaxRestoreEntries and so writes one line more than the bound; the
  // count agrees with it, and the last line must still be left out.
  for (int32_t i = 0; i <= kMaxRestoreEntries; ++i) beyondBound += "[a.exe]  t\n";
  EXPECT_EQ(ParseRestoreListFile(beyondBound).entries.size(), static_cast<size_t>(kMaxRestoreEntries));
}

// Files damaged on disk or written by someone else: the load has to finish and stay within its
// bounds whatever it is given.
TEST(ParseRestoreListFile, HostileFilesLoadBounded) {
  const std::string header = " 1920 \r\n 1080 \r\n";

  // Negative counts and counts far outside int32_t must neither fail nor hide the entry that
  // follows.
  for (const char* count : {"-1", "-2147483648", "-99999999999999999999", "-1e300", "1e300"}) {
    SCOPED_TRACE(count);
    const RestoreListFile file = ParseRestoreListFile(header + count + " \r\n[a.exe]  t  1x1 @ 0,0\r\n");
    EXPECT_EQ(file.entries, std::vector<std::string>{"[a.exe]  t  1x1 @ 0,0"});
  }

  // The fixed seed yields the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(20240611);
  std::string garbage(1 << 16, '\0');
  for (char& c : garbage) c = static_cast<char>(random());
  // With a valid header in front, the random bytes are read as entries; without it, the first of
  // them are taken for the numbers.
  const std::string counted = header + " 4096 \r\n" + garbage;
  for (const std::string& bytes : {garbage, counted}) {
    const RestoreListFile file = ParseRestoreListFile(bytes);
    EXPECT_LE(file.entries.size(), static_cast<size_t>(kMaxRestoreEntries));
    for (const std::string& entry : file.entries) {
      // These three bytes end a line or the data, so none may be left inside an entry, whatever
      // the input.
      EXPECT_EQ(entry.find_first_of(std::string("\r\n\x1a")), std::string::npos);
    }
  }
  // Here 5000 good lines stand under a count of 1. The literal 4096 fixes the bound itself, where
  // the other checks follow the constant.
  std::string fullLines = header + " 1 \r\n";
  for (int i = 0; i < 5000; ++i) fullLines += "[a.exe]  t\r\n";
  EXPECT_EQ(ParseRestoreListFile(fullLines).entries.size(), 4096u);

  // Ten times 1048576 nines without a line end form one line. As a number it stops at the largest
  // int32_t instead of wrapping round, and no line is left for an entry.
  const std::string tenMegabytes(10 << 20, '9');
  const RestoreListFile oneLine = ParseRestoreListFile(tenMegabytes);
  EXPECT_EQ(oneLine.screenWidth, std::numeric_limits<int32_t>::max());
  EXPECT_TRUE(oneLine.entries.empty());
  // The same text after a full header is an entry, and its length is not limited.
  const RestoreListFile oneEntry = ParseRestoreListFile(header + " 1 \r\n" + tenMegabytes);
  ASSERT_EQ(oneEntry.entries.size(), 1u);
  EXPECT_EQ(oneEntry.entries[0].size(), tenMegabytes.size());
}

TEST(RestoreListFile, LongEntriesAndNulBytesSaveAndLoadUnchanged) {
  // The length 24 is given because a string built from the literal alone would end at its first
  // NUL. An entry of three NULs is not a blank line and must survive.
  const std::vector<std::string> entries = {
      "[long.exe]  " + std::string(100000, 'w') + "  1x1 @ 0,0",
      std::string(100000, 'z'),
      std::string("[n\0l.exe]  t\0  1x1 @ 0,0", 24),
      std::string(3, '\0'),
  };
  const RestoreListFile file = ParseRestoreListFile(ComposeRestoreListFile(1920, 1080, entries));
  EXPECT_EQ(file.entries, entries);

  // The literal is split after \0 so that the digits 20 do not join the octal escape. The number
  // ends at the NUL, giving 19 and not 1920, but the line runs on to its CR LF, so the height is
  // still found.
  const RestoreListFile nulInNumber =
      ParseRestoreListFile(std::string(" 19\0" "20 \r\n 1080 \r\n 0 \r\n", 19));
  EXPECT_EQ(nulInNumber.screenWidth, 19);
  EXPECT_EQ(nulInNumber.screenHeight, 1080);
}

}  // namespace
