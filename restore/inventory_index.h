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

  // Always the same answer as MatchEntries(labels, inventory).
  std::vector<uint32_t> MatchEntries(const std::vector<std::string>& labels) const;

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

  std::string text_;
  std::vector<Place> places_;
  std::vector<size_t> sortedAt_;    // by a place's order in the text: where it sorts
  std::vector<size_t> firstPlace_;  // by line: the order of its first place; one more at the end
  std::vector<Labelled> labels_;
};
