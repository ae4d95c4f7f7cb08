#pragma once
// Which window each entry of a restore list takes: the rounds, decided in one place, over two ways
// of finding an inventory's windows (the plain search of their lines, and an index built once).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "restore/entry.h"
#include "restore/inventory.h"

// The window each label of one pass takes, one per label (0: none). A window goes to one label at
// most, in three rounds, each through the labels in their order: a label takes the first free window
// whose own program label equals it; else the first free window whose line holds it (a title grown
// since: "Untitled" still finds "Untitled 2"); else the first free window whose line holds its
// "[name]" (the program's window whose title changed), a main window before a secondary one. A
// window is free until a label of this pass takes it. An empty label, or one without "]", takes
// nothing. Lines are the windows' InventoryLine texts, searched as one text in the inventory's order.
std::vector<uintptr_t> MatchEntries(const std::vector<std::string>& labels, const Inventory& inventory);

// Lines are numbered from 0 in the inventory's order; kNoLine: none. Lines offer:
//   size_t FreeLineLabelled(label): the first free line whose program label equals the label;
//   size_t FreeLineHolding(text, mainOnly): the first free line holding the text, only among main
//     windows' lines when mainOnly (a match that runs on past a TAB belongs to the line it starts in);
//   uintptr_t Take(line): takes the line for good and returns its window.
constexpr size_t kNoLine = static_cast<size_t>(-1);

template <typename Lines>
std::vector<uintptr_t> MatchRounds(const std::vector<std::string>& labels, Lines& lines) {
  std::vector<uintptr_t> handles(labels.size(), 0);
  // An empty label, or one without "]", would "match" the first window of any program.
  std::vector<bool> pending(labels.size());
  for (size_t i = 0; i < labels.size(); ++i) pending[i] = labels[i].find(']') != std::string::npos;
  auto round = [&](auto find) {
    for (size_t i = 0; i < labels.size(); ++i) {
      if (!pending[i]) continue;
      const size_t line = find(std::string_view(labels[i]));
      if (line == kNoLine) continue;
      handles[i] = lines.Take(line);
      pending[i] = false;
    }
  };
  round([&](std::string_view label) { return lines.FreeLineLabelled(label); });
  round([&](std::string_view label) { return lines.FreeLineHolding(label, false); });
  // A palette has no title of its own worth keeping: the program's main window is what the entry
  // was saved from, unless the program shows none.
  round([&](std::string_view label) {
    const std::string_view program = LabelProgramTag(label);
    const size_t line = lines.FreeLineHolding(program, true);
    return line != kNoLine ? line : lines.FreeLineHolding(program, false);
  });
  return handles;
}

// The inventory's lines as one text, each followed by its TAB, and what each line stands for.
struct SearchedLines {
  explicit SearchedLines(const Inventory& inventory);

  std::string text;
  std::vector<size_t> starts;     // by line: where it starts in the text
  std::vector<uintptr_t> windows;  // by line
  std::vector<bool> main;          // by line
};

// The lines searched through the text itself: the plain finder, and the index's for hand-edited labels.
class PlainLines {
 public:
  explicit PlainLines(const SearchedLines& lines);
  size_t FreeLineLabelled(std::string_view label);
  size_t FreeLineHolding(std::string_view text, bool mainOnly);
  uintptr_t Take(size_t line);

  bool Free(size_t line) const { return !taken_[line]; }
  bool Main(size_t line) const { return lines_.main[line]; }

 private:
  std::string_view Line(size_t line) const;  // without its TAB

  const SearchedLines& lines_;
  std::vector<bool> taken_;
};

// Matching every entry of a restore list against one inventory without going through the whole
// inventory text once (or twice) per entry.
class InventoryIndex {
 public:
  explicit InventoryIndex(const Inventory& inventory);
  // Its places point into its own text.
  InventoryIndex(const InventoryIndex&) = delete;
  InventoryIndex& operator=(const InventoryIndex&) = delete;

  // Always the same answer as MatchEntries(labels, inventory).
  std::vector<uintptr_t> MatchEntries(const std::vector<std::string>& labels) const;

 private:
  class Finder;

  // One place for every "[" of the text: the text from there to the end of its line, and the
  // number of that line. Text that starts with "[" lies in a line only at one of its "[": sorted
  // by their text, all places whose text starts with it lie side by side.
  struct Place {
    std::string_view rest;
    size_t line;
    size_t order;  // in the text
  };
  static int CompareRests(const void* a, const void* b);

  // Every line's own program label, sorted by label and then by line.
  struct Labelled {
    std::string_view label;
    size_t line;
  };
  static int CompareLabels(const void* a, const void* b);

  SearchedLines lines_;
  bool anySecondary_ = false;
  std::vector<Place> places_;
  std::vector<size_t> sortedAt_;    // by a place's order in the text: where it sorts
  std::vector<size_t> firstPlace_;  // by line: the order of its first place; one more at the end
  std::vector<Labelled> labels_;
};
