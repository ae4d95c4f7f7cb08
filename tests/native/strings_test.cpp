/*
 * Runs the text helpers on literal inputs and compares exact results: integers to decimal text,
 * numbers read from text, blanks trimmed, the file name found in a path, and text cut at a line
 * end. The larger tests are tables walked by a loop that adds the input text to the failure
 * message, so a failing row can be told from its neighbours. The tests share no state and can run
 * in any order.
 */
#include "text/strings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

TEST(DecimalText, WritesSignOnlyForNegativesAndNoPadding) {
  EXPECT_EQ(DecimalText(0), "0");
  EXPECT_EQ(DecimalText(412), "412");
  EXPECT_EQ(DecimalText(-8), "-8");
  // Too large for a signed 32-bit integer: narrowed to int32_t it would come out as "-1".
  EXPECT_EQ(DecimalText(4294967295LL), "4294967295");
  EXPECT_EQ(DecimalText(std::numeric_limits<int32_t>::min()), "-2147483648");
}

struct NumberCase {
  const char* text;
  int32_t expected;
};

TEST(TextToNumber, ReadsLeadingNumberAndRoundsTiesToEven) {
  // Reading stops at the first character that cannot continue the number, and text without a
  // leading number gives 0. An exponent letter counts only when digits follow, so "1ex" is 1.
  // 25e-1 is 2.5 and goes to 2, while 35e-1 is 3.5 and goes to 4.
  const NumberCase cases[] = {
      {"412", 412},
      {" 412 ", 412},
      {"\t\r\n -8 ", -8},
      {"+7", 7},
      {"", 0},
      {"   ", 0},
      {"abc", 0},
      {"-", 0},
      {".", 0},
      {"12abc", 12},
      {"800x600", 800},
      {"1,2", 1},
      {" 1920 \n 1080 \n", 1920},
      {"100.6", 101},
      {"100.5", 100},
      {"101.5", 102},
      {"100.4", 100},
      {"0.5", 0},
      {"1.5", 2},
      {"2.5", 2},
      {"-100.5", -100},
      {"-101.5", -102},
      {"-0.4", 0},
      {".5", 0},
      {".51", 1},
      {"5.", 5},
      {"1e3", 1000},
      {"1E3", 1000},
      {"1d3", 1000},
      {"1D+2", 100},
      {"25e-1", 2},
      {"35e-1", 4},
      {"1e", 1},
      {"1e+", 1},
      {"1ex", 1},
      {"2 3", 2},
      {"- 3", 0},
      {"0007", 7},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(TextToNumber(c.text), c.expected) << '"' << c.text << '"';
  }
}

TEST(TextToNumber, SaturatesOutsideThe32BitRange) {
  // The exponent may itself overflow an integer, yet its sign must still decide between a limit
  // and 0, and a zero mantissa stays 0 under any exponent.
  const NumberCase cases[] = {
      {"2147483647", std::numeric_limits<int32_t>::max()},
      {"2147483648", std::numeric_limits<int32_t>::max()},
      {"2147483647.5", std::numeric_limits<int32_t>::max()},
      {"-2147483648", std::numeric_limits<int32_t>::min()},
      {"-2147483649", std::numeric_limits<int32_t>::min()},
      {"99999999999999999999", std::numeric_limits<int32_t>::max()},
      {"1e400", std::numeric_limits<int32_t>::max()},
      {"-1e400", std::numeric_limits<int32_t>::min()},
      {"1e99999999999999999999", std::numeric_limits<int32_t>::max()},
      {"1e-400", 0},
      {"-1e-99999999999999999999", 0},
      {"0e99999", 0},
      {"0.0001e-400", 0},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(TextToNumber(c.text), c.expected) << '"' << c.text << '"';
  }
}

// A hostile file may hold one line of millions of digits: it reads fast and rounds as the double
// nearest to the whole text does.
TEST(TextToNumber, ReadsVeryLongDigitRuns) {
  const std::string zeros(1000000, '0');
  // 3.4 followed by 2000 nines lies below 3.5, but its nearest double is 3.5, and that tie goes to
  // 4. In the row with e-1000000 the zeros and the exponent cancel to 1, so neither may be cut
  // short by itself.
  const struct {
    std::string text;
    int32_t expected;
  } cases[] = {
      {"1" + zeros, std::numeric_limits<int32_t>::max()},
      {"-1" + zeros, std::numeric_limits<int32_t>::min()},
      {"0." + zeros + "7", 0},
      {zeros + "42", 42},
      {"2.5" + zeros + "1", 2},  // nearest double is 2.5
      {"3.4" + std::string(2000, '9'), 4},
      {"1" + zeros + "e-1000000", 1},
      {"2.50000000000000000001", 2},  // nearest double is 2.5
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextToNumber(c.text), c.expected) << c.text.substr(0, 40);
  }
}

TEST(TextToNumber, StopsAtTheEndOfTheViewNotAtTheNul) {
  const std::string digits = "12345";
  // The character after the view is '4', not a NUL, so a reader looking for the NUL would return
  // 12345.
  EXPECT_EQ(TextToNumber(std::string_view(digits).substr(0, 3)), 123);
}

TEST(Trims, RemoveOnlyBlanksFromTheChosenEnd) {
  EXPECT_EQ(TrimBlanks("  a b  "), "a b");
  EXPECT_EQ(TrimLeftBlanks("  a b  "), "a b  ");
  EXPECT_EQ(TrimRightBlanks("  a b  "), "  a b");
  // Only spaces count as blanks here, although TextToNumber also skips tabs and line ends.
  EXPECT_EQ(TrimBlanks("\ta\t"), "\ta\t");
  EXPECT_EQ(TrimBlanks("    "), "");
  EXPECT_EQ(TrimLeftBlanks(""), "");
  EXPECT_EQ(TrimRightBlanks("   "), "");
}

TEST(FileNameStart, FollowsTheLastBackslashOrSlash) {
  struct {
    const char* path;
    const char* name;
  } const cases[] = {
      {"C:\\Tools\\zembrit.exe", "zembrit.exe"},
      {"/usr/bin/wine64", "wine64"},
      {"C:\\a/b\\c.exe", "c.exe"},
      {"C:/a\\b/c.exe", "c.exe"},
      {"zembrit.exe", "zembrit.exe"},
      {"C:\\Folder\\", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    const std::string_view path = c.path;
    // The start is an index: 0 without a separator, and the path's length after a trailing one,
    // where substr gives an empty view. A larger index would make substr throw.
    EXPECT_EQ(path.substr(FileNameStart(path)), c.name) << c.path;
  }
}

TEST(WholeLinesWithin, EndsOnTheLastLineThatFits) {
  // Lines are divided by '\r'. At a limit of 4, "ab\rcd" would end inside "cd", so the cut goes
  // back to before the '\r' and leaves "ab".
  struct {
    const char* text;
    size_t maxChars;
    const char* shown;
  } const cases[] = {
      {"ab\rcd", 5, "ab\rcd"},  // fits
      {"ab\rcd", 4, "ab"},
      {"ab\rcd", 2, "ab"},       // the line ends right at the limit
      {"ab\rcd\ref", 7, "ab\rcd"},
      {"abcd\re", 2, "ab"},      // no whole line fits: cut at the limit
      {"", 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(WholeLinesWithin(c.text, c.maxChars), c.shown) << c.text;
}

}  // namespace
