#pragma once
// Restore entries: "label  WIDTHxHEIGHT @ LEFT,TOP".
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/layer/geometry.h"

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

// Handle of the first inventory line containing the label, else of the first line of the same
// executable ("[" + name + "]"), else 0. An empty label, or one without "]", matches nothing.
uint32_t MatchEntry(std::string_view label, std::string_view inventory);

// For the failed list: the entry up to its first "]", with leading and trailing "[" and "]" removed.
std::string EntryExeName(std::string_view entry);

// The label part used by Update selected: the entry up to its last two consecutive blanks.
std::string EntryLabelPart(std::string_view entry);
