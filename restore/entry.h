#pragma once
// Restore entries: "label  WIDTHxHEIGHT @ LEFT,TOP".
#include <cstdint>
#include <string>
#include <optional>
#include <string_view>
#include <vector>

#include "restore/geometry.h"

struct ParsedEntry {
  std::string label;
  Geometry geometry;
};

std::string ComposeEntry(std::string_view label, const Geometry& geometry);

// Separators are searched from the end, so a title may hold "@", two blanks or "x". Never fails.
ParsedEntry ParseEntry(std::string_view entry);

// An entry may move and size a window only when its label names a program ("]" in it) and its
// size is positive: a hand-edited or truncated file must not shrink a window to nothing.
bool EntryIsPlaceable(const ParsedEntry& parsed);

// The window each label of one pass takes, one handle per label (0: none). A window goes to one
// label at most, in three rounds, each through the labels in their order: a label takes the first
// free line whose own program label equals it; else the first free line holding it (a title grown
// since: "Untitled" still finds "Untitled 2"); else the first free line holding its "[name]" (the
// program's window whose title changed). A line is free until a label of this pass takes it. An
// empty label, or one without "]", takes nothing.
std::vector<uint32_t> MatchEntries(const std::vector<std::string>& labels, std::string_view inventory);

// The window a label takes when it is the only one.
uint32_t MatchEntry(std::string_view label, std::string_view inventory);

// Which line each label of one pass takes, decided here alone whatever finds the lines (numbered
// from 0 in the inventory's order). Lines offer:
//   size_t FreeLineLabelled(label): the first free line whose program label equals the label;
//   size_t FreeLineHolding(text): the first free line holding the text (a match that runs on past
//     a TAB belongs to the line it starts in);
//   uint32_t Take(line): takes the line for good and returns its handle.
// kNoLine: none.
constexpr size_t kNoLine = static_cast<size_t>(-1);

template <typename Lines>
std::vector<uint32_t> MatchRounds(const std::vector<std::string>& labels, Lines& lines) {
  std::vector<uint32_t> handles(labels.size(), 0);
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
  round([&](std::string_view label) { return lines.FreeLineHolding(label); });
  round([&](std::string_view label) { return lines.FreeLineHolding(label.substr(0, label.find(']') + 1)); });
  return handles;
}

// The lines searched through the text itself: the plain finder, and the index's for hand-edited labels.
class PlainLines {
 public:
  explicit PlainLines(std::string_view inventory);
  size_t FreeLineLabelled(std::string_view label);
  size_t FreeLineHolding(std::string_view text);
  uint32_t Take(size_t line);

  bool Free(size_t line) const { return !taken_[line]; }

 private:
  std::string_view Line(size_t line) const;  // without its TAB

  std::string_view text_;
  std::vector<size_t> starts_;
  std::vector<bool> taken_;
};

// For the failed list: the entry up to its first "]", with leading and trailing "[" and "]" removed.
std::string EntryExeName(std::string_view entry);

// The label part used by Update selected: the entry up to its last two consecutive blanks.
std::string EntryLabelPart(std::string_view entry);

// The programs the entries name, as the "[name]" texts their labels start with: the pass asks only
// their windows for a title. (Another program's window could hold such a label only in a title
// that spells out the bracketed name itself.) No value, meaning every program, when a placeable
// entry's label does not start with its program: only a hand-edited list has one, and its label
// may be found anywhere in a line.
std::optional<std::vector<std::string>> ProgramKeysOf(const std::vector<std::string>& entries);

// True when a program's "[name]" text starts with one of the keys.
bool ProgramWanted(std::string_view programTag, const std::vector<std::string>& keys);
