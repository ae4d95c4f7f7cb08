/*
 * Checks the tags that ProgramTagsOf draws from entries already parsed by ParseEntries, and how
 * ProgramWanted uses them to pick programs by prefix.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "restore/entry.h"

namespace {

TEST(ProgramTags, AreTheTagsThePlaceableEntriesStartWith) {
  const std::vector<std::string> entries{
      "[editor.exe]  Report  300x200 @ 1,1", "[editor.exe]  Notes  300x200 @ 2,2",
      "[a]b.exe]  Odd name  300x200 @ 3,3",  // a "]" in the name: the tag ends at the first one
      "[viewer.exe]  Photo  0x0 @ 4,4",      // no size: never placed, never matched
      "", "no program here"};
  // The viewer entry parses but has size 0x0 and so adds no tag; the repeated editor tag is kept
  // once.
  const std::optional<std::vector<std::string>> tags = ProgramTagsOf(ParseEntries(entries));
  ASSERT_TRUE(tags.has_value());
  EXPECT_EQ(*tags, (std::vector<std::string>{"[editor.exe]", "[a]"}));
  // No entries give an empty list, not a missing value: nothing is wanted, instead of everything.
  EXPECT_EQ(ProgramTagsOf({}), std::vector<std::string>());
}

TEST(ProgramTags, AHandEditedLabelThatCanMatchAnywhereAsksForEveryProgram) {
  for (const char* entry : {"editor.exe]  Report  300x200 @ 1,1", " [editor.exe]  Report  300x200 @ 1,1",
                            "[editor.exe]\tReport  300x200 @ 1,1"}) {
    SCOPED_TRACE(entry);
    // The well-formed viewer entry comes first and still cannot narrow the search, because the
    // second label may match in any program.
    EXPECT_FALSE(ProgramTagsOf(ParseEntries({"[viewer.exe]  Photo  300x200 @ 1,1", entry})).has_value());
  }
}

TEST(ProgramTags, WantAProgramWhoseTagStartsWithOneOfThem) {
  const std::vector<std::string> tags{"[editor.exe]", "[a]"};
  struct Case {
    const char* tag;
    bool wanted;
  } const cases[] = {{"[editor.exe]", true}, {"[a]b.exe]", true},    {"[editor.exe.bak]", false},
                     {"[viewer.exe]", false}, {"[EDITOR.EXE]", false}, {"[", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    // The comparison is case-sensitive and needs the whole listed tag, so a lone "[" matches
    // nothing.
    EXPECT_EQ(ProgramWanted(c.tag, tags), c.wanted);
  }
  EXPECT_FALSE(ProgramWanted("[editor.exe]", {}));
}

}  // namespace
