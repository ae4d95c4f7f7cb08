#include "restore/match.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "match_one.h"
#include "restore/entry.h"
#include "restore/inventory.h"

namespace {

TEST(MatchEntry, TakesItsOwnLabelElseTheFirstLineContainingIt) {
  const Inventory inventory = Windows({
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
  const Inventory inventory = Windows({
      "11,[viewer.exe]  notes [a.exe]  Doc",
      "22,[a.exe]  Doc",
  });
  EXPECT_EQ(MatchEntry("[a.exe]  Doc", inventory), 22u);
  EXPECT_EQ(MatchEntry("[a.exe]  Do", inventory), 11u);
  EXPECT_EQ(MatchEntry("[viewer.exe]  notes", inventory), 11u);
  EXPECT_EQ(MatchEntry("[a.exe]  Doc", {}), 0u);
  // The label of each window finds that window.
  const Inventory built{{656172, "notepad.exe", "Untitled "}, {1180400, "calc.exe", "Calculator"}};
  EXPECT_EQ(MatchEntry(ProgramLabel(built[1]), built), 1180400u);
  EXPECT_EQ(MatchEntry(ParseEntry("[notepad.exe]  Untitled  800x600 @ 10,20").label, built), 656172u);
}

struct MatchCase {
  const char* label;
  uintptr_t handle;
};

struct InventoryCases {
  const char* what;
  Inventory inventory;
  std::vector<MatchCase> cases;
};

TEST(Matching, OneLabelAloneByIndexAndPlainSearch) {
  const InventoryCases tables[] = {
      {"titles that begin with one another",
       Windows({"100,[explorer.exe]  ", "200,[editor.exe]  Report 2", "300,[editor.exe]  Report 1",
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
       Windows({"11,[viewer.exe]  notes [a.exe]  Doc", "22,[a.exe]  Doc", "33,[b.exe]  see [a.exe]",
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
       {{7, "a]b.exe", "T"}, {8, "a]c.exe", "T"}, {9, "[x.exe", "T"}, {10, "x.exe", "[x.exe]"}},
       {{"[a]b.exe]  T", 7},
        {"[a]c.exe]  T", 8},
        {"[a]c.exe]  Gone", 7},  // only the name up to its first "]" is looked for
        {"[[x.exe]  T", 9},
        {"[x.exe]  Gone", 9},
        {"[x.exe]  [x.exe]", 10},
        {"[x.exe]]", 9}}},
      {"commas and control characters in names and titles",
       {{7, "a,b.exe", "T"}, {8, "c.exe", "Report, week 3"}, {9, "d\tx.exe", "U\tV"}},
       {{"[a_b.exe]  T", 7},
        {"[c.exe]  Report", 8},  // the label ends at the title's comma
        {"[c.exe]  Report, week", 8},
        {"[d_x.exe]  U V", 9},
        {"[d\tx.exe]  U", 0}}},
      {"nothing", {}, {{"[a.exe]  T", 0}, {"[a.exe]", 0}, {"a]", 0}}},
  };
  for (const InventoryCases& table : tables) {
    const InventoryIndex index(table.inventory);
    for (const MatchCase& c : table.cases) {
      EXPECT_EQ(MatchEntry(c.label, table.inventory), c.handle) << table.what << ": \"" << c.label << '"';
      EXPECT_EQ(index.MatchEntries({c.label}), std::vector<uintptr_t>{c.handle})
          << table.what << ": \"" << c.label << '"';
    }
  }
}

struct ListCase {
  const char* what;
  Inventory inventory;
  std::vector<std::string> labels;
  std::vector<uintptr_t> handles;
};

void ExpectMatches(const ListCase& c) {
  EXPECT_EQ(MatchEntries(c.labels, c.inventory), c.handles) << c.what;
  EXPECT_EQ(InventoryIndex(c.inventory).MatchEntries(c.labels), c.handles) << c.what;
}

TEST(Matching, EveryLabelTakesAWindowOfItsOwnByIndexAndPlainSearch) {
  const ListCase cases[] = {
      {"a title that begins with another lies first",
       Windows({"1,[ed.exe]  Report 2", "2,[ed.exe]  Report"}),
       {"[ed.exe]  Report", "[ed.exe]  Report 2"},
       {2, 1}},
      {"the longer title's window closed",
       Windows({"2,[ed.exe]  Report"}),
       {"[ed.exe]  Report", "[ed.exe]  Report 2"},
       {2, 0}},
      {"the same, the longer title listed first",
       Windows({"2,[ed.exe]  Report"}),
       {"[ed.exe]  Report 2", "[ed.exe]  Report"},
       {0, 2}},
      {"equal labels: the second takes a grown title",
       Windows({"1,[n.exe]  Untitled 2", "2,[n.exe]  Untitled"}),
       {"[n.exe]  Untitled", "[n.exe]  Untitled"},
       {2, 1}},
      {"a grown title before the program's fallback, whatever the list order",
       Windows({"1,[ed.exe]  Report 2", "2,[ed.exe]  Notes"}),
       {"[ed.exe]  Gone", "[ed.exe]  Report"},
       {2, 1}},
      {"the fallback takes a window no entry has",
       Windows({"1,[ed.exe]  Alpha", "2,[ed.exe]  Beta"}),
       {"[ed.exe]  Gone", "[ed.exe]  Alpha"},
       {2, 1}},
      {"more entries than windows",
       Windows({"1,[ed.exe]  A", "2,[other.exe]  A"}),
       {"[ed.exe]  A", "[ed.exe]  B", "[ed.exe]  A"},
       {1, 0, 0}},
      {"labels that name no program take nothing", Windows({"1,[ed.exe]  A"}), {"", "ed.exe", "[ed.exe]  A"}, {0, 0, 1}},
      {"hand-edited labels, searched the plain way, skip taken lines too",
       Windows({"1,[a.exe]  Doc", "2,[a.exe]  Doc"}),
       {"[a.exe]  Doc", "a.exe]  Doc", "a.exe]  Doc"},
       {1, 2, 0}},
  };
  for (const ListCase& c : cases) ExpectMatches(c);
}

// The program's fallback among owned windows and tool windows (those each case names after its lines).
TEST(Matching, TheProgramsMainWindowBeforeItsPalettesByIndexAndPlainSearch) {
  const ListCase cases[] = {
      {"a renamed main window, a palette listed first",
       Windows({"1,[ed.exe]  Palette", "2,[ed.exe]  Renamed"}, {1}),
       {"[ed.exe]  Doc"}, {2}},
      {"only palettes: the first of them",
       Windows({"1,[ed.exe]  Palette", "2,[ed.exe]  Tools"}, {1, 2}),
       {"[ed.exe]  Doc"}, {1}},
      {"main windows first, then the palettes, in the list's order",
       Windows({"1,[ed.exe]  Palette", "2,[ed.exe]  A 2", "3,[ed.exe]  B 2"}, {1}),
       {"[ed.exe]  A", "[ed.exe]  X", "[ed.exe]  Y", "[ed.exe]  Z"}, {2, 3, 1, 0}},
      {"the main window taken by its own label leaves the palette to the fallback",
       Windows({"1,[ed.exe]  Palette", "2,[ed.exe]  Doc"}, {1}),
       {"[ed.exe]  Gone", "[ed.exe]  Doc"}, {1, 2}},
      {"a palette's own title, whole or grown, still takes the palette",
       Windows({"1,[ed.exe]  Palette 2", "2,[ed.exe]  Palette", "3,[ed.exe]  Doc"}, {1, 2}),
       {"[ed.exe]  Palette", "[ed.exe]  Palette"}, {2, 1}},
      {"another program's palettes change nothing",
       Windows({"1,[ed.exe]  Palette", "2,[other.exe]  Renamed", "3,[ed.exe]  Renamed"}, {1, 2}),
       {"[ed.exe]  Doc", "[other.exe]  Doc"}, {3, 2}},
      {"hand-edited labels, searched the plain way, prefer main windows too",
       Windows({"1,[ed.exe]  Palette", "2,[ed.exe]  Renamed"}, {1}),
       {"ed.exe]  Doc"}, {2}},
  };
  for (const ListCase& c : cases) ExpectMatches(c);
}

// Short windows from the characters that matter, where programs, titles and brackets repeat far
// more often than in any real inventory.
TEST(Matching, IndexAnswersAsThePlainSearchForRandomWindows) {
  const std::string alphabet = "[[]]ab, 1\t";
  std::mt19937 random(20240601);
  auto number = [&](size_t most) { return std::uniform_int_distribution<size_t>(0, most)(random); };
  auto text = [&](size_t most) {
    std::string out(number(most), ' ');
    for (char& c : out) c = alphabet[number(alphabet.size() - 1)];
    return out;
  };
  for (int round = 0; round < 4000; ++round) {
    // A few handles shared out, so that one window may stand in the list twice, once a palette.
    Inventory inventory(number(5));
    for (ListedWindow& window : inventory) {
      window = ListedWindow{1 + number(3), text(6), text(10), number(2) != 0};
    }
    // Some rounds without secondary windows at all.
    if (round % 3 == 0)
      for (ListedWindow& window : inventory) window.main = true;
    std::string lines;
    for (const ListedWindow& window : inventory) lines += InventoryLine(window);
    std::vector<std::string> labels(1 + number(5));
    for (std::string& label : labels) {
      switch (number(2)) {
        case 0:  // a window's own label, when there is a window
          if (!inventory.empty()) label = ProgramLabel(inventory[number(inventory.size() - 1)]);
          break;
        case 1:
          if (!lines.empty()) label = lines.substr(number(lines.size() - 1), number(10));
          break;
        default: label = "[" + text(8);
      }
    }
    ASSERT_EQ(InventoryIndex(inventory).MatchEntries(labels), MatchEntries(labels, inventory))
        << '"' << lines << '"' << ::testing::PrintToString(labels);
  }
}

}  // namespace
