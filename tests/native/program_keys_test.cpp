/*
 * Checks how restore entries are reduced to the programs worth looking at: ProgramKeysOf collects
 * the keys, and ProgramWanted tests a program's tag against them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "restore/entry.h"

namespace {

TEST(ProgramKeys, AreTheBracketedNamesThePlaceableEntriesStartWith) {
  const std::vector<std::string> entries{
      "[editor.exe]  Report  300x200 @ 1,1", "[editor.exe]  Notes  300x200 @ 2,2",
      "[a]b.exe]  Odd name  300x200 @ 3,3",  // a "]" in the name: the key ends at the first one
      "[viewer.exe]  Photo  0x0 @ 4,4",      // no size: never placed, never matched
      "", "no program here"};
  // Two editor entries yield one key, and keys stand in order of first appearance.
  const std::optional<std::vector<std::string>> keys = ProgramKeysOf(entries);
  ASSERT_TRUE(keys.has_value());
  EXPECT_EQ(*keys, (std::vector<std::string>{"[editor.exe]", "[a]"}));
  // An empty list means no program is wanted, which differs from no value, where every program is.
  EXPECT_EQ(ProgramKeysOf({}), std::vector<std::string>());
}

TEST(ProgramKeys, AHandEditedLabelThatCanMatchAnywhereAsksForEveryProgram) {
  for (const char* entry : {"editor.exe]  Report  300x200 @ 1,1", " [editor.exe]  Report  300x200 @ 1,1",
                            "[editor.exe]\tReport  300x200 @ 1,1"}) {
    // One such entry is enough to lose the value, even beside a well-formed one.
    SCOPED_TRACE(entry);
    EXPECT_FALSE(ProgramKeysOf({"[viewer.exe]  Photo  300x200 @ 1,1", entry}).has_value());
  }
}

TEST(ProgramKeys, WantAProgramWhoseTagStartsWithAKey) {
  // The key's closing bracket is compared too, so "[editor.exe.bak]" fails at the dot, while "[a]"
  // accepts "[a]b.exe]".
  const std::vector<std::string> keys{"[editor.exe]", "[a]"};
  struct Case {
    const char* tag;
    bool wanted;
  } const cases[] = {{"[editor.exe]", true}, {"[a]b.exe]", true},    {"[editor.exe.bak]", false},
                     {"[viewer.exe]", false}, {"[EDITOR.EXE]", false}, {"[", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    EXPECT_EQ(ProgramWanted(c.tag, keys), c.wanted);
  }
  EXPECT_FALSE(ProgramWanted("[editor.exe]", {}));
}

}  // namespace
