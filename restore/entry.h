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

// For the failed list: the entry up to its first "]", with leading and trailing "[" and "]" removed.
std::string EntryExeName(std::string_view entry);

// The program tag a label starts with: the label up to and including its first "]" (all of it when
// it holds none).
std::string_view LabelProgramTag(std::string_view label);

// The programs the entries name, as the program tags their labels start with: the pass asks only
// their windows for a title. (Another program's window could hold such a label only in a title
// that spells out the bracketed name itself.) No value, meaning every program, when a placeable
// entry's label does not start with its program: only a hand-edited list has one, and its label
// may be found anywhere in a line.
std::optional<std::vector<std::string>> ProgramTagsOf(const std::vector<ParsedEntry>& entries);

// Each entry parsed, in order: what one operation over a list reads of it.
std::vector<ParsedEntry> ParseEntries(const std::vector<std::string>& entries);

// True when a program's tag starts with one of the tags.
bool ProgramWanted(std::string_view programTag, const std::vector<std::string>& tags);
