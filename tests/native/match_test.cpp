#include "restore/match.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "match_one.h"
#include "restore/entry.h"
#include "restore/inventory.h"

namespace {

std::string Inventory(std::initializer_list<std::string> lines) {
  std::string inventory;
  for (const std::string& line : lines) inventory += line + "\t";
  return inventory;
}

TEST(MatchEntry, TakesItsOwnLabelElseTheFirstLineContainingIt) {
  const std::string inventory = Inventory({
      "100,[explorer.exe]  ",
      "200,[editor.exe]  Report 2",
      "300,[editor.exe]  Report 1",
      "400,[notepad.exe]  Untitled 2",
      "500,[notepad.exe]  Untitled ",
  });
  struct {
    const char* label;
    uint32_t handle;
  } const cases[] = {
      {"[editor.exe]  Report", 200},         // first in enumeration order wins
      {"[editor.exe]  Report 1", 300},
      {"[notepad.exe]  Untitled", 500},      // the window of exactly that label wins
      {"[notepad.exe]  Untitled 2", 400},
      {"[notepad.exe]  Untit", 400},         // a title that begins with the saved one matches
      {"[notepad.exe]  Gone", 400},          // title changed: first window of the program
      {"[explorer.exe]", 100},               // label of a window with an empty title
      {"[paint.exe]  Foo", 0},               // program not running
      {"[NOTEPAD.EXE]  Untitled", 0},        // names are compared case-sensitively
      {"[notepad.exe]  untitled", 400},      // title differs in case only: falls back to the program
      {"", 0},
      {"notepad.exe", 0},                    // no "]": no search at all
      {"Untitled", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MatchEntry(c.label, inventory), c.handle) << '"' << c.label << '"';
  }
}

TEST(MatchEntry, ReturnsTheHandleOfTheLineHoldingTheMatch) {
  // The match may sit anywhere in a line, even in another program's title; the handle is that line's.
  // A line whose own label is the label comes first.
  const std::string inventory = Inventory({
      "11,[viewer.exe]  notes [a.exe]  Doc",
      "22,[a.exe]  Doc",
  });
  EXPECT_EQ(MatchEntry("[a.exe]  Doc", inventory), 22u);
  EXPECT_EQ(MatchEntry("[a.exe]  Do", inventory), 11u);
  EXPECT_EQ(MatchEntry("[viewer.exe]  notes", inventory), 11u);
  EXPECT_EQ(MatchEntry("[a.exe]  Doc", ""), 0u);
  // Built from real inventory lines: the label of each line finds its own line.
  std::string built;
  built += InventoryLine(656172, "notepad.exe", "Untitled ");
  built += InventoryLine(1180400, "calc.exe", "Calculator");
  EXPECT_EQ(MatchEntry(ProgramLabel("1180400,[calc.exe]  Calculator"), built), 1180400u);
  EXPECT_EQ(MatchEntry(ParseEntry("[notepad.exe]  Untitled  800x600 @ 10,20").label, built), 656172u);
}

struct MatchCase {
  const char* label;
  uint32_t handle;
};

struct InventoryCases {
  const char* what;
  std::string inventory;
  std::vector<MatchCase> cases;
};

TEST(Matching, OneLabelAloneByIndexAndPlainSearch) {
  const InventoryCases tables[] = {
      {"titles that begin with one another",
       Inventory({"100,[explorer.exe]  ", "200,[editor.exe]  Report 2", "300,[editor.exe]  Report 1",
                  "400,[notepad.exe]  Untitled 2", "500,[notepad.exe]  Untitled "}),
       {{"[editor.exe]  Report", 200},
        {"[editor.exe]  Report 1", 300},
        {"[notepad.exe]  Untitled", 500},   // its own label wins over an earlier title holding it
        {"[notepad.exe]  Untitled ", 400},
        {"[notepad.exe]  Untitled  ", 400},  // longer than every title: the program's first window
        {"[notepad.exe]  Gone", 400},
        {"[explorer.exe]", 100},
        {"[paint.exe]  Foo", 0},  // program not running
        {"[NOTEPAD.EXE]  Untitled", 0},
        {"[notepad.exe]  untitled", 400},
        {"[notepad", 0},  // no "]"
        {"", 0}}},
      {"titles holding another program's label",
       Inventory({"11,[viewer.exe]  notes [a.exe]  Doc", "22,[a.exe]  Doc", "33,[b.exe]  see [a.exe]",
                  "44,[a.exe]  Other"}),
       {{"[a.exe]  Doc", 22},
        {"[a.exe]  Other", 44},
        {"[a.exe]  Gone", 11},  // the first line holding "[a.exe]" is the viewer's
        {"[b.exe]  Gone", 33},
        {"[viewer.exe]  notes [a.exe]", 11},
        {"[a.exe]  Doc\t33", 22},  // a TAB reaches into the next line
        {"notes [a.exe]", 11},     // not starting with "["
        {"]", 11},
        {"[]", 0}}},
      {"names with brackets in them",
       InventoryLine(7, "a]b.exe", "T") + InventoryLine(8, "a]c.exe", "T") + InventoryLine(9, "[x.exe", "T") +
           InventoryLine(10, "x.exe", "[x.exe]"),
       {{"[a]b.exe]  T", 7},
        {"[a]c.exe]  T", 8},
        {"[a]c.exe]  Gone", 7},  // only the name up to its first "]" is looked for
        {"[[x.exe]  T", 9},
        {"[x.exe]  Gone", 9},
        {"[x.exe]  [x.exe]", 10},
        {"[x.exe]]", 9}}},
      {"a first line whose handle cannot be read",
       Inventory({"x,[a.exe]  T", "5,[a.exe]  T", "6,[b.exe]  U"}),
       {{"[a.exe]  T", 0}, {"[a.exe]  Gone", 0}, {"[b.exe]  U", 6}, {"[b.exe]  Gone", 6}}},
      {"lines not in the usual form",
       "[a.exe]  T\t\t\t7,  [b.exe]  U\t8,[c.exe]\t9[d.exe]  ,\t10,[e.exe]  no TAB at the end",
       {{"[a.exe]  T", 0},  // a line without a comma has no handle
        {"[b.exe]  U", 7},
        {"[c.exe]  V", 8},
        {"[d.exe]  ,", 0},  // nor one whose handle is not a number
        {"[e.exe]  no TAB at the end", 10},
        {"[e.exe]  no TAB at the end\t", 10},
        {"[f.exe]", 0}}},
      {"nothing", "", {{"[a.exe]  T", 0}, {"[a.exe]", 0}, {"a]", 0}}},
      {"only TABs", "\t\t", {{"[a.exe]", 0}, {"\t]", 0}}},
  };
  for (const InventoryCases& table : tables) {
    const InventoryIndex index(table.inventory);
    for (const MatchCase& c : table.cases) {
      EXPECT_EQ(MatchEntry(c.label, table.inventory), c.handle) << table.what << ": \"" << c.label << '"';
      EXPECT_EQ(index.MatchEntries({c.label}), std::vector<uint32_t>{c.handle})
          << table.what << ": \"" << c.label << '"';
    }
  }
}

struct ListCase {
  const char* what;
  std::string inventory;
  std::vector<std::string> labels;
  std::vector<uint32_t> handles;
  std::vector<uint32_t> secondary = {};  // owned windows and tool windows
};

void ExpectMatches(const ListCase& c) {
  EXPECT_EQ(MatchEntries(c.labels, c.inventory, c.secondary), c.handles) << c.what;
  EXPECT_EQ(InventoryIndex(c.inventory, c.secondary).MatchEntries(c.labels), c.handles) << c.what;
}

TEST(Matching, EveryLabelTakesAWindowOfItsOwnByIndexAndPlainSearch) {
  const ListCase cases[] = {
      {"a title that begins with another lies first",
       Inventory({"1,[ed.exe]  Report 2", "2,[ed.exe]  Report"}),
       {"[ed.exe]  Report", "[ed.exe]  Report 2"},
       {2, 1}},
      {"the longer title's window closed",
       Inventory({"2,[ed.exe]  Report"}),
       {"[ed.exe]  Report", "[ed.exe]  Report 2"},
       {2, 0}},
      {"the same, the longer title listed first",
       Inventory({"2,[ed.exe]  Report"}),
       {"[ed.exe]  Report 2", "[ed.exe]  Report"},
       {0, 2}},
      {"equal labels: the second takes a grown title",
       Inventory({"1,[n.exe]  Untitled 2", "2,[n.exe]  Untitled"}),
       {"[n.exe]  Untitled", "[n.exe]  Untitled"},
       {2, 1}},
      {"a grown title before the program's fallback, whatever the list order",
       Inventory({"1,[ed.exe]  Report 2", "2,[ed.exe]  Notes"}),
       {"[ed.exe]  Gone", "[ed.exe]  Report"},
       {2, 1}},
      {"the fallback takes a window no entry has",
       Inventory({"1,[ed.exe]  Alpha", "2,[ed.exe]  Beta"}),
       {"[ed.exe]  Gone", "[ed.exe]  Alpha"},
       {2, 1}},
      {"more entries than windows",
       Inventory({"1,[ed.exe]  A", "2,[other.exe]  A"}),
       {"[ed.exe]  A", "[ed.exe]  B", "[ed.exe]  A"},
       {1, 0, 0}},
      {"labels that name no program take nothing", Inventory({"1,[ed.exe]  A"}), {"", "ed.exe", "[ed.exe]  A"}, {0, 0, 1}},
      {"hand-edited labels, searched the plain way, skip taken lines too",
       Inventory({"1,[a.exe]  Doc", "2,[a.exe]  Doc"}),
       {"[a.exe]  Doc", "a.exe]  Doc", "a.exe]  Doc"},
       {1, 2, 0}},
  };
  for (const ListCase& c : cases) ExpectMatches(c);
}

// The program's fallback among owned windows and tool windows (the last handles of each case).
TEST(Matching, TheProgramsMainWindowBeforeItsPalettesByIndexAndPlainSearch) {
  const ListCase cases[] = {
      {"a renamed main window, a palette listed first",
       Inventory({"1,[ed.exe]  Palette", "2,[ed.exe]  Renamed"}),
       {"[ed.exe]  Doc"}, {2}, {1}},
      {"only palettes: the first of them",
       Inventory({"1,[ed.exe]  Palette", "2,[ed.exe]  Tools"}),
       {"[ed.exe]  Doc"}, {1}, {1, 2}},
      {"main windows first, then the palettes, in the list's order",
       Inventory({"1,[ed.exe]  Palette", "2,[ed.exe]  A 2", "3,[ed.exe]  B 2"}),
       {"[ed.exe]  A", "[ed.exe]  X", "[ed.exe]  Y", "[ed.exe]  Z"}, {2, 3, 1, 0}, {1}},
      {"the main window taken by its own label leaves the palette to the fallback",
       Inventory({"1,[ed.exe]  Palette", "2,[ed.exe]  Doc"}),
       {"[ed.exe]  Gone", "[ed.exe]  Doc"}, {1, 2}, {1}},
      {"a palette's own title, whole or grown, still takes the palette",
       Inventory({"1,[ed.exe]  Palette 2", "2,[ed.exe]  Palette", "3,[ed.exe]  Doc"}),
       {"[ed.exe]  Palette", "[ed.exe]  Palette"}, {2, 1}, {1, 2}},
      {"another program's palettes change nothing",
       Inventory({"1,[ed.exe]  Palette", "2,[other.exe]  Renamed", "3,[ed.exe]  Renamed"}),
       {"[ed.exe]  Doc", "[other.exe]  Doc"}, {3, 2}, {1, 2}},
      {"hand-edited labels, searched the plain way, prefer main windows too",
       Inventory({"1,[ed.exe]  Palette", "2,[ed.exe]  Renamed"}),
       {"ed.exe]  Doc"}, {2}, {1}},
      {"a handle listed as secondary that no line has",
       Inventory({"1,[ed.exe]  Palette", "2,[ed.exe]  Renamed"}),
       {"[ed.exe]  Doc"}, {1}, {7}},
  };
  for (const ListCase& c : cases) ExpectMatches(c);
}

// Short texts from the characters that matter, where lines share programs, titles and brackets far
// more often than in any real inventory.
TEST(Matching, IndexAnswersAsThePlainSearchForRandomTexts) {
  const std::string alphabet = "[[]]ab, 1\t";
  std::mt19937 random(20240601);
  auto number = [&](size_t most) { return std::uniform_int_distribution<size_t>(0, most)(random); };
  auto text = [&](size_t most) {
    std::string out(number(most), ' ');
    for (char& c : out) c = alphabet[number(alphabet.size() - 1)];
    return out;
  };
  // Every other text in lines that start with one of a few handles, so that main and secondary
  // windows' lines lie side by side.
  auto lines = [&] {
    std::string out;
    for (size_t n = number(5); n > 0; --n) out += std::string(1, "0123"[number(3)]) + "," + text(10) + "\t";
    return out;
  };
  for (int round = 0; round < 4000; ++round) {
    const std::string inventory = round % 2 ? lines() : text(48);
    std::vector<std::string> labels(1 + number(5));
    for (std::string& label : labels) {
      switch (number(2)) {
        case 0:  // a line's own label, when there is a line
          if (!inventory.empty()) {
            const size_t at = number(inventory.size() - 1);
            const size_t start = inventory.rfind('\t', at) == std::string::npos ? 0 : inventory.rfind('\t', at) + 1;
            label = ProgramLabel(inventory.substr(start, inventory.find('\t', start) - start));
          }
          break;
        case 1:
          if (!inventory.empty()) label = inventory.substr(number(inventory.size() - 1), number(10));
          break;
        default: label = "[" + text(8);
      }
    }
    // Some rounds without secondary windows at all.
    std::vector<uint32_t> secondary;
    for (const uint32_t handle : {0u, 1u, 2u, 3u})
      if (number(2) == 0) secondary.push_back(handle);
    ASSERT_EQ(InventoryIndex(inventory, secondary).MatchEntries(labels), MatchEntries(labels, inventory, secondary))
        << '"' << inventory << '"' << ::testing::PrintToString(labels) << ::testing::PrintToString(secondary);
  }
}

}  // namespace
