/*
 * Holds InventoryIndex, built once for an inventory and then asked for many labels, to the answers
 * of MatchEntry, which takes the inventory with each label. The table pins both to handles written
 * by hand; the random test has no such handles and takes MatchEntry as the reference. A change of
 * the matching rules therefore has to be made in both.
 */
#include "restore/inventory_index.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "restore/entry.h"
#include "restore/inventory.h"

namespace {

std::string Inventory(std::initializer_list<std::string> lines) {
  std::string inventory;
  for (const std::string& line : lines) inventory += line + "\t";
  return inventory;
}

struct MatchCase {
  const char* label;
  // 0 stands for no match, and also for a matching line whose handle cannot be read.
  uint32_t handle;
};

struct InventoryCases {
  const char* what;
  std::string inventory;
  std::vector<MatchCase> cases;
};

TEST(InventoryIndex, AnswersAsMatchEntryDoes) {
  // The first line holding the whole label wins, wherever in the line it stands; failing that, the
  // first line holding the label up to its first "]". So "[notepad.exe]  Gone" is in no line and
  // falls back to "[notepad.exe]", giving 400. A label without "]" gets 0 even if the inventory
  // holds it. An unreadable handle ends the search too: "[a.exe]  T" gives 0 for the line "x,",
  // not the 5 of the next.
  const InventoryCases tables[] = {
      {"titles that begin with one another",
       Inventory({"100,[explorer.exe]  ", "200,[editor.exe]  Report 2", "300,[editor.exe]  Report 1",
                  "400,[notepad.exe]  Untitled 2", "500,[notepad.exe]  Untitled "}),
       {{"[editor.exe]  Report", 200},
        {"[editor.exe]  Report 1", 300},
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
       {{"[a.exe]  Doc", 11},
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
      EXPECT_EQ(index.Match(c.label), c.handle) << table.what << ": \"" << c.label << '"';
    }
  }
}

// Short texts from the characters that matter, where lines share programs, titles and brackets far
// more often than in any real inventory.
TEST(InventoryIndex, AnswersAsMatchEntryDoesForRandomTexts) {
  const std::string alphabet = "[[]]ab, 1\t";
  // The fixed seed repeats the same texts on each run with the same standard library, so a failure
  // can be reproduced.
  std::mt19937 random(20240601);
  auto text = [&](size_t most) {
    std::string out(std::uniform_int_distribution<size_t>(0, most)(random), ' ');
    // Both bounds of the distribution are included, hence the - 1.
    for (char& c : out) c = alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(random)];
    return out;
  };
  for (int round = 0; round < 2000; ++round) {
    const std::string inventory = text(48);
    const InventoryIndex index(inventory);
    for (int i = 0; i < 20; ++i) {
      std::string label;
      // Half the labels are cut from the inventory, so that whole labels are often found; the
      // others test mostly misses and the fallback. With an empty inventory, size() - 1 below
      // would wrap round to a huge number.
      if (i % 2 == 0 && !inventory.empty()) {
        const size_t at = std::uniform_int_distribution<size_t>(0, inventory.size() - 1)(random);
        label = inventory.substr(at, std::uniform_int_distribution<size_t>(0, 10)(random));
      } else {
        label = "[" + text(8);
      }
      // Stops at the first difference, whose inventory and label can then become a row of the
      // table above.
      ASSERT_EQ(index.Match(label), MatchEntry(label, inventory)) << '"' << inventory << "\" \"" << label << '"';
    }
  }
}

}  // namespace
