/*
 * Checks the text form of a restore list entry, a label followed by size and position, in both
 * directions. ComposeEntry writes it, ParseEntry reads it back from the end because a label may
 * itself hold the separators, and EntryIsPlaceable judges the parsed result. EntryExeName works on
 * the entry's text directly, without parsing it first.
 */
#include "restore/entry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ComposeEntry, WorkedExamples) {
  // Geometry is listed as x, y, width, height, while the text puts the size first: {10, 20, 800,
  // 600} becomes "800x600 @ 10,20".
  EXPECT_EQ(ComposeEntry("[notepad.exe]  Untitled", {10, 20, 800, 600}),
            "[notepad.exe]  Untitled  800x600 @ 10,20");
  EXPECT_EQ(ComposeEntry("[calc.exe]  Calculator", {-8, -8, 1936, 1056}),
            "[calc.exe]  Calculator  1936x1056 @ -8,-8");
  EXPECT_EQ(ComposeEntry("[mail.exe]", {0, 0, 0, 0}), "[mail.exe]  0x0 @ 0,0");
}

struct ParseCase {
  const char* entry;
  const char* label;
  Geometry geometry;
};

TEST(ParseEntry, FindsTheSeparatorsFromTheEnd) {
  // In the last row halves round to the even neighbour: width 100.5 gives 100, height 101.5 gives
  // 102 and y -100.5 gives -100, while x 100.6 gives 101.
  const ParseCase cases[] = {
      {"[notepad.exe]  Untitled  800x600 @ 10,20", "[notepad.exe]  Untitled", {10, 20, 800, 600}},
      {"[calc.exe]  Calculator  1936x1056 @ -8,-8", "[calc.exe]  Calculator", {-8, -8, 1936, 1056}},
      {"[x.exe]  Build @ night  800x600 @ 10,20", "[x.exe]  Build @ night", {10, 20, 800, 600}},
      {"[x.exe]  a  b  xx  800x600 @ 10,20", "[x.exe]  a  b  xx", {10, 20, 800, 600}},
      {"[mail.exe]  640x480 @ 0,0", "[mail.exe]", {0, 0, 640, 480}},
      // The last two blanks of a run are the separator; the label loses its trailing blanks.
      {"[a.exe]  T    800x600 @ 1,2", "[a.exe]  T", {1, 2, 800, 600}},
      // Hand-edited spacing and extra fields.
      {"[a.exe]  T  800 x 600x7  @   1 , 2 , 3  ", "[a.exe]  T", {1, 2, 800, 600}},
      {"[a.exe]  T  100.5x101.5 @ 100.6,-100.5", "[a.exe]  T", {101, -100, 100, 102}},
  };
  for (const ParseCase& c : cases) {
    const ParsedEntry parsed = ParseEntry(c.entry);
    EXPECT_EQ(parsed.label, c.label) << c.entry;
    EXPECT_EQ(parsed.geometry, c.geometry) << c.entry;
  }
}

TEST(ParseEntry, ComposeThenParseGivesTheSameLabelAndGeometry) {
  // The entry field stays empty because the entry is composed here. The labels end in no blank,
  // since parsing would drop it. The extreme positions must come back exact, which a detour
  // through float would spoil; the lowest is written as a subtraction because 2147483648 does not
  // fit a 32-bit int.
  const ParseCase cases[] = {
      {"", "[notepad.exe]  Untitled", {10, 20, 800, 600}},
      {"", "[calc.exe]  Calculator", {-8, -8, 1936, 1056}},
      {"", "[x.exe]  Build @ night x 2", {-2147483647 - 1, 2147483647, 1, 1}},
      {"", "[mail.exe]", {0, 0, 0, 0}},
  };
  for (const ParseCase& c : cases) {
    const ParsedEntry parsed = ParseEntry(ComposeEntry(c.label, c.geometry));
    EXPECT_EQ(parsed.label, c.label);
    EXPECT_EQ(parsed.geometry, c.geometry);
  }
}

TEST(ParseEntry, MalformedEntriesNeverFailAndAreNotPlaceable) {
  const char* const entries[] = {
      "",
      "   ",
      "garbage",
      "[a.exe]",
      "[a.exe]  Title",          // no geometry at all
      "[a.exe]  T  0x600 @ 1,2",  // no width
      "[a.exe]  T  800x0 @ 1,2",  // no height
      "[a.exe]  T  -800x600 @ 1,2",
      "notepad.exe  800x600 @ 1,2",  // no "]"
      "  800x600 @ 1,2",             // empty label
  };
  for (const char* entry : entries) {
    EXPECT_FALSE(EntryIsPlaceable(ParseEntry(entry))) << '"' << entry << '"';
  }
  EXPECT_EQ(ParseEntry("").geometry, Geometry{});
  EXPECT_EQ(ParseEntry("").label, "");
  // One pixel each way is enough, and only the size has to be positive: a position may be
  // negative.
  EXPECT_TRUE(EntryIsPlaceable(ParseEntry("[a.exe]  T  1x1 @ -5,-5")));
  EXPECT_TRUE(EntryIsPlaceable(ParseEntry("[a.exe]  1x1 @ 0,0")));
}

TEST(EntryExeName, TakesTheBracketedNameAtTheStart) {
  struct {
    const char* entry;
    const char* name;
  } const cases[] = {
      {"[notepad.exe]  Untitled  800x600 @ 10,20", "notepad.exe"},
      {"[a.exe]", "a.exe"},
      {"[[a.exe]]  T", "a.exe"},
      {"[a.exe]  [b]  T", "a.exe"},
      {"", ""},
      {"[]", ""},
      {"notepad.exe  800x600 @ 1,2", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(EntryExeName(c.entry), c.name) << c.entry;
}

}  // namespace
