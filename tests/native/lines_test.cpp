/*
 * Pins the byte form of a number line and the way LineReader cuts text into lines. Numbers written
 * by NumberLine are read back through LineReader, whose position moves forward with every Next or
 * NextNumber. The tables read one line more than the data holds, so the behaviour past the end is
 * checked along with the splitting.
 */
#include "storage/lines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(NumberLine, WritesSignPositionDigitsBlankAndCrLf) {
  EXPECT_EQ(NumberLine(412), std::string("\x20\x34\x31\x32\x20\x0d\x0a"));
  EXPECT_EQ(NumberLine(-8), std::string("\x2d\x38\x20\x0d\x0a"));
  EXPECT_EQ(NumberLine(0), std::string("\x20\x30\x20\x0d\x0a"));
  // The smallest int32_t has no positive counterpart in 32 bits, so its digits cannot come from a
  // plain negation.
  EXPECT_EQ(NumberLine(std::numeric_limits<int32_t>::min()), "-2147483648 \r\n");
  EXPECT_EQ(NumberLine(-8) + NumberLine(30), std::string("\x2d\x38\x20\x0d\x0a\x20\x33\x30\x20\x0d\x0a"));
}

TEST(NumberLine, ReadsBackThroughLineReader) {
  for (int32_t value : {0, 1, -1, 412, -8, std::numeric_limits<int32_t>::max(),
                        std::numeric_limits<int32_t>::min()}) {
    LineReader reader(NumberLine(value));
    EXPECT_EQ(reader.NextNumber(), value);
    // Reading the number must also use up the blank and the CR LF, or the reader would not be at
    // its end here.
    EXPECT_TRUE(reader.AtEnd());
  }
}

// Calls Next a fixed number of times without asking AtEnd, so a count above the number of lines
// yields empty texts.
std::vector<std::string> ReadLines(const std::string& data, int count) {
  LineReader reader(data);
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.push_back(reader.Next());
  return lines;
}

struct LinesCase {
  const char* name;
  std::string data;
  std::vector<std::string> expected;  // one more than the data holds: reading past the end is empty
};

TEST(LineReader, SplitsAtCrWithOptionalLfAndKeepsLoneLf) {
  // In "a\r\n\nb" the CR takes the first LF with it and the second LF opens the next line, giving
  // "a" and "\nb". The literal "\x1a" "a" is split because the letter a would otherwise be read as
  // a further hex digit.
  const LinesCase cases[] = {
      {"crlf", "a\r\nb\r\n", {"a", "b", ""}},
      {"lone cr", "a\rb\r", {"a", "b", ""}},
      {"mixed ends", "a\r\nb\rc", {"a", "b", "c", ""}},
      {"lone lf stays in the line", "a\nb\r\nc", {"a\nb", "c", ""}},
      {"lf-only file is one line", " 1920 \n 1080 \n 2 \n", {" 1920 \n 1080 \n 2 \n", ""}},
      {"lf before cr", "a\n\r\nb", {"a\n", "b", ""}},
      {"cr cr is an empty line", "a\r\rb", {"a", "", "b", ""}},
      {"cr lf lf", "a\r\n\nb", {"a", "\nb", ""}},
      {"no line end at the last line", "a\r\nlast", {"a", "last", ""}},
      {"empty data", "", {"", ""}},
      {"ctrl-z ends the data", "a\r\nb\x1a\r\nc\r\n", {"a", "b", ""}},
      {"ctrl-z at the start", "\x1a" "a\r\n", {""}},
      {"bytes above 127 are plain text", "caf\xe9\r\n", {"caf\xe9", ""}},
  };
  for (const LinesCase& c : cases) {
    EXPECT_EQ(ReadLines(c.data, static_cast<int>(c.expected.size())), c.expected) << c.name;
  }
}

// The restore list's reading: a lone LF ends a line as CR and CR LF do.
TEST(LineReader, LoneLfEndsTheLineWhenAsked) {
  // Only CR followed by LF counts as one end. In "a\n\rb" the LF ends "a" and the CR then ends an
  // empty line.
  const LinesCase cases[] = {
      {"lf", "a\nb\n", {"a", "b", ""}},
      {"crlf is one line end", "a\r\nb", {"a", "b", ""}},
      {"lf cr is two", "a\n\rb", {"a", "", "b", ""}},
      {"lf lf is an empty line", "a\n\nb", {"a", "", "b", ""}},
      {"ctrl-z still ends the data", "a\nb\x1a\nc\n", {"a", "b", ""}},
  };
  for (const LinesCase& c : cases) {
    // ReadLines builds its reader without the LoneLf argument, so this test needs a loop of its
    // own.
    LineReader reader(c.data, LoneLf::EndsLine);
    std::vector<std::string> lines;
    for (size_t i = 0; i < c.expected.size(); ++i) lines.push_back(reader.Next());
    EXPECT_EQ(lines, c.expected) << c.name;
  }
}

TEST(LineReader, KeepsGivingEmptyTextsAndZerosPastTheEnd) {
  LineReader reader(" 5 \r\n");
  EXPECT_FALSE(reader.AtEnd());
  EXPECT_EQ(reader.NextNumber(), 5);
  EXPECT_TRUE(reader.AtEnd());
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(reader.Next(), "");
    EXPECT_EQ(reader.NextNumber(), 0);
    EXPECT_TRUE(reader.AtEnd());
  }
}

TEST(LineReader, ReadsNumberLinesRoundingHandEditedValues) {
  // Halves go to the even neighbour: 100.5 gives 100 but 101.5 gives 102. Text without a leading
  // number gives 0, and "-8abc" gives the number it starts with.
  LineReader reader(" 100.6 \r\n 100.5 \r\n 101.5 \r\nx\r\n-8abc\r\n");
  EXPECT_EQ(reader.NextNumber(), 101);
  EXPECT_EQ(reader.NextNumber(), 100);
  EXPECT_EQ(reader.NextNumber(), 102);
  EXPECT_EQ(reader.NextNumber(), 0);
  EXPECT_EQ(reader.NextNumber(), -8);
}

TEST(LineReader, LfOnlyPositionFileGivesFirstNumberThenZero) {
  // Without LoneLf::EndsLine the whole text is one line. The number stops after -8, and the second
  // read is already past the end, so 30 is never seen.
  LineReader reader("-8 \n 30 \n");
  EXPECT_EQ(reader.NextNumber(), -8);
  EXPECT_EQ(reader.NextNumber(), 0);
}

}  // namespace
