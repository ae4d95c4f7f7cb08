#pragma once
// Matching every entry of a restore list against one inventory without going through the whole
// inventory text once (or twice) per entry.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class InventoryIndex {
 public:
  // The inventory text as BuildInventory gives it: lines each followed by a TAB. Any text is
  // accepted; what follows the last TAB counts as one more line.
  explicit InventoryIndex(std::string inventory);

  // Always the same answer as MatchEntry(label, inventory).
  uint32_t Match(std::string_view label) const;

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);

  // One place for every "[" of the text: the text from there to the end of its line, and where
  // that line starts (so the smallest start is the first line in the inventory's order). Text
  // that starts with "[" lies in a line only at one of its "[": sorted by their text, all places
  // whose text starts with it lie side by side.
  struct Place {
    std::string_view rest;
    size_t lineStart;
  };
  static int CompareRests(const void* a, const void* b);

  // Start of the first line holding text (which starts with "["), or kNone.
  size_t FirstLineHolding(std::string_view text) const;
  // Smallest line start among the sorted places first..last-1 (first < last).
  size_t FirstLineAmong(size_t first, size_t last) const;

  std::string text_;
  std::vector<Place> places_;
  // Level k, at k * places_.size(): the smallest line start of the places i .. i + 2^k - 1.
  std::vector<size_t> firstLine_;
};
